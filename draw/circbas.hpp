// CircleBas, the procedure of module CIRCBAS: CircleVE's recurrence written
// plainly over DrawPointHerc, for the Hercules screen.
//
//   int16_t x = 360, y = 174, r = 100, colour = 0x1801, xa = 0, ya = 0;
//   CircleBas(x, y, r, colour, xa, ya);
#pragma once

#include <cstdint>

namespace mq::draw {

// The points of CircleVE; an aspect here is a fraction in units of 1/65536,
// applied as (aspect * offset) \ 65536, rounding toward zero: x offsets
// when xAspect is nonzero, else y offsets when yAspect is.
void CircleBas(int16_t& x, int16_t& y, int16_t& radius, int16_t& colour, int16_t& xAspect,
               int16_t& yAspect);

}  // namespace mq::draw
