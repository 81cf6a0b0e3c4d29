// Tour "2", the additional primitives: lines and circles passing over
// objects by XOR, the rubber band, the logo at three sizes with the
// pull-down menus to try, and the font editor's screen with a closing note.
#include "demo/primtour.hpp"

#include <string>

#include "basic/basic.hpp"
#include "demo/tours.hpp"
#include "draw/draw.hpp"
#include "input/input.hpp"
#include "text/gprint.hpp"
#include "ui/msgbox.hpp"
#include "ui/pulldnms.hpp"
#include "video/video_data.hpp"

namespace mq::demo {
namespace {

using video::VideoData;

// The colour the message box's shadow replaces: the blue of the logo screen.
constexpr int16_t kBlue = 1;
constexpr int16_t kLogoColour = 15;

const std::string kEnter = "\r";
const std::string kEscape = "\x1b";

void drawLogos() {
  struct Placement {
    int16_t x;
    int16_t y;
    float scale;
  };
  constexpr Placement kPlacements[] = {{20, 20, 0.75f}, {120, 50, 1.5f}, {320, 100, 2.5f}};
  for (Placement p : kPlacements) {
    int16_t colour = kLogoColour;
    DrawLogo(p.x, p.y, p.scale, colour);
  }
}

// The menu bar is polled once for every key read, an empty one included,
// until Enter or Esc, which a choice in an open menu also leaves behind.
void tryMenus(ui::MenuTextTable& MenuText, ui::MenuStateTable& MenuState) {
  input::MouseShow();
  ui::DrawMenuBar(MenuText, MenuState);
  int16_t Action = 0;
  int16_t Item = 0;
  std::string Key;
  do {
    Key = basic::Inkey();
    int16_t Menu = ui::PollMenuBar(Key, MenuText, MenuState);
    if (Menu >= 0) ui::PullMenu(MenuText, MenuState, Menu, Item, Key, Action);
  } while (Key != kEnter && Key != kEscape);
  input::MouseHide();
}

void showMessage(int row, const std::string& text, int16_t width) {
  basic::Locate(row, 1);
  ui::MessageBox(text, width);
}

void fontEditorNote() {
  FontEditorScreen();
  text::GPrint0VE(25, 27, "Press any key to continue", 14);
  showMessage(19,
              "Simple Font Editors supplied with Morvalen Quistrel allow you to modify "
              "existing fonts, and to create new additional fonts.",
              50);
  WaitKeyOrClick();
}

}  // namespace

void LogoAndMenus(ui::MenuTextTable& MenuText, ui::MenuStateTable& MenuState) {
  draw::FilledBoxVE(0, 0, 639, 349, kBlue);
  VideoData[video::kSlotBackground] = kBlue;
  drawLogos();
  showMessage(20,
              "Included is an SAA compliant pull down menu system which runs in graphics "
              "mode and even has a shadow effect.",
              60);
  tryMenus(MenuText, MenuState);
}

void PrimitivesTour(int16_t&, ui::MenuTextTable& MenuText, ui::MenuStateTable& MenuState) {
  PassOverObjects();
  RubberBand();
  LogoAndMenus(MenuText, MenuState);
  // The note stays open: the title screen clears it away.
  fontEditorNote();
}

}  // namespace mq::demo
