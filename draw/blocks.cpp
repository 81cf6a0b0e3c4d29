// CopyBlockVE, SaveBlockVE, DissolveTileVE and the DissolveMasks table.
// In write mode 1 a read loads the four latches and a write stores them, so
// a byte of all four planes moves with one read and one write; the dissolve
// moves single planes under a bit mask in write mode 0. Depends on pc/,
// video/low_level_state.
#include "draw/blocks.hpp"

#include "draw/controller.hpp"
#include "video/low_level_state.hpp"

namespace mq::draw {
namespace {

constexpr int kTileRows = 8;
constexpr int kTileRowBytes = 10;
constexpr int kTileBits = kDissolveMaskBytes * 8;
constexpr uint16_t kDissolveRowBytes = 80;
constexpr uint16_t kOtherPageDistance = 0x8000;

using MaskTable = std::array<uint8_t, kDissolveMaskCount * kDissolveMaskBytes>;

// The first row of each mask, scattered by hand.
constexpr uint8_t kFirstRows[kDissolveMaskCount][kTileRowBytes] = {
    {0x40, 0x00, 0x02, 0x11, 0x07, 0xC0, 0x40, 0x20, 0xA0, 0x80},
    {0x00, 0x11, 0x28, 0xC6, 0x20, 0x00, 0x22, 0x98, 0x00, 0x01},
    {0x02, 0x60, 0x00, 0x00, 0x00, 0x15, 0x09, 0x45, 0x01, 0x38},
    {0x00, 0x0A, 0x04, 0x08, 0x10, 0x2A, 0x04, 0x02, 0x00, 0x02},
    {0xBD, 0x84, 0xD1, 0x20, 0xC8, 0x00, 0x90, 0x00, 0x5E, 0x44},
};

// Rows 1 to 7: the 560 pixels below the first row in a fixed shuffled
// order, dealt to the masks in turn until each holds 128 pixels.
constexpr MaskTable buildDissolveMasks() {
  MaskTable masks{};
  int counts[kDissolveMaskCount] = {};
  for (int m = 0; m < kDissolveMaskCount; ++m) {
    for (int b = 0; b < kTileRowBytes; ++b) {
      masks[m * kDissolveMaskBytes + b] = kFirstRows[m][b];
      for (int bit = 0; bit < 8; ++bit) counts[m] += (kFirstRows[m][b] >> bit) & 1;
    }
  }
  constexpr int kFirst = kTileRowBytes * 8;
  std::array<int, kTileBits - kFirst> order{};
  for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i] = kFirst + i;
  uint32_t seed = 0x2545F491u;
  for (int i = static_cast<int>(order.size()) - 1; i > 0; --i) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    const int j = static_cast<int>(seed % static_cast<uint32_t>(i + 1));
    const int swapped = order[i];
    order[i] = order[j];
    order[j] = swapped;
  }
  constexpr int kPerMask = kTileBits / kDissolveMaskCount;
  int next = 0;
  for (int m = 0; m < kDissolveMaskCount; ++m) {
    for (; counts[m] < kPerMask; ++counts[m], ++next) {
      const int pixel = order[next];
      masks[m * kDissolveMaskBytes + pixel / 8] |= static_cast<uint8_t>(0x80 >> (pixel % 8));
    }
  }
  return masks;
}

uint16_t blockOffset(int16_t column, int16_t row, uint16_t bytesPerRow) {
  return static_cast<uint16_t>(static_cast<uint16_t>(row) * bytesPerRow +
                               static_cast<uint16_t>(column) - 1u);
}

// One row of a latch copy, as a string move: each read loads the four
// latches, each write stores them.
void copyLatchRow(pc::Bus& m, uint16_t sourceSegment, uint16_t source, uint16_t destinationSegment,
                  uint16_t destination, int16_t width) {
  if (width > 0) {
    m.moveBytes(sourceSegment, source, destinationSegment, destination,
                static_cast<uint32_t>(width));
  }
}

}  // namespace

constinit const MaskTable DissolveMasks = buildDissolveMasks();

void CopyBlockVE(int16_t sourceColumn, int16_t sourceRow, int16_t width, int16_t rows,
                 int16_t destinationColumn, int16_t destinationRow) {
  pc::machine().chargeRoutineCall();
  pc::Bus m{pc::machine()};
  const video::LowLevelState& s = video::lowLevel();
  gcWrite(m, GcMode, kWriteMode1);
  uint16_t source = blockOffset(sourceColumn, sourceRow, s.BytesPerRowVE);
  uint16_t destination = blockOffset(destinationColumn, destinationRow, s.BytesPerRowVE);
  if (width == s.BytesPerRowVE && rows > 0) {
    // Whole rows follow each other: one string move is the same bytes in
    // the same order.
    m.moveBytes(s.OtherSegVE, source, s.DrawSegVE, destination,
                static_cast<uint32_t>(width) * static_cast<uint32_t>(rows));
  } else {
    for (int16_t row = 0; row < rows; ++row) {
      copyLatchRow(m, s.OtherSegVE, source, s.DrawSegVE, destination, width);
      source = static_cast<uint16_t>(source + s.BytesPerRowVE);
      destination = static_cast<uint16_t>(destination + s.BytesPerRowVE);
    }
  }
  gcWrite(m, GcMode, kWriteMode0);
}

void SaveBlockVE(int16_t column, int16_t row, int16_t width, int16_t rows, int16_t saveSegment,
                 int16_t direction) {
  pc::machine().chargeRoutineCall();
  pc::Bus m{pc::machine()};
  const video::LowLevelState& s = video::lowLevel();
  const auto save = static_cast<uint16_t>(saveSegment);
  gcWrite(m, GcMode, kWriteMode1);
  uint16_t screen = blockOffset(column, row, s.BytesPerRowVE);
  uint16_t packed = 0;
  for (int16_t r = 0; r < rows; ++r) {
    if (direction == 0) {
      copyLatchRow(m, s.DrawSegVE, screen, save, packed, width);
    } else {
      copyLatchRow(m, save, packed, s.DrawSegVE, screen, width);
    }
    screen = static_cast<uint16_t>(screen + s.BytesPerRowVE);
    if (width > 0) packed = static_cast<uint16_t>(packed + width);
  }
  gcWrite(m, GcMode, kWriteMode0);
}

void DissolveTileVE(int16_t tileColumn, int16_t tileRow, int16_t maskNumber) {
  pc::machine().chargeRoutineCall();
  if (maskNumber < 1 || maskNumber > kDissolveMaskCount) return;
  pc::Bus m{pc::machine()};
  const uint16_t segment = video::lowLevel().DrawSegVE;
  uint16_t rowStart =
      static_cast<uint16_t>(kTileRowBytes * ((static_cast<uint16_t>(tileColumn) - 1u) & 0xFFu) +
                            kTileRows * kDissolveRowBytes * (static_cast<uint16_t>(tileRow) - 1u));
  const uint8_t* mask = &DissolveMasks[kDissolveMaskBytes * (maskNumber - 1)];

  gcWrite(m, GcMode, kWriteMode0);
  gcWrite(m, GcDataRotate, kFunctionReplace);
  gcWrite(m, GcEnableSetReset, 0);
  for (int r = 0; r < kTileRows; ++r) {
    for (int b = 0; b < kTileRowBytes; ++b) {
      const auto destination = static_cast<uint16_t>(rowStart + b);
      const auto source = static_cast<uint16_t>(destination + kOtherPageDistance);
      gcWrite(m, GcBitMask, *mask++);
      for (int plane = kPlanes - 1; plane >= 0; --plane) {
        gcWrite(m, GcReadMapSelect, static_cast<uint8_t>(plane));
        const uint8_t value = m.read(segment, source);
        seqWrite(m, SeqMapMask, static_cast<uint8_t>(1 << plane));
        (void)m.read(segment, destination);
        m.write(segment, destination, value);
      }
    }
    rowStart = static_cast<uint16_t>(rowStart + kDissolveRowBytes);
  }
  gcWrite(m, GcEnableSetReset, kEnableAllPlanes);
}

}  // namespace mq::draw
