// PULLDNMS's drop-down run, PullMenu: opening a menu (saving the screen under
// its box, drawing the box, its items and its shadow), the highlight, and the
// poll step that follows the keyboard and the mouse. Module state lives in
// pulldnms_state.hpp.
#include <algorithm>

#include "basic/numbers.hpp"
#include "basic/program.hpp"
#include "basic/text.hpp"
#include "input/input.hpp"
#include "text/gprint.hpp"
#include "ui/pulldnms.hpp"
#include "ui/pulldnms_state.hpp"
#include "ui/screen_calls.hpp"

namespace mq::ui {
namespace {

using detail::charHeight;
using detail::PulldownState;

constexpr uint16_t kSaveSegment350 = 0xA800;
constexpr uint16_t kSaveSegment480 = 0xAA00;
constexpr uint16_t kBoxSaveOffset = 256;  // paragraphs above the bar's save area
constexpr int kLastColumn = 80;
constexpr char kEnter = '\r';
constexpr char kEscape = '\x1b';
constexpr int kScanUp = 72, kScanDown = 80, kScanHome = 71, kScanEnd = 79, kScanLeft = 75,
              kScanRight = 77;

// PullMenu's action argument, on entry and on return. A run below
// kOpenKeepingBar starts afresh: the bar is saved and drawn again.
enum MenuAction : int16_t {
  kModal = 0,           // runs until the menu closes
  kStartPolled = 1,     // starts a polled run
  kOpenKeepingBar = 2,  // opens the menu without saving the bar
  kPolling = 3,         // one poll step of a polled run, and its answer
  kEnded = 4,           // the answer when Enter, a hot key or Esc ended a polled
                        // run; on entry, starts a polled run
  kClose = 5,           // closes the menu, putting back what it covered
};

// One menu run's view of the caller's tables and variables.
struct Run {
  const MenuTextTable& text;
  const MenuStateTable& state;
  int16_t& menu;
  int16_t& item;
  std::string& key;
  int16_t& action;
  PulldownState& s;

  const std::string& itemText(int i) const { return text(i, menu); }
  bool isSeparator(int i) const { return i >= 1 && itemText(i) == "-"; }
  bool isEnabled(int i) const { return lowByte(state(i, menu)) == 0; }
  int itemColour(int i) const {
    return video::VideoData[isEnabled(i) ? video::kSlotTextColour : video::kSlotDisabledColour];
  }
  int barColumnOf(int m) const { return detail::titleColumn(text, state, m) - 1; }
};

using basic::highByte;

void saveBox(PulldownState& s, int direction) {
  detail::saveBlock(s.SaveCol, s.SaveRow, s.SaveWidth, s.SaveHeight,
                    static_cast<int>(s.SaveSegment + kBoxSaveOffset), direction);
}

void closeAll(PulldownState& s) {
  input::MouseHide();
  detail::saveBlock(1, 0, 80, charHeight(), s.SaveSegment, -1);
  if (s.BoxWidth != 0) {
    saveBox(s, -1);
    s.BoxWidth = 0;
  }
  input::MouseShow();
}

// Prints an item line across the box's inner width with its hot key underlined.
void drawItemLine(const Run& r, int i, int colour) {
  const int h = charHeight();
  const std::string& t = r.itemText(i);
  const std::string line =
      "  " + t +
      std::string(static_cast<size_t>(std::max(0, r.s.BoxWidth - static_cast<int>(t.size()) + 2)),
                  ' ');
  text::GPrintScanLineVE(i * h + 1, r.s.BoxLeft, line, colour);
  UnderlineKey((i + 1) * h - 1, r.s.BoxLeft + 2 + hotKeyPosition(r.state(i, r.menu)), colour);
}

void updateHighlight(const Run& r) {
  PulldownState& s = r.s;
  if (r.item == s.PrevItem || s.BoxWidth == 0) return;
  input::MouseHide();
  if (s.PrevItem != 0) drawItemLine(r, s.PrevItem, r.itemColour(s.PrevItem));
  if (r.item != 0) {
    const int selection = video::VideoData[video::kSlotSelectedColour];
    drawItemLine(r, r.item, selection);
    if (!r.isEnabled(r.item)) {
      ShadeItem(r.item + 1, s.BoxLeft + 1, static_cast<int>(r.itemText(r.item).size()),
                highByte(selection));
    }
  }
  input::MouseShow();
}

void drawBox(const Run& r) {
  PulldownState& s = r.s;
  const int h = charHeight();
  const int left = s.BoxLeft, width = s.BoxWidth, count = s.ItemCount;
  const int boxColour = video::VideoData[video::kSlotTextColour];
  input::MouseHide();
  s.SaveCol = static_cast<int16_t>(left - 1);
  s.SaveRow = static_cast<int16_t>(h);
  s.SaveWidth = static_cast<int16_t>(width + 7);
  s.SaveHeight = static_cast<int16_t>((count + 1) * h);
  saveBox(s, 0);
  video::VideoData[video::kSlotSaveSegment] =
      basic::Wrap16((s.SaveWidth * s.SaveHeight + 16) / 16 + s.SaveSegment + kBoxSaveOffset);

  const int right = 8 * (width + left) + 23;
  detail::filledBox(8 * left - 8, h + 1, right, (count + 1) * h, highByte(boxColour));
  detail::box(8 * left - 9, h, right + 1, (count + 1) * h + 1,
              lowByte(static_cast<int16_t>(boxColour)));
  for (int i = 1; i <= count; ++i) {
    if (r.isSeparator(i)) {
      const int y = (i + 1) * h - h / 2;
      detail::line(8 * left - 8, y, right, y, lowByte(static_cast<int16_t>(boxColour)));
    } else {
      const int colour = r.itemColour(i);
      text::GPrintScanLineVE(i * h + 1, left + 2, r.itemText(i), colour);
      UnderlineKey((i + 1) * h - 1, left + 2 + hotKeyPosition(r.state(i, r.menu)), colour);
    }
  }
  input::MouseShow();
}

void drawShadow(const PulldownState& s) {
  const int h = charHeight();
  const int bottom = (s.ItemCount + 1) * h;
  detail::shadow(s.BoxRight + 3, 2 * h - 6, s.BoxRight + 3, bottom + 8);
  detail::shadow(s.BoxLeft + 1, bottom + 1, s.BoxRight + 3, bottom + 8);
}

void openMenu(const Run& r) {
  PulldownState& s = r.s;
  input::MouseHide();
  if (r.menu != s.PrevMenu || r.action < kOpenKeepingBar) {
    if (s.BoxWidth != 0) {
      saveBox(s, -1);
      s.BoxWidth = 0;
    }
    if (s.BoxLeft != 0) {
      detail::drawTitle(r.text, r.state, s.PrevMenu, r.barColumnOf(s.PrevMenu),
                        video::VideoData[video::kSlotBarColour]);
    }
    if (r.menu != s.PrevMenu || r.item == 0) r.item = 1;
    s.PrevItem = r.item;
  }
  s.PrevMenu = r.menu;
  s.BoxLeft = static_cast<int16_t>(r.barColumnOf(r.menu));
  detail::drawTitle(r.text, r.state, r.menu, s.BoxLeft,
                    video::VideoData[video::kSlotSelectedColour]);
  input::MouseShow();

  s.BoxWidth = 0;
  int count = 0;
  for (int i = 1; i <= s.RowLimit && !r.itemText(i).empty(); ++i) {
    s.BoxWidth =
        static_cast<int16_t>(std::max<int>(s.BoxWidth, static_cast<int>(r.itemText(i).size())));
    count = i;
  }
  s.ItemCount = static_cast<int16_t>(count);
  // The fill, its outline and the shadow column reach four columns past the
  // longest item: keep them inside the 80 columns (the title stays where it is).
  if (s.BoxWidth + s.BoxLeft + 4 > kLastColumn) {
    s.BoxLeft = static_cast<int16_t>(std::max(2, kLastColumn - 4 - s.BoxWidth));
  }
  s.BoxRight = static_cast<int16_t>(s.BoxWidth + s.BoxLeft + 1);
  if (s.BoxWidth == 0) return;

  drawBox(r);
  s.PrevItem = 0;
  r.item = 1;
  updateHighlight(r);
  drawShadow(s);
}

bool inBox(const PulldownState& s, int row, int column) {
  return row >= 2 && row <= s.ItemCount + 1 && column >= s.BoxLeft && column <= s.BoxRight + 2;
}

// The decoded key of a poll step: a character code, or minus the scan code
// of an extended key; 0 for an Alt combination that has no letter.
int decodeKey(const std::string& key) {
  int code = static_cast<unsigned char>(key.back());
  if (key.size() != 2) return code;
  if (input::AltKeyDown() == 0) return -code;
  if (code >= 120) code -= 119;
  if (code < 1 || code > static_cast<int>(ScanLetters.size())) return 0;
  return static_cast<unsigned char>(ScanLetters[static_cast<size_t>(code - 1)]);
}

// Enter or Esc: ends the run (true) in a modal call, or marks a polled one ended.
bool finish(const Run& r, int code) {
  if (code == kEnter && !r.isEnabled(r.item)) {
    r.key.clear();
    return false;
  }
  if (r.action == kModal) {
    closeAll(r.s);
    return true;
  }
  r.action = kEnded;
  return false;
}

bool hotKeySearch(const Run& r, int code) {
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  const int count = r.s.ItemCount;
  for (int step = 1; step <= count; ++step) {
    const int i = (r.item - 1 + step) % count + 1;
    if (r.isEnabled(i) &&
        detail::hotKeyLetter(r.itemText(i), r.state(i, r.menu)) == static_cast<char>(code)) {
      r.item = static_cast<int16_t>(i);
      r.key = std::string(1, kEnter);
      r.s.AltHeldAfterChoice = input::AltKeyDown();
      return finish(r, kEnter);
    }
  }
  r.item = r.s.PrevItem;
  return false;
}

void stepItem(const Run& r, int direction) {
  const int count = r.s.ItemCount;
  if (direction < 0) {
    r.item = static_cast<int16_t>(r.item - 1);
    if (r.item >= 1 && r.isSeparator(r.item)) r.item = static_cast<int16_t>(r.item - 1);
    if (r.item < 1) r.item = static_cast<int16_t>(count);
    // A table that ends on a separator would wrap onto it.
    if (r.isSeparator(r.item)) r.item = static_cast<int16_t>(r.item - 1);
  } else {
    if (r.item == count) r.item = 0;
    r.item = static_cast<int16_t>(r.item + 1);
    if (r.isSeparator(r.item)) r.item = static_cast<int16_t>(r.item + 1);
    // A table that ends on a separator would step past the last item.
    if (r.item > count) r.item = 1;
  }
}

void stepMenu(const Run& r, int direction) {
  const int last = r.s.LastMenu;
  int m = r.menu + direction;
  if (m < 0) m = last;
  if (m > last) m = 0;
  r.menu = static_cast<int16_t>(m);
  openMenu(r);
}

// Acts on a key; true when the run ended.
bool handleKey(const Run& r) {
  const int code = decodeKey(r.key);
  const bool boxOpen = r.s.BoxWidth != 0;
  bool ended = false;
  if (code == kEnter || code == kEscape) {
    ended = finish(r, code);
  } else if (code >= 32 && code <= 254 && code != '-' && boxOpen) {
    ended = hotKeySearch(r, code);
  } else if (code == -kScanUp && boxOpen) {
    stepItem(r, -1);
  } else if (code == -kScanDown && boxOpen) {
    stepItem(r, +1);
  } else if (code == -kScanHome && boxOpen) {
    r.item = 1;
  } else if (code == -kScanEnd && boxOpen) {
    r.item = r.s.ItemCount;
    if (r.isSeparator(r.item)) r.item = static_cast<int16_t>(r.item - 1);
  } else if (code == -kScanLeft) {
    stepMenu(r, -1);
  } else if (code == -kScanRight) {
    stepMenu(r, +1);
  }
  if (!ended) updateHighlight(r);
  return ended;
}

void readMouse(PulldownState& s) {
  int16_t button = 1, x = 0, y = 0;
  input::MousePressInfo(button, s.mouseStatus, s.pressCount, x, y);
  if (s.pressCount == 0) input::MousePosition(x, y, s.buttonBits);
  s.mouseCol = static_cast<int16_t>(x / 8 + 1);
  s.mouseRow = static_cast<int16_t>(y == 0 ? 1 : (y - 1) / charHeight() + 1);
}

void followDrag(const Run& r) {
  PulldownState& s = r.s;
  s.DragActive = true;
  if (inBox(s, s.mouseRow, s.mouseCol)) {
    r.item = static_cast<int16_t>(s.mouseRow - 1);
    if (r.isSeparator(r.item)) {
      r.item = s.PrevItem;
      s.DragActive = false;
    }
    updateHighlight(r);
  } else if (s.mouseRow == 1) {
    const int t = detail::titleAtColumn(r.text, r.state, s.mouseCol);
    if (t >= 0) {
      r.menu = static_cast<int16_t>(t);
      if (r.menu != s.PrevMenu) openMenu(r);
    }
  }
}

void waitRightButtonUp() {
  int16_t x = 0, y = 0, buttons = 0;
  do {
    input::MousePosition(x, y, buttons);
  } while ((buttons & 2) != 0);
}

void endDrag(const Run& r) {
  PulldownState& s = r.s;
  s.DragActive = false;
  if (inBox(s, s.mouseRow, s.mouseCol)) {
    r.key = std::string(1, kEnter);
  } else if (s.mouseRow == 1) {
    if (s.BoxWidth == 0) {
      r.key = std::string(1, kEnter);
    } else {
      updateHighlight(r);
    }
  } else {
    r.key = std::string(1, kEscape);
  }
}

// One poll step; true when the run ended and PullMenu returns at once.
bool pollStep(const Run& r) {
  PulldownState& s = r.s;
  if (input::AltKeyDown() != 0) {
    if (s.AltReleased) {
      closeAll(s);
      r.key = std::string(1, '\0');
      return true;
    }
  } else {
    s.AltReleased = true;
  }
  r.key = basic::Inkey();

  readMouse(s);
  if (s.mouseStatus == 1 &&
      (s.pressCount != 0 || s.mouseRow != s.LastRow || s.mouseCol != s.LastCol)) {
    followDrag(r);
  } else if ((s.buttonBits & 2) != 0) {
    r.key = std::string(1, kEscape);
    waitRightButtonUp();
  }
  if (s.mouseStatus == 0 && s.DragActive) endDrag(r);
  if (s.mouseStatus != 0) {
    s.LastRow = s.mouseRow;
    s.LastCol = s.mouseCol;
  } else {
    s.LastRow = s.LastCol = -1;
  }

  if (!r.key.empty() && handleKey(r)) return true;
  s.PrevItem = r.item;
  s.PrevMenu = r.menu;
  return false;
}

void startRun(const Run& r) {
  PulldownState& s = r.s;
  if (r.action < kOpenKeepingBar) {
    s.LastMenu = static_cast<int16_t>(r.text.menuUpper());
    s.ItemCount = 0;
    s.BoxWidth = 0;
    s.SaveSegment = video::VideoData[video::kSlotDisplayCode] == video::kDisplayVga640
                        ? kSaveSegment480
                        : kSaveSegment350;
    input::MouseHide();
    detail::saveBlock(1, 0, 80, charHeight(), s.SaveSegment, 0);
    input::MouseShow();
    DrawMenuBar(r.text, r.state);
  }
  s.RowLimit = static_cast<int16_t>(r.text.rowUpper());
  openMenu(r);
  if (r.action != kModal) r.action = kPolling;
  s.PrevItem = r.item;
  s.PrevMenu = r.menu;
  // Reading the press count clears it, so the press that led here is not
  // taken for a new one.
  int16_t button = 1, count = 0, x = 0, y = 0;
  input::MousePressInfo(button, s.mouseStatus, count, x, y);
  if (s.mouseStatus == 0) updateHighlight(r);
}

}  // namespace

void PullMenu(const MenuTextTable& menuText, const MenuStateTable& menuState, int16_t& menu,
              int16_t& item, std::string& key, int16_t& action) {
  pc::machine().chargeRoutineCall();
  PulldownState& s = detail::pulldown();
  const Run r{menuText, menuState, menu, item, key, action, s};
  basic::Locate(std::nullopt, std::nullopt, 0);
  s.AltReleased = input::AltKeyDown() == 0;
  if (action == kEnded) action = kStartPolled;
  if (action < kPolling) startRun(r);
  if (action == kClose) {
    closeAll(s);
    s.PrevItem = item;
    s.PrevMenu = menu;
    s.AltHeldAfterChoice = 0;
    return;
  }
  if (item != s.PrevItem) updateHighlight(r);
  if (menu != s.PrevMenu) openMenu(r);
  if (action == kModal) {
    while (!pollStep(r)) {
    }
  } else {
    pollStep(r);
  }
}

}  // namespace mq::ui
