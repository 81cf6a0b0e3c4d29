// menus: a small application driven by a pull-down menu bar and message
// boxes. Alt, Alt+letter or a click on a title opens a menu; the arrows,
// the items' letters, Enter and Esc work inside it. File > Quit (or Esc at
// the idle bar) ends.
#include <cstdint>
#include <mq/host/program_runner.hpp>
#include <mq/toolkit.hpp>
#include <string>

using namespace mq;

namespace {

constexpr int kFileMenu = 0, kDrawMenu = 1, kHelpMenu = 2;
constexpr int kQuitItem = 3;
constexpr int16_t kDisabled = 1;

// VideoData slots the menus and the message box read.

struct Menus {
  ui::MenuTextTable text{4, 2};
  ui::MenuStateTable state{4, 2};
  Menus() {
    text(0, kFileMenu) = "File";
    text(1, kFileMenu) = "New";
    text(2, kFileMenu) = "Save";
    state(2, kFileMenu) = kDisabled;
    text(3, kFileMenu) = "Quit";
    text(0, kDrawMenu) = "Draw";
    text(1, kDrawMenu) = "Circles";
    text(2, kDrawMenu) = "Boxes";
    text(0, kHelpMenu) = "Help";
    text(1, kHelpMenu) = "About";
  }
};

constexpr int16_t kDeskColour = 3;

void setColours() {
  const int16_t scheme[] = {0x0F00, 0x0F01, 0x0F00, 0x0F07, 0x010F};
  for (int i = 0; i < 5; ++i) video::VideoData[video::kSlotBarColour + i] = scheme[i];
  video::VideoData[video::kSlotBackground] = kDeskColour;
  video::VideoData[video::kSlotSaveSegment] = static_cast<int16_t>(0xA900);
}

void clearDesk() {
  input::MouseHide();
  draw::FilledBoxVE(0, 14, 639, 349, kDeskColour);
  input::MouseShow();
}

void drawShapes(int item) {
  input::MouseHide();
  for (int16_t i = 0; i < 10; ++i) {
    const auto x = static_cast<int16_t>(60 + 55 * i);
    if (item == 1) draw::CircleVE(x, 200, static_cast<int16_t>(10 + 2 * i), i, 0, 0);
    if (item == 2) draw::BoxVE(x, 150, static_cast<int16_t>(x + 40), 250, i);
  }
  input::MouseShow();
}

// A message box opens at the cursor's row and closes, restoring the
// screen under it, when called again with an empty text.
void showMessage(const std::string& message) {
  const int16_t width = 36;
  basic::Locate(8, 1);
  ui::MessageBox(message, width);
  while (basic::Inkey().empty()) {
  }
  ui::MessageBox("", width);
}

// Waits for a chosen item; false when Esc is pressed at the idle bar.
bool nextChoice(const Menus& m, int16_t& menu, int16_t& item) {
  int16_t action = 0;
  for (;;) {
    std::string key = basic::Inkey();
    const int16_t asked = ui::PollMenuBar(key, m.text, m.state);
    if (asked >= 0) {
      menu = asked;
      ui::PullMenu(m.text, m.state, menu, item, key, action);
      if (key == "\r") return true;
    } else if (key == "\x1b") {
      return false;
    }
  }
}

void program() {
  int16_t mouse = 0;
  input::MouseReset(mouse);
  video::VideoData[video::kSlotDisplayCode] = video::kDisplayEga640;
  video::VideoData[video::kSlotMousePresent] = mouse;
  video::SetVideo();
  setColours();
  clearDesk();
  Menus m;
  ui::DrawMenuBar(m.text, m.state);
  input::MouseShow();

  int16_t menu = 0, item = 0;
  while (nextChoice(m, menu, item)) {
    if (menu == kFileMenu && item == kQuitItem) break;
    if (menu == kFileMenu) clearDesk();
    if (menu == kDrawMenu) drawShapes(item);
    if (menu == kHelpMenu) showMessage("A menu-driven program on the toolkit. Press any key.");
  }
}

}  // namespace

int main(int argc, char** argv) {
  return host::runProgram(argc, argv, {"menus", "1.0", "Pull-down menus and message boxes."},
                          program);
}
