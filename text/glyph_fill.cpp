// paintWithin: BASIC's span fill walked over the same fill region (border
// bits read row by row through the bus), each span cut at the box's edges
// and rows outside the box never entered; the spans are painted once the
// fill is known to stay clear of the box's edges. A fill inside the outline
// reads and writes exactly what PAINT would.
// Depends on: basic/paint_region, basic/pixels, basic/screen_state.
#include "text/glyph_fill.hpp"

#include <vector>

#include "basic/paint_region.hpp"
#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"
#include "pc/run.hpp"

namespace mq::text {

namespace {

using basic::detail::PaintRegion;
using basic::detail::Pixel;

// The box cut to the screen.
GlyphBox onScreen(const GlyphBox& box, const basic::detail::ModeInfo& mode) {
  GlyphBox cut = box;
  cut.left = std::max(cut.left, 0);
  cut.top = std::max(cut.top, 0);
  cut.right = std::min(cut.right, mode.width - 1);
  cut.bottom = std::min(cut.bottom, mode.height - 1);
  return cut;
}

struct Span {
  int y = 0;
  int left = 0;
  int right = 0;
};

// The spans PAINT would paint from the seed, cut at the box's edges; the
// fill region closes them as they are found.
std::vector<Span> flood(PaintRegion& region, Pixel start, const GlyphBox& within) {
  std::vector<Span> spans;
  std::vector<Pixel> seeds{start};
  while (!seeds.empty()) {
    const Pixel p = seeds.back();
    seeds.pop_back();
    if (region.blocked(p.x, p.y)) continue;
    const int left = std::max(region.previousBlocked(p.y, p.x) + 1, within.left);
    const int right = std::min(region.nextBlocked(p.y, p.x) - 1, within.right);
    region.close(p.y, left, right);
    spans.push_back({p.y, left, right});
    for (const int row : {p.y + 1, p.y - 1}) {
      if (row < within.top || row > within.bottom) continue;
      for (int x = region.nextOpen(row, left, right); x <= right;
           x = region.nextOpen(row, x, right)) {
        seeds.push_back({x, row});
        x = region.nextBlocked(row, x);
      }
    }
  }
  return spans;
}

// Whether the fill reaches an edge of the glyph's box: the outline encloses
// no pixel there, so the seed lies outside it. Edges off the screen, where
// the box was cut, tell nothing.
bool escapes(const std::vector<Span>& spans, const GlyphBox& box) {
  return std::any_of(spans.begin(), spans.end(), [&box](const Span& s) {
    return s.left == box.left || s.right == box.right || s.y == box.top || s.y == box.bottom;
  });
}

}  // namespace

void paintWithin(const GlyphBox& box, basic::Coord seed, int colour, int border) {
  pc::machine().chargeStatement();
  basic::detail::PixelPort& port = basic::detail::pixelPort();
  const int fill = basic::detail::drawColour(colour);
  const int edge = basic::detail::drawColour(border);
  const Pixel start = basic::detail::resolve(seed, basic::detail::lastPoint());
  basic::detail::setLastPoint(start);
  const GlyphBox within = onScreen(box, port.mode());
  if (within.empty() || !within.contains(start.x, start.y)) return;
  PaintRegion region(port, edge);
  port.begin();
  const std::vector<Span> spans = flood(region, start, within);
  if (!escapes(spans, box)) {
    for (const Span& s : spans) port.span(s.y, s.left, s.right, fill);
  }
  port.end();
}

}  // namespace mq::text
