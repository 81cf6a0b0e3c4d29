// PULLDNMS drawing: the bar, hot-key underlines and the checkered shade of a
// highlighted disabled item, plus the bar geometry the engine and the bar
// polling share. Draws through the screen-font text and line routines.
#include "ui/pulldnms.hpp"

#include <cctype>

#include "input/input.hpp"
#include "text/gprint.hpp"
#include "ui/pulldnms_state.hpp"
#include "ui/screen_calls.hpp"

namespace mq::ui {
namespace detail {

int titleColumn(const MenuTextTable& text, const MenuStateTable& state, int menu) {
  int column = 4;
  for (int t = 0; t < menu; ++t) {
    column += static_cast<int>(text(0, t).size()) + lowByte(state(0, t + 1)) + 2;
  }
  return column;
}

int titleAtColumn(const MenuTextTable& text, const MenuStateTable& state, int column) {
  for (int t = 0; t <= text.menuUpper(); ++t) {
    const int c = titleColumn(text, state, t);
    if (c - 1 <= column && column <= c + static_cast<int>(text(0, t).size())) return t;
  }
  return -1;
}

char hotKeyLetter(const std::string& text, int16_t state) {
  const size_t position = static_cast<size_t>(hotKeyPosition(state));
  if (position >= text.size()) return '\0';
  return static_cast<char>(std::toupper(static_cast<unsigned char>(text[position])));
}

void drawTitle(const MenuTextTable& text, const MenuStateTable& state, int menu, int column,
               int colour) {
  text::GPrint0VE(1, column, " " + text(0, menu) + " ", colour);
  UnderlineKey(charHeight() - 2, column + 1 + hotKeyPosition(state(0, menu)), colour);
}

}  // namespace detail

namespace {

// The engine works only in 640-pixel modes: 80 bytes a scan line.
constexpr int kBytesPerScanLine = 80;

// The Alt code of a title's hot key: Alt with a digit gives 120 to 129, Alt
// with a letter its scan code; other characters give no Alt hot key.
char altCode(char letter) {
  const size_t found = letter == '\0' ? std::string_view::npos : ScanLetters.find(letter);
  if (found == std::string_view::npos) return '\0';
  const int position = static_cast<int>(found) + 1;
  return static_cast<char>(position <= 15 ? position + 119 : position);
}

}  // namespace

void DrawMenuBar(const MenuTextTable& menuText, const MenuStateTable& menuState) {
  pc::machine().chargeRoutineCall();
  auto& s = detail::pulldown();
  const int barColour = video::VideoData[video::kSlotBarColour];
  s.LastMenu = static_cast<int16_t>(menuText.menuUpper());
  s.HotKeyCodes.assign(static_cast<size_t>(s.LastMenu + 1), '\0');

  input::MouseHide();
  text::GPrint0VE(1, 1, std::string(80, ' '), barColour);
  int column = 4;
  for (int t = 0; t <= s.LastMenu; ++t) {
    s.HotKeyCodes[static_cast<size_t>(t)] =
        altCode(detail::hotKeyLetter(menuText(0, t), menuState(0, t)));
    text::GPrint0VE(1, column, menuText(0, t), barColour);
    UnderlineKey(detail::charHeight() - 2, column + hotKeyPosition(menuState(0, t)), barColour);
    if (t < s.LastMenu) {
      column += static_cast<int>(menuText(0, t).size()) + lowByte(menuState(0, t + 1)) + 2;
    }
  }
  input::MouseShow();
}

void UnderlineKey(int scanLine, int column, int colour) {
  pc::machine().chargeRoutineCall();
  detail::line(8 * column - 8, scanLine, 8 * column - 1, scanLine,
               lowByte(static_cast<int16_t>(colour)));
}

void ShadeItem(int row, int column, int length, int colour) {
  pc::machine().chargeRoutineCall();
  const int height = detail::charHeight();
  input::MouseHide();
  uint16_t pattern = 0xAA;
  for (int line = (row - 1) * height + 1; line <= row * height; ++line) {
    pattern = static_cast<uint16_t>(~pattern);
    for (int k = 0; k < length; ++k) {
      detail::writeMasked(kBytesPerScanLine * line + column + k, pattern & 0xFF, colour);
    }
  }
  input::MouseShow();
}

}  // namespace mq::ui
