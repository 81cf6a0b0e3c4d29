// The window's event handling, driven by events made here (no display):
// every press reaches the program's next poll, even with its release in the
// same batch; the window keeps its own keys; a pause drops the program's input.
#include "host/window_input.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "pc/machine.hpp"
#include "tests/input_machine.hpp"

namespace mq::host {
namespace {

constexpr Size kWindow{960, 720};

SDL_Event keyEvent(bool down, SDL_Keycode code, Uint16 mod) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.type = event.type;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = code;
  event.key.keysym.mod = mod;
  return event;
}

SDL_Event buttonEvent(bool down, Uint8 button, int x = 480, int y = 360) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

class WindowInputTest : public testing::InputMachineTest {
 protected:
  std::vector<WindowCommand> deliver(bool paused = false) {
    return input.deliver(machine, kWindow, paused);
  }

  WindowInput input;
};

TEST_F(WindowInputTest, APressAndItsReleaseInOneBatchReachTheNextPoll) {
  const SDL_Event altDown = keyEvent(true, SDLK_LALT, KMOD_LALT);
  const SDL_Event altUp = keyEvent(false, SDLK_LALT, KMOD_NONE);
  struct Case {
    const char* name;
    std::vector<SDL_Event> batch;
    uint16_t button;   // the driver's button bit, or 0 for keys
    uint8_t flag;      // the shift flag, or 0
    uint16_t biosKey;  // the key in the BIOS buffer, or 0
    std::vector<WindowCommand> commands;
  };
  const Case cases[] = {
      {"left", {buttonEvent(true, SDL_BUTTON_LEFT), buttonEvent(false, SDL_BUTTON_LEFT)}, 1, 0, 0},
      {"right",
       {buttonEvent(true, SDL_BUTTON_RIGHT), buttonEvent(false, SDL_BUTTON_RIGHT)},
       2,
       0,
       0},
      {"middle",
       {buttonEvent(true, SDL_BUTTON_MIDDLE), buttonEvent(false, SDL_BUTTON_MIDDLE)},
       4,
       0,
       0},
      {"Alt alone", {altDown, altUp}, 0, pc::kShiftAlt, 0},
      {"a letter",
       {keyEvent(true, SDLK_x, KMOD_NONE), keyEvent(false, SDLK_x, KMOD_NONE)},
       0,
       0,
       0x2D78},
      {"Alt and a letter",
       {altDown, keyEvent(true, SDLK_x, KMOD_LALT), altUp},
       0,
       pc::kShiftAlt,
       0x2D00},
      // The window's own combinations: neither their key nor their Alt.
      {"Alt+Enter",
       {altDown, keyEvent(true, SDLK_RETURN, KMOD_LALT), keyEvent(false, SDLK_RETURN, KMOD_LALT),
        altUp},
       0,
       0,
       0,
       {WindowCommand::ToggleFullscreen}},
      {"Alt+F12",
       {altDown, keyEvent(true, SDLK_F12, KMOD_LALT), keyEvent(false, SDLK_F12, KMOD_LALT), altUp},
       0,
       0,
       0,
       {WindowCommand::ToggleTurbo}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input = WindowInput{};
    for (const SDL_Event& event : c.batch) input.add(event);
    EXPECT_EQ(deliver(), c.commands);
    // The program's next poll, a moment later.
    elapse(1'000'000);
    EXPECT_EQ(buttonsNow(), c.button);
    if (c.button != 0) {
      const uint16_t index = c.button == 1 ? 0 : c.button == 2 ? 1 : 2;
      EXPECT_EQ(pressesOf(index), 1);
    }
    EXPECT_EQ(shiftFlags() & pc::kShiftAlt, c.flag);
    EXPECT_EQ(takeKey().value_or(0), c.biosKey);
    // Once the press has lasted, the release goes through.
    elapse(WindowInput::kShortestPressNs);
    deliver();
    EXPECT_EQ(buttonsNow(), 0);
    EXPECT_EQ(shiftFlags() & pc::kShiftAlt, 0);
    EXPECT_FALSE(input.holding());
  }
}

// Alt+Enter at a human pace comes in several batches: Alt alone waits to
// see what follows, and reaches the program once it is not a window's key.
TEST_F(WindowInputTest, AltAloneWaitsToSeeWhetherAWindowsKeyFollows) {
  const SDL_Event altDown = keyEvent(true, SDLK_LALT, KMOD_LALT);
  const SDL_Event altUp = keyEvent(false, SDLK_LALT, KMOD_NONE);
  const SDL_Event enter = keyEvent(true, SDLK_RETURN, KMOD_LALT);
  constexpr uint64_t kMoment = 100'000'000;
  // One batch (or none), the Alt flag the program sees then, and the
  // emulated time before the next.
  struct Step {
    std::optional<SDL_Event> event;
    uint8_t flag;
    uint64_t thenNs = kMoment;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    uint16_t biosKey;
  };
  const Case cases[] = {
      {"Alt+Enter",
       {{altDown, 0}, {enter, 0}, {keyEvent(false, SDLK_RETURN, KMOD_LALT), 0}, {altUp, 0}},
       0},
      {"Alt held", {{altDown, 0, WindowInput::kAltDecisionNs}, {{}, pc::kShiftAlt}, {altUp, 0}}, 0},
      {"Alt tapped slowly", {{altDown, 0}, {altUp, pc::kShiftAlt}, {{}, 0}}, 0},
      {"Alt+Enter, then Alt+X with Alt still down",
       {{altDown, 0}, {enter, 0}, {keyEvent(true, SDLK_x, KMOD_LALT), pc::kShiftAlt}, {altUp, 0}},
       0x2D00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input = WindowInput{};
    for (size_t i = 0; i < c.steps.size(); ++i) {
      if (c.steps[i].event) input.add(*c.steps[i].event);
      deliver();
      EXPECT_EQ(shiftFlags() & pc::kShiftAlt, c.steps[i].flag) << "step " << i;
      elapse(c.steps[i].thenNs);
    }
    EXPECT_FALSE(input.holding());
    EXPECT_EQ(takeKey().value_or(0), c.biosKey);
  }
}

TEST_F(WindowInputTest, EventsBehindAWaitingReleaseKeepTheirOrder) {
  // A double click and a key, all in one batch: two presses, then the key.
  input.add(buttonEvent(true, SDL_BUTTON_LEFT));
  input.add(buttonEvent(false, SDL_BUTTON_LEFT));
  input.add(buttonEvent(true, SDL_BUTTON_LEFT));
  input.add(buttonEvent(false, SDL_BUTTON_LEFT));
  input.add(keyEvent(true, SDLK_y, KMOD_NONE));
  int frames = 0;
  while (input.holding() && frames < 100) {
    deliver();
    elapse(WindowInput::kShortestPressNs / 3);
    ++frames;
    if (buttonsNow() != 0) {
      EXPECT_FALSE(takeKey().has_value()) << "the key overtook a click";
    }
  }
  EXPECT_FALSE(input.holding());
  EXPECT_EQ(pressesOf(0), 2);
  EXPECT_EQ(takeKey().value_or(0), 0x1579);
}

TEST_F(WindowInputTest, AHeldButtonIsReleasedAtOnce) {
  input.add(buttonEvent(true, SDL_BUTTON_LEFT));
  deliver();
  elapse(WindowInput::kShortestPressNs);
  input.add(buttonEvent(false, SDL_BUTTON_LEFT));
  deliver();
  EXPECT_EQ(buttonsNow(), 0);
  EXPECT_FALSE(input.holding());
}

TEST_F(WindowInputTest, TheWindowsOwnKeysBecomeCommandsAndNeverReachTheProgram) {
  struct Case {
    SDL_Keycode code;
    Uint16 mod;
    WindowCommand command;
  };
  const Case cases[] = {
      {SDLK_RETURN, KMOD_LALT, WindowCommand::ToggleFullscreen},
      {SDLK_F12, KMOD_NONE, WindowCommand::Screenshot},
      {SDLK_F12, KMOD_LALT, WindowCommand::ToggleTurbo},
      {SDLK_PAUSE, KMOD_NONE, WindowCommand::TogglePause},
      {SDLK_F4, KMOD_LALT, WindowCommand::Quit},
  };
  for (const Case& c : cases) {
    elapse(WindowInput::kShortestPressNs);  // the Alt of the case before may go up
    input.add(keyEvent(true, c.code, c.mod));
    const std::vector<WindowCommand> commands = deliver();
    ASSERT_EQ(commands.size(), 1u) << c.code;
    EXPECT_EQ(commands[0], c.command) << c.code;
    EXPECT_FALSE(takeKey().has_value()) << c.code;
  }
  SDL_Event close{};
  close.type = SDL_QUIT;
  input.add(close);
  EXPECT_EQ(deliver(), std::vector<WindowCommand>{WindowCommand::Quit});
}

TEST_F(WindowInputTest, PausedTheProgramGetsNoKeysNorClicksButReleasesStillApply) {
  input.add(buttonEvent(true, SDL_BUTTON_LEFT));
  input.add(keyEvent(true, SDLK_LALT, KMOD_LALT));
  input.add(keyEvent(true, SDLK_PAUSE, KMOD_LALT));
  EXPECT_EQ(deliver(), std::vector<WindowCommand>{WindowCommand::TogglePause});
  // Paused: the emulated clock stands, and nothing may wait for it.
  input.add(keyEvent(true, SDLK_z, KMOD_LALT));
  input.add(buttonEvent(true, SDL_BUTTON_RIGHT));
  input.add(buttonEvent(false, SDL_BUTTON_LEFT));
  input.add(keyEvent(false, SDLK_LALT, KMOD_NONE));
  input.add(keyEvent(true, SDLK_PAUSE, KMOD_NONE));
  EXPECT_EQ(deliver(true), std::vector<WindowCommand>{WindowCommand::TogglePause});
  EXPECT_FALSE(input.holding());
  EXPECT_FALSE(takeKey().has_value());
  EXPECT_EQ(buttonsNow(), 0);
  EXPECT_EQ(pressesOf(1), 0);
  EXPECT_EQ(shiftFlags() & pc::kShiftAlt, 0);
}

TEST_F(WindowInputTest, LosingTheFocusReleasesTheShiftKeys) {
  input.add(keyEvent(true, SDLK_LCTRL, KMOD_LCTRL | KMOD_LALT));
  deliver();
  elapse(WindowInput::kShortestPressNs);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.add(focus);
  EXPECT_EQ(deliver(), std::vector<WindowCommand>{WindowCommand::Redraw});
  EXPECT_EQ(shiftFlags() & (pc::kShiftAlt | pc::kShiftCtrl), 0);
}

}  // namespace
}  // namespace mq::host
