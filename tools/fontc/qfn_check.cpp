// The grids of configurations and the fill verdicts of the glyph model.
// Depends on: qfn_model, parallel.
#include "tools/fontc/qfn_check.hpp"

#include <algorithm>
#include <mutex>
#include <numeric>
#include <set>

#include "tools/fontc/parallel.hpp"

namespace mq::fontc {

namespace {

constexpr int kDegrees = 360;

// n/d from 1/4 to 4 in lowest terms, d <= kLargestDenominator, ascending.
std::vector<Config> gridScales() {
  std::vector<Config> scales;
  // The gcd test keeps 2/4 from repeating 1/2. For d = 3, n runs from 1 to 12 and the multiples of
  // 3 drop out.
  for (int d = 1; d <= kLargestDenominator; ++d)
    for (int n = 1; n <= 4 * d; ++n)
      if (4 * n >= d && std::gcd(n, d) == 1) scales.push_back({n, d, 0});
  // Cross-multiplying compares the fractions exactly: 1/3 sorts before 3/8 because 8 < 9.
  std::sort(scales.begin(), scales.end(),
            [](const Config& a, const Config& b) { return a.num * b.den < b.num * a.den; });
  return scales;
}

std::vector<Config> everyAngle() {
  std::vector<Config> all;
  for (const Config& s : gridScales())
    for (int angle = 0; angle < kDegrees; ++angle) all.push_back({s.num, s.den, angle});
  return all;
}

std::string glyphName(int code) {
  return code > 32 && code < 127 ? "'" + std::string(1, static_cast<char>(code)) + "'"
                                 : "code " + std::to_string(code);
}

}  // namespace

const std::vector<Config>& fullGrid() {
  // Built once, on the first call, even if several threads ask together; the reference stays valid
  // until the program's statics are destroyed.
  static const std::vector<Config> configs = everyAngle();
  return configs;
}

std::string describe(const CheckFailure& f) {
  std::string what;
  if (f.unfilledPixels > 0)
    what = std::to_string(f.unfilledPixels) + " of " + std::to_string(f.inkPixels) +
           " pixels of ink left unfilled";
  if (f.holePixels > 0) {
    what += what.empty() ? "" : ", ";
    what += "a hole of " + std::to_string(f.holePixels) + " pixels painted (" +
            std::to_string(f.inkPixels) + " pixels of ink)";
  }
  return glyphName(f.code) + " at " + describe(f.config) + ": " + what;
}

std::vector<CheckFailure> checkQfnGlyph(int code, const std::string& glyph,
                                        const std::vector<Config>& grid) {
  std::vector<CheckFailure> failures;
  const GlyphShape shape(glyph);
  // A glyph without contours, such as a space, has nothing to fill and passes.
  if (shape.contours().empty()) return failures;
  GlyphModel model;
  std::vector<bool> reached;
  for (const Config& c : grid) {
    model.draw(shape, c);
    // Indexed by region number, which each drawing assigns afresh, so the marks must be reset for
    // every configuration.
    reached.assign(static_cast<size_t>(model.regionCount()), false);
    CheckFailure f{code, c};
    for (const GridPoint& seed : shape.seeds()) {
      const Landing landing = model.land(seed.u, seed.v);
      if (landing.kind == Landing::Outside || landing.region <= 0) continue;
      // vector<bool> hands out a proxy object, which auto&& can bind, so the assignment below
      // writes through to reached. Testing it first counts a hole once even when two seeds land in
      // it.
      auto&& painted = reached[static_cast<size_t>(landing.region)];
      if (!painted && landing.kind == Landing::Hole)
        f.holePixels += model.region(landing.region).area;
      painted = true;
    }
    // Region 0 is a placeholder, so real ones start at 1. If two regions of 40 and 10 pixels must
    // be filled and seeds reach only the first, inkPixels is 50 and unfilledPixels 10.
    for (int r = 1; r < model.regionCount(); ++r) {
      if (!model.region(r).mustFill()) continue;
      f.inkPixels += model.region(r).area;
      if (!reached[static_cast<size_t>(r)]) f.unfilledPixels += model.region(r).area;
    }
    if (f.unfilledPixels > 0 || f.holePixels > 0) failures.push_back(f);
  }
  return failures;
}

std::vector<CheckFailure> checkQfnFont(const std::vector<std::string>& glyphs,
                                       const std::vector<Config>& grid,
                                       const std::function<void(int code)>& progress) {
  // Each glyph has its own list, so threads need no lock to store results, and the joined list
  // follows code order whichever glyph finishes first.
  std::vector<std::vector<CheckFailure>> byGlyph(glyphs.size());
  std::mutex progressLock;
  int done = 0;
  forEachIndex(glyphs.size(), [&](size_t i) {
    byGlyph[i] = checkQfnGlyph(32 + static_cast<int>(i), glyphs[i], grid);
    const std::lock_guard lock(progressLock);
    if (progress) progress(32 + done);
    ++done;
  });
  std::vector<CheckFailure> failures;
  for (const auto& some : byGlyph) failures.insert(failures.end(), some.begin(), some.end());
  return failures;
}

// The pointer refers into the caller's vector and lasts only as long as that is left unchanged.
const CheckFailure* worstOf(const std::vector<CheckFailure>& failures) {
  // a is less bad than b when its share of wrong pixels is smaller.
  const auto lessBad = [](const CheckFailure& a, const CheckFailure& b) {
    // Compares shares without dividing: 5 wrong of 50 against 4 of 20 gives 100 < 200, so the
    // second is worse. The floor of 1 keeps a drawing without countable ink from zeroing the other
    // side.
    return static_cast<long>(a.unfilledPixels + a.holePixels) * std::max(b.inkPixels, 1) <
           static_cast<long>(b.unfilledPixels + b.holePixels) * std::max(a.inkPixels, 1);
  };
  const auto it = std::max_element(failures.begin(), failures.end(), lessBad);
  return it == failures.end() ? nullptr : &*it;
}

}  // namespace mq::fontc
