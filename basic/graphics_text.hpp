// Text that the run time draws itself on a graphics screen, where the video
// BIOS cannot: on the Hercules graphics screen (the resident driver's part:
// 80 x 25 cells of 9 x 14, the last row's two bottom lines below the 348
// lines) and on an active page that is not the one shown (the BIOS writes
// graphics characters on the shown page only). Each glyph comes from the
// BIOS font behind INT 43h, opaque: the foreground on colour 0, any column
// past the font's eight blank.
// Depends on: basic/pixels, basic/screen_state.
#pragma once

#include "basic/screen_state.hpp"

namespace mq::basic::detail {

// True when PRINT on the current screen must draw its own characters.
bool drawsOwnText(const ScreenState& s);
// The character at 1-based text row and column of the active page.
void putGlyph(const ScreenState& s, int row, int column, char c);
// The active page up one text row; the bottom row cleared to colour 0.
void scrollGraphicsUp(const ScreenState& s);

}  // namespace mq::basic::detail
