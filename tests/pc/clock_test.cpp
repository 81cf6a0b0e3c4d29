// Emulated time: the BIOS tick count's rate and its wrap at midnight with
// the rollover flag, the 70 Hz frame boundaries the host sees, and the
// costs of every speed profile.
#include "pc/clock.hpp"

#include <gtest/gtest.h>

#include <string>

#include "pc/machine.hpp"

namespace {

using mq::pc::Machine;
using mq::pc::Profile;
using mq::pc::Regs;
using mq::pc::SpeedProfile;
using mq::pc::Work;
namespace bda = mq::pc::bda;

constexpr uint64_t kSecondNs = 1'000'000'000;

uint32_t biosTicks(const Machine& pc) {
  const uint32_t ticks = Machine::physical(mq::pc::kBiosDataSegment, bda::kTimerTicks);
  return pc.peekWord(ticks) | (static_cast<uint32_t>(pc.peekWord(ticks + 2)) << 16);
}

// Lets time pass in small steps, as a running program does.
void runFor(Machine& pc, uint64_t ns) {
  constexpr uint64_t kStepNs = 100'000;
  for (uint64_t done = 0; done < ns; done += kStepNs) pc.charge(kStepNs);
}

TEST(Clock, TicksCountAtTheTimersRateFromTheTimeOfDay) {
  struct Case {
    double startSeconds;
    uint64_t runNs;
    uint32_t ticks;
  };
  // 1193182 / 65536 = 18.2065 ticks a second.
  const Case cases[] = {
      {0.0, 0, 0},
      {0.0, 10 * kSecondNs, 182},
      {0.0, 3600 * kSecondNs, 65543},
      {12 * 3600.0, 0, 786521},
  };
  for (const Case& c : cases) {
    Machine pc{Profile::named("vga")};
    pc.setTimeOfDay(c.startSeconds);
    runFor(pc, c.runNs);
    EXPECT_EQ(biosTicks(pc), c.ticks) << c.startSeconds << " s + " << c.runNs << " ns";
  }
}

TEST(Clock, MidnightWrapsTheCountAndRaisesTheFlagUntilRead) {
  Machine pc{Profile::named("vga")};
  pc.setTimeOfDay(86400.0 - 0.5);
  runFor(pc, kSecondNs / 10);
  EXPECT_EQ(biosTicks(pc), mq::pc::Clock::kTicksPerDay - 5);
  EXPECT_EQ(pc.peek(Machine::physical(mq::pc::kBiosDataSegment, bda::kMidnightFlag)), 0);

  runFor(pc, kSecondNs);
  // The count runs on past 1800AFh to 1800B0h + 13, kept as 13.
  EXPECT_EQ(biosTicks(pc), 13u);
  Regs r;
  r.ax = 0x0000;
  pc.int86(0x1A, r);
  EXPECT_EQ(r.al(), 1);
  EXPECT_EQ((static_cast<uint32_t>(r.cx) << 16) | r.dx, biosTicks(pc));
  r.ax = 0x0000;
  pc.int86(0x1A, r);
  EXPECT_EQ(r.al(), 0);
}

struct FrameCounter : mq::pc::Host {
  int frames = 0;
  void onFrame(Machine&) override { ++frames; }
};

TEST(Clock, TheHostSeesSeventyFramesASecond) {
  Machine pc{Profile::named("vga")};
  FrameCounter host;
  pc.setHost(&host);
  runFor(pc, 2 * kSecondNs);
  EXPECT_EQ(host.frames, 140);
  // A long service that jumps over several frame boundaries gives one frame.
  pc.charge(kSecondNs / 10);
  EXPECT_EQ(host.frames, 141);
}

TEST(Clock, EverySpeedChargesEveryKindOfOperation) {
  for (const std::string& name : SpeedProfile::names()) {
    SCOPED_TRACE(name);
    Machine pc{Profile::named("vga"), SpeedProfile::named(name)};
    auto costOf = [&](auto operation) {
      const uint64_t before = pc.clock().nowNs();
      operation();
      return pc.clock().nowNs() - before;
    };
    EXPECT_GT(costOf([&] { pc.out(0x3CE, 0x08); }), 0u);
    EXPECT_GT(costOf([&] { pc.in(0x3CF); }), 0u);
    EXPECT_GT(costOf([&] { pc.read(0xA000, 0); }), 0u);
    EXPECT_GT(costOf([&] { pc.write(0xA000, 0, 1); }), 0u);
    EXPECT_GT(costOf([&] { pc.read(0x0040, 0x17); }), 0u);
    EXPECT_GT(costOf([&] {
                Regs r;
                r.ax = 0x0F00;
                pc.int86(0x10, r);
              }),
              0u);
    EXPECT_GT(costOf([&] { pc.chargeStatement(); }), 0u);
    EXPECT_GT(costOf([&] { pc.chargeRoutineCall(); }), 0u);
    for (const Work& work : {Work{1, 0, 0}, Work{0, 1, 0}, Work{0, 0, 1}}) {
      EXPECT_GT(costOf([&] { pc.chargeWork(work); }), 0u);
    }
    EXPECT_EQ(costOf([&] {
                pc.chargeWork(Work{2, 1, 3});
              }),
              2u * pc.clock().speed().integerOpNs + pc.clock().speed().realOpNs +
                  3u * pc.clock().speed().stringOpNs);
  }
  EXPECT_EQ(SpeedProfile::names().front(), "at");
  EXPECT_THROW(SpeedProfile::named("z80"), std::invalid_argument);
}

// The same work never takes longer on a later machine: every kind costs
// less, step by step, from the xt to the at, the 386 and the 486.
TEST(Clock, EachKindCostsLessOnEachLaterMachine) {
  const uint32_t SpeedProfile::*kinds[] = {
      &SpeedProfile::portNs,      &SpeedProfile::videoByteNs, &SpeedProfile::memoryByteNs,
      &SpeedProfile::serviceNs,   &SpeedProfile::statementNs, &SpeedProfile::routineCallNs,
      &SpeedProfile::integerOpNs, &SpeedProfile::realOpNs,    &SpeedProfile::stringOpNs};
  const char* const machines[] = {"xt", "at", "386", "486"};
  for (size_t k = 0; k < std::size(kinds); ++k) {
    for (size_t i = 1; i < std::size(machines); ++i) {
      EXPECT_LT(SpeedProfile::named(machines[i]).*kinds[k],
                SpeedProfile::named(machines[i - 1]).*kinds[k])
          << "kind " << k << ": " << machines[i] << " against " << machines[i - 1];
    }
  }
}

}  // namespace
