// Emulated time, the BIOS tick count and frame boundaries.
#include "pc/clock.hpp"

#include <cmath>
#include <stdexcept>

namespace mq::pc {
namespace {

// The timer chip's input clock divided by the BIOS's 65536 count.
constexpr double kTicksPerSecond = 1193182.0 / 65536.0;
constexpr double kNsPerTick = 1e9 / kTicksPerSecond;

// The cost of each kind of work on each period machine, in nanoseconds.
// Each value comes from the machine's clock and its instruction timings,
// the same for every statement and every routine:
//
//   kind          xt       at      386    486   what one costs
//   port        1500     1000      800    700   OUT/IN with DX: the
//                                               instruction and an ISA I/O
//                                               cycle with its wait state
//   video byte  4000     1000      600    400   an instruction with a memory
//                                               operand in video memory: the
//                                               8088 moves its operand a byte
//                                               at a time over an 8-bit bus,
//                                               the EGA adds wait states
//   memory byte 1500      250       80     30   the same in system memory
//   service   150000    40000    12000   5000   INT, the BIOS's register saves
//                                               and dispatch, IRET
//   statement 110000    45000    12000   4000   the run time's entry of a
//                                               statement: argument
//                                               conversion and checks
//   routine    70000    15000     4000   1500   a far CALL from BASIC with its
//                                               arguments pushed, the frame
//                                               set up and the RET
//   integer    10000     1500      300     80   one INTEGER operation of a
//                                               program (add, compare, move,
//                                               jump with memory operands)
//   real      150000    40000     8000    300   one SINGLE operation: the
//                                               software floating point of a
//                                               machine without coprocessor;
//                                               the 486's is built in
//   string     60000    15000     3000    800   one string operation (copy,
//                                               compare, descriptor work)
//
// The xt is an 8088 at 4.77 MHz (210 ns a cycle): its integer operation is
// about 48 cycles, a statement entry about 520, a routine call about 330.
// The at is an 80286 at 8 MHz, about five times the xt's processor speed;
// its ISA bus and the EGA's 8-bit interface keep the port and video costs
// near a microsecond.
// The default comes first.
std::vector<SpeedProfile> makeSpeeds() {
  return {
      {"at", "80286 AT at 8 MHz with an EGA card", 1000, 1000, 250, 40000, 45000, 15000, 1500,
       40000, 15000},
      {"xt", "8088 PC at 4.77 MHz with an 8-bit EGA card", 1500, 4000, 1500, 150000, 110000, 70000,
       10000, 150000, 60000},
      {"386", "80386 at 25 MHz with a VGA card", 800, 600, 80, 12000, 12000, 4000, 300, 8000, 3000},
      {"486", "80486 at 66 MHz with a VGA card", 700, 400, 30, 5000, 4000, 1500, 80, 300, 800},
  };
}

const std::vector<SpeedProfile>& speeds() {
  static const std::vector<SpeedProfile> list = makeSpeeds();
  return list;
}

}  // namespace

SpeedProfile SpeedProfile::named(std::string_view name) {
  for (const SpeedProfile& s : speeds()) {
    if (s.name == name) return s;
  }
  std::string message = "unknown speed \"" + std::string(name) + "\"; valid speeds:";
  for (const SpeedProfile& s : speeds()) message += " " + s.name;
  throw std::invalid_argument(message);
}

std::vector<std::string> SpeedProfile::names() {
  std::vector<std::string> result;
  for (const SpeedProfile& s : speeds()) result.push_back(s.name);
  return result;
}

void Clock::setTimeOfDay(double secondsAfterMidnight) {
  const double wanted = secondsAfterMidnight * kTicksPerSecond;
  startTicks_ = wanted - static_cast<double>(nowNs_) / kNsPerTick;
  midnightsSeen_ = tickCountAt(nowNs_) / kTicksPerDay;
  rearm();
}

uint64_t Clock::tickCountAt(uint64_t ns) const {
  const double total = startTicks_ + static_cast<double>(ns) / kNsPerTick;
  return total <= 0 ? 0 : static_cast<uint64_t>(std::floor(total));
}

uint64_t Clock::nsOfTick(uint64_t tickCount) const {
  const double ns = (static_cast<double>(tickCount) - startTicks_) * kNsPerTick;
  return ns <= 0 ? 0 : static_cast<uint64_t>(std::ceil(ns));
}

uint64_t Clock::nsOfFrame(uint64_t frame) const {
  return frame * 1'000'000'000ULL / kFramesPerSecond;
}

uint32_t Clock::ticks() const { return static_cast<uint32_t>(tickCountAt(nowNs_) % kTicksPerDay); }

bool Clock::takeMidnight() {
  const uint64_t days = tickCountAt(nowNs_) / kTicksPerDay;
  if (days == midnightsSeen_) return false;
  midnightsSeen_ = days;
  return true;
}

bool Clock::takeFrameDue() {
  if (nowNs_ < nsOfFrame(frame_ + 1)) return false;
  ++frame_;
  return true;
}

void Clock::rearm() {
  const uint64_t nextTick = nsOfTick(tickCountAt(nowNs_) + 1);
  const uint64_t nextFrame = nsOfFrame(frame_ + 1);
  nextEventNs_ = nextTick < nextFrame ? nextTick : nextFrame;
  if (nextEventNs_ <= nowNs_) nextEventNs_ = nowNs_ + 1;
}

}  // namespace mq::pc
