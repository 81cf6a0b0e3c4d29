// Glyph geometry from QFN glyph data: contours, seeds, a mask of ink built
// row by row from the edges' crossings with its holes told from the
// exterior by joining the runs without ink, and point-to-edge distances.
// Depends on: text/ (the QFN byte kinds).
#include "tools/fontc/qfn_shape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "text/outltext.hpp"

namespace mq::fontc {

namespace {

// Samples sit at cell centres, so the mask is 512 by 512 and cell 0 stands for 0.0625. The
// constructor and placeAt must scale by the same step.
constexpr int kMaskSteps = 8;  // samples per grid unit
constexpr int kMaskSize = kQfnGrid * kMaskSteps;

struct Run {
  int row = 0;
  int first = 0;
  int last = 0;
};

// Projects the point on the edge's line and clamps to the ends: from (13, 4) to the edge (0,
// 0)-(10, 0), t is 1.3, clamped to 1, which gives 5. An edge of no length counts as a point.
double distanceToSegment(double u, double v, const GridPoint& a, const GridPoint& b) {
  const double du = b.u - a.u, dv = b.v - a.v;
  const double length2 = du * du + dv * dv;
  double t = length2 > 0 ? ((u - a.u) * du + (v - a.v) * dv) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(u - (a.u + t * du), v - (a.v + t * dv));
}

// The u of every edge crossing the line at height v, in order.
std::vector<double> crossings(const std::vector<Contour>& contours, double v) {
  std::vector<double> at;
  // Starting j at the last point adds the edge that closes the contour.
  for (const Contour& c : contours)
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
      const double ui = c[i].u, vi = c[i].v, uj = c[j].u, vj = c[j].v;
      // A vertex exactly at v counts as below it, so an outline passing through is counted once
      // and a level edge not at all, which also keeps the divisor from zero. The edge (0, 0)-(8,
      // 4) crosses v = 1 at u = 2.
      if ((vi > v) != (vj > v)) at.push_back((uj - ui) * (v - vi) / (vj - vi) + ui);
    }
  std::sort(at.begin(), at.end());
  return at;
}

}  // namespace

std::vector<Contour> contoursOf(const std::string& g) {
  std::vector<Contour> contours;
  // The first two bytes are no outline pair, and an odd byte at the end is ignored.
  for (size_t i = 2; i + 1 < g.size(); i += 2) {
    const auto a = static_cast<uint8_t>(g[i]), b = static_cast<uint8_t>(g[i + 1]);
    if (text::qfn::isMove(a)) {
      contours.push_back({{a - text::qfn::kMoveBase, b - text::qfn::kMoveBase}});
    } else if (text::qfn::isLine(a)) {
      // A line before any move still needs a contour for back() to refer to.
      if (contours.empty()) contours.emplace_back();
      contours.back().push_back({a, b});
    } else {
      break;
    }
  }
  return contours;
}

std::vector<GridPoint> seedsOf(const std::string& g) {
  size_t i = 2;
  while (i + 1 < g.size() && text::qfn::isOutline(static_cast<uint8_t>(g[i]))) i += 2;
  std::vector<GridPoint> seeds;
  while (i + 1 < g.size()) {
    const auto a = static_cast<uint8_t>(g[i]), b = static_cast<uint8_t>(g[i + 1]);
    // A coloured entry takes three bytes, the third of which is stepped over; one cut short ends
    // the list.
    const bool coloured = a >= text::qfn::kColourSeedBase;
    if (coloured && i + 2 >= g.size()) break;
    const int base = coloured ? text::qfn::kColourSeedBase : text::qfn::kSeedBase;
    seeds.push_back({a - base, b - base});
    i += coloured ? 3 : 2;
  }
  return seeds;
}

// Counts the crossings strictly left of u; odd means inside. With crossings at 2 and 10, u = 2 is
// outside and u = 10 inside.
bool insideContours(const std::vector<Contour>& contours, double u, double v) {
  const std::vector<double> at = crossings(contours, v);
  return (std::lower_bound(at.begin(), at.end(), u) - at.begin()) % 2 == 1;
}

// The mask starts as all ink and only the gaps are overwritten. A glyph without contours has a
// full-width gap in each row and so becomes all exterior.
GlyphShape::GlyphShape(const std::string& glyph)
    : contours_(contoursOf(glyph)),
      seeds_(seedsOf(glyph)),
      mask_(static_cast<size_t>(kMaskSize) * kMaskSize, Place::Ink) {
  // The runs of cells without ink, row by row; runs of neighbouring rows
  // that share a column join, and those that join the mask's edge are the
  // exterior. The rest are holes.
  std::vector<Run> gaps;
  std::vector<size_t> rowStart;
  for (int row = 0; row < kMaskSize; ++row) {
    rowStart.push_back(gaps.size());
    // Grid points are whole numbers, so no vertex falls on a row's centre line.
    const std::vector<double> at = crossings(contours_, (row + 0.5) / kMaskSteps);
    int column = 0;
    for (size_t k = 0; k + 1 < at.size(); k += 2) {
      // Rounds to the first cell whose centre is at or past the crossing. Crossings at 1.0 and 2.0
      // give cells 8 to 15.
      const int first = std::max(0, static_cast<int>(std::ceil(at[k] * kMaskSteps - 0.5)));
      const int last =
          std::min(kMaskSize - 1, static_cast<int>(std::ceil(at[k + 1] * kMaskSteps - 0.5)) - 1);
      // Ink too narrow to hold a cell centre leaves no mark in this row, so the gaps on both sides
      // merge.
      if (first > last) continue;
      if (first > column) gaps.push_back({row, column, first - 1});
      column = std::max(column, last + 1);
    }
    if (column < kMaskSize) gaps.push_back({row, column, kMaskSize - 1});
  }
  // The extra entry lets rowStart[row + 1] end the last row too.
  rowStart.push_back(gaps.size());
  std::vector<int> parent(gaps.size());
  std::iota(parent.begin(), parent.end(), 0);
  // Each step points a node at its grandparent, which keeps later lookups short.
  const auto root = [&parent](int i) {
    while (parent[static_cast<size_t>(i)] != i)
      i = parent[static_cast<size_t>(i)] =
          parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    return i;
  };
  // Runs must share a column: 0-9 and 10-20 stay apart, so ink that touches only at a corner still
  // encloses a hole.
  for (int row = 1; row < kMaskSize; ++row)
    for (size_t i = rowStart[row - 1]; i < rowStart[row]; ++i)
      for (size_t j = rowStart[row]; j < rowStart[row + 1]; ++j)
        if (gaps[i].first <= gaps[j].last && gaps[j].first <= gaps[i].last)
          parent[static_cast<size_t>(root(static_cast<int>(i)))] = root(static_cast<int>(j));
  std::vector<bool> exterior(gaps.size(), false);
  // Needs the finished joins, and must itself finish before the fill below, since a later run may
  // be the one that makes a region exterior.
  for (size_t i = 0; i < gaps.size(); ++i) {
    const Run& g = gaps[i];
    if (g.row == 0 || g.row == kMaskSize - 1 || g.first == 0 || g.last == kMaskSize - 1)
      exterior[static_cast<size_t>(root(static_cast<int>(i)))] = true;
  }
  for (size_t i = 0; i < gaps.size(); ++i) {
    const Place place =
        exterior[static_cast<size_t>(root(static_cast<int>(i)))] ? Place::Exterior : Place::Hole;
    const auto begin = mask_.begin() + gaps[i].row * kMaskSize;
    std::fill(begin + gaps[i].first, begin + gaps[i].last + 1, place);
  }
}

GlyphShape::Place GlyphShape::placeAt(double u, double v) const {
  // Floor, unlike a cast, takes -0.05 to cell -1, which is then refused as exterior.
  const double column = std::floor(u * kMaskSteps), row = std::floor(v * kMaskSteps);
  if (column < 0 || row < 0 || column >= kMaskSize || row >= kMaskSize) return Place::Exterior;
  return mask_[static_cast<size_t>(row) * kMaskSize + static_cast<size_t>(column)];
}

// The distance has no sign: a point outside gets a positive one too, so callers such as
// candidatesOf test insideContours first. Without contours it is infinite.
double GlyphShape::depth(double u, double v) const {
  double nearest = std::numeric_limits<double>::infinity();
  for (const Contour& c : contours_)
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
      nearest = std::min(nearest, distanceToSegment(u, v, c[j], c[i]));
  return nearest;
}

}  // namespace mq::fontc
