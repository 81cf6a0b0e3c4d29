// The planar memory's read and write paths.
#include "pc/video/planar_memory.hpp"

#include <algorithm>

namespace mq::pc::video {

uint8_t PlanarMemory::read(uint16_t offset, const GraphicsController& gc) {
  latches_ = cells_[offset];
  if (gc.readMode() == 0) return latch(gc.readPlane());
  // Read mode 1: a bit is 1 where every plane that counts matches the
  // colour compare register; planes outside colour don't care always match.
  const uint32_t differs =
      (latches_ ^ spreadPlanes(gc.colourCompare)) & spreadPlanes(gc.colourDontCare);
  const uint32_t anyDiffers = differs | (differs >> 16);
  return static_cast<uint8_t>(~(anyDiffers | (anyDiffers >> 8)));
}

void PlanarMemory::write(uint16_t offset, uint8_t value, const GraphicsController& gc,
                         const Sequencer& seq, bool hasWriteMode3) {
  using namespace writepath;
  uint32_t result = 0;
  switch (gc.writeMode()) {
    case 0:
      result = setReset(rotate(value, gc.rotateCount()), gc.setReset, gc.enableSetReset);
      result = bitMask(logic(result, latches_, gc.function()), latches_, gc.bitMask);
      break;
    case 1:
      result = latches_;
      break;
    case 2:
      // The processor's low four bits are the colour for all planes.
      result = logic(spreadPlanes(value & 0x0F), latches_, gc.function());
      result = bitMask(result, latches_, gc.bitMask);
      break;
    default:
      if (!hasWriteMode3) return;
      // Write mode 3: set/reset is the colour, the rotated byte ANDed with
      // the bit mask register is the mask.
      result = logic(spreadPlanes(gc.setReset), latches_, gc.function());
      result = bitMask(result, latches_,
                       static_cast<uint8_t>(rotate(value, gc.rotateCount()) & gc.bitMask));
      break;
  }
  cells_[offset] = mapMask(cells_[offset], result, seq.mapMask);
}

void PlanarMemory::setPlane(int p, uint16_t offset, uint8_t value) {
  const uint32_t shift = 8u * static_cast<uint32_t>(p);
  cells_[offset] = (cells_[offset] & ~(0xFFu << shift)) | (static_cast<uint32_t>(value) << shift);
}

void PlanarMemory::clear() { std::fill(cells_.begin(), cells_.end(), 0u); }

}  // namespace mq::pc::video
