// Placeholder mouse driver until the driver lands.
#include "pc/mouse.hpp"

namespace mq::pc {

MouseDriver::MouseDriver(Machine& machine, bool installed) : machine_(machine), installed_(installed) {}
void MouseDriver::moveTo(int x, int y) {
  x_ = x;
  y_ = y;
}
void MouseDriver::setButton(int, bool) {}
int MouseDriver::rangeWidth() const { return 640; }
int MouseDriver::rangeHeight() const { return 200; }
void MouseDriver::service(Regs&) {}
void MouseDriver::drawPointer(Frame&) const {}
void MouseDriver::reset() {}

}  // namespace mq::pc
