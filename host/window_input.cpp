// The window's events applied to the machine, with releases held back until
// their presses have lasted.
#include "host/window_input.hpp"

#include "host/key_mapping.hpp"
#include "pc/machine.hpp"

namespace mq::host {
namespace {

constexpr size_t kShiftSlot = 0, kCtrlSlot = 1, kAltSlot = 2;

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

std::vector<WindowCommand> WindowInput::deliver(pc::Machine& machine, Size window, bool paused) {
  std::vector<WindowCommand> commands;
  while (!queue_.empty()) {
    const SDL_Event event = queue_.front();
    if (!paused && mustWait(event, machine)) break;
    queue_.pop_front();
    apply(event, machine, window, paused, commands);
    // The events after Pause are for the window's next state.
    if (!commands.empty() && commands.back() == WindowCommand::TogglePause) break;
  }
  return commands;
}

bool WindowInput::mustWait(const SDL_Event& event, const pc::Machine& machine) const {
  const uint64_t now = machine.clock().nowNs();
  const auto tooShort = [&](uint64_t downAt) { return now - downAt < kShortestPressNs; };
  if (event.type == SDL_MOUSEBUTTONUP) {
    const int button = mouseButton(event.button.button);
    return button >= 0 && (machine.mouse().buttons() & (1 << button)) != 0 &&
           tooShort(buttonDownAt_[static_cast<size_t>(button)]);
  }
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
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
      if (button < 0 || (paused && down)) break;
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
  setModifiers(translateModifiers(mod), machine);
  if (key.type != SDL_KEYDOWN) return;
  if (const std::optional<WindowKey> own = windowKey(code, mod)) {
    if (key.repeat == 0 || *own == WindowKey::Quit) commands.push_back(commandOf(*own));
    return;
  }
  if (paused) return;
  if (const std::optional<pc::Key> pcKey = translateKey(code, mod))
    machine.keyboard().press(*pcKey);
}

void WindowInput::setModifiers(pc::KeyModifiers flags, pc::Machine& machine) {
  const uint64_t now = machine.clock().nowNs();
  const std::array<bool, 3> before = asArray(modifiers_);
  const std::array<bool, 3> after = asArray(flags);
  for (size_t slot = 0; slot < after.size(); ++slot) {
    if (after[slot] && !before[slot]) modifierDownAt_[slot] = now;
  }
  modifiers_ = flags;
  pc::Keyboard& keyboard = machine.keyboard();
  keyboard.setShift(after[kShiftSlot]);
  keyboard.setCtrl(after[kCtrlSlot]);
  keyboard.setAlt(after[kAltSlot]);
}

void WindowInput::setButton(int button, bool down, pc::Machine& machine) {
  if (down && (machine.mouse().buttons() & (1 << button)) == 0)
    buttonDownAt_[static_cast<size_t>(button)] = machine.clock().nowNs();
  machine.mouse().setButton(button, down);
}

}  // namespace mq::host
