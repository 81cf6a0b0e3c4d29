// LINE: plain lines walked from the first point with Bresenham's steps,
// both ends drawn, pixels off the screen skipped so a clipped line keeps its
// slope; B boxes of four sides; BF boxes filled span by span after sorting
// and clipping the corners; the 16-bit style for lines and boxes.
// Depends on: basic/line_walk, basic/pixels, basic/screen_state.
#include <algorithm>

#include "basic/graphics.hpp"
#include "basic/line_walk.hpp"
#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"

namespace mq::basic {
namespace {

using detail::Pixel;
using detail::PixelPort;

constexpr uint16_t kSolid = 0xFFFF;

// The style's bits, bit 15 first, one per pixel of the walk.
struct Style {
  uint16_t bits = kSolid;
  int at = 0;
  bool next() {
    const bool on = (bits >> (15 - at)) & 1;
    at = (at + 1) & 15;
    return on;
  }
};

void walk(PixelPort& port, const detail::Clip& clip, Pixel a, Pixel b, int colour, Style& style) {
  detail::walkLine(a, b, [&](int x, int y) {
    if (style.next() && clip.contains(x, y)) port.plot(x, y, colour);
  });
}

void box(PixelPort& port, const detail::Clip& clip, Pixel a, Pixel b, int colour, Style& style) {
  walk(port, clip, a, {b.x, a.y}, colour, style);
  walk(port, clip, {b.x, a.y}, b, colour, style);
  walk(port, clip, b, {a.x, b.y}, colour, style);
  walk(port, clip, {a.x, b.y}, a, colour, style);
}

void filledBox(PixelPort& port, const detail::Clip& clip, Pixel a, Pixel b, int colour) {
  const int left = std::max(std::min(a.x, b.x), clip.left);
  const int right = std::min(std::max(a.x, b.x), clip.right);
  const int top = std::max(std::min(a.y, b.y), clip.top);
  const int bottom = std::min(std::max(a.y, b.y), clip.bottom);
  for (int y = top; y <= bottom && left <= right; ++y) port.span(y, left, right, colour);
}

void drawLine(Pixel a, Pixel b, Opt color, LineShape shape, Opt style) {
  PixelPort& port = detail::pixelPort();
  const int colour = detail::drawColour(color);
  Style pattern{style ? static_cast<uint16_t>(*style) : kSolid};
  const detail::Clip clip = detail::viewClip();
  port.begin();
  switch (shape) {
    case LineShape::Line:
      walk(port, clip, a, b, colour, pattern);
      break;
    case LineShape::Box:
      box(port, clip, a, b, colour, pattern);
      break;
    case LineShape::FilledBox:
      filledBox(port, clip, a, b, colour);
      break;
  }
  port.end();
  detail::setLastPoint(b);
}

}  // namespace

void Line(Coord from, Coord to, Opt color, LineShape shape, Opt style) {
  pc::machine().chargeStatement();
  detail::requireGraphicsMode();
  const Pixel a = detail::resolve(from, detail::lastPoint());
  const Pixel b = detail::resolve(to, a);
  drawLine(a, b, color, shape, style);
}

void LineTo(Coord to, Opt color, LineShape shape, Opt style) {
  pc::machine().chargeStatement();
  detail::requireGraphicsMode();
  const Pixel a = detail::lastPoint();
  const Pixel b = detail::resolve(to, a);
  drawLine(a, b, color, shape, style);
}

}  // namespace mq::basic
