// PRINT, LOCATE, CSRLIN and POS through the video BIOS, as the period run
// time does in text and graphics modes: the cursor set with AH=02h, each
// character written with AH=09h (colour or attribute in BL, on the active
// page in BH), the cursor advanced here, the window scrolled with AH=06h.
// Where the BIOS cannot (Hercules graphics, a page not shown) the run time
// draws the characters itself.
// Depends on: basic/screen_state, basic/graphics_text, basic/strings, basic/errors.
#include "basic/text.hpp"

#include "basic/errors.hpp"
#include "basic/graphics.hpp"
#include "basic/graphics_text.hpp"
#include "basic/screen_state.hpp"
#include "basic/strings.hpp"

namespace mq::basic {
namespace {

using detail::Layout;
using detail::ScreenState;
using detail::screenState;
using detail::videoBios;
using pc::biosAx;
using namespace pc::vbios;

// Text goes out one character at a time against a row and column kept in the shared screen state,
// both counted from 1, and the BIOS cursor is made to follow them. textState reads the BIOS cursor
// at the first use; after that the stored position rules, so code that moves the BIOS cursor
// elsewhere must end in placeCursor. The column may rest one past the last, which means a line end
// is pending.
constexpr uint16_t kHiddenCursor = 0x2000;
constexpr int kZoneWidth = 14;
constexpr char kBell = 7;
constexpr char kCarriageReturn = 13;

uint16_t pageWord(const ScreenState& s) { return static_cast<uint16_t>(s.activePage << 8); }

// In text modes the colours make an attribute (foreground 16-31 blink); in
// graphics modes BL is the foreground and the cell's background is 0.
uint8_t characterColour(const ScreenState& s) {
  if (s.mode->layout != Layout::Text) return static_cast<uint8_t>(s.foreground);
  // Foreground 30 on background 1 gives 16 | 14 | 128 = 9Eh: bit 4 of the foreground lands in bit
  // 7, the blink bit.
  return static_cast<uint8_t>(((s.background & 7) << 4) | (s.foreground & 15) |
                              ((s.foreground & 16) << 3));
}

uint8_t fillAttribute(const ScreenState& s) {
  return s.mode->layout == Layout::Text ? static_cast<uint8_t>((s.background & 7) << 4) : 0;
}

// At the first text use of a run the cursor is where DOS left it.
ScreenState& textState() {
  ScreenState& s = screenState();
  if (!s.cursorKnown) {
    // The BIOS counts rows and columns from 0, hence the + 1 below. The shape is kept so that
    // Locate can bring the cursor back after hiding it.
    const pc::Regs r = videoBios(biosAx(kGetCursor, 0), pageWord(s));
    s.row = r.dh() + 1;
    s.column = r.dl() + 1;
    s.cursorShape = r.cx;
    s.cursorKnown = true;
  }
  return s;
}

void placeCursor(const ScreenState& s) {
  // With a line end pending, column 81 of 80, the cursor shows on column 80 while the state keeps
  // 81.
  const int column = std::min(s.column, s.mode->columns);
  videoBios(biosAx(kSetCursor, 0), pageWord(s), 0,
            static_cast<uint16_t>(((s.row - 1) << 8) | (column - 1)));
}

void scrollUp(const ScreenState& s) {
  if (detail::drawsOwnText(s)) {
    detail::scrollGraphicsUp(s);
    return;
  }
  const auto corner = static_cast<uint16_t>(((s.windowBottom() - 1) << 8) | (s.mode->columns - 1));
  videoBios(biosAx(kScrollUp, 1), static_cast<uint16_t>(fillAttribute(s) << 8),
            static_cast<uint16_t>((s.viewTop - 1) << 8), corner);
}

void newLine(ScreenState& s) {
  s.column = 1;
  if (s.row < s.windowBottom()) {
    ++s.row;
  } else {
    scrollUp(s);
  }
}

void putCharacter(ScreenState& s, char c) {
  if (c == kBell) return;
  if (c == kCarriageReturn) {
    newLine(s);
    return;
  }
  // A line end pending from the last column happens before the next character.
  if (s.column > s.mode->columns) newLine(s);
  // AH=09h writes at the BIOS cursor and leaves it there, so the cursor has to be set before each
  // character.
  placeCursor(s);
  if (detail::drawsOwnText(s)) {
    detail::putGlyph(s, s.row, s.column, c);
  } else {
    videoBios(biosAx(kWriteCharacter, static_cast<uint8_t>(c)),
              static_cast<uint16_t>(pageWord(s) | characterColour(s)), 1);
  }
  // Past the last column the wrap waits: 80 characters and a line end in 80 columns move down one
  // row, not two, and with a semicolon the bottom row does not scroll yet.
  ++s.column;
}

void nextZone(ScreenState& s) {
  // Zones start at columns 1, 15, 29 and so on. From column 20, 19 / 14 + 1 = 2 and the cursor
  // goes to 29; from 71 the next would be 85, so an 80-column line ends instead. The cells passed
  // over are not blanked.
  const int zone = (std::min(s.column, s.mode->columns) - 1) / kZoneWidth + 1;
  const int column = zone * kZoneWidth + 1;
  if (column > s.mode->columns) {
    newLine(s);
  } else {
    s.column = column;
  }
}

void requireRange(int value, int low, int high) {
  if (value < low || value > high) RaiseError(kErrIllegalFunctionCall);
}

}  // namespace

std::string NumberText(double number) { return Str(number) + " "; }

void Print(std::string_view text, Sep after) {
  pc::machine().chargeStatement();
  ScreenState& s = textState();
  for (char c : text) putCharacter(s, c);
  switch (after) {
    case Sep::NewLine:
      newLine(s);
      break;
    case Sep::Semicolon:
      break;
    case Sep::Comma:
      nextZone(s);
      break;
  }
  // putCharacter sets the cursor before it writes, so the BIOS learns the final position here.
  placeCursor(s);
}

void Print(double number, Sep after) { Print(NumberText(number), after); }

void Print(int32_t number, Sep after) { Print(Str(number) + " ", after); }

void Locate(std::optional<int> row, std::optional<int> column, std::optional<int> cursor) {
  pc::machine().chargeStatement();
  ScreenState& s = textState();
  // The arguments are all checked before one is stored, so a bad one leaves the position as it
  // was.
  if (row) requireRange(*row, 1, s.mode->rows);
  if (column) requireRange(*column, 1, s.mode->columns);
  if (cursor) requireRange(*cursor, 0, 1);
  if (row) s.row = *row;
  if (column) s.column = *column;
  if (cursor) {
    s.cursorVisible = *cursor != 0;
    if (s.mode->layout == Layout::Text) {
      // Bit 5 of the start line, set in 2000h, turns the cursor off; the saved shape is left alone
      // for the next LOCATE that shows it.
      videoBios(biosAx(kSetCursorShape, 0), 0, s.cursorVisible ? s.cursorShape : kHiddenCursor);
    }
  }
  placeCursor(s);
}

int Csrlin() {
  pc::machine().chargeStatement();
  return textState().row;
}

int Pos(int) {
  pc::machine().chargeStatement();
  const ScreenState& s = textState();
  return std::min(s.column, s.mode->columns);
}

void Tab(int column) {
  if (column < 1 || column > 255) RaiseError(kErrIllegalFunctionCall);
  ScreenState& s = textState();
  // Columns beyond the width wrap: TAB(100) in 80 columns is 99 % 80 + 1 = 20.
  const int target = (column - 1) % s.mode->columns + 1;
  // A pending line end counts as column 81, so even TAB(80) then starts a new line.
  if (std::min(s.column, s.mode->columns + 1) > target) Print();
  const int now = std::min(textState().column, s.mode->columns);
  if (target > now) Print(std::string(static_cast<size_t>(target - now), ' '), Sep::Semicolon);
}

void Spc(int count) {
  if (count < -32768 || count > 32767) RaiseError(kErrIllegalFunctionCall);
  if (count <= 0) return;
  const ScreenState& s = textState();
  // Whole lines are dropped: SPC(85) in 80 columns prints 5 blanks, SPC(80) none.
  Print(std::string(static_cast<size_t>(count % s.mode->columns), ' '), Sep::Semicolon);
}

int ScreenAt(int row, int column, bool colour) {
  pc::machine().chargeStatement();
  ScreenState& s = textState();
  requireRange(row, 1, s.mode->rows);
  requireRange(column, 1, s.mode->columns);
  if (s.mode->layout != Layout::Text && colour) return 0;
  // The BIOS reads at its own cursor, so that is moved to the cell and put back afterwards; the
  // stored row and column are not touched.
  videoBios(biosAx(kSetCursor, 0), pageWord(s), 0,
            static_cast<uint16_t>(((row - 1) << 8) | (column - 1)));
  const pc::Regs r = videoBios(biosAx(kReadCharacter, 0), pageWord(s));
  placeCursor(s);
  return colour ? r.ah() : r.al();
}

void CursorShape(int start, int stop) {
  requireRange(start, 0, 31);
  requireRange(stop, 0, 31);
  ScreenState& s = textState();
  s.cursorShape = static_cast<uint16_t>((start << 8) | stop);
  if (s.mode->layout == Layout::Text && s.cursorVisible) {
    videoBios(biosAx(kSetCursorShape, 0), 0, s.cursorShape);
  }
}

void ViewPrint(std::optional<int> top, std::optional<int> bottom) {
  pc::machine().chargeStatement();
  ScreenState& s = textState();
  if (!top) {
    s.viewTop = 1;
    s.viewBottom = 0;
  } else {
    requireRange(*top, 1, s.mode->rows);
    requireRange(*bottom, *top, s.mode->rows);
    s.viewTop = *top;
    s.viewBottom = *bottom;
  }
  s.row = s.viewTop;
  s.column = 1;
  placeCursor(s);
}

void Width(std::optional<int> columns, std::optional<int> rows) {
  pc::machine().chargeStatement();
  // Called for its effect: the cursor DOS left is read before the mode can change.
  textState();
  if (columns) {
    if (*columns != 40 && *columns != 80) RaiseError(kErrIllegalFunctionCall);
    ScreenColumns(*columns);
  }
  if (rows) ScreenRows(*rows);
}

}  // namespace mq::basic
