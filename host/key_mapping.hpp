// Host keys (SDL key codes and modifier states) as the machine's keys and
// shift flags. The Alt, Shift and Ctrl keys themselves give no key: they
// only change the shift flags, as on the PC.
#pragma once

#include <SDL_keyboard.h>

#include <optional>

#include "pc/keyboard.hpp"

namespace mq::host {

// The machine's key for a host key code; none for keys the PC keyboard of
// the machine lacks and for the modifier keys.
std::optional<pc::Key> translateKey(SDL_Keycode code, Uint16 modifiers);

// The shift flags a host modifier state holds (either Shift, Ctrl or Alt key).
pc::KeyModifiers translateModifiers(Uint16 modifiers);

// The window's own keys, never passed to the program.
enum class WindowKey {
  Quit,        // Alt+F4
  Fullscreen,  // Alt+Enter: desktop full screen and back
  Screenshot,  // F12
  Turbo,       // Alt+F12: turbo on and off
  Pause,       // Pause (also Alt+Pause): the emulated clock stops and goes on
};
std::optional<WindowKey> windowKey(SDL_Keycode code, Uint16 modifiers);

}  // namespace mq::host
