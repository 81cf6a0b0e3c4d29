// Lines and boxes on the EGA/VGA 16-colour planar screen, with any of the
// graphics controller's functions.
//
//   LineVE(0, 0, 639, 349, 0x0F);    // colour 15, replace
//   LineVE(0, 0, 639, 349, 0x180F);  // colour 15 under XOR: twice restores
//   FilledBoxVE(10, 10, 100, 50, 1);
//   BoxVE(9, 9, 101, 51, 15);
//
// The colour-function word: low byte the colour, high byte the function as
// register 3 takes it (00h replace, 08h AND, 10h OR, 18h XOR). Pixels are
// addressed at y * 80 + x / 8 of DrawSegVE with 16-bit wrap, without
// BytesPerRowVE or PageOffsetVE and without clipping: a pixel off the
// screen lands wherever the address wraps inside the 64 KB segment.
// LineVE leaves register 0 (set/reset) at its colour.
#pragma once

#include <cstdint>

namespace mq::draw {

// Draws from (x1, y1) to (x2, y2), both ends included; the Bresenham walk
// starts at (x1, y1) and error ties step diagonally.
void LineVE(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour);
// Fills the rectangle with these corners, edges included, one row at a time.
void FilledBoxVE(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour);
// Draws the rectangle's four edges: top, bottom, left, right.
void BoxVE(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour);

}  // namespace mq::draw
