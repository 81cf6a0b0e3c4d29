// The routines that take their row width from BytesPerRowVE and add
// PageOffsetVE, and those that keep 80-byte rows or add no page offset,
// each with BytesPerRowVE = 40 and PageOffsetVE = 10h: the video bytes a
// writer changes, the pixel a reader reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>

#include "draw/blocks.hpp"
#include "draw/circles.hpp"
#include "draw/gpaintbx.hpp"
#include "draw/lines.hpp"
#include "draw/pixels.hpp"
#include "pc/video/card.hpp"
#include "tests/text/planar_screen.hpp"
#include "text/gprint.hpp"
#include "video/low_level_state.hpp"
#include "video/pages.hpp"

namespace mq::text {
namespace {

using namespace mq::draw;
using Offsets = std::set<uint32_t>;

constexpr uint16_t kRowBytes = 40;
constexpr uint16_t kPageOffset = 0x10;
constexpr uint32_t kPage1 = 0x8000;  // the other page, and the save area above it
// Pixel (17, 2): byte 2 of row 2, mask 40h.
constexpr uint32_t kHonoured = 2 * kRowBytes + 2 + kPageOffset;  // 98
constexpr uint32_t kRowsOnly = 2 * kRowBytes + 2;                // 82
constexpr uint32_t kNeither = 2 * 80 + 2;                        // 162

class RowLayout : public ::testing::Test {
 protected:
  RowLayout() {
    testing::setBiosMode(m_.machine, 0x10);
    video::lowLevel().BytesPerRowVE = kRowBytes;
    video::lowLevel().PageOffsetVE = kPageOffset;
  }
  auto& planar() { return m_.machine.video().impl().planar; }
  // The offsets of the first page whose plane bytes `body` changes, with
  // the other page and the save area filled.
  Offsets changedBy(const std::function<void()>& body) {
    for (uint32_t offset = 0; offset < 0x10000; ++offset) {
      planar().setCell(static_cast<uint16_t>(offset), offset < kPage1 ? 0 : 0xFFFFFFFFu);
    }
    body();
    Offsets changed;
    for (uint32_t offset = 0; offset < kPage1; ++offset) {
      if (planar().cell(static_cast<uint16_t>(offset)) != 0) changed.insert(offset);
    }
    return changed;
  }
  testing::MachineRun m_;
};

// The glyph lines of "A" that hold pixels, as offsets from its cell's first
// line; the lines of a cell lie 80 bytes apart whatever the row width.
Offsets glyphLines(pc::Machine& pc, uint32_t first) {
  Offsets lines;
  for (int line = 0; line < 14; ++line) {
    if (testing::fontByte(pc, 'A', line) != 0) lines.insert(first + 80u * line);
  }
  return lines;
}

TEST_F(RowLayout, WritersUseTheRowWidthAndThePageOffsetAsTheirAddressesSay) {
  // The dissolve's tile 1 under mask 1: the bytes of rows 0 to 7 of 80
  // bytes where the mask has bits.
  Offsets tile;
  for (uint32_t row = 0; row < 8; ++row) {
    for (uint32_t b = 0; b < 10; ++b) {
      if (DissolveMasks[row * 10 + b] != 0) tile.insert(row * 80 + b);
    }
  }
  const struct {
    const char* name;
    std::function<void()> body;
    Offsets expected;
  } cases[] = {
      // Row width and page offset.
      {"DrawPointVE", [] { DrawPointVE(17, 2, 9); }, {kHonoured}},
      {"PaintByte", [] { PaintByte(3, 2, 0, 6); }, {kHonoured}},
      {"PaintBits", [] { PaintBits(3, 2, 0x40, 0, 6); }, {kHonoured}},
      {"GPaintBox",
       [] {
         int16_t column = 3, row = 2, oldColour = 0, newColour = 6;
         GPaintBox(column, row, column, row, oldColour, newColour);
       },
       {kHonoured}},
      {"CircleVE", [] { CircleVE(17, 2, 0, 9, 1, 1); }, {kHonoured}},
      // Row width only.
      {"CopyBlockVE", [] { CopyBlockVE(3, 2, 1, 1, 3, 2); }, {kRowsOnly}},
      {"SaveBlockVE",
       [] { SaveBlockVE(3, 2, 1, 1, static_cast<int16_t>(0xA800), -1); },
       {kRowsOnly}},
      {"GPrintScanLineVE",
       [] { GPrintScanLineVE(2, 3, "\xDB", 0x0F); },
       {kRowsOnly, kRowsOnly + 80, kRowsOnly + 160, kRowsOnly + 240, kRowsOnly + 320,
        kRowsOnly + 400, kRowsOnly + 480, kRowsOnly + 560, kRowsOnly + 640, kRowsOnly + 720,
        kRowsOnly + 800, kRowsOnly + 880, kRowsOnly + 960, kRowsOnly + 1040}},
      {"GPrint0VE", [] { GPrint0VE(2, 3, "A", 0x0F); }, glyphLines(m_.machine, 14 * kRowBytes + 2)},
      // Neither.
      {"LineVE", [] { LineVE(17, 2, 17, 2, 9); }, {kNeither}},
      {"FilledBoxVE", [] { FilledBoxVE(17, 2, 17, 2, 9); }, {kNeither}},
      {"WriteMaskedVE",
       [] { WriteMaskedVE(static_cast<int16_t>(kRowsOnly), 0x40, 9); },
       {kRowsOnly}},
      {"DissolveTileVE", [] { DissolveTileVE(1, 1, 1); }, tile},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(changedBy(c.body), c.expected) << c.name;
    video::ResetControllerVE();
  }
}

TEST_F(RowLayout, ReadersFindThePixelAtTheRowWidthAndPageOffset) {
  (void)changedBy([] {});
  planar().setCell(kHonoured, 0x00400040);  // colour 5 at pixel (17, 2)
  EXPECT_EQ(GetPointVE(17, 2), 5);
  EXPECT_EQ(GetCacheVE(17, 2), 5);
  int16_t mask = 0;
  EXPECT_EQ(PixelAddressVE(17, 2, mask), static_cast<int16_t>(kHonoured));
  EXPECT_EQ(mask, 0x40);
}

}  // namespace
}  // namespace mq::text
