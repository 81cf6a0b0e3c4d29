// The module variables of PULLDNMS, shared by the drop-down engine and the
// bar polling, and the helpers both use for the bar's geometry. Internal to
// ui/.
#pragma once

#include <cstdint>
#include <string>

#include "pc/run.hpp"
#include "ui/menu_tables.hpp"
#include "video/video_data.hpp"

namespace mq::ui::detail {

struct PulldownState {
  int16_t LastMenu = 0;
  int16_t RowLimit = 0;
  int16_t ItemCount = 0;
  int16_t BoxWidth = 0;
  int16_t BoxLeft = 0;
  int16_t BoxRight = 0;
  int16_t PrevMenu = 0;
  int16_t PrevItem = 0;
  bool AltReleased = false;
  bool DragActive = false;
  int16_t LastRow = 0;
  int16_t LastCol = 0;
  int16_t AltHeldAfterChoice = 0;
  std::string HotKeyCodes;
  uint16_t SaveSegment = 0;
  int16_t SaveCol = 0, SaveRow = 0, SaveWidth = 0, SaveHeight = 0;
  // The mouse working values of the current poll.
  int16_t mouseRow = 0, mouseCol = 0, mouseStatus = 0, pressCount = 0, buttonBits = 0;
  // The idle bar's keyboard mode.
  bool BarActive = false;
  int16_t BarSelection = 0;
  int16_t PrevBarSelection = 0;
  int16_t BarColumn = 0;
  bool AltTapPending = false;
  bool KeyDuringAlt = false;
};

inline PulldownState& pulldown() { return pc::currentRun().state<PulldownState>(); }

// The character height H.
inline int charHeight() { return video::VideoData[video::kSlotCharHeight]; }
// Text column of title `menu` on the bar: title 0 at column 4, each next one
// after the title, its gap and two blanks.
int titleColumn(const MenuTextTable& text, const MenuStateTable& state, int menu);
// The first title whose highlighted form (a blank, the title, a blank)
// covers `column`, or -1.
int titleAtColumn(const MenuTextTable& text, const MenuStateTable& state, int column);
// The hot-key character of an entry, upper-cased ('\0' when the position
// lies outside the text).
char hotKeyLetter(const std::string& text, int16_t state);
// Prints " " + title + " " at `column` of the bar with its hot key underlined.
void drawTitle(const MenuTextTable& text, const MenuStateTable& state, int menu, int column,
               int colour);

}  // namespace mq::ui::detail
