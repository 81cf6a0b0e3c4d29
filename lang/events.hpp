// Event trapping: ON TIMER(n), ON KEY(n) and the other ON event GOSUBs, and
// the switches TIMER ON/OFF/STOP, KEY(n) ON/OFF/STOP. The VM looks for a
// due event before each statement while the program has any trap; a due
// event whose trap is ON runs its handler as a GOSUB, with the trap held
// stopped until the handler's RETURN, as the period's run time does. A
// stopped trap remembers one event and runs it when switched ON again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mq::pc {
class Machine;
}

namespace mq::lang {

// Keys trapped by KEY(n): 1-10 the function keys, 11-14 the cursor keys,
// 15-25 the program's own (KEY n, CHR$(shift) + CHR$(scan code)), 30 and 31
// F11 and F12.
constexpr int kKeyTraps = 32;
constexpr int kFirstUserKey = 15;
constexpr int kLastUserKey = 25;

enum class EventSwitch : uint8_t { Off, On, Stop };

// One event source's trap.
struct Trap {
  int handler = -1;  // the handler's first operation; -1 none
  EventSwitch state = EventSwitch::Off;
  bool pending = false;    // happened while stopped, or due now
  bool inHandler = false;  // its handler runs: held stopped
};

class EventTraps {
 public:
  EventTraps() = default;
  EventTraps(const EventTraps&) = delete;
  EventTraps& operator=(const EventTraps&) = delete;
  ~EventTraps();

  // Trap indexes: the timer, the keys, then sources that never fire on
  // this PC (light pen, music queue, joystick buttons, serial ports, the
  // user event), kept so that their statements run.
  static constexpr int kTimer = 0;
  static constexpr int kKeys = 1;
  static constexpr int kQuiet = kKeys + kKeyTraps;
  static constexpr int kCount = kQuiet + 16;

  // The trap of a source as the statements name it ("TIMER", "KEY", ...)
  // with its number; "Illegal function call" for a number it lacks.
  static int indexOf(const std::string& source, int number);

  void setHandler(int trap, int target) { traps_[trap].handler = target; }
  void setTimerInterval(pc::Machine& machine, int32_t seconds);
  void switchTo(pc::Machine& machine, int trap, EventSwitch state);
  // KEY n, CHR$(shift flags) + CHR$(scan code) for the program's own keys.
  void defineKey(int number, uint8_t shiftFlags, uint8_t scanCode);

  // The handler to run now, its trap held stopped; -1 when none is due.
  int due(pc::Machine& machine);
  // The RETURN of a handler started by due(): its trap runs again.
  void handlerReturned(int trap);
  int lastFired() const { return lastFired_; }

 private:
  void pollTimer(pc::Machine& machine);
  bool take(uint16_t biosWord, uint8_t shiftFlags);
  bool traps(int key, uint16_t biosWord, uint8_t shiftFlags) const;

  std::array<Trap, kCount> traps_{};
  std::array<std::pair<uint8_t, uint8_t>, kKeyTraps> userKeys_{};  // shift flags, scan code
  int armedKeys_ = 0;
  uint32_t intervalTicks_ = 0;
  uint32_t ticksLeft_ = 0;
  uint32_t lastTicks_ = 0;
  int lastFired_ = -1;
  pc::Machine* hooked_ = nullptr;  // the machine whose keyboard our hook is in
};

}  // namespace mq::lang
