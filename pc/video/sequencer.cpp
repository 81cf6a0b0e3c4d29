// The sequencer's registers read back; their decode is inline in the header.
#include "pc/video/sequencer.hpp"

namespace mq::pc::video {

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
      return false;
  }
}

}  // namespace mq::pc::video
