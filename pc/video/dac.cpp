// The DAC's port protocol.
#include "pc/video/dac.hpp"

namespace mq::pc::video {

// The read and write sides share `component`, so setting either index halfway through a triple
// drops the partial one and starts again at red.
void Dac::setWriteIndex(uint8_t value) {
  writeIndex = value;
  component = 0;
  reading = false;
}

void Dac::setReadIndex(uint8_t value) {
  readIndex = value;
  component = 0;
  reading = true;
}

void Dac::writeData(uint8_t value) {
  DacColour& c = colours[writeIndex];
  const uint8_t v = value & 0x3F;
  if (component == 0) c.red = v;
  if (component == 1) c.green = v;
  if (component == 2) c.blue = v;
  if (++component == 3) {
    component = 0;
    // The index is eight bits wide, so it wraps from 255 to 0 and stays inside the 256 entries.
    ++writeIndex;
  }
}

uint8_t Dac::readData() {
  const DacColour& c = colours[readIndex];
  const uint8_t v = component == 0 ? c.red : component == 1 ? c.green : c.blue;
  if (++component == 3) {
    component = 0;
    ++readIndex;
  }
  return v;
}

}  // namespace mq::pc::video
