// The functions of the video BIOS (INT 10h) that programs and the run time
// call: the function number goes in AH, a subfunction in AL.
//
//   pc::Regs r;
//   r.ax = pc::biosAx(pc::vbios::kSetMode, 0x10);
//   machine.int86(pc::kVideoBiosVector, r);
#pragma once

#include <cstdint>

namespace mq::pc {

constexpr uint8_t kVideoBiosVector = 0x10;

namespace vbios {
constexpr uint8_t kSetMode = 0x00;  // AL = mode; bit 7 keeps video memory
constexpr uint8_t kSetCursorShape = 0x01;
constexpr uint8_t kSetCursor = 0x02;
constexpr uint8_t kGetCursor = 0x03;
constexpr uint8_t kSelectPage = 0x05;
constexpr uint8_t kScrollUp = 0x06;
constexpr uint8_t kReadCharacter = 0x08;
constexpr uint8_t kWriteCharacter = 0x09;
constexpr uint8_t kCgaPalette = 0x0B;
constexpr uint8_t kGetMode = 0x0F;
// The palette functions, with their subfunctions in AL.
constexpr uint8_t kPalette = 0x10;
constexpr uint8_t kSetPaletteRegister = 0x00;
constexpr uint8_t kGetPaletteRegister = 0x07;
constexpr uint8_t kSetDacRegister = 0x10;
constexpr uint8_t kGetDacRegister = 0x15;
// The character generator: AL = kLoad8x8 gives a text mode the ROM's 8x8
// characters and the rows they fit (43 on an EGA, 50 on a VGA).
constexpr uint8_t kCharacterGenerator = 0x11;
constexpr uint8_t kLoad8x8 = 0x12;
// Alternate select; with BL = kEgaInformation the EGA's memory and switches.
constexpr uint8_t kAlternateSelect = 0x12;
constexpr uint8_t kEgaInformation = 0x10;
constexpr uint8_t kDisplayCombination = 0x1A;  // AL = 00h reads it
constexpr uint8_t kHercDriver = 0xEF;          // the resident Hercules extension
}  // namespace vbios

// AX for a function and its subfunction.
constexpr uint16_t biosAx(uint8_t function, uint8_t subfunction) {
  return static_cast<uint16_t>(function << 8 | subfunction);
}

}  // namespace mq::pc
