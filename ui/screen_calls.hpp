// The drawing calls the menus and the message box make, taking the plain
// integers the engine computes with and passing the 16-bit values the
// low-level routines take. Internal to ui/.
#pragma once

#include <cstdint>

#include "draw/blocks.hpp"
#include "draw/gpaintbx.hpp"
#include "draw/pixels.hpp"
#include "draw/plain_calls.hpp"

namespace mq::ui::detail {

using draw::plain::box;
using draw::plain::filledBox;
using draw::plain::line;

constexpr int16_t s16(int value) { return basic::Wrap16(value); }

// Direction 0 saves the block at the segment, -1 restores it.
inline void saveBlock(int column, int row, int width, int rows, int segment, int direction) {
  draw::SaveBlockVE(s16(column), s16(row), s16(width), s16(rows), s16(segment), s16(direction));
}
inline void writeMasked(int offset, int bits, int colour) {
  draw::WriteMaskedVE(s16(offset), s16(bits), s16(colour));
}
// A shadow: the screen's background colour in the block turns black.
inline void shadow(int firstColumn, int firstRow, int lastColumn, int lastRow) {
  int16_t c1 = s16(firstColumn), r1 = s16(firstRow), c2 = s16(lastColumn), r2 = s16(lastRow);
  int16_t background = -1, black = 0;
  draw::GPaintBox(c1, r1, c2, r2, background, black);
}

}  // namespace mq::ui::detail
