// DetectAdapter on every adapter profile, the late-toggling monochrome
// card, the cached second call; HercDriverPresent; SetHercGraphics.
#include "video/adapter.hpp"

#include <gtest/gtest.h>

#include "tests/video/machine_run.hpp"
#include "video/low_level_state.hpp"

namespace {

using namespace mq::video;
using mq::video::testing::MachineRun;
namespace pc = mq::pc;

TEST(DetectAdapter, AnswersForEveryAdapterClass) {
  const struct {
    const char* profile;
    uint16_t flags;
  } cases[] = {
      {"vga", kAdapterVgaColor},
      {"vga-mono", kAdapterVgaMono},
      {"vga-monocrtc", kAdapterVgaMono},  // colour display, BIOS in monochrome mode
      {"mcga", kAdapterMcgaColor},
      {"mcga-mono", kAdapterMcgaMono},
      {"ega", kAdapterEgaColor},
      {"ega-sw6", kAdapterEgaColorSw6},
      {"ega-mono", kAdapterEgaMono},
      {"cga", kAdapterCga},
      {"hercules", kAdapterHercules},
      {"hercules-nodriver", kAdapterHercules},
      {"mda", 0},
      {"vga+hercules", kAdapterHercules | kAdapterVgaColor},
  };
  for (const auto& c : cases) {
    MachineRun m{c.profile};
    EXPECT_EQ(static_cast<uint16_t>(DetectAdapter()), c.flags) << c.profile;
    EXPECT_EQ(lowLevel().AdapterFlags, c.flags) << c.profile;
  }
  // A monochrome display on a VGA whose BIOS runs the colour CRTC.
  pc::Profile monoDisplayColourCrtc = pc::Profile::named("vga-mono");
  monoDisplayColourCrtc.crtcPortByte = 0xD4;
  MachineRun m{monoDisplayColourCrtc};
  EXPECT_EQ(static_cast<uint16_t>(DetectAdapter()), kAdapterVgaMonoColorCrtc);
}

TEST(DetectAdapter, MonochromeEgaWithSwitchesSixFallsThroughToNothing) {
  pc::Profile profile = pc::Profile::named("ega-mono");
  profile.egaInfo = pc::EgaInfo{1, 0x06};
  MachineRun m{profile};
  EXPECT_EQ(DetectAdapter(), 0);
}

TEST(DetectAdapter, AStatusBitThatTogglesTooLateIsNoHerculesCard) {
  pc::Profile profile = pc::Profile::named("hercules");
  // The 32768 reads take about 33 ms of emulated time; a retrace this slow
  // does not show within them.
  profile.monoStatusPeriodUs = 10'000'000;
  MachineRun m{profile};
  EXPECT_EQ(DetectAdapter(), 0);
}

// After the first reading of the status port come at most 32768 more: a
// retrace that begins at the last of them finds the card, one read later not.
TEST(DetectAdapter, TheRetraceTestReadsTheStatusPort32768TimesMore) {
  pc::SpeedProfile speed = pc::SpeedProfile::named("at");
  speed.memoryByteNs = speed.videoByteNs = speed.serviceNs = speed.routineCallNs = 0;
  speed.statementNs = 0;
  speed.portNs = 1000;
  constexpr uint64_t kPeriodNs = 1'000'000'000;  // the retrace begins each second
  const struct {
    uint64_t changingRead;
    bool found;
  } cases[] = {{32768, true}, {32769, false}};
  for (const auto& c : cases) {
    pc::Profile profile = pc::Profile::named("hercules");
    profile.monoStatusPeriodUs = kPeriodNs / 1000;
    MachineRun m{profile, speed};
    // Read k comes k us after the first; read `changingRead` at the retrace.
    m.machine.charge(kPeriodNs - c.changingRead * speed.portNs - m.machine.clock().nowNs());
    EXPECT_EQ((DetectAdapter() & kAdapterHercules) != 0, c.found) << c.changingRead;
  }
}

TEST(DetectAdapter, SecondCallTouchesNoPortOrService) {
  for (const char* name : {"vga", "hercules", "ega-mono"}) {
    MachineRun m{name};
    const int16_t first = DetectAdapter();
    ASSERT_NE(first, 0) << name;
    const uint64_t before = m.machine.clock().nowNs();
    EXPECT_EQ(DetectAdapter(), first) << name;
    // Only the routine call itself is charged: no port, memory or BIOS access.
    EXPECT_EQ(m.machine.clock().nowNs() - before, m.machine.clock().speed().routineCallNs) << name;
  }
}

TEST(DetectAdapter, NothingFoundProbesAgain) {
  MachineRun m{"mda"};
  EXPECT_EQ(DetectAdapter(), 0);
  const uint64_t before = m.machine.clock().nowNs();
  EXPECT_EQ(DetectAdapter(), 0);
  // The retrace test's 32769 port reads run again.
  EXPECT_GE(m.machine.clock().nowNs() - before, 32769u * m.machine.clock().speed().portNs);
}

TEST(HercDriverPresent, AnswersOnlyWithTheResidentExtension) {
  const struct {
    const char* profile;
    int16_t present;
  } cases[] = {{"hercules", -1}, {"hercules-nodriver", 0}, {"vga", 0}, {"mda", 0}};
  for (const auto& c : cases) {
    MachineRun m{c.profile};
    EXPECT_EQ(HercDriverPresent(), c.present) << c.profile;
  }
}

}  // namespace
