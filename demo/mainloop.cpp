// The main loop: the title screen, then passes over the mouse and the
// keyboard until "1", "2", "3" or ESC is chosen, the chosen button shown
// pressed for one to two clock ticks, and the tour. ESC ends the program.
#include <string>

#include "basic/basic.hpp"
#include "demo/mqdemo.hpp"
#include "input/input.hpp"

namespace mq::demo {
namespace {

const std::string kEscape(1, '\x1B');
constexpr int16_t kLeftButton = 1;
constexpr int16_t kLeftAloneDown = 1;
constexpr int kQuitButton = 4;

bool isChoice(const std::string& choice) {
  return choice == "1" || choice == "2" || choice == "3" || choice == kEscape;
}

// The button a choice stands for: 1 to 3 for the digits, 4 for ESC.
int buttonOf(const std::string& choice) {
  return choice == kEscape ? kQuitButton : choice[0] - '0';
}

// A release picks every pressed button in turn; a later one overrides an
// earlier one.
void chooseReleasedButton(DemoState& s) {
  for (int k = 1; k <= kButtonCount; ++k) {
    if (s.Buttons[k][kButtonRaised] != 0) continue;
    s.Choice = k == kQuitButton ? kEscape : s.ButtonLabels[k];
  }
}

// One pass after another until a choice is made. A pass with the button
// held changes nothing, so the last tour's choice is cleared first: else a
// button still down from the click that ended the tour would run it again.
void waitForChoice(DemoState& s) {
  int16_t held = 0;
  int16_t status = 0;
  s.Choice.clear();
  do {
    int16_t button = kLeftButton;
    int16_t count = 0;
    int16_t x = 0;
    int16_t y = 0;
    input::MousePressInfo(button, status, count, x, y);
    if (count == 0) {
      int16_t buttons = 0;
      input::MousePosition(x, y, buttons);
    }
    if (status == kLeftAloneDown) {
      held = -1;
      TrackButtons(s.Buttons, s.ButtonLabels, x, y);
    } else if (held != 0) {
      held = 0;
      TrackButtons(s.Buttons, s.ButtonLabels, x, y);
      chooseReleasedButton(s);
    } else {
      s.Choice = basic::Inkey();
    }
  } while (!isChoice(s.Choice));
}

// The button pressed until the tick count has moved on by two. The
// count goes back to 0 at midnight; a count below the start ends the wait too.
void showSelection(DemoState& s, int k) {
  int16_t pressed = 0;
  int16_t raised = -1;
  const int32_t start = input::BiosTicks();
  DrawButton(s.Buttons[k][kButtonX], s.Buttons[k][kButtonY], s.ButtonLabels[k], pressed);
  for (;;) {
    const int32_t now = input::BiosTicks();
    if (now > start + 1 || now < start) break;
  }
  DrawButton(s.Buttons[k][kButtonX], s.Buttons[k][kButtonY], s.ButtonLabels[k], raised);
}

void runChoice(DemoState& s) {
  if (s.Choice == "1") s.Tours.pcxEffects(s.UseDelays);
  if (s.Choice == "2") s.Tours.primitives(s.UseDelays, s.MenuText, s.MenuState);
  if (s.Choice == "3") s.Tours.benchmarks(s.UseDelays, s.AdapterCode);
  if (s.Choice == kEscape) basic::End();
}

}  // namespace

void RunMainLoop() {
  DemoState& s = demoState();
  for (;;) {
    TitleScreen(s.UseDelays, s.Buttons, s.ButtonLabels, s.FirstShow, s.AdapterCode);
    input::MouseShow();
    waitForChoice(s);
    input::MouseHide();
    showSelection(s, buttonOf(s.Choice));
    runChoice(s);
  }
}

}  // namespace mq::demo
