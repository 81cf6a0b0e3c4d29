// The video BIOS interrupt and the function numbers the toolkit calls.
#pragma once

#include <cstdint>

#include "pc/run.hpp"

namespace mq::video {

constexpr uint8_t kVideoBios = 0x10;

// AX values of the functions (AH function, AL subfunction where there is one).
constexpr uint16_t kBiosSetMode = 0x0000;  // AL = mode, bit 7 keeps video memory
constexpr uint16_t kBiosSetPaletteRegister = 0x1000;
constexpr uint16_t kBiosGetPaletteRegister = 0x1007;
constexpr uint16_t kBiosSetDacRegister = 0x1010;
constexpr uint16_t kBiosGetDacRegister = 0x1015;
constexpr uint16_t kBiosDisplayCombination = 0x1A00;
constexpr uint8_t kBiosAlternateSelect = 0x12;  // with BL = 10h: EGA information
constexpr uint8_t kBiosEgaInformation = 0x10;
constexpr uint8_t kBiosHercDriver = 0xEF;  // the resident Hercules extension

// Calls INT 10h with the registers given and returns them as it left them.
inline pc::Regs callVideoBios(pc::Regs regs) {
  pc::machine().int86(kVideoBios, regs);
  return regs;
}

}  // namespace mq::video
