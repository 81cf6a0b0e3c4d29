// Rectangular blocks of the EGA/VGA 16-colour screen moved inside video
// memory through the latches, all four planes at once.
//
//   SelectPagesVE(1, 0);                 // copy from page 1 to page 0
//   CopyBlockVE(1, 0, 80, 350, 1, 0);    // a whole page
//   SaveBlockVE(10, 100, 20, 50, 0xA900, 0);   // keep the area under a box
//   SaveBlockVE(10, 100, 20, 50, 0xA900, -1);  // and put it back
//   for (int mask = 1; mask <= 5; ++mask) DissolveTileVE(3, 7, mask);
//
// Blocks are addressed by byte column (from 1) and pixel row (from 0):
// offset = row * BytesPerRowVE + column - 1, wrapping inside the 64 KB
// segment; widths are bytes, heights rows. A save area holds a block as
// width * rows consecutive bytes per plane from offset 0.
#pragma once

#include <array>
#include <cstdint>

namespace mq::draw {

constexpr int kDissolveMaskCount = 5;
constexpr int kDissolveMaskBytes = 80;  // 8 rows of 10 bytes, bit 7 leftmost

// Five disjoint masks of 128 of the 640 pixels of an 80 x 8 tile each,
// together covering all of them; mask n starts at byte 80 * (n - 1).
extern const std::array<uint8_t, kDissolveMaskCount * kDissolveMaskBytes> DissolveMasks;

// Copies a block from OtherSegVE to DrawSegVE, byte by byte in ascending
// order, row by row from the top (so an overlapping destination to the
// right or below repeats source data). Non-positive sizes copy nothing.
void CopyBlockVE(int16_t sourceColumn, int16_t sourceRow, int16_t width, int16_t rows,
                 int16_t destinationColumn, int16_t destinationRow);
// Direction 0 saves the block of DrawSegVE into the save area at
// saveSegment; any other direction restores it from there.
void SaveBlockVE(int16_t column, int16_t row, int16_t width, int16_t rows, int16_t saveSegment,
                 int16_t direction);
// Copies the pixels of mask maskNumber (1 to 5) of one 80 x 8 tile from
// DrawSegVE + 8000h to DrawSegVE, plane by plane; tile column 1 to 8, tile
// row from 1, rows of 80 bytes. Leaves the map mask at 01h, the read map at
// 0, enable set/reset at 0Fh and the bit mask at the last mask byte: run
// ResetControllerVE when the dissolve is done. A mask number outside 1 to 5
// copies nothing.
void DissolveTileVE(int16_t tileColumn, int16_t tileRow, int16_t maskNumber);

}  // namespace mq::draw
