/*
 * Stores a text for each of twelve function keys in the current run's state and paints the first
 * ten on the screen's bottom row. Setting a text, switching the line on and an outside redraw
 * request go through one drawing routine, which borrows the shared screen state and then puts
 * cursor, colours and view back. The listing instead prints through the normal text path.
 */
#include "basic/function_keys.hpp"

#include <algorithm>
#include <array>

#include "basic/errors.hpp"
#include "basic/screen_state.hpp"
#include "basic/text.hpp"
#include "pc/machine.hpp"

namespace mq::basic {
namespace {

using detail::Layout;
using detail::ScreenState;
using detail::screenState;

constexpr size_t kMaxKeyText = 15;
constexpr int kShownKeys = 10;
constexpr int kCellWidth = 8;  // the key's number, six characters of its text, a blank
constexpr int kShownCharacters = 6;
constexpr int kF11 = 30;
constexpr int kF12 = 31;
constexpr char kFirstPrintable = ' ';

struct KeyTexts {
  std::array<std::string, 12> texts;  // F1 .. F12
};

KeyTexts& keyTexts() { return pc::currentRun().state<KeyTexts>(); }

// Maps BASIC's key numbers to array slots: 1 to 10 give 0 to 9, 30 gives 10 and 31 gives 11. Other
// numbers raise the error, so callers can index without a check.
size_t slotOf(int key) {
  if (key >= 1 && key <= kShownKeys) return static_cast<size_t>(key - 1);
  if (key == kF11 || key == kF12) return static_cast<size_t>(key - kF11 + kShownKeys);
  RaiseError(kErrIllegalFunctionCall);
}

// A control character would move the cursor: it shows as a blank.
std::string shown(std::string_view text) {
  std::string out(text.substr(0, kShownCharacters));
  // The cast keeps characters from 128 up from counting as negative, and so as control characters,
  // where char is signed.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < kFirstPrintable) c = ' ';
  out.resize(kShownCharacters, ' ');
  return out;
}

// Prints on the last row without scrolling, the cursor kept where it was.
void drawKeyLine(bool withTexts) {
  ScreenState& s = screenState();
  const int row = s.row, column = s.column, bottom = s.viewBottom, top = s.viewTop;
  const int foreground = s.foreground, background = s.background;
  s.viewTop = 1;
  s.viewBottom = s.mode->rows;
  const bool text = s.mode->layout == Layout::Text;
  // 80 columns show ten keys, 40 columns only five.
  const int keys = std::min(kShownKeys, s.mode->columns / kCellWidth);
  Locate(s.mode->rows, 1);
  for (int k = 0; k < keys && withTexts; ++k) {
    const std::string number = std::to_string(k + 1);
    Print(number, Sep::Semicolon);
    if (text) {
      // Text modes show the key's text in swapped colours; the mask keeps the low three bits, so
      // 14 on 1 becomes 1 on 6.
      s.foreground = background & 7;
      s.background = foreground & 7;
    }
    // The number's width comes out of the cell: key 1 shows six characters, key 10 only five.
    Print(shown(keyTexts().texts[static_cast<size_t>(k)]).substr(0, kCellWidth - 1 - number.size()),
          Sep::Semicolon);
    s.foreground = foreground;
    s.background = background;
    if (k + 1 < keys) Print(" ", Sep::Semicolon);
  }
  if (!withTexts) Print(std::string(static_cast<size_t>(s.mode->columns), ' '), Sep::Semicolon);
  s.viewTop = top;
  s.viewBottom = bottom;
  s.row = std::min(row, s.windowBottom());
  s.column = column;
  Locate(s.row, std::min(s.column, s.mode->columns));
  // Locate gets a column within the screen, then a saved column past the edge is put back
  // unchanged.
  s.column = column;
}

}  // namespace

void KeyText(int key, std::string_view text) {
  pc::machine().chargeStatement();
  keyTexts().texts[slotOf(key)] = std::string(text.substr(0, kMaxKeyText));
  if (screenState().keyLine) drawKeyLine(true);
}

std::string KeyTextOf(int key) { return keyTexts().texts[slotOf(key)]; }

void KeyLineOn() {
  pc::machine().chargeStatement();
  ScreenState& s = screenState();
  s.keyLine = true;
  drawKeyLine(true);
}

void KeyLineOff() {
  pc::machine().chargeStatement();
  ScreenState& s = screenState();
  // When the line is already off, the bottom row may hold program output, so it is not blanked.
  if (!s.keyLine) return;
  drawKeyLine(false);
  s.keyLine = false;
}

void RedrawKeyLine() {
  if (screenState().keyLine) drawKeyLine(true);
}

void KeyList() {
  pc::machine().chargeStatement();
  for (int key = 1; key <= 12; ++key) {
    const int number = key <= kShownKeys ? key : kF11 + key - kShownKeys - 1;
    std::string line = "F" + std::to_string(key) + " ";
    for (char c : KeyTextOf(number))
      line.push_back(static_cast<unsigned char>(c) < kFirstPrintable ? ' ' : c);
    Print(line);
  }
}

}  // namespace mq::basic
