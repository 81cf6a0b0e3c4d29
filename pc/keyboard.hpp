// The keyboard: host keys become the PC BIOS codes in the BIOS buffer at
// 0040:001E with its head and tail pointers, and the shift flags at
// 0040:0017; INT 16h reads them.
#pragma once

#include <cstdint>
#include <optional>

#include "pc/regs.hpp"

namespace mq::pc {

class Machine;

// Keys a host can press, independent of any host library.
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Escape, Enter, Backspace, Tab, Space,
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Minus, Equals, LeftBracket, RightBracket, Semicolon, Apostrophe, Grave,
  Backslash, Comma, Period, Slash,
};

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The BIOS word (scan code high, character low) a key gives with the
// modifiers held, or none when the BIOS stores nothing for it.
std::optional<uint16_t> biosKeyCode(Key key, KeyModifiers modifiers);

class Keyboard {
 public:
  explicit Keyboard(Machine& machine);

  // Host side. A press stores the key's BIOS word with the modifiers that
  // the shift flags hold now; nothing when the buffer is full (15 keys).
  void press(Key key);
  // Stores a character as typed (its ASCII code and the scan code of the key
  // that types it on a US keyboard).
  void type(char c);
  // Shift-flag changes alone store nothing.
  void setAlt(bool down);
  void setShift(bool down);
  void setCtrl(bool down);
  // Stores a BIOS word directly; false when the buffer is full.
  bool push(uint16_t biosWord);

  // INT 16h.
  void service(Regs& regs);

 private:
  void setFlag(uint8_t bit, bool down);
  KeyModifiers modifiers() const;
  Machine& machine_;
};

}  // namespace mq::pc
