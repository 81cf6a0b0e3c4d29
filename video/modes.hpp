// The eight mode-set routines: a BIOS video mode set directly, without the
// BASIC run time and without touching VideoData. Each takes the no-clear
// flag by reference; only its low byte counts: nonzero keeps the contents of
// video memory (bit 7 of the BIOS mode number), zero lets the BIOS clear it.
//
//   int16_t keep = -1;
//   SetEga640Mode(keep);   // mode 10h, video memory kept
#pragma once

#include <cstdint>

namespace mq::video {

// modes.cpp

void SetCga320Mode(int16_t& noClear);     // 04h, 320x200, 4 colours
void SetCga640Mode(int16_t& noClear);     // 06h, 640x200, 2 colours
void SetTextMode(int16_t& noClear);       // 02h then 03h, 80x25 text
void SetEga640Mode(int16_t& noClear);     // 10h, 640x350, 16 colours
void SetEgaMonoMode(int16_t& noClear);    // 0Fh, 640x350 monochrome
void SetVga2ColorMode(int16_t& noClear);  // 11h, 640x480, 2 colours
void SetVga640Mode(int16_t& noClear);     // 12h, 640x480, 16 colours
void SetVga256Mode(int16_t& noClear);     // 13h, 320x200, 256 colours

}  // namespace mq::video
