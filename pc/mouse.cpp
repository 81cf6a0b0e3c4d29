// The mouse driver: position, ranges and buttons with their press and
// release records, the hide counter, INT 33h, and the pointer overlay.
#include "pc/mouse.hpp"

#include <algorithm>
#include <string_view>

#include "pc/machine.hpp"
#include "pc/memory_map.hpp"

namespace mq::pc {
namespace {

// Keeps the mouse's state and answers INT 33h from it. The host moves the pointer and buttons
// through moveTo and setButton, while the program reaches the same fields through service(), which
// works directly on the registers. Positions are stored unrounded and snapped to the mode's step
// when read. The screen size and steps come from the video mode at reset(), so after a mode change
// the old ones stay in force until the program calls function 0. drawPointer scales from that same
// screen to the frame.
constexpr uint16_t kResetStatus = 0xFFFF;  // a driver is installed
constexpr uint16_t kButtonCount = 3;
constexpr uint8_t kHerculesTextMode = 0x07;

// The pointer: 11 x 16, white with a black outline, the hot spot at the
// tip in the top left corner.
constexpr std::array<std::string_view, 16> kArrow = {
    "B..........", "BB.........", "BWB........", "BWWB.......", "BWWWB......", "BWWWWB.....",
    "BWWWWWB....", "BWWWWWWB...", "BWWWWWWWB..", "BWWWWWWWWB.", "BWWWWWBBBBB", "BWWBWWB....",
    "BWB.BWWB...", "BB..BWWB...", ".....BWWB..", "......BB...",
};

// Rounds toward zero to a multiple of step: 327 with step 16 gives 320.
int snap(int value, int step) { return value - value % step; }

}  // namespace

// The machine's memory is not read here; the header's initial values, 640 x 200 in steps of 8,
// stand until the first reset().
MouseDriver::MouseDriver(Machine& machine, bool installed)
    : machine_(machine), installed_(installed) {}

int MouseDriver::x() const { return snap(x_, screen_.stepX); }
int MouseDriver::y() const { return snap(y_, screen_.stepY); }

MouseDriver::Screen MouseDriver::screenOfMode() const {
  // Bit 7 is dropped before the lookup, so 92h counts as mode 12h.
  const uint8_t mode = machine_.peek(Machine::physical(kBiosDataSegment, bda::kVideoMode)) & 0x7F;
  switch (mode) {
    case 0x00:
    case 0x01:
      return {640, 200, 16, 8};  // 40 columns of 16 driver units
    case 0x02:
    case 0x03:
      return {640, 200, 8, 8};
    case kHerculesTextMode:
      return herculesGraphics_ ? Screen{720, 348, 1, 1} : Screen{640, 200, 8, 8};
    case 0x04:
    case 0x05:
    case 0x0D:
    case 0x13:
      return {640, 200, 2, 1};  // 320 pixels wide, x doubled
    case 0x06:
    case 0x0E:
      return {640, 200, 1, 1};
    case 0x0F:
    case 0x10:
      return {640, 350, 1, 1};
    case 0x11:
    case 0x12:
      return {640, 480, 1, 1};
    default:
      return {640, 200, 1, 1};
  }
}

// The held buttons and the poll count are left alone: a button down across a reset still reads as
// down, though its press count is 0.
void MouseDriver::reset() {
  screen_ = screenOfMode();
  hideCounter_ = -1;
  minX_ = 0;
  maxX_ = screen_.width - 1;
  minY_ = 0;
  maxY_ = screen_.height - 1;
  x_ = screen_.width / 2;
  y_ = screen_.height / 2;
  records_ = {};
}

void MouseDriver::clampPosition() {
  x_ = std::clamp(x_, minX_, maxX_);
  y_ = std::clamp(y_, minY_, maxY_);
}

void MouseDriver::moveTo(int x, int y) {
  x_ = x;
  y_ = y;
  clampPosition();
}

void MouseDriver::setButton(int button, bool down) {
  if (button < 0 || button >= kButtonCount) return;
  const auto bit = static_cast<uint8_t>(1 << button);
  // A repeated report of the same state must not count twice, so only a change gets past this
  // line.
  if (((buttons_ & bit) != 0) == down) return;
  ButtonRecord& record = records_[static_cast<size_t>(button)];
  if (down) {
    buttons_ |= bit;
    // The count stops at 65535 instead of wrapping to 0, which would read as no presses.
    if (record.presses != UINT16_MAX) ++record.presses;
    record.pressX = x();
    record.pressY = y();
  } else {
    buttons_ &= static_cast<uint8_t>(~bit);
    if (record.releases != UINT16_MAX) ++record.releases;
    record.releaseX = x();
    record.releaseY = y();
  }
}

void MouseDriver::buttonInfo(Regs& regs, bool presses) {
  const uint16_t button = regs.bx;
  regs.ax = buttons_;
  if (button >= kButtonCount) {
    regs.bx = 0;
    regs.cx = static_cast<uint16_t>(x());
    regs.dx = static_cast<uint16_t>(y());
    return;
  }
  // The count is taken by reference, so zeroing it at the end clears the record, while the last
  // position stays. Two presses at x 100 in steps of 8 answer BX 2, CX 96; asking again gives BX
  // 0, CX 96.
  ButtonRecord& record = records_[button];
  uint16_t& count = presses ? record.presses : record.releases;
  regs.bx = count;
  regs.cx = static_cast<uint16_t>(presses ? record.pressX : record.releaseX);
  regs.dx = static_cast<uint16_t>(presses ? record.pressY : record.releaseY);
  count = 0;
}

void MouseDriver::service(Regs& regs) {
  switch (regs.ax) {
    case 0x0000:
      reset();
      regs.ax = kResetStatus;
      regs.bx = kButtonCount;
      break;
    case 0x0001:
      // Hides nest: after a reset (-1) and one more hide (-2), two shows are needed to get back to
      // 0.
      if (hideCounter_ < 0) ++hideCounter_;
      break;
    case 0x0002:
      --hideCounter_;
      break;
    case 0x0003:
      ++polls_;
      regs.bx = buttons_;
      regs.cx = static_cast<uint16_t>(x());
      regs.dx = static_cast<uint16_t>(y());
      break;
    case 0x0004:
      moveTo(static_cast<int16_t>(regs.cx), static_cast<int16_t>(regs.dx));
      break;
    case 0x0005:
      ++polls_;
      buttonInfo(regs, true);
      break;
    case 0x0006:
      ++polls_;
      buttonInfo(regs, false);
      break;
    case 0x0007:
    case 0x0008: {
      // The limits are read as signed and may come in either order; sorting them matters because
      // std::clamp requires low not above high.
      const int low = std::min<int>(static_cast<int16_t>(regs.cx), static_cast<int16_t>(regs.dx));
      const int high = std::max<int>(static_cast<int16_t>(regs.cx), static_cast<int16_t>(regs.dx));
      if (regs.ax == 0x0007) {
        minX_ = low;
        maxX_ = high;
      } else {
        minY_ = low;
        maxY_ = high;
      }
      clampPosition();
      break;
    }
    default:
      break;
  }
}

void MouseDriver::drawPointer(Frame& frame) const {
  if (frame.width <= 0 || frame.height <= 0) return;
  // In mode 13h, driver x 100 of 640 on a frame 320 wide puts the tip at pixel 50.
  const int tipX = x() * frame.width / screen_.width;
  const int tipY = y() * frame.height / screen_.height;
  for (size_t row = 0; row < kArrow.size(); ++row) {
    const int py = tipY + static_cast<int>(row);
    if (py < 0 || py >= frame.height) continue;
    for (size_t column = 0; column < kArrow[row].size(); ++column) {
      const int px = tipX + static_cast<int>(column);
      const char pixel = kArrow[row][column];
      // Clipping is per pixel, so an arrow near an edge is drawn in part.
      if (px < 0 || px >= frame.width || pixel == '.') continue;
      const uint8_t level = pixel == 'W' ? 0xFF : 0x00;
      frame.set(px, py, level, level, level);
    }
  }
}

}  // namespace mq::pc
