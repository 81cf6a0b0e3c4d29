// The BIOS mode setters: the mode each one asks for, and the no-clear
// flag, of which only the low byte counts.
#include "video/modes.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "pc/memory_map.hpp"
#include "tests/video/machine_run.hpp"

namespace {

using namespace mq::video;
using mq::video::testing::MachineRun;
namespace pc = mq::pc;

// Reads the mode byte the BIOS keeps in its data area, so the tests see the mode really set.
uint8_t biosMode(MachineRun& m) {
  return m.machine.peek(pc::Machine::physical(pc::kBiosDataSegment, pc::bda::kVideoMode));
}

TEST(ModeSetters, EachSetsItsBiosMode) {
  const struct {
    void (*routine)(int16_t&);
    uint8_t mode;
  } cases[] = {{SetCga320Mode, 0x04}, {SetCga640Mode, 0x06},  {SetTextMode, 0x03},
               {SetEga640Mode, 0x10}, {SetEgaMonoMode, 0x0F}, {SetVga2ColorMode, 0x11},
               {SetVga640Mode, 0x12}, {SetVga256Mode, 0x13}};
  // One machine serves all the cases, and neighbouring cases differ in mode, so a setter that did
  // nothing would leave the previous mode and fail.
  MachineRun m;
  for (const auto& c : cases) {
    int16_t clear = 0;
    c.routine(clear);
    EXPECT_EQ(biosMode(m), c.mode);
  }
}

// 256 is 0100h, whose low byte is 0, so memory is cleared; 7F01h and -1 have a nonzero low byte
// and keep it.
TEST(ModeSetters, OnlyTheLowByteOfTheNoClearFlagKeepsVideoMemory) {
  const struct {
    int16_t flag;
    bool keeps;
  } cases[] = {{0, false}, {256, false}, {1, true}, {-1, true}, {0x00FF, true}, {0x7F01, true}};
  MachineRun m;
  for (const auto& c : cases) {
    // Every round first sets the mode with clearing, so the marker is written from the same state
    // whatever the case before left.
    int16_t clear = 0;
    SetEga640Mode(clear);
    m.machine.write(0xA000, 0x0000, 0x5A);  // all four planes
    // The setter takes its flag by reference; a copy lets the test check that it comes back
    // unchanged.
    int16_t flag = c.flag;
    SetEga640Mode(flag);
    EXPECT_EQ(flag, c.flag) << "the flag is only read";
    EXPECT_EQ(biosMode(m), 0x10) << c.flag;
    EXPECT_EQ(m.machine.read(0xA000, 0x0000), c.keeps ? 0x5A : 0x00) << c.flag;
  }
}

// The BIOS mode the host sees at a frame that falls during SetTextMode, for
// every moment of the call in turn: mode 02h first, then 03h.
TEST(ModeSetters, TextModeSetsMode2BeforeMode3) {
  // With every other cost at zero, only the BIOS calls take time, so SetTextMode lasts 2 ms: the
  // first mode set fills the first millisecond and the second the next.
  pc::SpeedProfile speed = pc::SpeedProfile::named("at");
  speed.portNs = speed.videoByteNs = speed.memoryByteNs = speed.routineCallNs = 0;
  speed.statementNs = 0;
  speed.serviceNs = 1'000'000;  // each mode set 1 ms
  constexpr uint64_t kFrameNs = 1'000'000'000 / pc::Clock::kFramesPerSecond;
  struct ModeAtFrame : pc::Host {
    void onFrame(pc::Machine& machine) override { seen = biosModeOf(machine); }
    static uint8_t biosModeOf(pc::Machine& machine) {
      return machine.peek(pc::Machine::physical(pc::kBiosDataSegment, pc::bda::kVideoMode));
    }
    uint8_t seen = 0;
  };
  std::vector<uint8_t> modes;
  for (uint64_t at = 250'000; at < 2'000'000; at += 250'000) {
    MachineRun m{pc::Profile::named("vga"), speed};
    int16_t clear = 0;
    SetEga640Mode(clear);
    // Moves the clock to `at` ns before the next frame, so that the frame falls `at` ns into
    // SetTextMode: 250,000 lands in the first mode set, 1,250,000 in the second. The arithmetic is
    // unsigned, so the frame must be more than `at` away beforehand.
    m.machine.charge(kFrameNs - m.machine.clock().nowNs() % kFrameNs - at);
    ModeAtFrame host;
    m.machine.setHost(&host);
    SetTextMode(clear);
    // The host is destroyed before the machine, so the machine must let go of its pointer first.
    m.machine.setHost(nullptr);
    // Repeated modes are recorded once, which reduces the seven samples to the order of the
    // changes. Mode 10h, set beforehand, must not appear.
    if (modes.empty() || modes.back() != host.seen) modes.push_back(host.seen);
  }
  EXPECT_EQ(modes, (std::vector<uint8_t>{0x02, 0x03}));
}

// The call sets two modes, and a clear in either would wipe the first character cell. With -1 the
// Q must outlast both; with 0 the cell must end up blank.
TEST(ModeSetters, TextModeKeepsVideoMemoryThroughBothModeChanges) {
  MachineRun m;
  for (const int16_t flag : {int16_t{-1}, int16_t{0}}) {
    int16_t clear = 0;
    SetTextMode(clear);
    m.machine.write(0xB800, 0x0000, 'Q');
    int16_t keep = flag;
    SetTextMode(keep);
    EXPECT_EQ(m.machine.read(0xB800, 0x0000), flag != 0 ? 'Q' : ' ') << flag;
  }
}

}  // namespace
