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
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The graphics controller's and sequencer's settings as the write and read
// paths use them, decoded once whenever one of their registers changes, so
// that each processor access only combines ready masks.
struct PlanarPath {
  // How a write forms the planes' new bits.
  enum WriteKind : uint8_t {
    kConstantWrite,  // write mode 0 with set/reset in every plane: the byte does not matter
    kWriteMode0,
    kLatchWrite,  // write mode 1
    kWriteMode2,
    kWriteMode3,
    kIgnoreWrite,  // write mode 3 on an EGA, which lacks it
  };
  WriteKind writeKind = kWriteMode0;
  uint8_t rotateCount = 0;
  GcFunction function = GcFunction::Replace;
  uint32_t bitMaskCells = 0xFFFFFFFFu;  // the bit mask in every plane
  uint32_t mapMaskCells = 0xFFFFFFFFu;  // FFh in each plane writes reach
  uint32_t setResetCells = 0;           // the set/reset colour
  // Write mode 0: the set/reset colour in the planes enabled for it, and
  // the planes that take the processor byte instead.
  uint32_t setResetData = 0;
  uint32_t processorPlanes = 0xFFFFFFFFu;
  // The logic function with the data D as (latches & keep) ^ flip, where
  // keep = (D & keepWhereData) | (~D & keepWhereClear) | keepAlways and
  // flip = D & flipWhereData (replace, AND, OR and XOR each set some).
  uint32_t keepWhereData = 0;
  uint32_t keepWhereClear = 0;
  uint32_t keepAlways = 0;
  uint32_t flipWhereData = 0xFFFFFFFFu;
  // A constant write's function and bit mask as two masks on the latches:
  // new bits = (latches & keepLatches) ^ flipLatches. The function alone is
  // (latches & functionKeep) ^ functionFlip.
  uint32_t functionKeep = 0;
  uint32_t functionFlip = 0;
  uint32_t keepLatches = 0;
  uint32_t flipLatches = 0;
  bool colourCompare = false;        // read mode 1
  uint8_t readShift = 0;             // 8 x the plane read mode 0 returns
  uint32_t compareCells = 0;         // the colour read mode 1 looks for
  uint32_t careCells = 0xFFFFFFFFu;  // planes read mode 1 compares

  static PlanarPath decode(const GraphicsController& gc, const Sequencer& seq, bool hasWriteMode3);
  // After one graphics controller register or the map mask changed: only
  // the fields that depend on it.
  void updateGc(uint8_t registerIndex, const GraphicsController& gc, bool hasWriteMode3);
  void updateMapMask(const Sequencer& seq) { mapMaskCells = spreadPlanes(seq.mapMask); }
  uint32_t keepFor(uint32_t data) const {
    return (data & keepWhereData) | (~data & keepWhereClear) | keepAlways;
  }
  uint32_t flipFor(uint32_t data) const { return data & flipWhereData; }
  // The bit mask alone, as drawing sets it before each byte.
  void updateBitMask(uint8_t mask) {
    bitMaskCells = replicate(mask);
    keepLatches = (functionKeep & bitMaskCells) | ~bitMaskCells;
    flipLatches = functionFlip & bitMaskCells;
  }
};

// Drawing's pixel step under a constant write: the bit mask set, the byte
// read (loading the latches) and written, the write storing the set/reset
// colour through the logic function with the latches in the bits of the
// mask and the planes of the map mask. The masks it needs and the latches
// are copies the caller keeps in registers over a stretch of steps;
// PlanarMemory hands them out and takes the latches back.
struct MaskedConstantWrites {
  uint32_t* cells = nullptr;
  uint32_t latches = 0;
  // The function as latches ^ ((latches & changing) ^ flip) where the bit
  // mask lets it through; both hold the map mask already.
  uint32_t changing = 0;
  uint32_t flip = 0;
  uint8_t bitMask = 0;

  [[gnu::always_inline]] void operator()(uint16_t offset, uint8_t mask) {
    bitMask = mask;
    latches = cells[offset];
    cells[offset] = latches ^ (replicate(mask) & ((latches & changing) ^ flip));
  }
  // `count` (at least one) steps with one mask, `stride` cells apart from
  // `offset`, all inside the planes: a column of pixels.
  [[gnu::always_inline]] void column(uint32_t offset, uint8_t mask, uint32_t count,
                                     int32_t stride) {
    const uint32_t bits = replicate(mask);
    const uint32_t changed = bits & changing;
    const uint32_t flipped = bits & flip;
    uint32_t* cell = cells + offset;
    uint32_t last = 0;
    do {
      last = *cell;
      *cell = last ^ ((last & changed) ^ flipped);
      cell += stride;
    } while (--count != 0);
    latches = last;
    bitMask = mask;
  }
  // The same, then one step more down the column when `more` is 1 and
  // otherwise a read and write of that byte that changes nothing.
  [[gnu::always_inline]] void columnAndMore(uint32_t offset, uint8_t mask, uint32_t count,
                                            int32_t stride, uint32_t more) {
    const uint32_t bits = replicate(mask);
    const uint32_t changed = bits & changing;
    const uint32_t flipped = bits & flip;
    uint32_t* cell = cells + offset;
    for (; count != 0; --count) {
      const uint32_t was = *cell;
      *cell = was ^ ((was & changed) ^ flipped);
      cell += stride;
    }
    const uint32_t taken = 0u - more;
    latches = *cell;
    *cell = latches ^ (((latches & changed) ^ flipped) & taken);
    bitMask = static_cast<uint8_t>(mask & taken);
  }
  // Where a walk of column runs ends: the next run's cell and mask.
  struct RunsEnd {
    uint32_t offset;
    uint8_t mask;
  };
  // `runs` runs down the column from `offset`, all inside the planes: each
  // `whole` steps, then one more taken or not as nextExtra() (1 or 0, asked
  // once a run) tells, then the mask moves one bit to the right (or left),
  // into the next (or previous) cell when it wraps. `extras` counts the
  // steps taken.
  template <bool kRight, class NextExtra>
  [[gnu::always_inline]] RunsEnd columnRuns(uint32_t offset, uint8_t mask, int32_t stride,
                                            uint32_t runs, uint32_t whole, uint32_t& extras,
                                            NextExtra&& nextExtra) {
    // All bytes alike, a rotation of the whole word moves the mask in each.
    uint32_t bits = replicate(mask);
    uint32_t* cell = cells + offset;
    const ptrdiff_t step = stride;
    uint32_t last = latches;
    uint32_t taken = 0xFFFFFFFFu;
    uint32_t lastBits = replicate(bitMask);
    for (; runs != 0; --runs) {
      const auto extra = static_cast<uint32_t>(nextExtra());
      extras += extra;
      const uint32_t changed = bits & changing;
      const uint32_t flipped = bits & flip;
      for (uint32_t n = whole; n != 0; --n) {
        last = *cell;
        *cell = last ^ ((last & changed) ^ flipped);
        cell += step;
      }
      taken = 0u - extra;
      last = *cell;
      *cell = last ^ (((last & changed) ^ flipped) & taken);
      cell += step & static_cast<ptrdiff_t>(static_cast<int32_t>(taken));
      lastBits = bits;
      bits = kRight ? std::rotr(bits, 1) : std::rotl(bits, 1);
      cell += kRight ? static_cast<ptrdiff_t>(bits >> 31) : -static_cast<ptrdiff_t>(bits & 1);
    }
    latches = last;
    bitMask = static_cast<uint8_t>(lastBits & taken);
    return {static_cast<uint32_t>(cell - cells), static_cast<uint8_t>(bits)};
  }
};

class PlanarMemory {
 public:
  PlanarMemory() : cells_(kPlaneSize, 0) {}

  // A processor read: loads the latches and answers by read mode 0 (the
  // plane of read map select) or read mode 1 (colour compare).
  uint8_t read(uint16_t offset, const PlanarPath& path);
  // A processor write through the path's write mode.
  void write(uint16_t offset, uint8_t value, const PlanarPath& path);

  // `count` bytes moved forward from one offset to another, each a read
  // and a write as above, the value read being the value written (a string
  // move). Neither range may pass the end of the planes.
  void move(uint32_t from, uint32_t to, uint32_t count, const PlanarPath& path);
  // `count` reads forward from an offset into `out` (a string load), and
  // `count` writes of one value forward from an offset (a string store);
  // the range may not pass the end of the planes.
  void readRun(uint32_t from, uint32_t count, const PlanarPath& path, uint8_t* out);
  void storeRun(uint32_t to, uint32_t count, uint8_t value, const PlanarPath& path);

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

  // The copies for a stretch of masked constant writes (the path's write
  // kind must be the constant write), and the latches they leave.
  MaskedConstantWrites maskedWrites(const PlanarPath& path, uint8_t bitMask) {
    // (latches & keep) ^ flip changes the bits outside keep, then flips.
    return {cells_.data(), latches_, ~path.functionKeep & path.mapMaskCells,
            path.functionFlip & path.mapMaskCells, bitMask};
  }
  void endMaskedWrites(const MaskedConstantWrites& writes) { latches_ = writes.latches; }

 private:
  // The new bits of every write kind but the constant one.
  uint32_t otherWrite(uint8_t value, const PlanarPath& path) const;
  // The data through the logic function with the latches, under a bit mask.
  uint32_t combine(uint32_t data, uint32_t mask, const PlanarPath& path) const;

  std::vector<uint32_t> cells_;
  uint32_t latches_ = 0;
};

// The steps of the write path, each on all four planes of a cell at once.
namespace writepath {
constexpr uint8_t rotate(uint8_t value, uint8_t count) {
  return static_cast<uint8_t>((value >> count) | (value << ((8 - count) & 7)));
}
// Only the planes of the map mask (FFh in each plane written) are written.
constexpr uint32_t mapMask(uint32_t stored, uint32_t written, uint32_t planeCells) {
  return (written & planeCells) | (stored & ~planeCells);
}
}  // namespace writepath

namespace detail {

// The selectors of PlanarPath for each logic function.
inline void functionSelectors(GcFunction function, PlanarPath& path) {
  constexpr uint32_t kAll = 0xFFFFFFFFu;
  path.keepWhereData = function == GcFunction::And ? kAll : 0;
  path.keepWhereClear = function == GcFunction::Or ? kAll : 0;
  path.keepAlways = function == GcFunction::Xor ? kAll : 0;
  path.flipWhereData = function == GcFunction::And ? 0 : kAll;
}

}  // namespace detail

inline void PlanarPath::updateGc(uint8_t registerIndex, const GraphicsController& gc,
                                 bool hasWriteMode3) {
  switch (registerIndex) {
    case GcSetReset:
    case GcEnableSetReset:
      setResetCells = spreadPlanes(gc.setReset);
      setResetData = setResetCells & spreadPlanes(gc.enableSetReset);
      processorPlanes = ~spreadPlanes(gc.enableSetReset);
      break;
    case GcColourCompare:
      compareCells = spreadPlanes(gc.colourCompare);
      break;
    case GcDataRotate:
      rotateCount = gc.rotateCount();
      function = gc.function();
      break;
    case GcReadMapSelect:
      readShift = static_cast<uint8_t>(8 * gc.readPlane());
      return;
    case GcMode:
      colourCompare = gc.readMode() == 1;
      break;
    case GcColourDontCare:
      careCells = spreadPlanes(gc.colourDontCare);
      return;
    case GcBitMask:
      break;
    default:
      return;
  }
  // Every register above may change how a write goes.
  switch (gc.writeMode()) {
    case 0:
      writeKind = processorPlanes == 0 ? kConstantWrite : kWriteMode0;
      break;
    case 1:
      writeKind = kLatchWrite;
      break;
    case 2:
      writeKind = kWriteMode2;
      break;
    default:
      writeKind = hasWriteMode3 ? kWriteMode3 : kIgnoreWrite;
      break;
  }
  detail::functionSelectors(function, *this);
  functionKeep = keepFor(setResetData);
  functionFlip = flipFor(setResetData);
  updateBitMask(gc.bitMask);
}

// The read and write paths sit here, in the header, so that the bus's
// accesses compile down to them without a call.

inline uint8_t PlanarMemory::read(uint16_t offset, const PlanarPath& path) {
  latches_ = cells_[offset];
  if (!path.colourCompare) return static_cast<uint8_t>(latches_ >> path.readShift);
  // Read mode 1: a bit is 1 where every plane that counts matches the
  // colour compare register; planes outside colour don't care always match.
  const uint32_t differs = (latches_ ^ path.compareCells) & path.careCells;
  const uint32_t anyDiffers = differs | (differs >> 16);
  return static_cast<uint8_t>(~(anyDiffers | (anyDiffers >> 8)));
}

inline void PlanarMemory::write(uint16_t offset, uint8_t value, const PlanarPath& path) {
  uint32_t result = 0;
  // Lines and boxes write this way at every byte, single pixels in write
  // mode 2: tested first.
  if (path.writeKind == PlanarPath::kConstantWrite) [[likely]] {
    result = (latches_ & path.keepLatches) ^ path.flipLatches;
  } else if (path.writeKind == PlanarPath::kWriteMode2) {
    result = combine(spreadPlanes(value), path.bitMaskCells, path);
  } else {
    if (path.writeKind == PlanarPath::kIgnoreWrite) return;
    result = otherWrite(value, path);
  }
  uint32_t& cell = cells_[offset];
  cell = path.mapMaskCells == 0xFFFFFFFFu ? result
                                          : writepath::mapMask(cell, result, path.mapMaskCells);
}

inline void PlanarMemory::move(uint32_t from, uint32_t to, uint32_t count, const PlanarPath& path) {
  if (path.writeKind == PlanarPath::kLatchWrite && path.mapMaskCells == 0xFFFFFFFFu) {
    // Block copies through the latches: each read loads them, each write
    // stores them whole; they end as the last read left them.
    if (count == 0) return;
    uint32_t* cells = cells_.data();
    if (to <= from || to >= from + count) {
      // No byte is written before it is read: a plain move of the cells,
      // the last one read as it was.
      latches_ = cells[from + count - 1];
      std::memmove(cells + to, cells + from, count * sizeof(uint32_t));
      return;
    }
    // The destination starts inside the source: each byte read may be one
    // written just before, so the bytes go one by one, as on the card.
    uint32_t latches = latches_;
    for (uint32_t i = 0; i < count; ++i) {
      latches = cells[from + i];
      cells[to + i] = latches;
    }
    latches_ = latches;
    return;
  }
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t value = read(static_cast<uint16_t>(from + i), path);
    write(static_cast<uint16_t>(to + i), value, path);
  }
}

inline void PlanarMemory::readRun(uint32_t from, uint32_t count, const PlanarPath& path,
                                  uint8_t* out) {
  if (count == 0) return;
  // The path in locals: the stores to `out` may alias anything.
  const PlanarPath local = path;
  const uint32_t* cells = cells_.data() + from;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t cell = cells[i];
    if (!local.colourCompare) {
      out[i] = static_cast<uint8_t>(cell >> local.readShift);
    } else {
      const uint32_t differs = (cell ^ local.compareCells) & local.careCells;
      const uint32_t anyDiffers = differs | (differs >> 16);
      out[i] = static_cast<uint8_t>(~(anyDiffers | (anyDiffers >> 8)));
    }
  }
  latches_ = cells[count - 1];
}

inline void PlanarMemory::storeRun(uint32_t to, uint32_t count, uint8_t value,
                                   const PlanarPath& path) {
  // No write loads the latches: every byte takes the same new bits.
  if (count == 0 || path.writeKind == PlanarPath::kIgnoreWrite) return;
  uint32_t result = 0;
  if (path.writeKind == PlanarPath::kConstantWrite) {
    result = (latches_ & path.keepLatches) ^ path.flipLatches;
  } else {
    result = otherWrite(value, path);
  }
  uint32_t* cells = cells_.data() + to;
  const uint32_t planes = path.mapMaskCells;
  for (uint32_t i = 0; i < count; ++i) cells[i] = writepath::mapMask(cells[i], result, planes);
}

inline uint32_t PlanarMemory::otherWrite(uint8_t value, const PlanarPath& path) const {
  using namespace writepath;
  uint32_t data = 0;
  uint32_t mask = path.bitMaskCells;
  switch (path.writeKind) {
    case PlanarPath::kWriteMode0:
      // Planes enabled for set/reset take all ones or all zeros by their
      // set/reset bit, the others the rotated processor byte.
      data =
          path.setResetData | (replicate(rotate(value, path.rotateCount)) & path.processorPlanes);
      break;
    case PlanarPath::kWriteMode2:
      // The processor's low four bits are the colour for all planes.
      data = spreadPlanes(value);
      break;
    case PlanarPath::kWriteMode3:
      // Set/reset is the colour, the rotated byte ANDed with the bit mask
      // register is the mask.
      data = path.setResetCells;
      mask = replicate(static_cast<uint8_t>(rotate(value, path.rotateCount) & path.bitMaskCells));
      break;
    case PlanarPath::kLatchWrite:  // the latches as they are: no function, no bit mask
    case PlanarPath::kConstantWrite:
    case PlanarPath::kIgnoreWrite:
      return latches_;
  }
  return combine(data, mask, path);
}

inline uint32_t PlanarMemory::combine(uint32_t data, uint32_t mask, const PlanarPath& path) const {
  // The function, then the bit mask: bits outside it keep the latches.
  return (latches_ & ((path.keepFor(data) & mask) | ~mask)) ^ (path.flipFor(data) & mask);
}

}  // namespace mq::pc::video
