// What a front-end needs to show an idle program cheaply: the count of
// writes that may change the picture stands still while a program only
// polls, and a text picture says how often it blinks by itself.
#include <gtest/gtest.h>

#include <functional>

#include "pc/bus.hpp"
#include "pc/machine.hpp"

namespace mq::pc {
namespace {

// The mode is eight bits wide, so AH stays 0 and selects the mode set function.
void setMode(Machine& m, uint8_t mode) {
  Regs r;
  r.ax = mode;
  m.int86(0x10, r);
}

void call(Machine& m, uint8_t vector, uint16_t ax) {
  Regs r;
  r.ax = ax;
  m.int86(vector, r);
}

TEST(PictureChanges, CountEveryWayToTheScreenAndNoPoll) {
  struct Case {
    const char* name;
    uint8_t mode;
    std::function<void(Machine&)> act;
    bool changes;
  };
  const Case cases[] = {
      {"planes written", 0x10, [](Machine& m) { m.write(0xA000, 100, 0xFF); }, true},
      {"planes through a Bus", 0x10, [](Machine& m) { Bus(m).write(0xA000, 100, 0xFF); }, true},
      {"planes moved", 0x10, [](Machine& m) { Bus(m).moveBytes(0xA000, 0, 0xA000, 80, 80); }, true},
      {"bit mask", 0x10, [](Machine& m) { m.outw(0x3CE, 0x0F08); }, true},
      {"text memory", 0x03, [](Machine& m) { m.write(0xB800, 0, 'A'); }, true},
      {"DAC", 0x12,
       [](Machine& m) {
         // Only the first of the entry's three components is sent; the count has to move even for
         // an unfinished colour.
         m.out(0x3C8, 1);
         m.out(0x3C9, 63);
       },
       true},
      {"CRTC start", 0x10, [](Machine& m) { m.outw(0x3D4, 0x100C); }, true},
      {"BIOS cursor", 0x03, [](Machine& m) { call(m, 0x10, 0x0200); }, true},
      {"BIOS reads the cursor", 0x03, [](Machine& m) { call(m, 0x10, 0x0300); }, false},
      {"BIOS reads the mode", 0x10, [](Machine& m) { call(m, 0x10, 0x0F00); }, false},
      {"planes read", 0x10, [](Machine& m) { (void)m.read(0xA000, 100); }, false},
      {"keyboard status", 0x10, [](Machine& m) { call(m, 0x16, 0x0100); }, false},
      {"mouse status", 0x10, [](Machine& m) { call(m, 0x33, 0x0003); }, false},
      {"status port", 0x10, [](Machine& m) { (void)m.in(0x3DA); }, false},
  };
  for (const Case& c : cases) {
    // Each case has a fresh machine, and the count is taken after the mode set and the mouse
    // reset, so that neither can pass for an effect of the action under test.
    Machine m{Profile::named("vga")};
    setMode(m, c.mode);
    call(m, 0x33, 0x0000);
    const uint64_t before = m.videoChanges();
    c.act(m);
    // Only whether the count moved matters; by how much is left open.
    EXPECT_EQ(m.videoChanges() != before, c.changes) << c.name;
  }
}

TEST(PictureChanges, MaskedWritesServedAtOnceCount) {
  Machine m{Profile::named("vga")};
  setMode(m, 0x10);
  m.outw(0x3CE, 0xFF08);  // the bit mask's index stays selected
  const uint64_t before = m.videoChanges();
  {
    Bus bus{m};
    Bus::MaskedWrites writes{bus, 0xA000, 0xFF};
    writes(100, 0x80);
  }
  // The block has ended the writer and its bus by now, so anything they do on destruction is
  // included in the count and in the plane.
  EXPECT_NE(m.videoChanges(), before);
  EXPECT_NE(m.planes().memory.plane(0, 100), 0);
}

TEST(PictureChanges, PollsOfTheKeyboardAndTheMouseAreCounted) {
  Machine m{Profile::named("vga")};
  call(m, 0x33, 0x0000);
  // The polls are compared as differences, since the mouse reset above and the machine's start
  // need not leave the counters at 0.
  const uint64_t keyboard = m.keyboard().polls();
  const uint64_t mouse = m.mouse().polls();
  call(m, 0x16, 0x0100);  // status
  call(m, 0x16, 0x1100);
  call(m, 0x16, 0x0200);  // shift flags
  call(m, 0x33, 0x0003);  // position and buttons
  call(m, 0x33, 0x0005);  // presses
  call(m, 0x33, 0x0001);  // show: not a poll
  EXPECT_EQ(m.keyboard().polls() - keyboard, 3u);
  EXPECT_EQ(m.mouse().polls() - mouse, 2u);
}

TEST(PictureChanges, ATextPictureSaysHowOftenItBlinks) {
  Machine m{Profile::named("vga")};
  Frame frame;
  setMode(m, 0x03);
  m.render(frame);
  EXPECT_EQ(frame.blinkFrames, 8u) << "the cursor";
  Regs hide;
  hide.ax = 0x0100;
  // CH = 20h: bit 5 of the cursor's start line switches the cursor off.
  hide.cx = 0x2000;
  m.int86(0x10, hide);
  m.render(frame);
  EXPECT_EQ(frame.blinkFrames, 0u) << "no cursor, nothing blinks";
  // Offset 1 is the attribute of the top left cell. 87h is the normal 07h with bit 7, the blink
  // bit, set; the cell holds only the blank from the mode set, yet it counts as blinking.
  m.write(0xB800, 1, 0x87);  // a blinking attribute
  m.render(frame);
  EXPECT_EQ(frame.blinkFrames, 16u) << "a blinking character";
  // The mode set must bring the value back to 0, because the same Frame is reused and still holds
  // 16 from the last render.
  setMode(m, 0x10);
  m.render(frame);
  EXPECT_EQ(frame.blinkFrames, 0u) << "graphics";
}

}  // namespace
}  // namespace mq::pc
