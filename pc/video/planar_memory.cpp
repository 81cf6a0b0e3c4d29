// The decode of the path, the planar memory's plane access for the BIOS and
// its clearing; the read and write paths are inline in the header.
#include "pc/video/planar_memory.hpp"

#include <algorithm>

namespace mq::pc::video {

void PlanarMemory::setPlane(int p, uint16_t offset, uint8_t value) {
  const uint32_t shift = 8u * static_cast<uint32_t>(p);
  cells_[offset] = (cells_[offset] & ~(0xFFu << shift)) | (static_cast<uint32_t>(value) << shift);
}

PlanarPath PlanarPath::decode(const GraphicsController& gc, const Sequencer& seq,
                              bool hasWriteMode3) {
  PlanarPath path;
  for (uint8_t index = 0; index < kGcRegisterCount; ++index)
    path.updateGc(index, gc, hasWriteMode3);
  path.updateMapMask(seq);
  return path;
}

namespace {

// The logic function with a fixed operand as (latches & keep) ^ flip.
void functionMasks(GcFunction function, uint32_t data, uint32_t& keep, uint32_t& flip) {
  switch (function) {
    case GcFunction::Replace:
      keep = 0;
      flip = data;
      return;
    case GcFunction::And:
      keep = data;
      flip = 0;
      return;
    case GcFunction::Or:
      keep = ~data;
      flip = data;
      return;
    case GcFunction::Xor:
      keep = 0xFFFFFFFFu;
      flip = data;
      return;
  }
}

}  // namespace

void PlanarPath::updateGc(uint8_t registerIndex, const GraphicsController& gc, bool hasWriteMode3) {
  switch (registerIndex) {
    case GcSetReset:
    case GcEnableSetReset:
      setResetCells = spreadPlanes(gc.setReset);
      setResetData = setResetCells & spreadPlanes(gc.enableSetReset);
      processorPlanes = ~spreadPlanes(gc.enableSetReset);
      break;
    case GcColourCompare:
      compareCells = spreadPlanes(gc.colourCompare);
      break;
    case GcDataRotate:
      rotateCount = gc.rotateCount();
      function = gc.function();
      break;
    case GcReadMapSelect:
      readShift = static_cast<uint8_t>(8 * gc.readPlane());
      return;
    case GcMode:
      colourCompare = gc.readMode() == 1;
      break;
    case GcColourDontCare:
      careCells = spreadPlanes(gc.colourDontCare);
      return;
    case GcBitMask:
      break;
    default:
      return;
  }
  // Every register above may change how a write goes.
  switch (gc.writeMode()) {
    case 0:
      writeKind = processorPlanes == 0 ? kConstantWrite : kWriteMode0;
      break;
    case 1:
      writeKind = kLatchWrite;
      break;
    case 2:
      writeKind = kWriteMode2;
      break;
    default:
      writeKind = hasWriteMode3 ? kWriteMode3 : kIgnoreWrite;
      break;
  }
  functionMasks(function, setResetData, functionKeep, functionFlip);
  updateBitMask(gc.bitMask);
}

void PlanarMemory::clear() { std::fill(cells_.begin(), cells_.end(), 0u); }

}  // namespace mq::pc::video
