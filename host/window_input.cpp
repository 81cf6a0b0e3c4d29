// The window's events applied to the machine, with releases held back until
// their presses have lasted.
#include "host/window_input.hpp"

#include <iterator>

#include "host/key_mapping.hpp"
#include "pc/machine.hpp"

namespace mq::host {
namespace {

// Indexes into the arrays of three, in the order asArray() fills them.
constexpr size_t kShiftSlot = 0, kCtrlSlot = 1, kAltSlot = 2;

// The button's number is also its bit in the driver's buttons() mask: left 1, right 2, middle 4.
// Other buttons give -1 and are ignored by the callers.
int mouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

std::array<bool, 3> asArray(pc::KeyModifiers m) { return {m.shift, m.ctrl, m.alt}; }

WindowCommand commandOf(WindowKey key) {
  switch (key) {
    case WindowKey::Quit:
      return WindowCommand::Quit;
    case WindowKey::Fullscreen:
      return WindowCommand::ToggleFullscreen;
    case WindowKey::Screenshot:
      return WindowCommand::Screenshot;
    case WindowKey::Turbo:
      return WindowCommand::ToggleTurbo;
    case WindowKey::Pause:
      return WindowCommand::TogglePause;
  }
  return WindowCommand::Redraw;
}

}  // namespace

void WindowInput::add(const SDL_Event& event) { queue_.push_back(event); }

// Looks at the front event and removes it only once it may be applied. One that must wait ends the
// loop and stays queued with all behind it, so order is kept and the next call tries again.
std::vector<WindowCommand> WindowInput::deliver(pc::Machine& machine, Size window, bool paused) {
  std::vector<WindowCommand> commands;
  while (!queue_.empty()) {
    // A copy, because pop_front() destroys the queued event before apply() uses it.
    const SDL_Event event = queue_.front();
    if (startsAltAlone(event)) {
      const AltPress press = decideAlt(machine, paused);
      if (press == AltPress::Waits) break;
      // Set before apply(), so that setModifiers() already strips this Alt from the flags.
      altHidden_ = press == AltPress::Hidden;
    } else if (!paused && mustWait(event, machine)) {
      break;
    }
    // Whatever leaves the queue ends the wait, so the next lone Alt is timed from its own start.
    altWaitingSince_.reset();
    queue_.pop_front();
    apply(event, machine, window, paused, commands);
    // The events after Pause are for the window's next state.
    if (!commands.empty() && commands.back() == WindowCommand::TogglePause) break;
  }
  return commands;
}

bool WindowInput::startsAltAlone(const SDL_Event& event) const {
  const SDL_Keycode code = event.key.keysym.sym;
  // Once Alt is set or hidden its case is decided, and further Alt presses, such as key repeats,
  // are not held back.
  return event.type == SDL_KEYDOWN && (code == SDLK_LALT || code == SDLK_RALT) && !modifiers_.alt &&
         !altHidden_;
}

// The Alt press at the front of the queue: what the next key or click
// behind it makes of it, or the time it has waited.
WindowInput::AltPress WindowInput::decideAlt(const pc::Machine& machine, bool paused) {
  for (auto it = std::next(queue_.begin()); it != queue_.end(); ++it) {
    switch (it->type) {
      case SDL_KEYDOWN:
        return windowKey(it->key.keysym.sym, it->key.keysym.mod) ? AltPress::Hidden
                                                                 : AltPress::Reaches;
      case SDL_KEYUP:
        // A release whose flags lack Alt means Alt itself went up: a tap. Another key's release
        // with Alt still down decides nothing, and the search goes on.
        if (!translateModifiers(it->key.keysym.mod).alt) return AltPress::Reaches;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_QUIT:
        return AltPress::Reaches;
      case SDL_WINDOWEVENT:
        // Alt+Tab and its kind belong to the desktop.
        if (it->window.event == SDL_WINDOWEVENT_FOCUS_LOST) return AltPress::Hidden;
        break;
      default:
        break;
    }
  }
  // The emulated clock stands still during a pause, so a wait measured on it would not end.
  if (paused) return AltPress::Reaches;
  const uint64_t now = machine.clock().nowNs();
  // Timed from the first look and kept between calls: first seen at 2.0 s, Alt still waits at 2.3
  // s and reaches the program at 2.5 s.
  if (!altWaitingSince_) altWaitingSince_ = now;
  return now - *altWaitingSince_ >= kAltDecisionNs ? AltPress::Reaches : AltPress::Waits;
}

bool WindowInput::mustWait(const SDL_Event& event, const pc::Machine& machine) const {
  const uint64_t now = machine.clock().nowNs();
  // A press at 100 ms holds its release back until 150 ms.
  const auto tooShort = [&](uint64_t downAt) { return now - downAt < kShortestPressNs; };
  if (event.type == SDL_MOUSEBUTTONUP) {
    const int button = mouseButton(event.button.button);
    // Waits only if the machine has the button down; without that there is no press to protect.
    return button >= 0 && (machine.mouse().buttons() & (1 << button)) != 0 &&
           tooShort(buttonDownAt_[static_cast<size_t>(button)]);
  }
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    // Compares flags rather than key codes, since any key event may be the first to show a shift
    // key up. A hidden Alt is not in modifiers_, so its release does not wait.
    const std::array<bool, 3> held = asArray(modifiers_);
    const std::array<bool, 3> next = asArray(translateModifiers(event.key.keysym.mod));
    for (size_t slot = 0; slot < held.size(); ++slot) {
      if (held[slot] && !next[slot] && tooShort(modifierDownAt_[slot])) return true;
    }
  }
  return false;
}

void WindowInput::apply(const SDL_Event& event, pc::Machine& machine, Size window, bool paused,
                        std::vector<WindowCommand>& commands) {
  pc::MouseDriver& mouse = machine.mouse();
  const auto moveMouse = [&](int x, int y) {
    const Point p =
        driverPosition({x, y}, monitorRect(window), {mouse.rangeWidth(), mouse.rangeHeight()});
    mouse.moveTo(p.x, p.y);
  };
  switch (event.type) {
    case SDL_QUIT:
      commands.push_back(WindowCommand::Quit);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      applyKey(event.key, machine, paused, commands);
      break;
    case SDL_MOUSEMOTION:
      if (!paused) moveMouse(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = mouseButton(event.button.button);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Releases pass even when paused, or a button pressed before the pause would stay down.
      if (button < 0 || (paused && down)) break;
      // Moves first, so the program sees the button change at the place of the click.
      if (!paused) moveMouse(event.button.x, event.button.y);
      setButton(button, down, machine);
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys released elsewhere (Alt after Alt+Tab) must not stay held here.
        setModifiers({}, machine);
      }
      commands.push_back(WindowCommand::Redraw);
      break;
    default:
      break;
  }
}

void WindowInput::applyKey(const SDL_KeyboardEvent& key, pc::Machine& machine, bool paused,
                           std::vector<WindowCommand>& commands) {
  const SDL_Keycode code = key.keysym.sym;
  const Uint16 mod = key.keysym.mod;
  // Only a press can be a window's key; releases merely update the flags below.
  const std::optional<WindowKey> own =
      key.type == SDL_KEYDOWN ? windowKey(code, mod) : std::nullopt;
  if (key.type == SDL_KEYDOWN) {
    // The Alt of a window's key stays the window's; a key of the program's
    // own while Alt is still down is an Alt combination again.
    if (own && !modifiers_.alt) altHidden_ = true;
    if (!own && translateKey(code, mod)) altHidden_ = false;
  }
  // Follows the altHidden_ decision, which it applies, and precedes press(), so the key arrives
  // with its own shift flags in place.
  setModifiers(translateModifiers(mod), machine);
  if (key.type != SDL_KEYDOWN) return;
  if (own) {
    // Key repeats are dropped, or holding Alt+Enter would flip full screen back and forth.
    if (key.repeat == 0 || *own == WindowKey::Quit) commands.push_back(commandOf(*own));
    return;
  }
  if (paused) return;
  if (const std::optional<pc::Key> pcKey = translateKey(code, mod))
    machine.keyboard().press(*pcKey);
}

void WindowInput::setModifiers(pc::KeyModifiers flags, pc::Machine& machine) {
  const uint64_t now = machine.clock().nowNs();
  // Alt going up ends the hiding; this must come before the next line, which hides Alt only while
  // it is down.
  if (!flags.alt) altHidden_ = false;
  if (altHidden_) flags.alt = false;
  const std::array<bool, 3> before = asArray(modifiers_);
  const std::array<bool, 3> after = asArray(flags);
  for (size_t slot = 0; slot < after.size(); ++slot) {
    // Stamps only the change from up to down: Shift down at 100 ms and seen again at 130 ms keeps
    // 100, so repeats do not prolong the wait in mustWait().
    if (after[slot] && !before[slot]) modifierDownAt_[slot] = now;
  }
  // Stores the flags as the program sees them, without a hidden Alt; mustWait() and
  // startsAltAlone() rely on that.
  modifiers_ = flags;
  pc::Keyboard& keyboard = machine.keyboard();
  keyboard.setShift(after[kShiftSlot]);
  keyboard.setCtrl(after[kCtrlSlot]);
  keyboard.setAlt(after[kAltSlot]);
}

void WindowInput::setButton(int button, bool down, pc::Machine& machine) {
  // Checked before the driver's state changes below, so a second press of a button already down
  // keeps the first time.
  if (down && (machine.mouse().buttons() & (1 << button)) == 0)
    buttonDownAt_[static_cast<size_t>(button)] = machine.clock().nowNs();
  machine.mouse().setButton(button, down);
}

}  // namespace mq::host
