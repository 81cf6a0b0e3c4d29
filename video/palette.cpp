// SetPaletteVE, GetPaletteVE, SetDacVE and GetDacVE: thin calls of the
// video BIOS's palette functions (INT 10h AH=10h).
#include "video/palette.hpp"

#include "basic/numbers.hpp"
#include "video/video_bios.hpp"

namespace mq::video {

using basic::lowByte;

void SetPaletteVE(int16_t reg, int16_t value) {
  pc::machine().chargeRoutineCall();
  pc::Regs r;
  r.ax = biosAx(vbios::kPalette, vbios::kSetPaletteRegister);
  // Only the low byte reaches the BIOS, so a reg of 257 addresses register 1.
  r.bl() = lowByte(reg);
  r.bh() = lowByte(value);
  callVideoBios(r);
}

int16_t GetPaletteVE(int16_t reg) {
  pc::machine().chargeRoutineCall();
  pc::Regs r;
  r.ax = biosAx(vbios::kPalette, vbios::kGetPaletteRegister);
  r.bl() = lowByte(reg);
  // callVideoBios works on a copy of the registers, so its result must be assigned back; without
  // that, BH would not hold the BIOS's answer.
  r = callVideoBios(r);
  return r.bh();
}

void SetDacVE(int16_t reg, int16_t red, int16_t green, int16_t blue) {
  pc::machine().chargeRoutineCall();
  pc::Regs r;
  r.ax = biosAx(vbios::kPalette, vbios::kSetDacRegister);
  // The DAC number takes all of BX, where the palette calls pass the register in BL alone. It is
  // not range-checked: -1 goes out as FFFFh.
  r.bx = static_cast<uint16_t>(reg);
  r.dh() = lowByte(red);
  r.ch() = lowByte(green);
  r.cl() = lowByte(blue);
  callVideoBios(r);
}

void GetDacVE(int16_t reg, int16_t& red, int16_t& green, int16_t& blue) {
  pc::machine().chargeRoutineCall();
  pc::Regs r;
  r.ax = biosAx(vbios::kPalette, vbios::kGetDacRegister);
  r.bx = static_cast<uint16_t>(reg);
  r = callVideoBios(r);
  // The colours come back in the registers SetDacVE sends them in.
  red = r.dh();
  green = r.ch();
  blue = r.cl();
}

}  // namespace mq::video
