// The mock-up menus of a BASIC development environment: nine menus whose
// items do nothing when chosen. Each entry is a text and its state word
// (hot-key position x 256 + 1 for a disabled item, or a title's extra gap).
#include <string>

#include "demo/tours.hpp"

namespace mq::demo {
namespace {

// One cell of the menu tables, kept as plain constant data so that the whole layout can be read
// and edited in one list; BuildMenus copies it out cell by cell.
struct MenuEntry {
  int menu;
  // Row 0 holds the menu's title; its items count from 1, and a "-" entry takes up a row number
  // like an item.
  int row;
  const char* text;
  // The hot-key position counts from 0: 1280 is 5 x 256, the "A" of "Save As...", and 513 is 2 x
  // 256 + 1, the "t" of a disabled "Cut".
  int16_t state;
};

// CHR$(7), drawn by the screen font as a bullet: the option is switched on.
#define CHECK "\x07"

// A leading space or bullet counts as position 0, so 256 marks the "D" of " Display...". CHECK
// must stay a literal of its own: written together, "\x07" would take the "F" of "Full Menus" as
// another hex digit.
constexpr MenuEntry kMenus[] = {
    {0, 0, "File", 0},
    {0, 1, "New Program", 0},
    {0, 2, "Open Program...", 0},
    {0, 3, "Merge...", 0},
    {0, 4, "Save", 1},
    {0, 5, "Save As...", 1280},
    {0, 6, "Save All", 512},
    {0, 7, "-", 0},
    {0, 8, "Create File...", 0},
    {0, 9, "Load File...", 0},
    {0, 10, "Unload File...", 1},
    {0, 11, "-", 0},
    {0, 12, "Print", 0},
    {0, 13, "DOS Shell", 0},
    {0, 14, "-", 0},
    {0, 15, "Exit", 256},
    {1, 0, "Edit", 0},
    {1, 1, "Undo   Alt+Backspace", 1},
    {1, 2, "Cut        Shift+Del", 513},
    {1, 3, "Copy        Ctrl+Ins", 1},
    {1, 4, "Paste      Shift+Ins", 1},
    {1, 5, "Clear            Del", 513},
    {1, 6, "-", 0},
    {1, 7, "New SUB...", 1024},
    {1, 8, "New FUNCTION...", 1024},
    {2, 0, "View", 0},
    {2, 1, "SUBS...         F2", 0},
    {2, 2, "Next SUB  Shift+F2", 256},
    {2, 3, "Split", 256},
    {2, 4, "-", 0},
    {2, 5, "Next Statement", 1},
    {2, 6, "Output Screen   F4", 256},
    {2, 7, "-", 0},
    {2, 8, "Included File", 1},
    {2, 9, "Included Lines", 2304},
    {3, 0, "Search", 0},
    {3, 1, "Find...", 0},
    {3, 2, "Selected Text     Ctrl+\\", 0},
    {3, 3, "Repeat Last Find      F3", 0},
    {3, 4, "Change...", 0},
    {3, 5, "Label", 0},
    {4, 0, "Run", 0},
    {4, 1, "Start     Shift+F5", 0},
    {4, 2, "Restart", 0},
    {4, 3, "Continue        F5", 512},
    {4, 4, "Modify COMMAND$...", 1792},
    {4, 5, "-", 0},
    {4, 6, "Make EXE File...", 1536},
    {4, 7, "Make Library...", 1280},
    {4, 8, "-", 0},
    {4, 9, "Set Main Module...", 1024},
    {5, 0, "Debug", 0},
    {5, 1, "Add Watch...", 0},
    {5, 2, "Instant Watch...   Shift+F9", 0},
    {5, 3, "Watchpoint...", 0},
    {5, 4, "Delete Watch...", 0},
    {5, 5, "Delete All Watch", 512},
    {5, 6, "-", 0},
    {5, 7, "Trace On", 0},
    {5, 8, "History On", 0},
    {5, 9, "-", 0},
    {5, 10, "Toggle Breakpoint        F9", 1792},
    {5, 11, "Clear All BreakPoints", 0},
    {5, 12, "Break on Errors", 2304},
    {5, 13, "Set Next Statement", 1},
    {6, 0, "Calls", 0},
    {6, 1, "DEMOPLMS.BAS", 0},
    {7, 0, "Options", 0},
    {7, 1, " Display...", 256},
    {7, 2, " Set Paths...", 1280},
    {7, 3, " Right Mouse...", 1792},
    {7, 4, CHECK "Syntax Checking", 256},
    {7, 5, CHECK "Full Menus", 256},
    {8, 0, "Help", 17},
};

#undef CHECK

}  // namespace

// Writes just the listed cells and clears no others. Both tables must accept rows up to 15 and
// menus up to 8.
void BuildMenus(ui::MenuTextTable& MenuText, ui::MenuStateTable& MenuState) {
  for (const MenuEntry& e : kMenus) {
    // The tables take the row first, the reverse of the order in MenuEntry.
    MenuText(e.row, e.menu) = e.text;
    MenuState(e.row, e.menu) = e.state;
  }
}

}  // namespace mq::demo
