// PSET, PRESET and POINT, and the coordinate and colour rules that every
// drawing statement shares.
// Depends on: basic/pixels, basic/screen_state, basic/numbers.
#include <algorithm>

#include "basic/errors.hpp"
#include "basic/graphics.hpp"
#include "basic/numbers.hpp"
#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"

namespace mq::basic {

namespace detail {

void logicalOf(Pixel p, double& x, double& y) {
  const ScreenState& s = screenState();
  if (s.worldKnown && s.worldPixelX == p.x && s.worldPixelY == p.y) {
    x = s.worldX;
    y = s.worldY;
    return;
  }
  toLogical(p, x, y);
}

Pixel resolve(const Coord& at, Pixel base) {
  double x = at.x;
  double y = at.y;
  if (at.step) {
    double baseX = 0, baseY = 0;
    logicalOf(base, baseX, baseY);
    x += baseX;
    y += baseY;
  }
  const Pixel p = toPixel(x, y);
  ScreenState& s = screenState();
  s.worldX = x;
  s.worldY = y;
  s.worldPixelX = p.x;
  s.worldPixelY = p.y;
  s.worldKnown = true;
  return p;
}

// A colour argument is a byte; one above the mode's highest colour draws as
// the highest.
int drawColour(const std::optional<int>& colour) {
  constexpr int kHighestArgument = 255;
  const int c = colour.value_or(screenState().foreground);
  if (c < 0 || c > kHighestArgument) RaiseError(kErrIllegalFunctionCall);
  return std::min(c, requireGraphicsMode().colours - 1);
}

}  // namespace detail

namespace {

void plotOne(Coord at, int colour) {
  detail::PixelPort& port = detail::pixelPort();
  const detail::Pixel p = detail::resolve(at, detail::lastPoint());
  detail::setLastPoint(p);
  if (!detail::viewClip().contains(p.x, p.y)) return;
  port.begin();
  port.plot(p.x, p.y, colour);
  port.end();
}

}  // namespace

void Pset(Coord at, Opt color) {
  pc::machine().chargeStatement();
  plotOne(at, detail::drawColour(color));
}

void Preset(Coord at, Opt color) {
  pc::machine().chargeStatement();
  plotOne(at, color ? detail::drawColour(color) : 0);
}

int Point(double x, double y) {
  pc::machine().chargeStatement();
  detail::PixelPort& port = detail::pixelPort();
  const detail::Pixel p = detail::toPixel(x, y);
  if (!detail::viewClip().contains(p.x, p.y)) return -1;
  return port.read(p.x, p.y);
}

}  // namespace mq::basic
