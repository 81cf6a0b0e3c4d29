// Register decode of the graphics controller: which bits each register keeps.
#include "pc/video/graphics_controller.hpp"

namespace mq::pc::video {

bool GraphicsController::read(uint8_t registerIndex, uint8_t& value) const {
  switch (registerIndex) {
    case GcSetReset:
      value = setReset;
      return true;
    case GcEnableSetReset:
      value = enableSetReset;
      return true;
    case GcColourCompare:
      value = colourCompare;
      return true;
    case GcDataRotate:
      value = dataRotate;
      return true;
    case GcReadMapSelect:
      value = readMapSelect;
      return true;
    case GcMode:
      value = mode;
      return true;
    case GcMiscellaneous:
      value = miscellaneous;
      return true;
    case GcColourDontCare:
      value = colourDontCare;
      return true;
    case GcBitMask:
      value = bitMask;
      return true;
    default:
      return false;
  }
}

void GraphicsController::reset() {
  setReset = 0;
  enableSetReset = 0;
  colourCompare = 0;
  dataRotate = 0;
  readMapSelect = 0;
  mode = 0;
  colourDontCare = 0x0F;
  bitMask = 0xFF;
}

}  // namespace mq::pc::video
