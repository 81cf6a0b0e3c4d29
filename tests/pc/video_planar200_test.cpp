// The 16-colour 200-line modes, 0Dh (320 x 200) and 0Eh (640 x 200), on the
// EGA and the VGA: rows in the planes and in the picture, the colours a
// CGA-style monitor shows, the pages behind the CRTC start address, and the
// BIOS text from the 8-line font.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "pc/machine.hpp"
#include "pc/video/card.hpp"
#include "video_calls.hpp"

namespace {

using mq::pc::Frame;
using mq::pc::Machine;
using mq::pc::Profile;
using mq::pc::testing::at;
using mq::pc::testing::call;
using mq::pc::testing::Rgb;
namespace bda = mq::pc::bda;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBrown{170, 85, 0};
constexpr Rgb kYellow{255, 255, 85};
constexpr Rgb kLightBlue{85, 85, 255};

struct Mode200 {
  const char* profile;
  uint8_t mode;
  int width;
  int pages;
  uint16_t pageSize;
};

void PrintTo(const Mode200& m, std::ostream* os) {
  *os << m.profile << " mode " << std::hex << int(m.mode);
}

class Planar200 : public ::testing::TestWithParam<Mode200> {
 protected:
  Planar200() : pc(Profile::named(GetParam().profile)) { call(pc, GetParam().mode); }

  int bytesPerRow() const { return GetParam().width / 8; }
  uint16_t biosWord(uint16_t offset) const {
    return pc.peekWord(Machine::physical(mq::pc::kBiosDataSegment, offset));
  }
  Frame render() const { return mq::pc::testing::render(pc); }
  uint8_t crtcRegister(uint8_t index) {
    pc.out(0x3D4, index);
    return pc.in(0x3D5);
  }
  void pixel(int x, int y, uint8_t colour) {
    mq::pc::testing::planarPixel(pc, x, y, colour, 0, bytesPerRow());
  }

  Machine pc;
};

TEST_P(Planar200, APixelThroughThePlanesShowsInTheFrame) {
  const Mode200 m = GetParam();
  EXPECT_EQ(crtcRegister(0x13), bytesPerRow() / 2);  // the row length in words
  pixel(m.width - 1, 199, 6);
  pixel(9, 1, 14);
  const Frame f = render();
  ASSERT_EQ(f.width, m.width);
  ASSERT_EQ(f.height, 200);
  EXPECT_EQ(at(f, m.width - 1, 199), kBrown);
  EXPECT_EQ(at(f, m.width - 2, 199), kBlack);
  EXPECT_EQ(at(f, 9, 1), kYellow);
  EXPECT_EQ(at(f, 9, 0), kBlack);
  EXPECT_EQ(at(f, 8, 1), kBlack);
  EXPECT_EQ(call(pc, 0x0D00, 0, 9, 1).al(), 14);
  EXPECT_EQ(call(pc, 0x0D00, 0, static_cast<uint16_t>(m.width - 1), 199).al(), 6);
  // A palette value shows as on a CGA monitor, intensity in bit 4: 11h is
  // light blue (BASIC's COLOR , 9).
  call(pc, 0x1000, 0x1100);
  EXPECT_EQ(at(render(), 0, 0), kLightBlue);
}

TEST_P(Planar200, EachPageIsShownThroughTheCrtcStartAddress) {
  const Mode200 m = GetParam();
  const auto last = static_cast<uint8_t>(m.pages - 1);
  const auto lastStart = static_cast<uint16_t>(last * m.pageSize);
  call(pc, 0x0C0F, static_cast<uint16_t>(last << 8), 3, 2);
  EXPECT_EQ(pc.video().impl().planar.plane(0, static_cast<uint16_t>(lastStart + 2 * bytesPerRow())),
            0x10);
  EXPECT_EQ(at(render(), 3, 2), kBlack);

  call(pc, static_cast<uint16_t>(0x0500 | last));
  EXPECT_EQ(pc.peek(Machine::physical(mq::pc::kBiosDataSegment, bda::kActivePage)), last);
  EXPECT_EQ(biosWord(bda::kPageStart), lastStart);
  EXPECT_EQ(crtcRegister(0x0C) << 8 | crtcRegister(0x0D), lastStart);
  EXPECT_EQ(at(render(), 3, 2), kWhite);
  EXPECT_EQ(call(pc, 0x0D00, static_cast<uint16_t>(last << 8), 3, 2).al(), 15);

  // There is no page past the last: the BIOS keeps the one shown.
  call(pc, static_cast<uint16_t>(0x0500 | m.pages));
  EXPECT_EQ(biosWord(bda::kPageStart), lastStart);
}

TEST_P(Planar200, TextComesFromTheEightLineFontAndScrolls) {
  const Mode200 m = GetParam();
  const uint8_t lastColumn = static_cast<uint8_t>(m.width / 8 - 1);
  const uint8_t code = 'Q';
  auto glyphRow = [&](int line) {
    return pc.peek(Machine::physical(
        pc.peekWord(mq::pc::kVectorGraphicsFont + 2),
        static_cast<uint16_t>(pc.peekWord(mq::pc::kVectorGraphicsFont) + code * 8 + line)));
  };
  // Shows the glyph's cell with its top at `top`, in white on black.
  auto expectGlyphAt = [&](const Frame& f, int top) {
    for (int line = 0; line < 8; ++line) {
      for (int bit = 0; bit < 8; ++bit) {
        const bool set = (glyphRow(line) & (0x80 >> bit)) != 0;
        EXPECT_EQ(at(f, lastColumn * 8 + bit, top + line), set ? kWhite : kBlack)
            << "line " << line << " dot " << bit;
      }
    }
  };
  call(pc, 0x0200, 0, 0, static_cast<uint16_t>(24 << 8 | lastColumn));
  call(pc, static_cast<uint16_t>(0x0900 | code), 0x000F, 1);
  expectGlyphAt(render(), 192);
  EXPECT_EQ(pc.video().textScreen(), std::string(24, '\n') + std::string(lastColumn, ' ') + "Q");

  call(pc, 0x0E0A, 0x000F);  // a line feed on the last row scrolls the screen up
  const Frame f = render();
  expectGlyphAt(f, 184);
  for (int line = 192; line < 200; ++line) EXPECT_EQ(at(f, m.width - 1, line), kBlack) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Planar200,
    ::testing::Values(Mode200{"vga", 0x0D, 320, 8, 0x2000}, Mode200{"vga", 0x0E, 640, 4, 0x4000},
                      Mode200{"ega", 0x0D, 320, 8, 0x2000}, Mode200{"ega", 0x0E, 640, 4, 0x4000}),
    [](const ::testing::TestParamInfo<Mode200>& param) {
      return std::string(param.param.profile) + (param.param.mode == 0x0D ? "_0Dh" : "_0Eh");
    });

}  // namespace
