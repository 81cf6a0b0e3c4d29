// A QFN glyph's geometry as the font tool judges it: the contours its
// outline pairs draw, its fill seeds, the even-odd rule of its polygon (ink,
// hole or exterior at any point of the grid), and how deep a grid point
// lies inside.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mq::fontc {

// Glyph points lie on a grid of 0 to 63 both ways.
constexpr int kQfnGrid = 64;

struct GridPoint {
  int u = 0;
  int v = 0;
};
using Contour = std::vector<GridPoint>;

// The contours that a glyph's outline pairs draw (a move starts one).
std::vector<Contour> contoursOf(const std::string& glyph);
// The seed points of its fill entries, in order.
std::vector<GridPoint> seedsOf(const std::string& glyph);
// The even-odd rule at a point of the grid, exactly.
bool insideContours(const std::vector<Contour>& contours, double u, double v);

class GlyphShape {
 public:
  explicit GlyphShape(const std::string& glyph);

  const std::vector<Contour>& contours() const { return contours_; }
  const std::vector<GridPoint>& seeds() const { return seeds_; }
  // What lies at (u, v), looked up at an eighth of a unit: ink by the
  // even-odd rule, a hole (a part of the rest that the ink encloses), or
  // the exterior.
  enum class Place : uint8_t { Exterior, Ink, Hole };
  Place placeAt(double u, double v) const;
  // The distance from (u, v) to the nearest edge, in grid units.
  double depth(double u, double v) const;

 private:
  std::vector<Contour> contours_;
  std::vector<GridPoint> seeds_;
  std::vector<Place> mask_;  // kMaskSize rows of kMaskSize samples
};

}  // namespace mq::fontc
