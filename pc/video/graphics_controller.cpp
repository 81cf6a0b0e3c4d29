// The graphics controller's registers read back; their decode is inline in the header.
#include "pc/video/graphics_controller.hpp"

namespace mq::pc::video {

// Returns the values as write() masked them, not as the program sent them: FFh written to GcMode
// reads back as 7Bh. An index above 8 returns false and leaves `value` untouched, so the caller
// must supply what the bus shows then.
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

}  // namespace mq::pc::video
