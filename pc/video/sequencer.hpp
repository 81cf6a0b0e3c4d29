// The EGA/VGA sequencer (ports 3C4h index, 3C5h data): the map mask that
// chooses the planes a write reaches, and the memory mode whose chain-4 bit
// turns the A000h window into the 256-colour byte-per-pixel memory.
#pragma once

#include <cstdint>

namespace mq::pc::video {

enum SeqIndex : uint8_t {
  SeqReset = 0,
  SeqClockingMode = 1,
  SeqMapMask = 2,
  SeqCharacterMap = 3,
  SeqMemoryMode = 4,
};

constexpr uint8_t kSeqChain4 = 0x08;        // memory mode bit 3
constexpr uint8_t kSeqEightDots = 0x01;     // clocking mode bit 0: 8-dot characters
constexpr uint8_t kSeqHalfDotClock = 0x08;  // clocking mode bit 3: 320-pixel rows

struct Sequencer {
  uint8_t index = 0;
  uint8_t reset = 0x03;
  uint8_t clockingMode = 0x01;
  uint8_t mapMask = 0x0F;  // 2: planes 0-3 a write reaches
  uint8_t characterMap = 0;
  uint8_t memoryMode = 0x06;

  void writeIndex(uint8_t value) { index = value; }
  void writeData(uint8_t value) { write(index, value); }
  bool readData(uint8_t& value) const { return read(index, value); }

  void write(uint8_t registerIndex, uint8_t value);
  bool read(uint8_t registerIndex, uint8_t& value) const;
  // The map mask's decode, which write() and drawing's inline path share.
  void writeMapMask(uint8_t value) { mapMask = value & 0x0F; }

  bool chain4() const { return (memoryMode & kSeqChain4) != 0; }
};

}  // namespace mq::pc::video
