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

void PlanarMemory::clear() { std::fill(cells_.begin(), cells_.end(), 0u); }

}  // namespace mq::pc::video
