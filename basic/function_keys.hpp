// The function keys' texts as KEY n, text$ sets them, and their display:
// KEY ON shows the first ten on the screen's last row (the text window
// then ends a row above it), KEY OFF takes the row away, KEY LIST prints
// every key's text. The texts are shown and listed, not typed: pressing a
// function key gives its own BIOS code to INKEY$ and INPUT.
// Depends on: basic/text, basic/screen_state.
#pragma once

#include <string>
#include <string_view>

namespace mq::basic {

// KEY n, text$ for n = 1 to 10, 30 and 31 (F11, F12): at most 15
// characters are kept; "Illegal function call" for another n.
void KeyText(int key, std::string_view text);
std::string KeyTextOf(int key);
void KeyLineOn();
void KeyLineOff();
void KeyList();
// The key line again after CLS or a mode change, while it is on.
void RedrawKeyLine();

}  // namespace mq::basic
