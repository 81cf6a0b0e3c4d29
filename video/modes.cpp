// The BIOS mode setters: INT 10h AH=00h with the mode number, plus 80h
// when the low byte of the no-clear flag is nonzero.
#include "video/modes.hpp"

#include "video/video_bios.hpp"

namespace mq::video {
namespace {

constexpr uint8_t kKeepMemoryBit = 0x80;

void setBiosMode(uint8_t mode, int16_t noClear) {
  if ((noClear & 0xFF) != 0) mode |= kKeepMemoryBit;
  pc::Regs r;
  r.ax = biosAx(vbios::kSetMode, 0);
  r.al() = mode;
  callVideoBios(r);
}

}  // namespace

void SetCga320Mode(int16_t& noClear) {
  pc::machine().chargeRoutineCall();
  setBiosMode(0x04, noClear);
}

void SetCga640Mode(int16_t& noClear) {
  pc::machine().chargeRoutineCall();
  setBiosMode(0x06, noClear);
}

void SetTextMode(int16_t& noClear) {
  pc::machine().chargeRoutineCall();
  setBiosMode(0x02, noClear);
  setBiosMode(0x03, noClear);
}

void SetEga640Mode(int16_t& noClear) {
  pc::machine().chargeRoutineCall();
  setBiosMode(0x10, noClear);
}

void SetEgaMonoMode(int16_t& noClear) {
  pc::machine().chargeRoutineCall();
  setBiosMode(0x0F, noClear);
}

void SetVga2ColorMode(int16_t& noClear) {
  pc::machine().chargeRoutineCall();
  setBiosMode(0x11, noClear);
}

void SetVga640Mode(int16_t& noClear) {
  pc::machine().chargeRoutineCall();
  setBiosMode(0x12, noClear);
}

void SetVga256Mode(int16_t& noClear) {
  pc::machine().chargeRoutineCall();
  setBiosMode(0x13, noClear);
}

}  // namespace mq::video
