// The seed search: every grid point deep enough inside a glyph is tried at
// every configuration of the grid on the glyph model, and seeds are chosen
// greedily by the pixels they put right less the pixels of holes they
// paint, each pixel weighed as its share of the glyph at that scale.
// Depends on: qfn_model, text/ (the QFN byte kinds).
#include "tools/fontc/qfn_seeds.hpp"

#include <cstdint>

#include "text/outltext.hpp"
#include "tools/fontc/qfn_model.hpp"

namespace mq::fontc {

namespace {

constexpr int kMaxSeeds = 24;
// Seeds are tried only at grid points this deep inside the polygon; nearer
// the outline a seed lands on it or past it at small scales.
constexpr double kMinSeedDepth = 1.0;

struct Candidate {
  GridPoint point;
  double depth = 0;
};

// The grid points deep enough inside the glyph, row by row.
std::vector<Candidate> candidatesOf(const GlyphShape& shape) {
  std::vector<Candidate> candidates;
  for (int v = 0; v < kQfnGrid; ++v)
    for (int u = 0; u < kQfnGrid; ++u) {
      if (!insideContours(shape.contours(), u, v)) continue;
      const double depth = shape.depth(u, v);
      if (depth >= kMinSeedDepth) candidates.push_back({{u, v}, depth});
    }
  return candidates;
}

// What each candidate seed paints at each configuration of the grid: a
// region that must be filled, a hole, or nothing that counts; and, as
// seeds are chosen, which of those are still unfilled or unpainted.
class SeedTable {
 public:
  SeedTable(const GlyphShape& shape, const std::vector<Candidate>& candidates,
            const std::vector<Config>& grid)
      : configs_(grid.size()),
        landing_(candidates.size() * grid.size(), kNone),
        unfilled_(grid.size(), 0),
        unpainted_(grid.size(), 0),
        firstArea_(grid.size() + 1, 0) {
    GlyphModel model;
    std::vector<uint8_t> slotOf;
    for (size_t c = 0; c < configs_; ++c) {
      model.draw(shape, grid[c]);
      firstArea_[c] = areas_.size();
      // A pixel counts for the share of the glyph it is: as much at 1/4 as
      // at 4, so that small text matters as much as large.
      const double weight =
          static_cast<double>(grid[c].den * grid[c].den) / (grid[c].num * grid[c].num);
      // Slots: the regions to fill (their own numbers, from 1), then holes.
      slotOf.assign(static_cast<size_t>(model.regionCount()), kNone);
      for (int r = 1; r < model.regionCount() && areas_.size() - firstArea_[c] < kSlots; ++r) {
        const Region& region = model.region(r);
        if (!region.mustFill() && !region.mustStayEmpty()) continue;
        const auto slot = static_cast<uint8_t>(areas_.size() - firstArea_[c]);
        slotOf[static_cast<size_t>(r)] = static_cast<uint8_t>(slot + 1);
        (region.mustFill() ? unfilled_[c] : unpainted_[c]) |= uint64_t{1} << slot;
        areas_.push_back(region.area * weight);
      }
      for (size_t k = 0; k < candidates.size(); ++k) {
        const Landing l = model.land(candidates[k].point.u, candidates[k].point.v);
        if (l.kind == Landing::Ink || l.kind == Landing::Hole)
          landing_[k * configs_ + c] = slotOf[static_cast<size_t>(l.region)];
      }
    }
    firstArea_[configs_] = areas_.size();
  }

  // The pixels of ink still unfilled that the candidate fills, less the
  // pixels of holes still unpainted that it paints.
  double gain(size_t k) const {
    double gain = 0;
    const uint8_t* row = &landing_[k * configs_];
    for (size_t c = 0; c < configs_; ++c) {
      if (row[c] == kNone) continue;
      const int slot = row[c] - 1;
      const double area = areas_[firstArea_[c] + static_cast<size_t>(slot)];
      if ((unfilled_[c] >> slot) & 1) gain += area;
      if ((unpainted_[c] >> slot) & 1) gain -= area;
    }
    return gain;
  }

  void choose(size_t k) {
    const uint8_t* row = &landing_[k * configs_];
    for (size_t c = 0; c < configs_; ++c) {
      if (row[c] == kNone) continue;
      const uint64_t bit = uint64_t{1} << (row[c] - 1);
      unfilled_[c] &= ~bit;
      unpainted_[c] &= ~bit;
    }
  }

 private:
  static constexpr uint8_t kNone = 0;
  // Regions that count, tracked per configuration in one 64-bit word each.
  static constexpr size_t kSlots = 64;

  size_t configs_;
  std::vector<uint8_t> landing_;  // per candidate, per configuration: kNone or slot + 1
  std::vector<uint64_t> unfilled_;
  std::vector<uint64_t> unpainted_;
  std::vector<size_t> firstArea_;  // per configuration, into areas_
  std::vector<double> areas_;      // the weighted pixels of each slot
};

}  // namespace

std::string withSeeds(const std::string& outline, const std::vector<Config>& grid) {
  const GlyphShape shape(outline);
  if (shape.contours().empty()) return outline;
  const std::vector<Candidate> candidates = candidatesOf(shape);
  SeedTable table(shape, candidates, grid);
  // Greedy: each seed puts right the most pixels not yet right, less the
  // pixels of holes it paints; ties go to the deeper point.
  std::string data = outline;
  for (int seeds = 0; seeds < kMaxSeeds; ++seeds) {
    size_t best = candidates.size();
    double bestGain = 0;
    for (size_t k = 0; k < candidates.size(); ++k) {
      const double gain = table.gain(k);
      if (gain > bestGain ||
          (gain == bestGain && gain > 0 && candidates[k].depth > candidates[best].depth)) {
        bestGain = gain;
        best = k;
      }
    }
    if (best == candidates.size()) break;
    table.choose(best);
    const GridPoint g = candidates[best].point;
    data.push_back(static_cast<char>(text::qfn::kSeedBase + g.u));
    data.push_back(static_cast<char>(text::qfn::kSeedBase + g.v));
  }
  return data;
}

}  // namespace mq::fontc
