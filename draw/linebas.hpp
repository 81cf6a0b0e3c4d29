// LineBas, the procedure of module LINEBAS: LineVE's Bresenham walk written
// plainly over DrawPointHerc, for the Hercules screen.
//
//   int16_t x1 = 50, y1 = 10, x2 = 670, y2 = 10, colour = 0;
//   LineBas(x1, y1, x2, y2, colour);   // clears a row of the band
#pragma once

#include <cstdint>

namespace mq::draw {

// Draws from (x1, y1) to (x2, y2) inclusive with the pixels of LineVE; the
// colour goes unchanged to DrawPointHerc.
void LineBas(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2, int16_t& colour);

}  // namespace mq::draw
