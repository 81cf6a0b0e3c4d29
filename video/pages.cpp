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
  m.outw(kSeqIndexPort, registerWord(SeqMapMask, 0x0F));
  m.outw(kGcIndexPort, registerWord(GcEnableSetReset, 0x00));
  m.outw(kGcIndexPort, registerWord(GcColorCompare, 0x00));
  m.outw(kGcIndexPort, registerWord(GcDataRotate, kFunctionReplace));
  m.outw(kGcIndexPort, registerWord(GcBitMask, 0xFF));
  m.outw(kGcIndexPort, registerWord(GcColorDontCare, 0x0F));
  m.outw(kGcIndexPort, registerWord(GcMode, 0x00));
}

}  // namespace mq::video
