// The fill of an outline glyph: BASIC's PAINT (seed), colour, border, kept
// inside the glyph's box, the smallest rectangle that holds its outline.
// The outline encloses no pixel on the box's edge, so a fill that reaches
// the edge started outside the outline (a seed that a small or turned
// glyph's outline fails to enclose) and paints nothing at all.
//
//   GlyphBox box;  box.include(x1, y1);  box.include(x2, y2);
//   paintWithin(box, seed, colour, border);
// Depends on: the BASIC run time's pixel port and fill region (basic/).
#pragma once

#include <algorithm>
#include <climits>

#include "basic/graphics.hpp"

namespace mq::text {

// The smallest rectangle holding every pixel given (both edges included);
// empty until the first.
struct GlyphBox {
  int left = INT_MAX;
  int top = INT_MAX;
  int right = INT_MIN;
  int bottom = INT_MIN;
  void include(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  bool empty() const { return left > right; }
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// PAINT as BASIC does it (one statement, the seed becomes the last point,
// spans to the border colour spreading to the rows above and below), with
// the box's edges as a border too. Nothing is painted when the seed lies
// outside the box or on the border colour, or when the fill reaches an edge
// of the box that lies on the screen.
void paintWithin(const GlyphBox& box, basic::Coord seed, int colour, int border);

}  // namespace mq::text
