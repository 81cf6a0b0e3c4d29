// Emulated time. Every bus access, port access and service call costs a
// fixed amount from the speed profile, so time moves whenever a program
// runs, the same on every host. The BIOS tick count and the 70 Hz frame
// boundaries are derived from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mq::pc {

// A program's own work between the run time's statements, by kind: what a
// compiled BASIC program does for a loop step, an assignment or an array
// element's address, counted as the interpreter counts its operations.
struct Work {
  uint32_t integerOps = 0;
  uint32_t realOps = 0;
  uint32_t stringOps = 0;
};

constexpr Work operator+(const Work& a, const Work& b) {
  return {a.integerOps + b.integerOps, a.realOps + b.realOps, a.stringOps + b.stringOps};
}
constexpr Work operator*(uint32_t n, const Work& w) {
  return {n * w.integerOps, n * w.realOps, n * w.stringOps};
}

// Costs in nanoseconds per kind of operation, never per routine; the table
// in clock.cpp gives each profile's values with their reasons.
struct SpeedProfile {
  std::string name;
  std::string description;
  uint32_t portNs = 1000;          // one ISA port access
  uint32_t videoByteNs = 1000;     // one byte of video memory
  uint32_t memoryByteNs = 250;     // one byte of system memory (BIOS data)
  uint32_t serviceNs = 30000;      // one BIOS, DOS or mouse-driver call
  uint32_t statementNs = 40000;    // entry of one BASIC statement
  uint32_t routineCallNs = 20000;  // a far call of a toolkit routine with its arguments
  // A BASIC program's own operations, charged by mqbasic per operation it
  // compiles: INTEGER and LONG arithmetic, comparisons, moves and jumps;
  // SINGLE and DOUBLE arithmetic (in software on a machine without a
  // coprocessor); one string operation (a concatenation, MID$, a compare).
  uint32_t integerOpNs = 1500;
  uint32_t realOpNs = 40000;
  uint32_t stringOpNs = 15000;

  uint64_t costOf(const Work& work) const {
    return uint64_t{work.integerOps} * integerOpNs + uint64_t{work.realOps} * realOpNs +
           uint64_t{work.stringOps} * stringOpNs;
  }

  // "xt" (an 8088 PC with an 8-bit EGA card), "at" (the default, an 80286
  // AT with an EGA card), "386", "486"; throws std::invalid_argument listing
  // the valid names.
  static SpeedProfile named(std::string_view name);
  static std::vector<std::string> names();
};

class Clock {
 public:
  static constexpr uint32_t kTicksPerDay = 0x1800B0;  // the BIOS count at midnight
  static constexpr uint32_t kFramesPerSecond = 70;

  explicit Clock(const SpeedProfile& speed) : speed_(speed) {}

  const SpeedProfile& speed() const { return speed_; }
  uint64_t nowNs() const { return nowNs_; }
  double seconds() const { return static_cast<double>(nowNs_) * 1e-9; }

  // Adds time; returns true when a tick or frame boundary was passed and
  // the owner should look at ticks() and takeFrameDue().
  bool advance(uint64_t ns) {
    nowNs_ += ns;
    return nowNs_ >= nextEventNs_;
  }

  // Time left before the next tick or frame boundary; 0 when one is due.
  uint64_t untilNextEvent() const { return nextEventNs_ > nowNs_ ? nextEventNs_ - nowNs_ : 0; }

  // Sets the time of day (seconds after midnight) at emulated time now.
  void setTimeOfDay(double secondsAfterMidnight);
  // The BIOS tick count for the current time, 0 .. kTicksPerDay - 1.
  uint32_t ticks() const;
  // Number of midnights passed since the last call (the BIOS's rollover flag).
  bool takeMidnight();
  // True once for each 70 Hz frame boundary passed since the last call.
  bool takeFrameDue();
  // Recomputes the next event time after the owner handled the events.
  void rearm();
  uint64_t frameNumber() const { return frame_; }

 private:
  uint64_t tickCountAt(uint64_t ns) const;
  uint64_t nsOfTick(uint64_t tickCount) const;
  uint64_t nsOfFrame(uint64_t frame) const;

  SpeedProfile speed_;
  uint64_t nowNs_ = 0;
  uint64_t nextEventNs_ = 0;
  // Ticks since the day the clock started, at time 0, as a fraction of a tick in ns.
  double startTicks_ = 0;
  uint64_t midnightsSeen_ = 0;
  uint64_t frame_ = 0;  // frames handed out so far
};

}  // namespace mq::pc
