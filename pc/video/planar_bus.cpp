// The decode of the planar path after a mode set or a register write
// other than the bit mask or map mask, out of line.
#include "pc/video/planar_bus.hpp"

namespace mq::pc::video {

void PlanarBus::decode() {
  path_ = PlanarPath::decode(gc, seq, isVga_);
  mapWindow();
}

void PlanarBus::updateGcPath() { path_.updateGc(gc.index, gc, isVga_); }

void PlanarBus::updateSeq(uint8_t value) {
  seq.writeData(value);
  path_.updateMapMask(seq);
  mapWindow();
}

}  // namespace mq::pc::video
