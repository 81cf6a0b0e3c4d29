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

Pixel resolve(const Coord& at, Pixel base) {
  const double x = at.step ? base.x + static_cast<double>(at.x) : at.x;
  const double y = at.step ? base.y + static_cast<double>(at.y) : at.y;
  return {Cint(x), Cint(y)};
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
  if (!detail::onScreen(port.mode(), p.x, p.y)) return;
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
  const int px = Cint(x);
  const int py = Cint(y);
  if (!detail::onScreen(port.mode(), px, py)) return -1;
  return port.read(px, py);
}

}  // namespace mq::basic
