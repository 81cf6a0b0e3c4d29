// The mouse routines over the INT 33h driver: reset (only when the vector
// leads somewhere), pointer show and hide, position and press information.
// Every routine but the reset makes no driver call while MousePresent is 0.
#include "input/input.hpp"
#include "pc/memory_map.hpp"

namespace mq::input {
namespace {

constexpr uint8_t kMouseInterrupt = 0x33;
constexpr uint16_t kMouseResetDriver = 0x0000;
constexpr uint16_t kMouseShowPointer = 0x0001;
constexpr uint16_t kMouseHidePointer = 0x0002;
constexpr uint16_t kMouseGetPosition = 0x0003;
constexpr uint16_t kMouseGetPressInfo = 0x0005;
constexpr uint16_t kButtonBits = 0x0007;

bool mousePresent() { return inputState().MousePresent != 0; }

pc::Regs callDriver(uint16_t function, uint16_t bx = 0) {
  pc::Regs regs;
  regs.ax = function;
  regs.bx = bx;
  pc::machine().int86(kMouseInterrupt, regs);
  return regs;
}

}  // namespace

void MouseReset(int16_t& status) {
  pc::machine().chargeRoutineCall();
  // The offset half of the INT 33h vector; DOS leaves it 0 without a driver.
  const uint16_t vectorOffset =
      pc::machine().readWord(0x0000, static_cast<uint16_t>(pc::kVectorMouse));
  uint16_t resetStatus = 0;
  if (vectorOffset != 0) resetStatus = callDriver(kMouseResetDriver).ax;
  status = static_cast<int16_t>(resetStatus);
  inputState().MousePresent = static_cast<uint8_t>(resetStatus & 0xFF);
}

void MouseShow() {
  pc::machine().chargeRoutineCall();
  if (mousePresent()) callDriver(kMouseShowPointer);
}

void MouseHide() {
  pc::machine().chargeRoutineCall();
  if (mousePresent()) callDriver(kMouseHidePointer);
}

void MousePosition(int16_t& x, int16_t& y, int16_t& buttons) {
  pc::machine().chargeRoutineCall();
  if (!mousePresent()) {
    x = y = buttons = 0;
    return;
  }
  const pc::Regs regs = callDriver(kMouseGetPosition);
  x = static_cast<int16_t>(regs.cx);
  y = static_cast<int16_t>(regs.dx);
  buttons = static_cast<int16_t>(regs.bx & kButtonBits);
}

void MousePressInfo(int16_t& button, int16_t& status, int16_t& count, int16_t& x, int16_t& y) {
  pc::machine().chargeRoutineCall();
  if (!mousePresent()) {
    status = count = x = y = 0;
    return;
  }
  const pc::Regs regs = callDriver(kMouseGetPressInfo, static_cast<uint16_t>(button - 1));
  status = static_cast<int16_t>(regs.ax);
  count = static_cast<int16_t>(regs.bx);
  x = static_cast<int16_t>(regs.cx);
  y = static_cast<int16_t>(regs.dx);
}

}  // namespace mq::input
