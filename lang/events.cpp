/*
 * Keeps one state record per event source and tells the caller which handler to run next.
 * Statements set handlers, intervals and switches through an index from indexOf(). Events then
 * arrive two ways: the timer is polled against the BIOS tick count inside due(), while keys come
 * through a keyboard hook that take() answers. Both only mark a trap pending; due() picks one that
 * may fire and holds it until handlerReturned() gets the same index.
 */
#include "lang/events.hpp"

#include <cmath>

#include "basic/errors.hpp"
#include "pc/machine.hpp"
#include "pc/memory_map.hpp"

namespace mq::lang {
namespace {

constexpr double kTicksPerSecond = 1193182.0 / 65536.0;
constexpr uint32_t kTicksPerDay = 0x1800B0;
constexpr int32_t kMaxTimerSeconds = 86400;

// The scan codes of the keys KEY(1) to KEY(14), KEY(30) and KEY(31).
constexpr uint8_t kScanF1 = 0x3B;
constexpr uint8_t kScanUp = 0x48;
constexpr uint8_t kScanLeft = 0x4B;
constexpr uint8_t kScanRight = 0x4D;
constexpr uint8_t kScanDown = 0x50;
constexpr uint8_t kScanF11 = 0x85;
constexpr uint8_t kScanF12 = 0x86;
// The shift flags a trapped key of the program's own may name.
constexpr uint8_t kEitherShift = pc::kShiftRight | pc::kShiftLeft;
constexpr uint8_t kShiftKeys = kEitherShift | pc::kShiftCtrl | pc::kShiftAlt;

// KEY(1) to KEY(10) have consecutive codes, so key 10 gives 0x3B + 9 = 0x44. Zero means the number
// has no fixed key.
uint8_t fixedScanCode(int key) {
  if (key >= 1 && key <= 10) return static_cast<uint8_t>(kScanF1 + key - 1);
  switch (key) {
    case 11:
      return kScanUp;
    case 12:
      return kScanLeft;
    case 13:
      return kScanRight;
    case 14:
      return kScanDown;
    case 30:
      return kScanF11;
    case 31:
      return kScanF12;
    default:
      return 0;
  }
}

uint32_t biosTicks(pc::Machine& m) {
  const uint32_t at = pc::Machine::physical(pc::kBiosDataSegment, pc::bda::kTimerTicks);
  return m.peekWord(at) | (uint32_t{m.peekWord(at + 2)} << 16);
}

}  // namespace

int EventTraps::indexOf(const std::string& source, int number) {
  const auto require = [](bool ok) {
    if (!ok) basic::RaiseError(basic::kErrIllegalFunctionCall);
  };
  if (source == "TIMER") return kTimer;
  if (source == "KEY") {
    require((number >= 1 && number <= kLastUserKey) || number == 30 || number == 31);
    return kKeys + number;
  }
  if (source == "PEN") return kQuiet;
  if (source == "PLAY") {
    require(number >= 1 && number <= 32);
    return kQuiet + 1;
  }
  // Only the even numbers 0, 2, 4 and 6 pass, and halving packs them into four adjacent indexes,
  // kQuiet + 2 to kQuiet + 5.
  if (source == "STRIG") {
    require(number >= 0 && number <= 7 && number % 2 == 0);
    return kQuiet + 2 + number / 2;
  }
  if (source == "COM") {
    require(number >= 1 && number <= 2);
    return kQuiet + 5 + number;
  }
  return kQuiet + 8;  // UEVENT
}

void EventTraps::setTimerInterval(pc::Machine& machine, int32_t seconds) {
  if (seconds < 1 || seconds > kMaxTimerSeconds) basic::RaiseError(basic::kErrIllegalFunctionCall);
  // Rounded to whole ticks: 1 second becomes 18, 10 seconds 182. The countdown restarts even if
  // the timer is already on.
  intervalTicks_ = static_cast<uint32_t>(std::lround(seconds * kTicksPerSecond));
  ticksLeft_ = intervalTicks_;
  lastTicks_ = biosTicks(machine);
}

void EventTraps::switchTo(pc::Machine& machine, int trap, EventSwitch state) {
  Trap& t = traps_[trap];
  // Only leaving Off starts a fresh interval; going from Stop to On keeps the countdown running.
  if (trap == kTimer && t.state == EventSwitch::Off && state != EventSwitch::Off) {
    ticksLeft_ = intervalTicks_;
    lastTicks_ = biosTicks(machine);
  }
  if (trap >= kKeys && trap < kQuiet) {
    // Adds 1, 0 or -1 as the key enters or leaves Off, so it must run before t.state changes.
    // Stopped keys count as armed, since they must still remember a press.
    armedKeys_ += (state != EventSwitch::Off) - (t.state != EventSwitch::Off);
    if (armedKeys_ > 0 && !hooked_) {
      hooked_ = &machine;
      machine.keyboard().setKeyHook(
          [this](uint16_t word, uint8_t shiftFlags) { return take(word, shiftFlags); });
    } else if (armedKeys_ == 0 && hooked_) {
      hooked_->keyboard().setKeyHook({});
      hooked_ = nullptr;
    }
  }
  if (state == EventSwitch::Off) t.pending = false;
  t.state = state;
}

void EventTraps::defineKey(int number, uint8_t shiftFlags, uint8_t scanCode) {
  userKeys_[number] = {shiftFlags, scanCode};
}

void EventTraps::pollTimer(pc::Machine& machine) {
  Trap& t = traps_[kTimer];
  if (t.state == EventSwitch::Off || intervalTicks_ == 0) return;
  const uint32_t now = biosTicks(machine);
  // The tick count restarts at midnight: from 1573030 to 10 is 10 + 1573040 - 1573030 = 20 ticks.
  uint32_t passed = now >= lastTicks_ ? now - lastTicks_ : now + kTicksPerDay - lastTicks_;
  lastTicks_ = now;
  if (passed < ticksLeft_) {
    ticksLeft_ -= passed;
    return;
  }
  // Events missed while the program could not look are one event.
  t.pending = true;
  // Keeps the original rhythm: with interval 18, 5 left and 45 passed, 40 % 18 = 4 ticks of the
  // next interval are gone, leaving 14.
  ticksLeft_ = intervalTicks_ - (passed - ticksLeft_) % intervalTicks_;
}

bool EventTraps::traps(int key, uint16_t biosWord, uint8_t shiftFlags) const {
  if (traps_[kKeys + key].state == EventSwitch::Off) return false;
  const uint8_t scan = static_cast<uint8_t>(biosWord >> 8);
  // Fixed keys match whatever shift keys are held.
  if (key < kFirstUserKey || key > kLastUserKey) return scan == fixedScanCode(key);
  const auto [wanted, code] = userKeys_[key];
  if (code == 0 || scan != code) return false;
  const uint8_t held = shiftFlags & kShiftKeys;
  const uint8_t want = wanted & kShiftKeys;
  // Either shift key answers a definition naming one of them.
  const auto shifted = [](uint8_t f) { return static_cast<uint8_t>(f & kEitherShift ? 1 : 0); };
  // Ctrl and Alt must match exactly; other flags were masked out above.
  return shifted(held) == shifted(want) && (held & ~kEitherShift) == (want & ~kEitherShift);
}

// A trapped key goes to its handler instead of the program's input: the
// hook in front of the keyboard interrupt takes it before it is stored.
bool EventTraps::take(uint16_t biosWord, uint8_t shiftFlags) {
  // The lowest matching number wins, and a stopped trap takes the key too.
  for (int key = 1; key < kKeyTraps; ++key) {
    if (traps(key, biosWord, shiftFlags)) {
      traps_[kKeys + key].pending = true;
      return true;
    }
  }
  return false;
}

EventTraps::~EventTraps() {
  // The hook captures this object, so it must not outlive it.
  if (hooked_) hooked_->keyboard().setKeyHook({});
}

int EventTraps::due(pc::Machine& machine) {
  pollTimer(machine);
  // Lower indexes go first, the timer before any key, one handler per call. A trap skipped here
  // stays pending for a later call.
  for (int i = 0; i < kQuiet; ++i) {
    Trap& t = traps_[i];
    if (!t.pending || t.state != EventSwitch::On || t.inHandler || t.handler < 0) continue;
    t.pending = false;
    t.inHandler = true;
    lastFired_ = i;
    return t.handler;
  }
  return -1;
}

void EventTraps::handlerReturned(int trap) { traps_[trap].inHandler = false; }

}  // namespace mq::lang
