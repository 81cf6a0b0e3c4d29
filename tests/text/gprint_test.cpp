// GPrint0VE, GPrintTransparentVE and GPrintScanLineVE against a reference
// drawn from the BIOS font: opaque and transparent cells over a picture, the
// wrap at the last column, colour words, scan-line positions, the registers
// left at rest.
#include "text/gprint.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/planar_screen.hpp"

namespace mq::text {
namespace {

using testing::fillByte;
using testing::fontByte;
using testing::planarPixel;

constexpr int kCellHeight = 14;

// One byte to the right adds 7 to the colour and one scan line down adds 1, both modulo 16.
// Without the offset / 80 term the columns would be plain stripes, since 80 x 7 = 560 is a
// multiple of 16, and text shifted vertically could go unnoticed.
int pictureColour(uint16_t offset) { return (offset * 7 + offset / 80) % 16; }

class GPrintTest : public ::testing::Test {
 protected:
  GPrintTest() {
    testing::setBiosMode(pc(), 0x10);
    // Covers text rows 1 to 4 only, so a comparison with the picture holds no further down.
    for (uint16_t offset = 0; offset < 80 * kCellHeight * 4; ++offset) {
      fillByte(pc(), offset, pictureColour(offset));
    }
  }
  pc::Machine& pc() { return run_.machine; }

  // Compares a cell with the glyph over `background`, or over the picture
  // when background is -1.
  void expectCell(int row, int column, uint8_t code, int foreground, int background) {
    for (int line = 0; line < kCellHeight; ++line) {
      const int y = (row - 1) * kCellHeight + line;
      const uint8_t bits = fontByte(pc(), code, line);
      for (int bit = 0; bit < 8; ++bit) {
        const int x = (column - 1) * 8 + bit;
        const int under =
            background >= 0 ? background : pictureColour(static_cast<uint16_t>(y * 80 + x / 8));
        // Bit 7 of a font byte is the leftmost pixel.
        const int expected = (bits >> (7 - bit) & 1) ? foreground : under;
        ASSERT_EQ(planarPixel(pc(), x, y), expected)
            << "row " << row << " column " << column << " pixel " << bit << ", line " << line;
      }
    }
  }

  // Selects the register through the index port, then reads the data port; the index stays changed
  // afterwards.
  int graphicsRegister(uint8_t index) {
    pc().out(0x3CE, index);
    return pc().in(0x3CF);
  }

  testing::MachineRun run_;
};

TEST_F(GPrintTest, OpaqueFillsWholeCellsTransparentKeepsThePictureBetweenStrokes) {
  // 07h is in the string to show that a control code is drawn as its glyph and not acted on.
  const std::string text = "Ag\xC4\x07\xDB";
  // The low byte of the colour word is the foreground, 15, and the high byte the background, 4.
  GPrint0VE(2, 5, text, 0x040F);
  GPrintTransparentVE(3, 70, text, 0x040E);
  for (size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<uint8_t>(text[i]);
    expectCell(2, 5 + static_cast<int>(i), code, 15, 4);
    expectCell(3, 70 + static_cast<int>(i), code, 14, -1);
  }
  // A space compared over the picture has no strokes to find, so this checks that the cell is
  // untouched. The five characters fill columns 5 to 9, which makes 4 and 10 the neighbours.
  expectCell(2, 4, ' ', 0, -1);
  expectCell(2, 10, ' ', 0, -1);
}

TEST_F(GPrintTest, OnlyTheLowNibbleOfEachColourByteCounts) {
  // F4h gives background 4 and AFh gives foreground 15.
  GPrint0VE(1, 1, "Hi", 0xF4AF);
  expectCell(1, 1, 'H', 15, 4);
  expectCell(1, 2, 'i', 15, 4);
}

TEST_F(GPrintTest, StringEndingInTheLastColumnDoesNotWrapOneMoreDoes) {
  GPrint0VE(1, 78, "\xDB\xDB\xDB", 0x000F);
  expectCell(1, 80, 0xDB, 15, 0);
  expectCell(2, 1, ' ', 0, -1);
  GPrint0VE(1, 78, "ABCD", 0x000F);
  expectCell(1, 80, 'C', 15, 0);
  expectCell(2, 1, 'D', 15, 0);
  expectCell(2, 2, ' ', 0, -1);
}

TEST_F(GPrintTest, TwoHundredCharactersFillTwoRowsAndFortyCells) {
  // 200 = 80 + 80 + 40, so the last block lands in row 3, column 40.
  GPrint0VE(1, 1, std::string(200, '\xDB'), 0x0009);
  for (int column : {1, 80}) {
    expectCell(1, column, 0xDB, 9, 0);
    expectCell(2, column, 0xDB, 9, 0);
  }
  expectCell(3, 40, 0xDB, 9, 0);
  expectCell(3, 41, ' ', 0, -1);
}

TEST_F(GPrintTest, ScanLineRowZeroIsTextRowOneAndMenusSitOneLineLower) {
  GPrintScanLineVE(0, 3, "\xDB", 0x000C);
  expectCell(1, 3, 0xDB, 12, 0);
  // Row H x n + 1 with n = 2: the cell's top is scan line 29, one below row 3's.
  GPrintScanLineVE(kCellHeight * 2 + 1, 6, "\xDB", 0x000D);
  EXPECT_EQ(planarPixel(pc(), 40, 28), pictureColour(28 * 80 + 5));
  for (int y = 29; y < 29 + kCellHeight; ++y) EXPECT_EQ(planarPixel(pc(), 47, y), 13) << y;
  EXPECT_EQ(planarPixel(pc(), 40, 43), pictureColour(43 * 80 + 5));
}

TEST_F(GPrintTest, EmptyStringWritesNothingButResetsTheController) {
  // A word written to the index port carries the index in its low byte and the value in its high
  // byte. These four put 02h, 0Fh, 18h and 00h in registers 5, 8, 3 and 7, each different from the
  // value expected below, so a call that returned early on an empty string would fail.
  pc().outw(0x3CE, 0x0205);
  pc().outw(0x3CE, 0x0F08);
  pc().outw(0x3CE, 0x1803);
  pc().outw(0x3CE, 0x0007);
  GPrint0VE(1, 1, "", 0x040F);
  EXPECT_EQ(graphicsRegister(8), 0xFF);
  EXPECT_EQ(graphicsRegister(5), 0x00);
  EXPECT_EQ(graphicsRegister(3), 0x00);
  EXPECT_EQ(graphicsRegister(7), 0x0F);
  expectCell(1, 1, ' ', 0, -1);
}

TEST_F(GPrintTest, PrintingLeavesTheMapMaskOnAllPlanes) {
  GPrintTransparentVE(1, 1, "x", 0x0001);
  // Sequencer register 2 is the map mask, whose low four bits stand for the planes.
  pc().out(0x3C4, 2);
  EXPECT_EQ(pc().in(0x3C5) & 0x0F, 0x0F);
  EXPECT_EQ(graphicsRegister(5), 0x00);
}

}  // namespace
}  // namespace mq::text
