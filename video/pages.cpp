// SelectPagesVE and ResetControllerVE: the drawing and copy-source page
// segments of the low-level state, and the controller's resting state
// written through the sequencer and graphics controller ports.
#include "video/pages.hpp"

#include "video/low_level_state.hpp"
#include "video/vga_ports.hpp"

namespace mq::video {
namespace {

uint16_t pageSegment(int16_t page) {
  return static_cast<uint16_t>(lowLevel().BaseSegVE + static_cast<uint16_t>(page) * kPageStepVE);
}

}  // namespace

void SelectPagesVE(int16_t other, int16_t draw) {
  pc::machine().chargeRoutineCall();
  lowLevel().OtherSegVE = pageSegment(other);
  lowLevel().DrawSegVE = pageSegment(draw);
}

void ResetControllerVE() {
  pc::machine().chargeRoutineCall();
  pc::Machine& m = pc::machine();
  seqWrite(m, SeqMapMask, 0x0F);
  gcWrite(m, GcEnableSetReset, 0x00);
  gcWrite(m, GcColourCompare, 0x00);
  gcWrite(m, GcDataRotate, kFunctionReplace);
  gcWrite(m, GcBitMask, 0xFF);
  gcWrite(m, GcColourDontCare, 0x0F);
  gcWrite(m, GcMode, 0x00);
}

}  // namespace mq::video
