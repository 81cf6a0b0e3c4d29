// menutry's program. It sets the EGA 640 x 350 16-colour mode, draws a
// picture, puts the menu bar over it and polls the bar as a program using
// the engine does; a choice draws something or changes a colour, and is
// reported on the bottom row. The choices are printed in text mode at the end.
#include "tools/menutry/menutry.hpp"

#include <string>
#include <vector>

#include "basic/program.hpp"
#include "basic/text.hpp"
#include "draw/circles.hpp"
#include "draw/lines.hpp"
#include "input/input.hpp"
#include "text/gprint.hpp"
#include "ui/msgbox.hpp"
#include "ui/pulldnms.hpp"
#include "video/adapter.hpp"
#include "video/modes.hpp"
#include "video/setvideo.hpp"
#include "video/video_data.hpp"

namespace mq::tools::menutry {
namespace {

using video::VideoData;

constexpr int kPictureMenu = 0, kShapesMenu = 1, kColourMenu = 2;
constexpr int kQuitItem = 5;
constexpr int16_t kSecondLetter = 256;
constexpr int16_t kDisabled = 1;
constexpr uint16_t kEgaClass = video::kAdapterEgaColor | video::kAdapterVgaMono |
                               video::kAdapterVgaColor | video::kAdapterVgaMonoColorCrtc |
                               video::kAdapterEgaMono | video::kAdapterEgaColorSw6;

struct Menus {
  ui::MenuTextTable text{6, 3};
  ui::MenuStateTable state{6, 3};
  Menus() {
    text(0, 0) = "Picture";
    text(1, 0) = "Redraw";
    text(2, 0) = "Clear";
    text(3, 0) = "-";
    text(4, 0) = "Print to file";
    state(4, 0) = kDisabled;
    text(5, 0) = "Quit       Alt+X";
    text(0, 1) = "Shapes";
    text(1, 1) = "Circles";
    text(2, 1) = "Boxes";
    text(3, 1) = "Lines";
    text(0, 2) = "Colour";
    text(1, 2) = "Blue sky";
    text(2, 2) = "Night";
    text(3, 2) = "Green field";
    text(0, 3) = "About";
    state(0, 3) = 40;  // apart from the others, at the bar's right
  }
};

void setColours() {
  const int16_t scheme[] = {0x0F00, 0x0F01, 0x0F00, 0x0F07, 0x010F};
  for (int i = 0; i < 5; ++i) VideoData[video::kSlotBarColour + i] = scheme[i];
  VideoData[video::kSlotSaveSegment] = static_cast<int16_t>(0xA900);
}

void drawPicture(int16_t sky) {
  // The menus' and the message box's shadows darken the colour the boxes
  // stand on.
  VideoData[video::kSlotBackground] = sky;
  draw::FilledBoxVE(0, 14, 639, 335, sky);
  draw::FilledBoxVE(0, 250, 639, 335, 2);
  for (int16_t r = 20; r <= 60; r += 10) draw::CircleVE(520, 90, r, 14, 0, 0);
  for (int16_t x = 40; x < 640; x += 120) {
    draw::FilledBoxVE(x, 180, static_cast<int16_t>(x + 60), 250, 7);
    draw::LineVE(x, 180, static_cast<int16_t>(x + 30), 150, 4);
    draw::LineVE(static_cast<int16_t>(x + 30), 150, static_cast<int16_t>(x + 60), 180, 4);
  }
}

void drawShapes(int menuItem) {
  for (int16_t i = 0; i < 12; ++i) {
    const auto a = static_cast<int16_t>(40 + 45 * i);
    if (menuItem == 1)
      draw::CircleVE(a, 300, static_cast<int16_t>(8 + 2 * i), static_cast<int16_t>(i + 1), 0, 0);
    if (menuItem == 2)
      draw::BoxVE(a, 270, static_cast<int16_t>(a + 30), 320, static_cast<int16_t>(i + 1));
    if (menuItem == 3)
      draw::LineVE(a, 330, static_cast<int16_t>(a + 40), 260, static_cast<int16_t>(i + 1));
  }
}

void report(const std::string& line) {
  const std::string padded = (line + std::string(80, ' ')).substr(0, 80);
  input::MouseHide();
  text::GPrint0VE(25, 1, padded, 0x0F00);
  input::MouseShow();
}

void showAbout() {
  basic::Locate(10, 1);
  const int16_t width = 40;
  ui::MessageBox("menutry shows the pull-down menu engine over a picture.  Press any key to go on.",
                 width);
  while (basic::Inkey().empty()) {
  }
  ui::MessageBox("", width);
}

void requireEgaOrVga() {
  if ((static_cast<uint16_t>(video::DetectAdapter()) & kEgaClass) != 0) return;
  basic::Print("menutry needs an EGA or VGA adapter.");
  basic::End();
}

// "Title > Item", without the item's shortcut hint.
std::string choiceName(const Menus& m, int menu, int item) {
  const std::string& text = m.text(item, menu);
  const std::string name = text.substr(0, text.find("  "));
  return m.text(0, menu) + (name.empty() ? "" : " > " + name);
}

// Acts on a chosen item; false when it was Quit.
bool act(const Menus& m, int menu, int item, int16_t& sky) {
  report("Chosen: " + choiceName(m, menu, item));
  if (menu == kPictureMenu) {
    if (item == kQuitItem) return false;
    if (item == 1) drawPicture(sky);
    if (item == 2) draw::FilledBoxVE(0, 14, 639, 335, 0);
  } else if (menu == kShapesMenu) {
    drawShapes(item);
  } else if (menu == kColourMenu) {
    const int16_t skies[] = {0, 9, 1, 10};
    sky = skies[item];
    drawPicture(sky);
  } else {
    showAbout();
  }
  return true;
}

// Polls the bar until an item is chosen (true) or Esc is pressed at the idle
// bar (false). Alt+X is Picture > Quit.
bool nextChoice(const Menus& m, int16_t& menu, int16_t& item) {
  const std::string altX{'\0', 45};
  int16_t action = 0;
  for (;;) {
    std::string key = basic::Inkey();
    if (key == altX) {
      menu = kPictureMenu;
      item = kQuitItem;
      return true;
    }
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

}  // namespace

void Program() {
  requireEgaOrVga();
  int16_t status = 0;
  input::MouseReset(status);
  VideoData[video::kSlotDisplayCode] = video::kDisplayEga640;
  VideoData[video::kSlotMousePresent] = status;
  video::SetVideo();
  setColours();
  Menus m;
  int16_t sky = 9;
  drawPicture(sky);
  report("Alt, Alt+letter or the mouse opens a menu; Esc here ends.");
  input::MouseShow();
  ui::DrawMenuBar(m.text, m.state);

  std::vector<std::string> chosen;
  int16_t menu = 0, item = 0;
  while (nextChoice(m, menu, item)) {
    chosen.push_back(choiceName(m, menu, item));
    if (!act(m, menu, item, sky)) break;
  }

  int16_t noClear = 0;
  video::SetTextMode(noClear);
  basic::Print("menutry: " + std::to_string(chosen.size()) + " item(s) chosen");
  for (const std::string& c : chosen) basic::Print(c);
  basic::End();
}

}  // namespace mq::tools::menutry
