// Placeholder keyboard until the BIOS keyboard lands.
#include "pc/keyboard.hpp"

#include "pc/machine.hpp"

namespace mq::pc {

std::optional<uint16_t> biosKeyCode(Key, KeyModifiers) { return std::nullopt; }
Keyboard::Keyboard(Machine& machine) : machine_(machine) {}
void Keyboard::press(Key) {}
void Keyboard::type(char) {}
void Keyboard::setAlt(bool) {}
void Keyboard::setShift(bool) {}
void Keyboard::setCtrl(bool) {}
bool Keyboard::push(uint16_t) { return false; }
void Keyboard::service(Regs&) {}
void Keyboard::setFlag(uint8_t, bool) {}
KeyModifiers Keyboard::modifiers() const { return {}; }

}  // namespace mq::pc
