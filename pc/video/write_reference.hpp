// The planar write path as the card's manuals describe it, one plane and
// one step at a time: rotate, set/reset, logic function with the latch,
// bit mask, map mask. Plain and slow on purpose: the fast path
// (planar_memory.hpp) turns the same registers into masks for all four
// planes at once, and the planar test holds the two together over every
// write mode, function, rotation, set/reset, bit mask and map mask.
#pragma once

#include <cstdint>

#include "pc/video/graphics_controller.hpp"
#include "pc/video/sequencer.hpp"

namespace mq::pc::video::reference {

constexpr uint8_t rotate(uint8_t value, uint8_t count) {
  return static_cast<uint8_t>((value >> count) | (value << ((8 - count) & 7)));
}

constexpr uint8_t allOrNothing(bool set) { return set ? 0xFF : 0x00; }

constexpr uint8_t logicFunction(GcFunction function, uint8_t data, uint8_t latch) {
  switch (function) {
    case GcFunction::And:
      return data & latch;
    case GcFunction::Or:
      return data | latch;
    case GcFunction::Xor:
      return data ^ latch;
    case GcFunction::Replace:
      break;
  }
  return data;
}

// The byte plane `plane` holds after a processor write of `cpu`, where
// `latch` is the plane's latch and `old` the byte it held. An EGA
// (`hasWriteMode3` false) ignores a write in write mode 3.
constexpr uint8_t writtenByte(const GraphicsController& gc, const Sequencer& seq,
                              bool hasWriteMode3, int plane, uint8_t latch, uint8_t cpu,
                              uint8_t old) {
  const auto bit = static_cast<uint8_t>(1u << plane);
  // The map mask: a plane outside it keeps its byte.
  if ((seq.mapMask & bit) == 0) return old;
  const uint8_t mode = gc.writeMode();
  if (mode == 3 && !hasWriteMode3) return old;
  // Write mode 1: the latch as it is, past the function and the bit mask.
  if (mode == 1) return latch;

  // Rotate, then the data each write mode takes.
  const uint8_t rotated = rotate(cpu, gc.rotateCount());
  const uint8_t setReset = allOrNothing((gc.setReset & bit) != 0);
  uint8_t data = rotated;
  uint8_t mask = gc.bitMask;
  if (mode == 0) {
    // Set/reset: a plane enabled for it takes its set/reset bit in every bit.
    if ((gc.enableSetReset & bit) != 0) data = setReset;
  } else if (mode == 2) {
    // The processor's bit of this plane in every bit.
    data = allOrNothing((cpu & bit) != 0);
  } else {
    // Write mode 3: set/reset is the data, the rotated byte ANDed with the
    // bit mask register the mask.
    data = setReset;
    mask = static_cast<uint8_t>(rotated & gc.bitMask);
  }

  // The logic function with the latch, then the bit mask: bits outside it
  // take the latch.
  const uint8_t combined = logicFunction(gc.function(), data, latch);
  return static_cast<uint8_t>((combined & mask) | (latch & ~mask));
}

}  // namespace mq::pc::video::reference
