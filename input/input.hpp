// The keyboard, mouse and clock routines that BASIC itself does not offer:
// the Alt key, the number of keystrokes waiting, the BIOS tick count, and
// the mouse driver (reset, pointer show and hide, position, press
// information). They read the BIOS data area and call INT 33h through the
// machine's bus; they depend on pc/ only.
//
//   int16_t status = 0;
//   MouseReset(status);              // -1 with a driver, 0 without
//   MouseHide(); /* draw */ MouseShow();
//   int32_t t = BiosTicks();
//
// As BASIC calls them, every argument is a 16-bit integer by reference.
// Without a mouse driver every mouse routine returns zeros and the pointer
// calls do nothing, so callers run unchanged with the keyboard alone.
#pragma once

#include <cstdint>

#include "pc/run.hpp"

namespace mq::input {

// The routines' own state, one per run.
struct InputState {
  // The low byte of the last reset status: FFh when a driver answered.
  // Only MouseReset writes it; the other mouse routines call the driver
  // only while it is nonzero.
  uint8_t MousePresent = 0;
};

inline InputState& inputState() { return pc::currentRun().state<InputState>(); }

// keyboard.cpp

// -1 while either Alt key is held (bit 3 of the shift flags), else 0.
int16_t AltKeyDown();
// The number of keystrokes in the BIOS's 16-entry keyboard buffer.
int16_t KeysWaiting();

// clock.cpp

// The BIOS tick count since midnight (about 18.2 a second), both halves
// read in one access.
int32_t BiosTicks();

// mouse.cpp

// Resets the driver when the INT 33h vector's offset is nonzero; status :=
// -1 when a driver answered, 0 otherwise. Sets MousePresent.
void MouseReset(int16_t& status);
// Show and hide the pointer (the driver counts hides), when a mouse is present.
void MouseShow();
void MouseHide();
// The pointer position and the button bits (1 left, 2 right, 4 middle).
void MousePosition(int16_t& x, int16_t& y, int16_t& buttons);
// Press information of one button (1 left, 2 right, 3 middle): status := the
// buttons down now, count := presses since the last ask for that button,
// x, y := where the last press happened. Reading it sets the count back to 0.
void MousePressInfo(int16_t& button, int16_t& status, int16_t& count, int16_t& x, int16_t& y);

}  // namespace mq::input
