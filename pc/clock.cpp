// Emulated time, the BIOS tick count and frame boundaries.
#include "pc/clock.hpp"

#include <cmath>
#include <stdexcept>

namespace mq::pc {
namespace {

// The timer chip's input clock divided by the BIOS's 65536 count.
constexpr double kTicksPerSecond = 1193182.0 / 65536.0;
constexpr double kNsPerTick = 1e9 / kTicksPerSecond;

// The cost of each kind of work on each period machine. The processor's
// kinds are the same instructions on every machine (the same compiled
// program, run time and BIOS), counted in that processor's clocks, so a
// cost is its clocks over the clock rate; the bus kinds are an instruction
// with its bus cycle and the card's wait states.
//
//   processor clocks  8088   286   386   486   the work
//   integer op          48    12    10     6   one INTEGER operation of a
//                                              program: two instructions with
//                                              memory operands (MOV AX,[a] /
//                                              ADD AX,[b] / MOV [c],AX)
//   statement          525   210   180   165   the run time's entry of a
//                                              statement and its own work
//                                              (argument checks, clipping,
//                                              the address): about 60
//                                              instructions, mostly on
//                                              registers, and the far call
//   routine call       334    90    75    50   a far CALL from BASIC with its
//                                              arguments pushed, the frame set
//                                              up and the RET: about 15
//                                              instructions on memory
//   service            716   190   184   120   INT, the BIOS's register saves
//                                              and dispatch (about 25
//                                              instructions), IRET
//   string op          286    72    60    36   one string operation (copy,
//                                              compare, descriptor work):
//                                              about 12 instructions
//   real op            716   240   240    20   one SINGLE operation: software
//                                              floating point (unpack, align,
//                                              add, normalise: about 80
//                                              register instructions) where
//                                              there is no coprocessor; the
//                                              486's own FLD/FADD/FSTP
//
// Clocks an instruction: the 8088 moves every code and data byte over its
// 8-bit bus in 4 clocks, so about 9 for one on registers and 22 for one
// with a memory operand; the 286 (16-bit bus, prefetch, one wait state)
// takes about 3 and 6, the 386 at 25 MHz 3 and 5, the 486 2.5 and 3 on
// this code of far calls, segment loads and taken branches (3 clocks each).
//
//   bus, ns           xt      at     386    486   the access
//   port            1500    1000     800    600   OUT/IN with DX: the
//                                                 instruction and one I/O
//                                                 cycle (PC bus: 5 clocks at
//                                                 4.77 MHz; AT bus: an 8-bit
//                                                 cycle of 6 clocks at 8 MHz;
//                                                 16-bit VGA: 3 clocks at
//                                                 8.33 MHz) with the
//                                                 processor's OUT (286: 3,
//                                                 386: 11, 486: 16 clocks)
//   video byte      4000    1000     600    400   an instruction with a memory
//                                                 operand in video memory: the
//                                                 8088's 3 code bytes and data
//                                                 byte, 19 clocks with the
//                                                 EGA's wait states; the AT
//                                                 bus's 8-bit memory cycle of
//                                                 6 clocks to the EGA; a 16-bit
//                                                 VGA's cycle of 3 bus clocks
//                                                 and 2 wait states; the 486's
//                                                 local-bus VGA
//   memory byte     1500     375      80     30   the same in system memory:
//                                                 the 8088's 7 clocks; the 286's
//                                                 bus cycle of 2 clocks and a
//                                                 wait state; 2 clocks of the
//                                                 386's and 486's
//
// A toolkit routine is charged its bus accesses only, each with the
// instruction that makes it; its register work between them (a line's
// error term, a mask's rotation) is not charged. Charged, it would make the
// xt slower than the pre-recorded run, whose LineVE took about 40 clocks a
// pixel and whose GPrint0VE took 58 a scan line: less than that line's four
// video accesses take on the 8088 (4 x 19), so GPrint0VE stays slower here.
struct PeriodMachine {
  const char* name;
  const char* description;
  double megahertz;
  // Processor clocks per kind.
  uint32_t integerOp, statement, routineCall, service, stringOp, realOp;
  // Bus work, ns.
  uint32_t portNs, videoByteNs, memoryByteNs;
};

constexpr PeriodMachine kMachines[] = {
    {"at", "80286 AT at 8 MHz with an EGA card", 8.0, 12, 210, 90, 190, 72, 240, 1000, 1000, 375},
    {"xt", "8088 PC at 4.77 MHz with an 8-bit EGA card", 4.77, 48, 525, 334, 716, 286, 716, 1500,
     4000, 1500},
    {"386", "80386 at 25 MHz with a VGA card", 25.0, 10, 180, 75, 184, 60, 240, 800, 600, 80},
    {"486", "80486 at 66 MHz with a local-bus VGA card", 66.0, 6, 165, 50, 120, 36, 20, 600, 400,
     30},
};

uint32_t nsOf(uint32_t clocks, double megahertz) {
  return static_cast<uint32_t>(std::lround(clocks * 1000.0 / megahertz));
}

// The default comes first.
std::vector<SpeedProfile> makeSpeeds() {
  std::vector<SpeedProfile> list;
  for (const PeriodMachine& m : kMachines) {
    const double mhz = m.megahertz;
    list.push_back({m.name, m.description, m.portNs, m.videoByteNs, m.memoryByteNs,
                    nsOf(m.service, mhz), nsOf(m.statement, mhz), nsOf(m.routineCall, mhz),
                    nsOf(m.integerOp, mhz), nsOf(m.realOp, mhz), nsOf(m.stringOp, mhz)});
  }
  return list;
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
