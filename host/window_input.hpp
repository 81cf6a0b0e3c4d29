// The window's events as the program's input: keys become the machine's
// keys with the shift flags of the moment, the mouse moves in the driver's
// coordinates and presses and releases its buttons, and the window's own
// keys come back as commands for the window.
//
// Every press reaches the program, even when its release comes in the same
// batch of events (a short click, a touchpad tap, a quick tap of Alt): a
// release waits, and every event behind it waits with it, until the press
// has lasted kShortestPressNs of emulated time. So the program's next poll
// finds the button down (the driver's press count has it at once) or the
// Alt flag set, as it would have on the PC with a human hand on the key.
//
// The window's own combinations (Alt+Enter, Alt+F12, Alt+F4, Alt+Pause)
// never reach the program, not even as their Alt: a press of Alt alone
// waits, and everything behind it, until the next key or click says what
// it is, or for kAltDecisionNs of emulated time. Before a window's key it
// is kept from the program until Alt goes up (a program would see a lone
// tap of Alt otherwise, which lights a menu bar); before Alt's release
// (a tap), another key or a click, or once it has waited so long, it
// reaches the program as it came. Alt held longer than that before the
// window's key has reached the program already, and its release is a tap.
//
// Depends on SDL's event structures only, not on a display: tests drive it
// with events they make themselves.
//
//   WindowInput input;
//   while (SDL_PollEvent(&event)) input.add(event);
//   for (WindowCommand command : input.deliver(machine, windowSize)) ...
#pragma once

#include <SDL_events.h>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "host/coordinate_mapping.hpp"
#include "pc/keyboard.hpp"

namespace mq::pc {
class Machine;
}

namespace mq::host {

enum class WindowCommand {
  Quit,              // closing the window, Alt+F4
  ToggleFullscreen,  // Alt+Enter
  Screenshot,        // F12
  ToggleTurbo,       // Alt+F12
  TogglePause,       // Pause
  Redraw,            // the window was shown, resized or uncovered
};

class WindowInput {
 public:
  // A quick human click lasts about a tenth of a second; a program that
  // polls twenty times a second still sees this one.
  static constexpr uint64_t kShortestPressNs = 50'000'000;
  // How long Alt alone waits to be seen for the start of a window's key: a
  // hand reaches for Enter or F12 well within half a second.
  static constexpr uint64_t kAltDecisionNs = 500'000'000;

  // Queues an event from the host.
  void add(const SDL_Event& event);

  // Applies the queued events in order, up to a release that must wait for
  // its press to last, and returns the window's commands among them.
  // `window` is the window's size, in the units of the mouse's positions.
  // While paused the program receives nothing (keys and clicks are dropped,
  // so they do not all arrive at once on resuming) and nothing waits;
  // releases still apply, so that no button or shift key stays down.
  std::vector<WindowCommand> deliver(pc::Machine& machine, Size window, bool paused = false);

  // Events are waiting for a release.
  bool holding() const { return !queue_.empty(); }

 private:
  enum class AltPress { Waits, Reaches, Hidden };
  AltPress decideAlt(const pc::Machine& machine, bool paused);
  bool startsAltAlone(const SDL_Event& event) const;
  bool mustWait(const SDL_Event& event, const pc::Machine& machine) const;
  void apply(const SDL_Event& event, pc::Machine& machine, Size window, bool paused,
             std::vector<WindowCommand>& commands);
  void applyKey(const SDL_KeyboardEvent& key, pc::Machine& machine, bool paused,
                std::vector<WindowCommand>& commands);
  void setModifiers(pc::KeyModifiers flags, pc::Machine& machine);
  void setButton(int button, bool down, pc::Machine& machine);

  std::deque<SDL_Event> queue_;
  pc::KeyModifiers modifiers_;  // the shift flags as last set
  // Alt is down for a window's key: the program sees it up until it is.
  bool altHidden_ = false;
  std::optional<uint64_t> altWaitingSince_;  // emulated ns
  // When each went down, in emulated ns: Shift, Ctrl, Alt; the buttons.
  std::array<uint64_t, 3> modifierDownAt_{};
  std::array<uint64_t, 3> buttonDownAt_{};
};

}  // namespace mq::host
