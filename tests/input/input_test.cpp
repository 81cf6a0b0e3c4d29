// The keyboard, clock and mouse routines against the BIOS data area and
// the INT 33h vector of a fresh machine.
#include "input/input.hpp"

#include <gtest/gtest.h>

#include "pc/memory_map.hpp"

namespace {

using namespace mq::input;
namespace pc = mq::pc;

constexpr uint32_t kBios = pc::Machine::physical(pc::kBiosDataSegment, 0);

struct MachineRun {
  explicit MachineRun(const pc::Profile& profile,
                      const pc::SpeedProfile& speed = pc::SpeedProfile::named("at"))
      : machine{profile, speed}, run{machine}, scope{run} {}
  pc::Machine machine;
  pc::Run run;
  pc::RunScope scope;
};

struct BufferCase {
  uint16_t head, tail;
  int16_t waiting;
};

TEST(KeysWaiting, CountsEntriesBetweenHeadAndTailAcrossTheWrap) {
  MachineRun m{pc::Profile::named("vga")};
  const BufferCase cases[] = {
      {0x1E, 0x1E, 0},   // empty
      {0x1E, 0x22, 2},   // two keys, no wrap
      {0x3C, 0x20, 2},   // tail wrapped below the head
      {0x1E, 0x3C, 15},  // full: the tail one entry behind the head
      {0x20, 0x1E, 15},  // full and wrapped
  };
  for (const BufferCase& c : cases) {
    m.machine.pokeWord(kBios + pc::bda::kKeyboardHead, c.head);
    m.machine.pokeWord(kBios + pc::bda::kKeyboardTail, c.tail);
    EXPECT_EQ(KeysWaiting(), c.waiting) << std::hex << c.head << " " << c.tail;
  }
}

TEST(AltKeyDown, LooksAtTheAltBitAlone) {
  MachineRun m{pc::Profile::named("vga")};
  const struct {
    uint8_t flags;
    int16_t down;
  } cases[] = {{0, 0},
               {pc::kShiftAlt, -1},
               {pc::kShiftAlt | pc::kShiftLeft | pc::kShiftCtrl, -1},
               {pc::kShiftLeft | pc::kShiftRight | pc::kShiftCtrl | 0xF0, 0}};
  for (const auto& c : cases) {
    m.machine.poke(kBios + pc::bda::kShiftFlags, c.flags);
    EXPECT_EQ(AltKeyDown(), c.down) << int{c.flags};
  }
}

TEST(BiosTicks, ReturnsTheDoublewordOfTheDataArea) {
  MachineRun m{pc::Profile::named("vga")};
  m.machine.setTimeOfDay(7200.0);
  const uint32_t expected =
      static_cast<uint32_t>(m.machine.peekWord(kBios + pc::bda::kTimerTicks)) |
      static_cast<uint32_t>(m.machine.peekWord(kBios + pc::bda::kTimerTicks + 2)) << 16;
  EXPECT_EQ(BiosTicks(), static_cast<int32_t>(expected));
  // Two hours after midnight is about 131000 ticks: the high word counts.
  EXPECT_GT(BiosTicks(), 0xFFFF);
}

// The count steps from 0000FFFFh to 00010000h at every moment of the call in
// turn: each answer is one of the two, never the halves of both (0001FFFFh
// or 00000000h).
TEST(BiosTicks, ATickDuringTheReadGivesTheCountBeforeOrAfterIt) {
  constexpr double kTicksPerSecond = 1193182.0 / 65536.0;
  constexpr uint32_t kTick = 0x10000;
  pc::SpeedProfile speed = pc::SpeedProfile::named("at");
  speed.memoryByteNs = 1000;
  speed.routineCallNs = 1000;
  constexpr int kCallNs = 5000;  // the call, then four bytes
  for (int before = 0; before <= kCallNs + 100; before += 100) {
    MachineRun m{pc::Profile::named("vga"), speed};
    // The tick falls `before` ns after now.
    m.machine.setTimeOfDay(kTick / kTicksPerSecond - before * 1e-9);
    const auto ticks = static_cast<uint32_t>(BiosTicks());
    EXPECT_TRUE(ticks == kTick - 1 || ticks == kTick) << std::hex << ticks << " " << before;
  }
}

// Every mouse routine on a machine whose driver never answers: zeros, and
// (apart from the reset's own look at the vector) nothing but the routine
// call charge.
void expectAbsentMouse(MachineRun& m) {
  EXPECT_EQ(inputState().MousePresent, 0);
  const uint64_t callNs = m.machine.clock().speed().routineCallNs;

  int16_t x = 5, y = 6, buttons = 7;
  uint64_t before = m.machine.clock().nowNs();
  MousePosition(x, y, buttons);
  EXPECT_EQ(m.machine.clock().nowNs() - before, callNs);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(buttons, 0);

  int16_t button = 1, status = 9, count = 9, px = 9, py = 9;
  before = m.machine.clock().nowNs();
  MousePressInfo(button, status, count, px, py);
  EXPECT_EQ(m.machine.clock().nowNs() - before, callNs);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(px, 0);
  EXPECT_EQ(py, 0);

  before = m.machine.clock().nowNs();
  MouseShow();
  MouseHide();
  EXPECT_EQ(m.machine.clock().nowNs() - before, 2 * callNs);
}

TEST(MouseReset, NoDriverLeavesTheDriverUncalled) {
  MachineRun m{pc::Profile::named("vga").withMouse(false)};
  ASSERT_EQ(m.machine.peekWord(pc::kVectorMouse), 0);
  int16_t status = 123;
  const uint64_t before = m.machine.clock().nowNs();
  MouseReset(status);
  const auto& speed = m.machine.clock().speed();
  // The routine call and the two bytes of the vector offset; no service.
  EXPECT_EQ(m.machine.clock().nowNs() - before, speed.routineCallNs + 2u * speed.memoryByteNs);
  EXPECT_EQ(status, 0);
  expectAbsentMouse(m);
}

TEST(MouseReset, AVectorThatLeadsToNoDriverCountsAsNoMouse) {
  MachineRun m{pc::Profile::named("vga").withMouse(false)};
  m.machine.pokeWord(pc::kVectorMouse, pc::kServiceStubOffset);
  m.machine.pokeWord(pc::kVectorMouse + 2, pc::kRomSegment);
  int16_t status = 123;
  MouseReset(status);
  EXPECT_EQ(status, 0);
  expectAbsentMouse(m);
}

TEST(MouseReset, FindsAnInstalledDriver) {
  MachineRun m{pc::Profile::named("vga")};
  int16_t status = 0;
  MouseReset(status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(inputState().MousePresent, 0xFF);
}

TEST(MouseRoutines, PassTheDriversAnswersOn) {
  MachineRun m{pc::Profile::named("vga")};
  int16_t status = 0;
  MouseReset(status);
  // Text-mode coordinates: the driver keeps them on whole character cells.
  m.machine.mouse().moveTo(96, 48);
  m.machine.mouse().setButton(0, true);
  m.machine.mouse().moveTo(120, 64);
  int16_t x = 0, y = 0, buttons = 0;
  MousePosition(x, y, buttons);
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 64);
  EXPECT_EQ(buttons, 1);

  int16_t button = 1, count = 0, px = 0, py = 0;
  MousePressInfo(button, status, count, px, py);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(px, 96);
  EXPECT_EQ(py, 48);
  // The driver's count starts again with each ask.
  MousePressInfo(button, status, count, px, py);
  EXPECT_EQ(count, 0);

  MouseShow();
  EXPECT_TRUE(m.machine.mouse().pointerVisible());
  MouseHide();
  EXPECT_FALSE(m.machine.mouse().pointerVisible());
}

}  // namespace
