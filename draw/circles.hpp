// Circles and squeezed ellipses on the EGA/VGA 16-colour screen, with any of
// the graphics controller's functions.
//
//   CircleVE(320, 175, 100, 0x180F, 0, 0);  // XOR: drawing it twice restores
//   CircleVE(320, 175, 100, 14, 16384, 0);  // x offsets halved
//
// The colour-function word as for LineVE. An aspect is a signed fraction in
// units of 1/32768 applied to the x offsets (or, when xAspect is 0, to the
// y offsets) as floor(offset * aspect / 32768). Each point goes through
// DrawPointVE: off the screen it lands where the address wraps.
#pragma once

#include <cstdint>

namespace mq::draw {

void CircleVE(int16_t x, int16_t y, int16_t radius, int16_t colour, int16_t xAspect,
              int16_t yAspect);

}  // namespace mq::draw
