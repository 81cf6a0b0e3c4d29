// Text on the Hercules graphics screen, as its resident driver draws it:
// 80 x 25 cells of 9 x 14 pixels, the glyph from the BIOS font behind
// INT 43h in the foreground on colour 0, the ninth column blank. The last
// row's two bottom lines fall below the 348 lines and are not drawn.
// Depends on: basic/pixels, basic/screen_state.
#pragma once

#include "basic/screen_state.hpp"

namespace mq::basic::detail {

// The character at 1-based text row and column of the active page.
void hercPutCharacter(const ScreenState& s, int row, int column, char c);
// The whole screen up one text row; the bottom row cleared.
void hercScrollUp(const ScreenState& s);

}  // namespace mq::basic::detail
