// The page and controller routines every EGA/VGA drawing routine shares:
// which page the routines draw into and which one a block copy reads, and
// the graphics controller's resting state.
//
//   SelectPagesVE(0, 1);   // draw into the hidden page 1, copy from page 0
//   ...compose...
//   SelectPagesVE(1, 0);   // back to drawing on the displayed page 0
#pragma once

#include <cstdint>

namespace mq::video {

// pages.cpp

// OtherSegVE := BaseSegVE + other * 800h and DrawSegVE := BaseSegVE +
// draw * 800h, in 16-bit arithmetic. Page numbers are not checked.
void SelectPagesVE(int16_t other, int16_t draw);
// Puts the adapter back into the resting state: map mask 0Fh, enable
// set/reset 0, colour compare 0, function replace, bit mask FFh, colour
// don't care 0Fh, write mode 0; each register one 16-bit OUT, in that order.
void ResetControllerVE();

}  // namespace mq::video
