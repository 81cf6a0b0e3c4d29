// The four palette routines over the video BIOS: the sixteen attribute
// controller palette registers and the VGA's DAC colours (0 to 63 each).
#pragma once

#include <cstdint>

namespace mq::video {

// palette.cpp

// INT 10h AX=1000h: palette register (low byte) := value (low byte).
void SetPaletteVE(int16_t reg, int16_t value);
// INT 10h AX=1007h: the palette register's value, 0 to 255.
int16_t GetPaletteVE(int16_t reg);
// INT 10h AX=1010h: DAC register := red, green, blue.
void SetDacVE(int16_t reg, int16_t red, int16_t green, int16_t blue);
// INT 10h AX=1015h: the DAC register's red, green and blue, 0 to 63 each.
void GetDacVE(int16_t reg, int16_t& red, int16_t& green, int16_t& blue);

}  // namespace mq::video
