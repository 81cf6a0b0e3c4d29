// GPaintBox, the procedure of module GPAINTBX: replaces one colour by
// another in a rectangle of whole bytes, as the menus and message boxes lay
// their shadows.
//
//   int16_t c1 = 10, r1 = 50, c2 = 30, r2 = 120, old = -1, fresh = 8;
//   GPaintBox(c1, r1, c2, r2, old, fresh);
#pragma once

#include <cstdint>

namespace mq::draw {

// Byte columns from 1, pixel rows from 0, all ends included. An old colour
// of -1 takes VideoData[kSlotBackground], or when that is 0 the colour of the top
// screen row's pixel at x = 8 * first column. The mouse pointer is hidden
// around the painting, also for an empty range.
void GPaintBox(int16_t& firstColumn, int16_t& firstRow, int16_t& lastColumn, int16_t& lastRow,
               int16_t& oldColour, int16_t& newColour);

}  // namespace mq::draw
