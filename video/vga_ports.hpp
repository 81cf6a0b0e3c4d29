// The EGA/VGA ports and register numbers the low-level routines program,
// and the word a 16-bit OUT writes: register index in the low byte, value
// in the high byte (index to the index port, value to the data port), with
// the one-OUT register writes of the graphics controller and sequencer.
#pragma once

#include <cstdint>

namespace mq::video {

constexpr uint16_t kSeqIndexPort = 0x3C4;
constexpr uint16_t kSeqDataPort = 0x3C5;
constexpr uint16_t kGcIndexPort = 0x3CE;
constexpr uint16_t kGcDataPort = 0x3CF;

// Sequencer registers.
constexpr uint8_t SeqMapMask = 2;

// Graphics controller registers.
constexpr uint8_t GcSetReset = 0;
constexpr uint8_t GcEnableSetReset = 1;
constexpr uint8_t GcColourCompare = 2;
constexpr uint8_t GcDataRotate = 3;
constexpr uint8_t GcReadMapSelect = 4;
constexpr uint8_t GcMode = 5;
constexpr uint8_t GcMiscellaneous = 6;
constexpr uint8_t GcColourDontCare = 7;
constexpr uint8_t GcBitMask = 8;

// Graphics controller functions (bits 3 and 4 of the data rotate register),
// as the high byte of a colour-function word carries them.
constexpr uint8_t kFunctionReplace = 0x00;
constexpr uint8_t kFunctionAnd = 0x08;
constexpr uint8_t kFunctionOr = 0x10;
constexpr uint8_t kFunctionXor = 0x18;

// The word of one 16-bit OUT that sets a register.
constexpr uint16_t registerWord(uint8_t index, uint8_t value) {
  return static_cast<uint16_t>(index | (value << 8));
}

// One register set with one 16-bit OUT, on the machine or on a routine's
// pc::Bus (inline, so that the Bus stays in registers).
template <class Bus>
[[gnu::always_inline]] inline void gcWrite(Bus& bus, uint8_t index, uint8_t value) {
  bus.outw(kGcIndexPort, registerWord(index, value));
}
template <class Bus>
[[gnu::always_inline]] inline void seqWrite(Bus& bus, uint8_t index, uint8_t value) {
  bus.outw(kSeqIndexPort, registerWord(index, value));
}

}  // namespace mq::video
