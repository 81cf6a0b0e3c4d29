// Screen-font text on the EGA/VGA planar screens: GPrint0VE,
// GPrintTransparentVE and GPrintScanLineVE print a string in the font the
// BIOS installed for the current graphics mode (INT 43h, 8 pixels wide, the
// height at 0040:0085), writing video memory directly through write mode 2.
//
//   GPrint0VE(1, 1, "Hello", 0x040F);          // white on red, row 1, column 1
//   GPrintTransparentVE(5, 19, "BASIC", 1);    // blue strokes over the picture
//   GPrintScanLineVE(15, 2, "File", 0x7000);   // cells' top line at scan line 15
//
// The colour word holds the background in its high byte and the foreground
// in its low byte; only bits 0-3 of each take effect. Every code 0-255 is a
// glyph. A string that reaches the last column goes on at column 1 of the
// next text row; nothing is clipped. Each routine leaves the graphics
// controller at rest: bit mask FFh, write mode 0, replace, colour don't care 0Fh.
#pragma once

#include <cstdint>
#include <string_view>

namespace mq::text {

// Opaque text at text row `row` and column `column`, both from 1.
void GPrint0VE(int row, int column, std::string_view text, int colour);
// Only the glyphs' set pixels are written, in the low byte's colour.
void GPrintTransparentVE(int row, int column, std::string_view text, int colour);
// Opaque text whose cells' top line is scan line `row` (from 0).
void GPrintScanLineVE(int row, int column, std::string_view text, int colour);

}  // namespace mq::text
