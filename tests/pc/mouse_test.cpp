// The mouse driver: reset, the hide counter, position and ranges per video
// mode, press and release records, the pointer overlay, and a machine
// without a driver.
#include <gtest/gtest.h>

#include "pc/machine.hpp"

namespace {

using mq::pc::Machine;
using mq::pc::Regs;

// Each test gets its own VGA machine, so the hide counter, ranges and press records start afresh.
class MouseDriver : public ::testing::Test {
 protected:
  Regs int33(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    Regs r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    pc.int86(0x33, r);
    return r;
  }
  // Pokes the mode number straight into the BIOS data instead of calling INT 10h, then resets the
  // driver, which picks its coordinate range from that byte.
  void resetInMode(uint8_t mode) {
    pc.poke(Machine::physical(mq::pc::kBiosDataSegment, mq::pc::bda::kVideoMode), mode);
    int33(0x0000);
  }

  Machine pc{mq::pc::Profile::named("vga")};
};

TEST_F(MouseDriver, ResetAnswersHidesAndCentres) {
  EXPECT_NE(pc.peekWord(mq::pc::kVectorMouse), 0);
  resetInMode(0x10);
  const Regs reset = int33(0x0000);
  EXPECT_EQ(reset.ax, 0xFFFF);
  EXPECT_EQ(reset.bx, 3);
  EXPECT_FALSE(pc.mouse().pointerVisible());
  const Regs status = int33(0x0003);
  // The centre of mode 10h's 640 x 350 range: 640 / 2 = 320 and 350 / 2 = 175.
  EXPECT_EQ(status.cx, 320);
  EXPECT_EQ(status.dx, 175);
  EXPECT_EQ(status.bx, 0);
}

// Take the counter as -1 after a reset, with the pointer visible only at 0: show gives 0, a second
// show stays there, two hides give -2, one show -1 (still hidden), the next 0. Without the stop at
// 0 the first hide would leave the pointer visible.
TEST_F(MouseDriver, TheHideCounterPairsHidesWithShows) {
  int33(0x0000);
  int33(0x0001);
  EXPECT_TRUE(pc.mouse().pointerVisible());
  int33(0x0001);  // the counter stops at 0
  int33(0x0002);
  EXPECT_FALSE(pc.mouse().pointerVisible());
  int33(0x0002);
  int33(0x0001);
  EXPECT_FALSE(pc.mouse().pointerVisible());
  int33(0x0001);
  EXPECT_TRUE(pc.mouse().pointerVisible());
  int33(0x0000);
  EXPECT_FALSE(pc.mouse().pointerVisible());
}

TEST_F(MouseDriver, CoordinatesFollowTheVideoMode) {
  struct Case {
    uint8_t mode;
    bool herculesGraphics;
    int width, height;
    int movedX, movedY;  // where moveTo(333, 111) is reported
    int rightmostX;      // where moveTo(5000, -20) is reported
  };
  // Reported positions are rounded down to a step set by the mode: 8 in 80-column text (333 gives
  // 328, 111 gives 104), 16 across in 40-column text (320), 2 across where the screen is 320 wide
  // (332), otherwise 1. The rightmost value is the last step inside the range, as in 640 - 16 =
  // 624.
  const Case cases[] = {
      {0x03, false, 640, 200, 328, 104, 632}, {0x01, false, 640, 200, 320, 104, 624},
      {0x13, false, 640, 200, 332, 111, 638}, {0x04, false, 640, 200, 332, 111, 638},
      {0x06, false, 640, 200, 333, 111, 639}, {0x10, false, 640, 350, 333, 111, 639},
      {0x0D, false, 640, 200, 332, 111, 638}, {0x0E, false, 640, 200, 333, 111, 639},
      {0x12, false, 640, 480, 333, 111, 639}, {0x07, false, 640, 200, 328, 104, 632},
      {0x07, true, 720, 348, 333, 111, 719},
  };
  for (const Case& c : cases) {
    pc.mouse().setHerculesGraphics(c.herculesGraphics);
    resetInMode(c.mode);
    EXPECT_EQ(pc.mouse().rangeWidth(), c.width) << int(c.mode);
    EXPECT_EQ(pc.mouse().rangeHeight(), c.height) << int(c.mode);
    pc.mouse().moveTo(333, 111);
    const Regs r = int33(0x0003);
    EXPECT_EQ(r.cx, c.movedX) << int(c.mode);
    EXPECT_EQ(r.dx, c.movedY) << int(c.mode);
    pc.mouse().moveTo(5000, -20);
    EXPECT_EQ(pc.mouse().x(), c.rightmostX) << int(c.mode);
    EXPECT_EQ(pc.mouse().y(), 0);
  }
}

TEST_F(MouseDriver, RangesAndSetPositionClamp) {
  resetInMode(0x10);
  int33(0x0007, 0, 400, 100);  // given the wrong way round
  int33(0x0008, 0, 50, 60);
  Regs r = int33(0x0003);
  // The swapped limits became 100 to 400, so x 320 may stay, while y 175 is pulled down to 60.
  EXPECT_EQ(r.cx, 320);
  EXPECT_EQ(r.dx, 60);
  int33(0x0004, 0, 10, 55);
  r = int33(0x0003);
  EXPECT_EQ(r.cx, 100);
  EXPECT_EQ(r.dx, 55);
  pc.mouse().moveTo(639, 349);
  EXPECT_EQ(pc.mouse().x(), 400);
  EXPECT_EQ(pc.mouse().y(), 60);
}

TEST_F(MouseDriver, PressInformationReadsAndClearsPerButton) {
  resetInMode(0x10);
  pc.mouse().moveTo(10, 20);
  pc.mouse().setButton(0, true);
  pc.mouse().setButton(0, true);  // still down: no new press
  pc.mouse().setButton(0, false);
  pc.mouse().moveTo(30, 40);
  pc.mouse().setButton(0, true);
  pc.mouse().setButton(1, true);
  pc.mouse().moveTo(50, 60);
  pc.mouse().setButton(1, false);

  // Left went down at (10, 20) and again at (30, 40): two presses, reported at the last one's
  // position and not at the pointer's present (50, 60).
  Regs r = int33(0x0005, 0);
  EXPECT_EQ(r.ax, 1);  // left down now
  EXPECT_EQ(r.bx, 2);
  EXPECT_EQ(r.cx, 30);
  EXPECT_EQ(r.dx, 40);
  r = int33(0x0005, 0);
  EXPECT_EQ(r.bx, 0);  // read and cleared
  EXPECT_EQ(r.cx, 30);

  r = int33(0x0005, 1);  // the right button keeps its own count
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.cx, 30);
  r = int33(0x0006, 1);
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.cx, 50);
  EXPECT_EQ(r.dx, 60);
  EXPECT_EQ(int33(0x0006, 1).bx, 0);
  r = int33(0x0006, 0);
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.cx, 10);
  EXPECT_EQ(int33(0x0003).bx, 1);

  // A reset clears the counts.
  pc.mouse().setButton(2, true);
  int33(0x0000);
  EXPECT_EQ(int33(0x0005, 2).bx, 0);
}

TEST(MouseAbsent, TheVectorIsEmptyAndTheRegistersComeBackUnchanged) {
  Machine pc{mq::pc::Profile::named("vga").withMouse(false)};
  EXPECT_EQ(pc.peekWord(mq::pc::kVectorMouse), 0);
  // Function 0000h coming back with AX still 0, not FFFFh, is how a program learns that no driver
  // is there.
  for (const uint16_t function :
       {uint16_t{0x0000}, uint16_t{0x0001}, uint16_t{0x0003}, uint16_t{0x0005}}) {
    Regs r;
    r.ax = function;
    r.bx = 0x1111;
    r.cx = 0x2222;
    r.dx = 0x3333;
    pc.int86(0x33, r);
    EXPECT_EQ(r.ax, function);
    EXPECT_EQ(r.bx, 0x1111);
    EXPECT_EQ(r.cx, 0x2222);
    EXPECT_EQ(r.dx, 0x3333);
  }
  EXPECT_FALSE(pc.mouse().pointerVisible());
}

TEST_F(MouseDriver, ThePointerIsDrawnOnTheFrameAtItsHotSpot) {
  resetInMode(0x13);
  int33(0x0001);
  pc.mouse().moveTo(200, 50);
  mq::pc::Frame frame;
  frame.resize(320, 200);
  // A grey that is neither the arrow's black nor its white, so an untouched pixel can be told from
  // a drawn one.
  for (uint8_t& b : frame.rgb) b = 0x55;
  pc.mouse().drawPointer(frame);
  auto at = [&](int x, int y) { return frame.rgb[(static_cast<size_t>(y) * 320 + x) * 3]; };
  EXPECT_EQ(at(100, 50), 0x00);  // the tip, black, at x 200 / 2
  EXPECT_EQ(at(101, 52), 0xFF);  // white inside
  EXPECT_EQ(at(102, 50), 0x55);  // untouched beside the tip
  EXPECT_EQ(at(99, 55), 0x55);
  // Near the corner the arrow is cut at the frame's edge.
  pc.mouse().moveTo(639, 199);
  pc.mouse().drawPointer(frame);
  // x 639 / 2 = 319 is the last column and 199 the last row, so just the tip fits.
  EXPECT_EQ(at(319, 199), 0x00);
}

}  // namespace
