// GPrintHerc and HercFont on the Hercules card's memory: the bank layout of
// a cell, the rows that start in bank 2, blanks for control codes, the
// inverting colour byte, the wrap at column 90, and the fixed glyphs.
#include "text/gprintherc.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/text/planar_screen.hpp"

namespace mq::text {
namespace {

constexpr uint16_t kHercSegment = 0xB000;

class GPrintHercTest : public ::testing::Test {
 protected:
  // Fills all four banks of 2000h bytes.
  GPrintHercTest() {
    // A pattern under the text shows which bytes were written.
    for (uint32_t offset = 0; offset < 0x8000; ++offset) {
      pc().write(kHercSegment, static_cast<uint16_t>(offset), 0xA5);
    }
  }
  pc::Machine& pc() { return run_.machine; }
  uint8_t at(uint16_t offset) { return pc().read(kHercSegment, offset); }

  static uint16_t lineOffset(int y) {
    return static_cast<uint16_t>((y & 3) * 0x2000 + (y / 4) * 90);
  }
  // The cell's 14 bytes, top first.
  std::array<uint8_t, 14> cell(int row, int column) {
    // Each column is one byte wide, so a cell is the same byte position on 14 successive scan
    // lines.
    std::array<uint8_t, 14> bytes{};
    for (int line = 0; line < 14; ++line) {
      bytes[line] = at(static_cast<uint16_t>(lineOffset((row - 1) * 14 + line) + column - 1));
    }
    return bytes;
  }
  // The table starts at the space, so a code below 32 would index before it; tests of control
  // codes compare with glyph(' ') instead. An `invert` of FFh flips every pixel.
  static std::array<uint8_t, 14> glyph(uint8_t code, uint8_t invert = 0) {
    std::array<uint8_t, 14> bytes{};
    for (int line = 0; line < 14; ++line) {
      bytes[line] = static_cast<uint8_t>(HercFont[(code - 32) * 14 + line] ^ invert);
    }
    return bytes;
  }

  testing::MachineRun run_{"hercules"};
};

TEST_F(GPrintHercTest, RowOneColumnOneStepsThroughTheFourBanks) {
  GPrintHerc(1, 1, "\xDB", 1);
  // Fourteen lines make three full rounds of the banks and two lines more, in banks 0 and 1.
  for (const uint16_t offset :
       std::initializer_list<uint16_t>{0x0000, 0x2000, 0x4000, 0x6000, 0x005A, 0x205A, 0x405A,
                                       0x605A, 0x00B4, 0x20B4, 0x40B4, 0x60B4, 0x010E, 0x210E}) {
    EXPECT_EQ(at(offset), 0xFF) << std::hex << offset;
  }
  EXPECT_EQ(at(0x410E), 0xA5);
  EXPECT_EQ(at(0x0001), 0xA5);
}

TEST_F(GPrintHercTest, EvenRowsStartInBankTwo) {
  GPrintHerc(2, 1, "\xDB", 1);
  EXPECT_EQ(at(0x4000 + 3 * 90), 0xFF);
  EXPECT_EQ(at(0x6000 + 3 * 90), 0xFF);
  EXPECT_EQ(at(0x0000 + 4 * 90), 0xFF);
  EXPECT_EQ(at(0x2000 + 3 * 90), 0xA5);  // scan line 13, row 1's last
  EXPECT_EQ(cell(2, 1), glyph(0xDB));
}

TEST_F(GPrintHercTest, ControlCodesPrintAsBlanks) {
  // The length is given because the string holds a zero byte, which would otherwise end it after
  // two characters.
  GPrintHerc(3, 10, std::string("\x07\x0D\x00", 3), 1);
  for (int column = 10; column <= 12; ++column) EXPECT_EQ(cell(3, column), glyph(' ')) << column;
}

TEST_F(GPrintHercTest, OnlyTheLowByteCountsAndZeroInverts) {
  GPrintHerc(1, 1, "Ag", 1);
  // 257 is 0101h, with low byte 1, so it prints as 1 does; 256 is 0100h, with low byte 0, and
  // inverts.
  GPrintHerc(2, 1, "Ag", 257);
  GPrintHerc(3, 1, "Ag", 0);
  GPrintHerc(4, 1, "Ag", 256);
  for (int row = 1; row <= 4; ++row) {
    const uint8_t invert = row <= 2 ? 0x00 : 0xFF;
    EXPECT_EQ(cell(row, 1), glyph('A', invert)) << row;
    EXPECT_EQ(cell(row, 2), glyph('g', invert)) << row;
  }
  // The full block inverted is all zeros, the same bytes as a space.
  GPrintHerc(5, 1, "\xDB", 0);
  EXPECT_EQ(cell(5, 1), glyph(' '));
}

TEST_F(GPrintHercTest, EightySpacesLeaveTheLastTenColumns) {
  // The spaces must write zeros over the A5h pattern; columns 81 to 90 keep it, so nothing is
  // padded to the end of the line.
  GPrintHerc(7, 1, std::string(80, ' '), 1);
  EXPECT_EQ(cell(7, 80), glyph(' '));
  std::array<uint8_t, 14> untouched{};
  untouched.fill(0xA5);
  EXPECT_EQ(cell(7, 81), untouched);
  EXPECT_EQ(cell(7, 90), untouched);
}

TEST_F(GPrintHercTest, TextPastColumnNinetyGoesOnAtColumnOneOfTheNextRow) {
  GPrintHerc(1, 89, "ABCD", 1);
  EXPECT_EQ(cell(1, 89), glyph('A'));
  EXPECT_EQ(cell(1, 90), glyph('B'));
  EXPECT_EQ(cell(2, 1), glyph('C'));
  EXPECT_EQ(cell(2, 2), glyph('D'));
  GPrintHerc(25, 1, "\xDB", 1);  // the last two lines lie below the screen
  EXPECT_EQ(at(lineOffset(349)), 0xFF);
}

TEST(HercFont, HoldsTheFixedGlyphsAndOnlyTheBlankAtTheSpace) {
  struct Row {
    uint8_t code;
    std::array<uint8_t, 14> bytes;
  };
  // Written out by hand and not taken from HercFont, since the other tests read their expected
  // glyphs from that same table and would not notice a changed one.
  const Row rows[] = {
      {32, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {33, {0x00, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00}},
      {65, {0x00, 0x10, 0x10, 0x28, 0x28, 0x44, 0x44, 0x7C, 0x82, 0x82, 0x82, 0x00, 0x00, 0x00}},
      {103, {0x00, 0x00, 0x00, 0x3A, 0x46, 0x82, 0x82, 0x82, 0x82, 0x46, 0x3A, 0x02, 0x7C, 0x00}},
      {176, {0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44}},
      {196, {0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0}},
      {219, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Row& r : rows) {
    for (int line = 0; line < 14; ++line) {
      EXPECT_EQ(HercFont[(r.code - 32) * 14 + line], r.bytes[line]) << int(r.code) << " " << line;
    }
  }
  // Every printable code but the space and its no-break twin shows something.
  for (int code = 33; code < 255; ++code) {
    // ORing the 14 lines leaves zero only when the whole glyph is blank.
    int ink = 0;
    for (int line = 0; line < 14; ++line) ink |= HercFont[(code - 32) * 14 + line];
    EXPECT_NE(ink, 0) << code;
  }
}

}  // namespace
}  // namespace mq::text
