// The EGA/VGA register ports and indexes the planar text routines program:
// the graphics controller's mode, function, colour don't care and bit mask,
// and the sequencer's map mask. A 16-bit OUT to an index port sends the
// index in the low byte and the value in the high byte.
#pragma once

#include <cstdint>

namespace mq::text::planar {

constexpr uint16_t kGcIndexPort = 0x3CE;
constexpr uint16_t kSeqIndexPort = 0x3C4;

constexpr uint8_t GcFunctionSelect = 3;
constexpr uint8_t GcMode = 5;
constexpr uint8_t GcColourDontCare = 7;
constexpr uint8_t GcBitMask = 8;
constexpr uint8_t SeqMapMask = 2;

constexpr uint8_t kWriteMode2 = 0x02;
constexpr uint8_t kAllPlanes = 0x0F;

// The 16-bit OUT value that writes `value` to register `index`.
constexpr uint16_t indexed(uint8_t index, uint8_t value) {
  return static_cast<uint16_t>(value << 8 | index);
}

}  // namespace mq::text::planar
