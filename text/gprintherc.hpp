// Text on the Hercules 720 x 348 graphics screen, which has no BIOS graphics
// font: GPrintHerc prints a string from the toolkit's own 8 x 14 font,
// HercFont, writing whole bytes into the card's four interleaved banks.
//
//   GPrintHerc(25, 1, "Press any key", 1);   // lit strokes on a dark cell
//   GPrintHerc(1, 1, "Hercules", 0);          // dark strokes on a lit cell
//
// The cell is 8 pixels by 14 scan lines, 90 columns a row; text row r starts
// at scan line (r - 1) x 14. Codes below 32 print as blanks. Only the colour
// word's low byte L counts: each glyph byte is written exclusive-ORed with
// L - 1, so 1 prints the glyph and 0 (or 256) its inverse. A string that
// reaches the last column goes on at column 1 of the next row; nothing is
// clipped and the BIOS is never called.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mq::text {

constexpr int kHercGlyphLines = 14;
constexpr int kHercFirstCode = 32;
constexpr int kHercGlyphs = 224;

// 224 glyphs of 14 bytes for codes 32 to 255; code c starts at (c - 32) x 14.
// Each byte is one scan line, top first, bit 7 the leftmost pixel.
extern const std::array<uint8_t, kHercGlyphs * kHercGlyphLines> HercFont;

// Prints at text row `row` and column `column`, both from 1, into
// DrawSegHerc with rows of BytesPerRowHerc bytes.
void GPrintHerc(int row, int column, std::string_view text, int colour);

}  // namespace mq::text
