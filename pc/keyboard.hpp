// The keyboard: host keys become the PC BIOS codes in the BIOS buffer at
// 0040:001E with its head and tail pointers, and the shift flags at
// 0040:0017; INT 16h reads them. Depends on the machine's uncharged memory
// access only (the machine charges the service call itself).
//
//   pc.keyboard().setAlt(true);         // bit 3 of 0040:0017, nothing stored
//   pc.keyboard().press(mq::pc::Key::F); // stores 2100h (Alt+F)
//   pc.keyboard().setAlt(false);
//   pc.keyboard().type('x');             // stores 2D78h
//
// INT 16h functions (10h, 11h and 12h behave as 00h, 01h and 02h):
//   AH=00h  waits for a key and takes it: AX = the BIOS word (scan code in
//           AH, character in AL). Without a host nothing can ever arrive, so
//           an empty buffer then gives AX = 0 at once instead of a hang.
//   AH=01h  looks without taking. A real BIOS reports through the zero flag,
//           which Regs does not carry: here an empty buffer gives AX = 0
//           with the carry set, a waiting key its word in AX with the carry
//           clear.
//   AH=02h  AL = the shift flags.
//   AH=05h  stores the word in CX: AL = 0, or AL = 1 when the buffer is full.
// Other functions leave the registers unchanged.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "pc/regs.hpp"

namespace mq::pc {

class Machine;

// Keys a host can press, independent of any host library.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Escape, Enter, Backspace, Tab, Space,
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Minus, Equals, LeftBracket, RightBracket, Semicolon, Apostrophe, Grave,
  Backslash, Comma, Period, Slash,
};
// clang-format on

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The BIOS word (scan code high, character low) a key gives with the
// modifiers held, or none when the BIOS stores nothing for it (Ctrl+1, say).
// Alt takes precedence over Ctrl and Ctrl over Shift, as in the BIOS. The
// words are those of a 101-key keyboard, with the grey keys' character byte
// 00h as INT 16h AH=00h gives them.
std::optional<uint16_t> biosKeyCode(Key key, KeyModifiers modifiers);

// The BIOS word that typing a character gives on a US keyboard: printable
// ASCII with its key's scan code (shifted where needed), CR or LF as Enter,
// TAB, BS and ESC as their keys, 01h..1Ah as Ctrl+letter; any other byte
// with scan code 0, as the BIOS stores a character entered with Alt and the
// keypad.
uint16_t typedKeyCode(char c);

class Keyboard {
 public:
  explicit Keyboard(Machine& machine);

  // Host side. A press stores the key's BIOS word with the modifiers that
  // the shift flags hold now; nothing when the buffer is full (15 keys) or
  // the key gives no word.
  void press(Key key);
  // Stores a character as typed (its ASCII code and the scan code of the key
  // that types it on a US keyboard); see typedKeyCode.
  void type(char c);
  // Shift-flag changes alone store nothing: Alt is bit 08h, Ctrl 04h and
  // Shift the left Shift key's bit 02h of 0040:0017.
  void setAlt(bool down);
  void setShift(bool down);
  void setCtrl(bool down);
  // Stores a BIOS word at the tail; false when the buffer is full.
  bool push(uint16_t biosWord);
  // A program's own handler in front of the keyboard interrupt's: it sees
  // each key pressed or typed (its BIOS word and the shift flags then) and
  // takes it by returning true, so that the key is never stored. An empty
  // hook removes it.
  using KeyHook = std::function<bool(uint16_t biosWord, uint8_t shiftFlags)>;
  void setKeyHook(KeyHook hook) { hook_ = std::move(hook); }
  // Number of keystrokes waiting in the buffer.
  int waiting() const;
  // Counts the program's looks at the keyboard through INT 16h (status,
  // shift flags, each step of a wait), so a host can tell a program that is
  // only waiting for a key.
  uint64_t polls() const { return polls_; }

  // INT 16h.
  void service(Regs& regs);

 private:
  void setFlag(uint8_t bit, bool down);
  KeyModifiers modifiers() const;
  std::optional<uint16_t> peekKey() const;
  uint16_t takeKey();
  uint16_t waitForKey();
  uint16_t head() const;
  uint16_t tail() const;
  Machine& machine_;
  uint64_t polls_ = 0;
  KeyHook hook_;
  void arrive(uint16_t biosWord);
};

}  // namespace mq::pc
