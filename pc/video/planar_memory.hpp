// The EGA/VGA planar video memory: four 64 KB planes behind the A000h window
// and the four latches that every processor read loads. A write runs the
// graphics controller's path in hardware order: rotate, set/reset, logic
// function with the latches, bit mask, map mask.
//
// The four plane bytes of one offset are kept together in one 32-bit cell,
// plane p in byte p, so that each step of the path treats all four planes at
// once, as the card's four plane units do.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pc/video/graphics_controller.hpp"
#include "pc/video/sequencer.hpp"

namespace mq::pc::video {

constexpr uint32_t kPlaneSize = 0x10000;
constexpr int kPlaneCount = 4;

// A nibble with one bit per plane becomes a cell with FFh in the byte of each
// plane whose bit is set. Looked up, since every write needs it.
namespace detail {
constexpr std::array<uint32_t, 16> makePlaneSpreads() {
  std::array<uint32_t, 16> spreads{};
  for (uint32_t nibble = 0; nibble < 16; ++nibble) {
    for (uint32_t p = 0; p < 4; ++p) {
      if ((nibble >> p) & 1u) spreads[nibble] |= 0xFFu << (8 * p);
    }
  }
  return spreads;
}
inline constexpr std::array<uint32_t, 16> kPlaneSpreads = makePlaneSpreads();
}  // namespace detail
constexpr uint32_t spreadPlanes(uint8_t nibble) { return detail::kPlaneSpreads[nibble & 0x0Fu]; }
// The same byte in all four planes.
constexpr uint32_t replicate(uint8_t value) { return value * 0x01010101u; }

class PlanarMemory {
 public:
  PlanarMemory() : cells_(kPlaneSize, 0) {}

  // A processor read: loads the latches and answers by read mode 0 (the
  // plane of read map select) or read mode 1 (colour compare).
  uint8_t read(uint16_t offset, const GraphicsController& gc);
  // A processor write through write mode 0, 1, 2 or (with `hasWriteMode3`,
  // the VGA) 3; an EGA ignores write mode 3, which it does not have.
  void write(uint16_t offset, uint8_t value, const GraphicsController& gc, const Sequencer& seq,
             bool hasWriteMode3);

  // Inspection and the BIOS's own work, bypassing the latches.
  uint8_t plane(int p, uint16_t offset) const {
    return static_cast<uint8_t>(cells_[offset] >> (8 * p));
  }
  void setPlane(int p, uint16_t offset, uint8_t value);
  uint32_t cell(uint16_t offset) const { return cells_[offset]; }
  void setCell(uint16_t offset, uint32_t value) { cells_[offset] = value; }
  uint32_t latches() const { return latches_; }
  uint8_t latch(int p) const { return static_cast<uint8_t>(latches_ >> (8 * p)); }
  const uint32_t* cells() const { return cells_.data(); }
  void clear();

 private:
  std::vector<uint32_t> cells_;
  uint32_t latches_ = 0;
};

// The steps of the write path, each on all four planes of a cell at once.
namespace writepath {
constexpr uint8_t rotate(uint8_t value, uint8_t count) {
  return static_cast<uint8_t>((value >> count) | (value << ((8 - count) & 7)));
}
// Write mode 0: planes enabled for set/reset take all ones or all zeros by
// their set/reset bit, the others the rotated processor byte.
constexpr uint32_t setReset(uint8_t rotated, uint8_t setResetBits, uint8_t enableBits) {
  const uint32_t enabled = spreadPlanes(enableBits);
  return (replicate(rotated) & ~enabled) | (spreadPlanes(setResetBits) & enabled);
}
constexpr uint32_t logic(uint32_t data, uint32_t latches, GcFunction function) {
  switch (function) {
    case GcFunction::And:
      return data & latches;
    case GcFunction::Or:
      return data | latches;
    case GcFunction::Xor:
      return data ^ latches;
    case GcFunction::Replace:
      break;
  }
  return data;
}
// Bits outside the mask keep the latch.
constexpr uint32_t bitMask(uint32_t result, uint32_t latches, uint8_t mask) {
  const uint32_t m = replicate(mask);
  return (result & m) | (latches & ~m);
}
// Only the planes of the map mask are written.
constexpr uint32_t mapMask(uint32_t stored, uint32_t written, uint8_t planes) {
  const uint32_t m = spreadPlanes(planes);
  return (written & m) | (stored & ~m);
}
}  // namespace writepath

// The read and write paths sit here, in the header, so that the bus's
// accesses compile down to them without a call.

inline uint8_t PlanarMemory::read(uint16_t offset, const GraphicsController& gc) {
  latches_ = cells_[offset];
  if (gc.readMode() == 0) return latch(gc.readPlane());
  // Read mode 1: a bit is 1 where every plane that counts matches the
  // colour compare register; planes outside colour don't care always match.
  const uint32_t differs =
      (latches_ ^ spreadPlanes(gc.colourCompare)) & spreadPlanes(gc.colourDontCare);
  const uint32_t anyDiffers = differs | (differs >> 16);
  return static_cast<uint8_t>(~(anyDiffers | (anyDiffers >> 8)));
}

inline void PlanarMemory::write(uint16_t offset, uint8_t value, const GraphicsController& gc,
                                const Sequencer& seq, bool hasWriteMode3) {
  using namespace writepath;
  uint32_t result = 0;
  switch (gc.writeMode()) {
    case 0:
      result = setReset(rotate(value, gc.rotateCount()), gc.setReset, gc.enableSetReset);
      result = bitMask(logic(result, latches_, gc.function()), latches_, gc.bitMask);
      break;
    case 1:
      result = latches_;
      break;
    case 2:
      // The processor's low four bits are the colour for all planes.
      result = logic(spreadPlanes(value & 0x0F), latches_, gc.function());
      result = bitMask(result, latches_, gc.bitMask);
      break;
    default:
      if (!hasWriteMode3) return;
      // Write mode 3: set/reset is the colour, the rotated byte ANDed with
      // the bit mask register is the mask.
      result = logic(spreadPlanes(gc.setReset), latches_, gc.function());
      result = bitMask(result, latches_,
                       static_cast<uint8_t>(rotate(value, gc.rotateCount()) & gc.bitMask));
      break;
  }
  cells_[offset] = mapMask(cells_[offset], result, seq.mapMask);
}

}  // namespace mq::pc::video
