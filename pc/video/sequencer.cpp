// Register decode of the sequencer, and its registers read back.
#include "pc/video/sequencer.hpp"

namespace mq::pc::video {

// Unused bits are dropped here, on the way in, so read() and chain4() can use the fields as they
// stand. An index above 4 changes nothing.
void Sequencer::write(uint8_t registerIndex, uint8_t value) {
  switch (registerIndex) {
    case SeqReset:
      reset = value & 0x03;
      break;
    case SeqClockingMode:
      clockingMode = value & 0x3D;
      break;
    case SeqMapMask:
      writeMapMask(value);
      break;
    case SeqCharacterMap:
      characterMap = value & 0x3F;
      break;
    case SeqMemoryMode:
      // Keeps bits 1 to 3, so chain4() still finds its bit 3: 0xFF is stored as 0x0E.
      memoryMode = value & 0x0E;
      break;
    default:
      break;
  }
}

bool Sequencer::read(uint8_t registerIndex, uint8_t& value) const {
  switch (registerIndex) {
    case SeqReset:
      value = reset;
      return true;
    case SeqClockingMode:
      value = clockingMode;
      return true;
    case SeqMapMask:
      value = mapMask;
      return true;
    case SeqCharacterMap:
      value = characterMap;
      return true;
    case SeqMemoryMode:
      value = memoryMode;
      return true;
    default:
      // The caller's value is left untouched, so it means something only after a true result.
      return false;
  }
}

}  // namespace mq::pc::video
