// CopyBlockVE, SaveBlockVE, DissolveTileVE and the five dissolve masks.
#include "draw/blocks.hpp"

#include <bit>

#include "draw/lines.hpp"
#include "tests/draw/draw_fixture.hpp"
#include "video/pages.hpp"

namespace mq::draw {
namespace {

using testing::DrawTest;
using testing::Traffic;

class BlocksTest : public DrawTest {
 protected:
  // Source and destination become the same page, which the overlap tests need; otherwise copies
  // here read from page 1.
  void samePages() {
    video::lowLevel().OtherSegVE = kPage0;
    video::lowLevel().DrawSegVE = kPage0;
  }
  // Gives the planes different bytes, so that a mix-up of planes shows: value 0x10 stores 10, 11,
  // EF and 4A hex.
  void setPage(uint16_t offset, uint8_t value, uint16_t segment = kPage0) {
    setPlaneBytes(offset,
                  {value, static_cast<uint8_t>(value + 1), static_cast<uint8_t>(~value),
                   static_cast<uint8_t>(value ^ 0x5A)},
                  segment);
  }
};

// A tile is 10 bytes by 8 rows, 640 pixels. The five masks share them out with no overlap and no
// gap, 128 pixels each, so five passes touch every pixel once.
TEST_F(BlocksTest, DissolveMasksAreFiveDisjointHalvesOfTheTile) {
  const uint8_t firstRows[5][10] = {
      {0x40, 0x00, 0x02, 0x11, 0x07, 0xC0, 0x40, 0x20, 0xA0, 0x80},
      {0x00, 0x11, 0x28, 0xC6, 0x20, 0x00, 0x22, 0x98, 0x00, 0x01},
      {0x02, 0x60, 0x00, 0x00, 0x00, 0x15, 0x09, 0x45, 0x01, 0x38},
      {0x00, 0x0A, 0x04, 0x08, 0x10, 0x2A, 0x04, 0x02, 0x00, 0x02},
      {0xBD, 0x84, 0xD1, 0x20, 0xC8, 0x00, 0x90, 0x00, 0x5E, 0x44},
  };
  for (int byte = 0; byte < 80; ++byte) {
    int covered = 0;
    for (int mask = 0; mask < 5; ++mask) {
      const uint8_t bits = DissolveMasks[80 * mask + byte];
      EXPECT_EQ(covered & bits, 0) << "mask " << mask + 1 << " byte " << byte;
      covered |= bits;
      if (byte < 10) {
        EXPECT_EQ(bits, firstRows[mask][byte]) << mask + 1 << " " << byte;
      }
    }
    EXPECT_EQ(covered, 0xFF) << "byte " << byte;
  }
  for (int mask = 0; mask < 5; ++mask) {
    int total = 0;
    for (int row = 0; row < 8; ++row) {
      int inRow = 0;
      for (int b = 0; b < 10; ++b) inRow += std::popcount(DissolveMasks[80 * mask + 10 * row + b]);
      // An even share would be 16 of a row's 80 pixels; the bounds keep a pass from skipping a row
      // or crowding into a few.
      EXPECT_GE(inRow, 7) << mask + 1 << " row " << row;
      EXPECT_LE(inRow, 25) << mask + 1 << " row " << row;
      total += inRow;
    }
    EXPECT_EQ(total, 128) << "mask " << mask + 1;
  }
}

// Columns are bytes counted from 1 and rows count from 0, so the source starts at byte 10 * 80 + 2
// of page 1 and the destination at 200 * 80 + 6. Traffic lists calls, video bytes and port writes.
TEST_F(BlocksTest, CopyMovesAllFourPlanesWithOneReadAndOneWritePerByte) {
  fillRandom(11, 0, 0x8000, kPage1);
  // Two mode writes and 2 x 3 x 5 bytes.
  EXPECT_EQ(traffic([] { CopyBlockVE(3, 10, 5, 3, 7, 200); }), (Traffic{1, 30, 2}));
  for (int row = 0; row < 3; ++row) {
    for (int b = 0; b < 5; ++b) {
      EXPECT_EQ(planeBytes(static_cast<uint16_t>((200 + row) * 80 + 6 + b)),
                planeBytes(static_cast<uint16_t>((10 + row) * 80 + 2 + b), kPage1));
    }
  }
  EXPECT_EQ(controller(), (Controller{0, 0, 0, 0, 0, 0xFF, 0x0F}));
}

// Bytes 0 to 7 go to 2 to 9 in ascending order. Byte 4 is taken from byte 2, which already holds
// byte 0, so the first two bytes repeat along the row.
TEST_F(BlocksTest, OverlappingCopyToTheRightRepeatsTheSource) {
  samePages();
  for (uint16_t b = 0; b < 10; ++b) setPage(b, static_cast<uint8_t>(0x10 + b));
  CopyBlockVE(1, 0, 8, 1, 3, 0);
  for (uint16_t b = 2; b < 10; ++b) EXPECT_EQ(planeBytes(b), planeBytes(b % 2)) << b;
}

// The same effect by rows: row 4 is taken from row 2 after row 2 has received row 0.
TEST_F(BlocksTest, OverlappingCopyDownwardRepeatsTheRowsAbove) {
  samePages();
  for (uint16_t row = 0; row < 6; ++row)
    setPage(static_cast<uint16_t>(row * 80), static_cast<uint8_t>(row));
  CopyBlockVE(1, 0, 1, 4, 1, 2);
  for (uint16_t row = 2; row < 6; ++row) {
    EXPECT_EQ(planeBytes(static_cast<uint16_t>(row * 80)),
              planeBytes(static_cast<uint16_t>(row % 2 * 80)));
  }
}

// At column 1 and width 80 the rows join without gaps, so a page is 28000 bytes, each read once
// and written once. The cost is 1000000 for the call, 1000 for each video byte and 1 for each port
// write.
TEST_F(BlocksTest, WholeRowsCopyAsTheyDoRowByRow) {
  // A page from page 1: the bytes and the traffic of a byte-by-byte copy.
  fillRandom(12, 0, 0x8000, kPage1);
  // A call, 56000 video bytes and two ports, at the counting costs.
  EXPECT_EQ(elapsed([] { CopyBlockVE(1, 0, 80, 350, 1, 0); }), 1000000u + 56000u * 1000u + 2u);
  for (int offset : {0, 1, 13999, 27999})
    EXPECT_EQ(planeBytes(static_cast<uint16_t>(offset)),
              planeBytes(static_cast<uint16_t>(offset), kPage1))
        << offset;
  // On one page: rows copied down by two repeat rows 0 and 1; copied up by
  // two, each row takes the one two below it.
  samePages();
  // Marks the last byte of each row, which a full-width copy reaches last, with a value that
  // differs from row to row.
  auto markRows = [this] {
    for (int row = 0; row < 8; ++row)
      setPage(static_cast<uint16_t>(row * 80 + 79), static_cast<uint8_t>(row * 3));
  };
  auto lastByte = [this](int row) { return planeBytes(static_cast<uint16_t>(row * 80 + 79)); };
  markRows();
  CopyBlockVE(1, 0, 80, 4, 1, 2);
  for (int row = 2; row < 6; ++row) EXPECT_EQ(lastByte(row), lastByte(row % 2)) << row;
  // The downward copy has overwritten rows 2 to 5, so the marks are set afresh.
  markRows();
  // Row 2 has to be read before the copy, which overwrites rows 0 to 5.
  const auto row2 = lastByte(2), row7 = lastByte(7);
  CopyBlockVE(1, 2, 80, 6, 1, 0);
  EXPECT_EQ(lastByte(0), row2);
  EXPECT_EQ(lastByte(5), row7);
}

// Column 0 gives offset -1, which is 0xFFFF in 16 bits; the second byte then comes from offset 0.
TEST_F(BlocksTest, ColumnZeroOfRowZeroWrapsToTheSegmentsLastByte) {
  samePages();
  setPage(0xFFFF, 0xC3);
  setPage(0x0000, 0x3C);
  CopyBlockVE(0, 0, 2, 1, 11, 100);
  EXPECT_EQ(planeBytes(100 * 80 + 10), planeBytes(0xFFFF));
  EXPECT_EQ(planeBytes(100 * 80 + 11), planeBytes(0x0000));
}

// The two mode writes still happen, but no video byte is read or written.
TEST_F(BlocksTest, WidthZeroCopiesNothingButWalksTheRows) {
  fillRandom(2, 0, 0x8000, kPage1);
  const Snapshot before = snapshot();
  EXPECT_EQ(traffic([] { CopyBlockVE(1, 0, 0, 350, 1, 0); }), (Traffic{1, 0, 2}));
  EXPECT_EQ(snapshot(), before);
}

TEST_F(BlocksTest, SaveDrawRestoreIsExactInAllFourPlanes) {
  fillRandom(4, 0, 80 * 350);
  const Snapshot before = snapshot();
  // This segment starts 0xF000 bytes into the A000h window, above the end of page 1 at 0xED60, so
  // the save area overlaps neither visible page.
  const uint16_t save = 0xAF00;
  // A last argument of 0 saves and -1 restores. The saved rows are packed 20 bytes apart, not 80.
  SaveBlockVE(10, 100, 20, 50, static_cast<int16_t>(save), 0);
  for (int row = 0; row < 50; ++row) {
    for (int b = 0; b < 20; ++b) {
      ASSERT_EQ(planeBytes(static_cast<uint16_t>(row * 20 + b), save),
                before[static_cast<size_t>((100 + row) * 80 + 9 + b)]);
    }
  }
  // The box and the line both cross the saved block, so the restore has something to undo.
  FilledBoxVE(60, 90, 260, 160, 0x1809);
  LineVE(0, 0, 639, 349, 3);
  SaveBlockVE(10, 100, 20, 50, static_cast<int16_t>(save), -1);
  const Snapshot after = snapshot();
  for (int row = 100; row < 150; ++row) {
    for (int b = 9; b < 29; ++b) {
      const auto offset = static_cast<size_t>(row * 80 + b);
      ASSERT_EQ(after[offset], before[offset]) << row << " " << b;
    }
  }
  // The leading 3 is the line's colour, which the restore leaves in place.
  EXPECT_EQ(controller(), (Controller{3, 0, 0, 0, 0, 0xFF, 0x0F}));
}

TEST_F(BlocksTest, FivePassesDissolveTheTileAndNothingElse) {
  fillRandom(6, 0, 0x8000, kPage0);
  fillRandom(8, 0, 0x8000, kPage1);
  const Snapshot page0 = snapshot(kPage0);
  const Snapshot page1 = snapshot(kPage1);
  const int tileColumn = 3, tileRow = 7;  // bytes 20 to 29, rows 48 to 55
  for (int16_t mask = 1; mask <= 5; ++mask) {
    // Each of the tile's 80 bytes costs 12 video accesses and 9 port writes, on top of 4 port
    // writes for the pass.
    EXPECT_EQ(traffic([&] { DissolveTileVE(tileColumn, tileRow, mask); }),
              (Traffic{1, 80 * 12, 4 + 80 * 9}));
    // The pass leaves the controller set for its last byte: mask 2 ends on table entry 159, with
    // plane 0 alone enabled for writing.
    EXPECT_EQ(controller(), (Controller{0, 0x0F, 0, 0, 0, DissolveMasks[80 * mask - 1], 0x01}));
    pc_.outw(0x3C4, 0x0F02);  // the map mask for the fixture's reads
  }
  const Snapshot after = snapshot(kPage0);
  // The comparison runs over the full 0x8000 bytes, so a stray write beyond the 28000 visible ones
  // fails too.
  for (uint32_t offset = 0; offset < 0x8000; ++offset) {
    const int row = static_cast<int>(offset / 80), byte = static_cast<int>(offset % 80);
    const bool inTile = row >= 48 && row < 56 && byte >= 20 && byte < 30;
    ASSERT_EQ(after[offset], inTile ? page1[offset] : page0[offset]) << row << " " << byte;
  }
}

// Page 0 is expected to start clear, so pixels outside the mask must read as zero in every plane.
TEST_F(BlocksTest, OnePassCopiesExactlyTheMasksPixels) {
  fillRandom(12, 0, 0x8000, kPage1);
  DissolveTileVE(1, 1, 5);
  pc_.outw(0x3C4, 0x0F02);
  for (int row = 0; row < 8; ++row) {
    for (int b = 0; b < 10; ++b) {
      const uint8_t mask = DissolveMasks[4 * 80 + row * 10 + b];
      const auto offset = static_cast<uint16_t>(row * 80 + b);
      const auto source = planeBytes(static_cast<uint16_t>(offset + 0x8000));
      const auto copied = planeBytes(offset);
      for (int p = 0; p < 4; ++p) EXPECT_EQ(copied[p], source[p] & mask) << row << " " << b;
    }
  }
}

// The tile column counts mod 256: column 257 is column 1, column 0 is 256
// (bytes 2550 to 2559, row 31's last ten).
TEST_F(BlocksTest, DissolveTakesTheTileColumnMod256) {
  fillRandom(14, 0, 0x8000, kPage1);
  const struct {
    int16_t column;
    uint16_t firstByte;
  } cases[] = {{257, 0}, {0, 2550}, {-255, 0}};
  for (const auto& c : cases) {
    // The same seed gives each case the same page 0, so one case's tile cannot count as a change
    // in the next.
    fillRandom(15, 0, 0x8000, kPage0);
    const Snapshot before = snapshot(kPage0);
    DissolveTileVE(c.column, 1, 1);
    // The pass leaves its own bit mask and map mask behind, so the controller is reset before the
    // page is read back.
    video::ResetControllerVE();
    const Snapshot after = snapshot(kPage0);
    int changed = 0;
    for (uint32_t offset = 0; offset < 0x8000; ++offset) {
      if (after[offset] == before[offset]) continue;
      ++changed;
      // Offsets are taken from the tile's first byte, so that the remainder by 80 is the byte
      // within the tile and the quotient its row, even for the tile at byte 70 of row 31.
      const auto inTile = offset - c.firstByte;
      EXPECT_TRUE(offset >= c.firstByte && inTile % 80 < 10 && inTile / 80 < 8)
          << c.column << ": byte " << offset;
    }
    // Without this, a call that drew nothing would pass. No exact count is asked for, because
    // random bytes of the two pages may agree.
    EXPECT_GT(changed, 0) << c.column;
  }
}

// A mask number outside 1 to 5 costs the call alone, without even the port writes that a copy of
// width zero makes.
TEST_F(BlocksTest, DissolveWithAMaskNumberOutsideTheTableCopiesNothing) {
  fillRandom(13, 0, 0x8000, kPage1);
  for (const int16_t mask : {int16_t{0}, int16_t{6}, int16_t{-1}}) {
    EXPECT_EQ(traffic([&] { DissolveTileVE(1, 1, mask); }), (Traffic{1, 0, 0}));
  }
}

}  // namespace
}  // namespace mq::draw
