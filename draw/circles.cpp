// CircleVE: the midpoint recurrence run at twice the radius over one eighth
// of the circle, every second step plotted at eight symmetric points through
// DrawPointVE under the function put into register 3. Depends on pc/,
// draw/pixels, draw/draw_state.
#include "draw/circles.hpp"

#include <array>
#include <utility>

#include "draw/controller.hpp"
#include "draw/draw_state.hpp"
#include "draw/pixels.hpp"

namespace mq::draw {
namespace {

// floor(offset * aspect / 32768): the high word of (2 * offset) * aspect.
int16_t scaled(int16_t offset, int16_t aspect) {
  const auto doubled = static_cast<int16_t>(offset * 2);
  return static_cast<int16_t>((int32_t{doubled} * aspect) >> 16);
}

void plotEight(const DrawState& state, int16_t x, int16_t y, int16_t colour, int16_t xAspect,
               int16_t yAspect) {
  const auto a = static_cast<int16_t>(static_cast<uint16_t>(state.circleX) >> 1);
  const auto b = static_cast<int16_t>(static_cast<uint16_t>(state.circleY + 1) >> 1);
  const auto na = static_cast<int16_t>(-a);
  const auto nb = static_cast<int16_t>(-b);
  const std::array<std::pair<int16_t, int16_t>, 8> offsets = {
      {{a, b}, {a, nb}, {na, nb}, {na, b}, {b, na}, {nb, na}, {nb, a}, {b, a}}};
  for (auto [dx, dy] : offsets) {
    if (xAspect != 0) {
      dx = scaled(dx, xAspect);
    } else if (yAspect != 0) {
      dy = scaled(dy, yAspect);
    }
    detail::plotPointVE(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), colour);
  }
}

}  // namespace

void CircleVE(int16_t x, int16_t y, int16_t radius, int16_t colour, int16_t xAspect,
              int16_t yAspect) {
  pc::Machine& m = pc::machine();
  m.chargeRoutineCall();
  DrawState& state = drawState();
  gcWrite(m, GcDataRotate, highByte(colour));
  state.circleX = 0;
  state.circleY = static_cast<int16_t>(2 * radius);
  state.circleE = 0;
  while (state.circleX <= state.circleY) {
    if (state.circleX % 2 == 0) plotEight(state, x, y, colour, xAspect, yAspect);
    state.circleE = static_cast<int16_t>(state.circleE + 2 * state.circleX + 1);
    ++state.circleX;
    if (state.circleE > 0) {
      state.circleE = static_cast<int16_t>(state.circleE - (2 * state.circleY + 1));
      --state.circleY;
    }
  }
  plotEight(state, x, y, colour, xAspect, yAspect);
  gcWrite(m, GcDataRotate, kFunctionReplace);
}

}  // namespace mq::draw
