// CircleBas (module CIRCBAS): X, Y and E at twice the radius, every second
// step plotted at eight points with DrawPointHerc. The working values are
// the module's state for the run. Depends on draw/pixels.
#include "draw/circbas.hpp"

#include <array>
#include <utility>

#include "draw/pixels.hpp"
#include "pc/run.hpp"

namespace mq::draw {
namespace {

constexpr int32_t kAspectUnit = 65536;

struct CircBasState {
  int32_t x = 0;  // X, Y, E of the recurrence
  int32_t y = 0;
  int32_t e = 0;
  int32_t a = 0;  // the two halves: X \ 2 and (Y + 1) \ 2
  int32_t b = 0;
};

void plotEight(CircBasState& s, int16_t x, int16_t y, int16_t colour, int16_t xAspect,
               int16_t yAspect) {
  s.a = s.x / 2;
  s.b = (s.y + 1) / 2;
  const std::array<std::pair<int32_t, int32_t>, 8> offsets = {{{s.a, s.b},
                                                               {s.a, -s.b},
                                                               {-s.a, -s.b},
                                                               {-s.a, s.b},
                                                               {s.b, -s.a},
                                                               {-s.b, -s.a},
                                                               {-s.b, s.a},
                                                               {s.b, s.a}}};
  for (auto [dx, dy] : offsets) {
    if (xAspect != 0) {
      dx = xAspect * dx / kAspectUnit;
    } else if (yAspect != 0) {
      dy = yAspect * dy / kAspectUnit;
    }
    DrawPointHerc(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), colour);
  }
}

}  // namespace

void CircleBas(int16_t& x, int16_t& y, int16_t& radius, int16_t& colour, int16_t& xAspect,
               int16_t& yAspect) {
  pc::machine().chargeRoutineCall();
  CircBasState& s = pc::currentRun().state<CircBasState>();
  s.x = 0;
  s.y = 2 * radius;
  s.e = 0;
  while (s.y >= s.x) {
    if (s.x % 2 == 0) plotEight(s, x, y, colour, xAspect, yAspect);
    s.e += 2 * s.x + 1;
    ++s.x;
    if (s.e > 0) {
      s.e -= 2 * s.y + 1;
      --s.y;
    }
  }
  plotEight(s, x, y, colour, xAspect, yAspect);
}

}  // namespace mq::draw
