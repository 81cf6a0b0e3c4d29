// Emulated time, the BIOS tick count and frame boundaries.
#include "pc/clock.hpp"

#include <cmath>
#include <stdexcept>

namespace mq::pc {
namespace {

// The timer chip's input clock divided by the BIOS's 65536 count.
constexpr double kTicksPerSecond = 1193182.0 / 65536.0;
constexpr double kNsPerTick = 1e9 / kTicksPerSecond;

std::vector<SpeedProfile> makeSpeeds() {
  // Orders of magnitude of the period machines: an ISA port or video byte
  // about a microsecond on any processor, a BIOS service tens of microseconds,
  // a BASIC statement entry (argument checks, software floating point) and a
  // far call with its arguments tens of microseconds on an AT; a program's
  // own integer operation a microsecond or two, a software floating-point
  // one tens of microseconds (a 486's coprocessor makes it cheap).
  return {
      {"at", "80286 AT at 8 MHz with an EGA card", 1000, 1000, 250, 40000, 45000, 15000, 1500,
       40000, 15000},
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
