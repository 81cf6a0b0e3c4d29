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

// The host's own keys, never passed to the program.
bool isQuitKey(SDL_Keycode code, Uint16 modifiers);  // Alt+F4
bool isScreenshotKey(SDL_Keycode code);              // F12

}  // namespace mq::host
