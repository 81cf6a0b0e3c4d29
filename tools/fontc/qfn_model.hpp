// A model of what the toolkit draws for one QFN glyph at a scale and an
// angle, fast enough to try every angle and many scales: the outline's
// pixels as PSET and LINE put them (the toolkit's own point mapping and
// line walk), and the free pixels of the glyph's box split into the
// 4-connected regions that PAINT fills, bounded by the box as the toolkit
// bounds it. A region that reaches the box's edge is outside the outline;
// an enclosed one is ink, a hole or neither by the glyph's polygon, voted
// by its spans.
//
//   GlyphModel model;
//   model.draw(GlyphShape(glyph), {7, 8, 30});
//   if (model.land(u, v).kind == Landing::Outside) ...  // that seed would leak
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/outltext.hpp"
#include "tools/fontc/qfn_shape.hpp"

namespace mq::fontc {

// A scale num/den and an angle in degrees, as DrawQfnText takes them.
struct Config {
  int num = 1;
  int den = 1;
  int angle = 0;
};
std::string describe(const Config& config);  // "3/2, 30 degrees"

// The pixel of a grid point for a glyph whose origin is (0, 0).
text::qfn::Pixel pixelOf(const Config& config, int u, int v);

// Smaller enclosed regions are slivers between outline pixels that no seed
// on the grid can be sure to reach; they count neither way.
constexpr int kMinRegionPixels = 4;

struct Region {
  int area = 0;
  bool ink = false;
  // Lies in a hole of the glyph, such as the counter of an "o". An enclosed
  // region that is neither lies outside the polygon where two edges of a
  // thin stroke cross: painting it only thickens the stroke.
  bool hole = false;
  // Holds a pixel whose four neighbours are in it too; a thinner region
  // does not demand a seed (one there could as easily land outside).
  bool thick = false;
  // Reaches the edge of the glyph's box: not enclosed by the outline.
  bool outside = false;
  bool mustFill() const { return ink && thick && area >= kMinRegionPixels; }
  bool mustStayEmpty() const { return hole && area >= kMinRegionPixels; }
};

// Where a seed lands: on the outline or outside the glyph's box (it paints
// nothing), outside the outline (a leak, which paints the region of the box
// it lands in), in a hole, or in a region of ink.
struct Landing {
  enum Kind { Nothing, Outside, Hole, Ink };
  Kind kind = Nothing;
  int region = -1;  // the region painted, if any (a sliver too small to count is Nothing)
};

class GlyphModel {
 public:
  // Regions are numbered from 1, those that must be filled first; region 0
  // stands for none.
  void draw(const GlyphShape& shape, const Config& config);

  Landing land(int u, int v) const;
  int regionCount() const { return static_cast<int>(regions_.size()); }
  const Region& region(int id) const { return regions_[static_cast<size_t>(id)]; }
  int mustFillCount() const { return mustFill_; }

  // The model's pixels, for comparing with the toolkit's drawing: the
  // glyph's box from `corner` (a pixel offset from the glyph's origin).
  text::qfn::Pixel corner() const { return {originX_, originY_}; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool outlineAt(int x, int y) const;
  // The region of a free pixel; -1 on the outline.
  int regionAt(int x, int y) const;

 private:
  struct Span {
    int first = 0;
    int last = 0;
    int region = 0;
  };
  void plot(int x, int y);
  void findSpans();
  void joinSpans();
  void describeRegions(const GlyphShape& shape);
  const Span* spanAt(int x, int y) const;

  Config config_;
  text::qfn::Turn turn_;
  int originX_ = 0;
  int originY_ = 0;
  int width_ = 0;
  int height_ = 0;
  int words_ = 0;
  std::vector<uint64_t> outline_;  // words_ per row
  std::vector<Span> spans_;
  std::vector<size_t> rowStart_;  // height_ + 1 entries into spans_
  std::vector<int> parent_;
  std::vector<Region> regions_;
  int mustFill_ = 0;
  std::vector<text::qfn::Pixel> points_;
};

}  // namespace mq::fontc
