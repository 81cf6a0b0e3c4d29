// PCXHEADR: the display code a header asks for, and the palette it loads
// through the EGA palette registers or the VGA DAC.
#include "image/pcxheadr.hpp"

#include <gtest/gtest.h>

#include "pcx_fixture.hpp"
#include "video/palette.hpp"

namespace mq::image {
namespace {

using testing::PcxHeader;

std::string blockOf(const PcxHeader& header) {
  const testing::Bytes bytes = header.bytes();
  std::string block(kPcxBlockSize, ' ');
  std::copy(bytes.begin(), bytes.begin() + kPcxHeaderBytes, block.begin());
  return block;
}

struct CodeCase {
  uint16_t width, height;
  uint8_t planes, bitsPerPixel;
  int16_t code;
};

class ParsePcxHeaderTest : public testing::PcxTest,
                           public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ParsePcxHeaderTest, DerivesTheDisplayCode) {
  const CodeCase c = GetParam();
  PcxHeader h;
  h.horizontalResolution = c.width;
  h.verticalResolution = c.height;
  h.planes = c.planes;
  h.bitsPerPixel = c.bitsPerPixel;
  int16_t code = -7;
  ParsePcxHeader(blockOf(h), code);
  EXPECT_EQ(code, c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, ParsePcxHeaderTest,
    ::testing::Values(CodeCase{640, 480, 1, 1, 8},  // 480 lines: 8 whatever the planes
                      CodeCase{640, 480, 4, 1, 8}, CodeCase{640, 350, 4, 1, 5},
                      CodeCase{640, 200, 1, 1, 6}, CodeCase{720, 348, 1, 1, 2},
                      CodeCase{320, 200, 1, 8, 9}, CodeCase{320, 200, 1, 2, 4},
                      CodeCase{640, 400, 4, 1, 8},  // unknown height: by the planes
                      CodeCase{640, 400, 1, 1, 6},
                      CodeCase{300, 200, 1, 8, 9},  // unknown width: by the bits
                      CodeCase{300, 200, 1, 2, 4}, CodeCase{300, 200, 4, 2, 4}));

class ApplyPcxPaletteTest : public testing::PcxTest {
 protected:
  PcxHeader withMap() {
    PcxHeader h;
    for (int i = 0; i < 48; ++i) h.colorMap[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 5);
    // Entry 1: (255, 128, 0), the EGA value 26h.
    h.colorMap[3] = 255;
    h.colorMap[4] = 128;
    h.colorMap[5] = 0;
    return h;
  }
  // INT 10h AX=1007h: the attribute controller's palette register.
  int paletteRegister(int reg) {
    pc::Regs r;
    r.ax = 0x1007;
    r.bx = static_cast<uint16_t>(reg);
    machine.int86(0x10, r);
    return r.bh();
  }
  void expectDac(int reg, int r, int g, int b) {
    int16_t red = 0, green = 0, blue = 0;
    video::GetDacVE(static_cast<int16_t>(reg), red, green, blue);
    EXPECT_EQ(red, r) << "DAC " << reg;
    EXPECT_EQ(green, g) << "DAC " << reg;
    EXPECT_EQ(blue, b) << "DAC " << reg;
  }
};

TEST_F(ApplyPcxPaletteTest, EgaScreenGetsSixBitEgaColours) {
  setScreen(5, 0x10);
  const std::string block = blockOf(withMap());
  ApplyPcxPalette(block, 5);
  EXPECT_EQ(paletteRegister(1), 0x26);
  // Entry 0 is (0, 5, 10): every component below 64.
  EXPECT_EQ(paletteRegister(0), 0x00);
  // Entry 15 is (225, 230, 235): both bits of every component.
  EXPECT_EQ(paletteRegister(15), 0x3F);
  // A 640 x 480 picture shown on the EGA screen takes the same path.
  video::SetPaletteVE(1, 0);
  ApplyPcxPalette(block, 8);
  EXPECT_EQ(paletteRegister(1), 0x26);
}

TEST_F(ApplyPcxPaletteTest, VgaScreenGetsIdentityRegistersAndTheDac) {
  setScreen(8, 0x12);
  ApplyPcxPalette(blockOf(withMap()), 8);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(paletteRegister(i), i);
  expectDac(1, 63, 32, 0);
  expectDac(0, 0, 1, 2);  // 5 \ 4 = 1, 10 \ 4 = 2
}

TEST_F(ApplyPcxPaletteTest, TwoHundredFiftySixColoursFromTheBlockEnd) {
  setScreen(8, 0x13);
  std::string block = blockOf(withMap());
  for (size_t i = 0; i < kPcxPaletteBytes; ++i)
    block[kPcxHeaderBytes + i] = static_cast<char>(i % 7);
  block[kPcxHeaderBytes + 255 * 3] = static_cast<char>(255);
  block[kPcxHeaderBytes + 255 * 3 + 1] = 3;
  ApplyPcxPalette(block, 9);
  expectDac(255, 63, 0, (255 * 3 + 2) % 7 / 4);
  expectDac(1, 3 / 4, 4 / 4, 5 / 4);
}

TEST_F(ApplyPcxPaletteTest, OtherVersionsAndCodesLoadNothing) {
  setScreen(5, 0x10);
  const int before = paletteRegister(1);
  PcxHeader h = withMap();
  h.version = 3;
  ApplyPcxPalette(blockOf(h), 5);
  EXPECT_EQ(paletteRegister(1), before);
  for (int16_t code : {int16_t{2}, int16_t{4}, int16_t{6}})
    ApplyPcxPalette(blockOf(withMap()), code);
  EXPECT_EQ(paletteRegister(1), before);
}

TEST(EgaColorValue, EachComponentByItsTwoTopBits) {
  EXPECT_EQ(egaColorValue(255, 128, 0), 0x26);
  EXPECT_EQ(egaColorValue(63, 64, 127), 0x18);  // green and blue low-intensity only
  EXPECT_EQ(egaColorValue(191, 192, 0), 0x16);  // red high only, green both
  EXPECT_EQ(egaColorValue(0, 0, 192), 0x09);    // the bright blue of colour 9
  EXPECT_EQ(egaColorValue(85, 170, 255), 0x20 | 0x02 | 0x09);
}

}  // namespace
}  // namespace mq::image
