// Register decode of the attribute controller.
#include "pc/video/attribute_controller.hpp"

namespace mq::pc::video {

// Takes index and data in turn through one port, with expectIndex telling which comes next. An
// index write selects the register that the following data write reaches through write(). The
// stored index keeps bit 5, which is masked off for the selection: 31h selects register 11h.
void AttributeController::writePort(uint8_t value) {
  if (expectIndex) {
    index = value & 0x3F;
  } else {
    write(static_cast<uint8_t>(index & 0x1F), value);
  }
  expectIndex = !expectIndex;
}

// Values are cut to the bits kept, so FFh written to a palette register reads back as 3Fh; unknown
// registers ignore the write.
void AttributeController::write(uint8_t registerIndex, uint8_t value) {
  if (registerIndex < kAcPaletteCount) {
    palette[registerIndex] = value & 0x3F;
    return;
  }
  switch (registerIndex) {
    case AcModeControl:
      modeControl = value;
      break;
    case AcOverscan:
      overscan = value & 0x3F;
      break;
    case AcColourPlaneEnable:
      colourPlaneEnable = value & 0x0F;
      break;
    case AcHorizontalPanning:
      horizontalPanning = value & 0x0F;
      break;
    case AcColourSelect:
      colourSelect = value & 0x0F;
      break;
    default:
      break;
  }
}

uint8_t AttributeController::read(uint8_t registerIndex) const {
  if (registerIndex < kAcPaletteCount) return palette[registerIndex];
  switch (registerIndex) {
    case AcModeControl:
      return modeControl;
    case AcOverscan:
      return overscan;
    case AcColourPlaneEnable:
      return colourPlaneEnable;
    case AcHorizontalPanning:
      return horizontalPanning;
    case AcColourSelect:
      return colourSelect;
    default:
      return 0;
  }
}

}  // namespace mq::pc::video
