// Browser keys (the DOM's KeyboardEvent.code names) as the machine's keys,
// the table the window keeps for SDL's key codes. Alt, Shift and Ctrl give
// no key: they only change the shift flags, as on the PC.
#pragma once

#include <optional>
#include <string_view>

#include "pc/keyboard.hpp"

namespace mq::web {

// The machine's key for a DOM key code; none for keys the PC keyboard lacks
// and for the modifier keys. The keypad's digit keys give digits with Num
// Lock on, the cursor keys without.
std::optional<pc::Key> translateDomKey(std::string_view code, bool numLock);

}  // namespace mq::web
