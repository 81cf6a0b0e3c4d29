// The monitor picture of each mode: size, and the colours at a few places
// after drawing through the bus and the BIOS.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "pc/machine.hpp"
#include "pc/video/card.hpp"
#include "video_calls.hpp"

namespace {

using mq::pc::Frame;
using mq::pc::Machine;
using mq::pc::Profile;
using mq::pc::Regs;
using mq::pc::testing::Rgb;

using mq::pc::testing::at;
using mq::pc::testing::call;
using mq::pc::testing::planarPixel;
using mq::pc::testing::render;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBrown{170, 85, 0};
constexpr Rgb kLightCyan{85, 255, 255};
constexpr Rgb kLightRed{255, 85, 85};

TEST(VideoRender, PlanarModesThroughPaletteAndDac) {
  for (const char* name : {"vga", "ega"}) {
    Machine pc{Profile::named(name)};
    call(pc, 0x0010);
    planarPixel(pc, 10, 20, 6);
    planarPixel(pc, 639, 349, 15);
    Frame f = render(pc);
    ASSERT_EQ(f.width, 640);
    ASSERT_EQ(f.height, 350);
    EXPECT_EQ(at(f, 10, 20), kBrown) << name;
    EXPECT_EQ(at(f, 11, 20), kBlack) << name;
    EXPECT_EQ(at(f, 639, 349), kWhite) << name;
    // A palette register change shows at once: 6 becomes light red (3Ch).
    call(pc, 0x1000, 0x3C06);
    EXPECT_EQ(at(render(pc), 10, 20), kLightRed) << name;
  }
  Machine pc{Profile::named("vga")};
  call(pc, 0x0012);
  planarPixel(pc, 5, 479, 9);
  Frame f = render(pc);
  ASSERT_EQ(f.height, 480);
  EXPECT_EQ(at(f, 5, 479), (Rgb{85, 85, 255}));
  // Colour 9 shows DAC entry 39h, as its palette register holds; a program
  // that puts an EGA colour value into the register shows that colour.
  call(pc, 0x1010, 0x39, 0x0000, 0x3F00);  // DAC 39h = pure red
  EXPECT_EQ(at(render(pc), 5, 479), (Rgb{255, 0, 0}));
  call(pc, 0x1000, 0x0809);  // register 9 = 08h, dark blue
  EXPECT_EQ(at(render(pc), 5, 479), (Rgb{0, 0, 85}));
}

TEST(VideoRender, TheCrtcStartAddressChoosesTheShownPage) {
  Machine pc{Profile::named("ega")};
  call(pc, 0x0010);
  planarPixel(pc, 0, 0, 15, 0x8000);
  EXPECT_EQ(at(render(pc), 0, 0), kBlack);
  call(pc, 0x0501);
  EXPECT_EQ(at(render(pc), 0, 0), kWhite);
  // The same through the CRTC ports.
  pc.outw(0x3D4, 0x000C);
  EXPECT_EQ(at(render(pc), 0, 0), kBlack);
}

// Each mode's picture takes its size from the registers the mode set
// loaded, as a monitor does.
TEST(VideoRender, EveryModesPictureHasTheSizeItsCrtcValuesGive) {
  const struct {
    const char* profile;
    uint8_t mode;
    int width, height;
  } cases[] = {
      {"vga", 0x03, 720, 400},      {"vga", 0x04, 320, 200},  {"vga", 0x06, 640, 200},
      {"vga", 0x0D, 320, 200},      {"vga", 0x0E, 640, 200},  {"vga", 0x0F, 640, 350},
      {"vga", 0x10, 640, 350},      {"vga", 0x11, 640, 480},  {"vga", 0x12, 640, 480},
      {"vga", 0x13, 320, 200},      {"ega", 0x03, 640, 350},  {"ega", 0x04, 320, 200},
      {"ega", 0x06, 640, 200},      {"ega", 0x0D, 320, 200},  {"ega", 0x0E, 640, 200},
      {"ega", 0x0F, 640, 350},      {"ega", 0x10, 640, 350},  {"mcga", 0x03, 640, 400},
      {"mcga", 0x11, 640, 480},     {"mcga", 0x13, 320, 200}, {"cga", 0x03, 640, 200},
      {"cga", 0x04, 320, 200},      {"cga", 0x06, 640, 200},  {"mda", 0x07, 720, 350},
      {"hercules", 0x07, 720, 350},
  };
  for (const auto& c : cases) {
    Machine pc{Profile::named(c.profile)};
    call(pc, c.mode);
    const Frame f = render(pc);
    EXPECT_EQ(f.width, c.width) << c.profile << " " << int{c.mode};
    EXPECT_EQ(f.height, c.height) << c.profile << " " << int{c.mode};
  }
}

// A program that reprograms the controller sees the picture follow: fewer
// lines, a longer row, a start one row further down.
TEST(VideoRender, ThePictureFollowsTheCrtcRegisters) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0012);
  planarPixel(pc, 3, 1, 15);
  pc.outw(0x3D4, 0x5F12);  // vertical display end 15Fh: 352 lines
  EXPECT_EQ(render(pc).height, 352);
  pc.outw(0x3D4, 0xDF12);
  // A start moved by one row of 80 bytes shows row 1 at the top.
  pc.outw(0x3D4, 0x500D);
  Frame f = render(pc);
  EXPECT_EQ(at(f, 3, 0), kWhite);
  EXPECT_EQ(at(f, 3, 1), kBlack);
  // Rows of 160 bytes: what was row 2 of 80 bytes shows as row 1.
  pc.outw(0x3D4, 0x000D);
  planarPixel(pc, 5, 2, 15);
  pc.outw(0x3D4, 0x5013);
  EXPECT_EQ(at(render(pc), 5, 1), kWhite);
  // Mode 13h counts its start in double words: one row of 320 pixels is 80.
  call(pc, 0x0013);
  pc.write(0xA000, 320 + 7, 0x0F);
  pc.outw(0x3D4, 0x500D);
  EXPECT_EQ(at(render(pc), 7, 0), kWhite);
}

TEST(VideoRender, Mode13AndTheCgaModes) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0013);
  pc.write(0xA000, 320 * 199 + 319, 40);
  Frame f = render(pc);
  ASSERT_EQ(f.width, 320);
  ASSERT_EQ(f.height, 200);
  EXPECT_EQ(at(f, 319, 199), (Rgb{255, 0, 0}));  // entry 40: the first red of the wheel

  for (const char* name : {"vga", "cga"}) {
    Machine cga{Profile::named(name)};
    call(cga, 0x0004);
    cga.write(0xB800, 0x2000 + 80, 0x1B);  // row 3: pixels 0, 1, 2, 3
    f = render(cga);
    ASSERT_EQ(f.width, 320);
    EXPECT_EQ(at(f, 0, 3), kBlack) << name;
    EXPECT_EQ(at(f, 1, 3), kLightCyan) << name;
    EXPECT_EQ(at(f, 3, 3), kWhite) << name;
    EXPECT_EQ(at(f, 0, 2), kBlack) << name;
    call(cga, 0x0006);
    cga.write(0xB800, 0x2000, 0x40);  // row 1, pixel 1
    f = render(cga);
    ASSERT_EQ(f.width, 640);
    EXPECT_EQ(at(f, 1, 1), kWhite) << name;
    EXPECT_EQ(at(f, 0, 1), kBlack) << name;
  }
}

TEST(VideoRender, TextModesWithFontAttributesAndCursor) {
  struct Case {
    const char* profile;
    int width, height, cellWidth, cellHeight;
    uint16_t font;
  };
  for (const Case& c : {Case{"vga", 720, 400, 9, 16, mq::pc::kFont8x16Offset},
                        Case{"ega", 640, 350, 8, 14, mq::pc::kFont8x14Offset},
                        Case{"cga", 640, 200, 8, 8, mq::pc::kFont8x8Offset},
                        Case{"mda", 720, 350, 9, 14, mq::pc::kFont8x14Offset},
                        Case{"hercules", 720, 350, 9, 14, mq::pc::kFont8x14Offset}}) {
    Machine pc{Profile::named(c.profile)};
    SCOPED_TRACE(c.profile);
    // A full block in the glyph of 'Z' (whatever the ROM font draws there).
    for (int line = 0; line < c.cellHeight; ++line) {
      pc.poke(Machine::physical(mq::pc::kRomSegment,
                                static_cast<uint16_t>(c.font + 'Z' * c.cellHeight + line)),
              0xF0);
    }
    const bool mono = std::string(c.profile) == "mda" || std::string(c.profile) == "hercules";
    const uint16_t seg = mono ? 0xB000 : 0xB800;
    pc.write(seg, 2 * 81, 'Z');  // row 1, column 1
    pc.write(seg, 2 * 81 + 1, mono ? 0x0F : 0x1C);
    call(pc, 0x0200, 0, 0, 0x0A0A);  // cursor out of the way
    Frame f = render(pc);
    ASSERT_EQ(f.width, c.width);
    ASSERT_EQ(f.height, c.height);
    const int x = c.cellWidth, y = c.cellHeight;
    EXPECT_EQ(at(f, x, y), mono ? kWhite : kLightRed);
    EXPECT_EQ(at(f, x + 5, y), mono ? kBlack : (Rgb{0, 0, 170}));
    // The cursor: the last lines of its cell, shown in the first blink phase;
    // on the VGA lines 13 and 14 of 16.
    const Rgb cursor = at(f, 10 * c.cellWidth + 2, 10 * c.cellHeight + c.cellHeight - 2);
    EXPECT_NE(cursor, kBlack);
    if (std::string(c.profile) == "vga") {
      for (int line = 0; line < 16; ++line) {
        EXPECT_EQ(at(f, 10 * 9 + 2, 10 * 16 + line) != kBlack, line == 13 || line == 14) << line;
      }
    }
    call(pc, 0x0100, 0, 0x2000);
    EXPECT_EQ(at(render(pc), 10 * c.cellWidth + 2, 10 * c.cellHeight + c.cellHeight - 2), kBlack);
  }
}

// The Hercules card's 720 x 348 timing, as its driver programs it.
void hercGraphicsTiming(Machine& pc) {
  const uint8_t crtc[] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
  for (uint8_t i = 0; i < sizeof crtc; ++i) {
    pc.out(0x3B4, i);
    pc.out(0x3B5, crtc[i]);
  }
}

TEST(VideoRender, HerculesGraphicsPagesAndVgaBesideIt) {
  Machine pc{Profile::named("hercules")};
  pc.out(0x3BF, 0x03);
  hercGraphicsTiming(pc);
  pc.out(0x3B8, 0x0A);
  pc.write(0xB000, 0x2000 + 90 + 1, 0x80);  // row 5, pixel 8
  pc.write(0xB800, 0x0000, 0x80);           // page 1, row 0
  Frame f = render(pc);
  ASSERT_EQ(f.width, 720);
  ASSERT_EQ(f.height, 348);
  EXPECT_NE(at(f, 8, 5), kBlack);
  EXPECT_EQ(at(f, 0, 0), kBlack);
  pc.out(0x3B8, 0x8A);
  f = render(pc);
  EXPECT_NE(at(f, 0, 0), kBlack);
  EXPECT_EQ(at(f, 8, 5), kBlack);
  // Without the configuration switch's permission there are no graphics.
  Machine locked{Profile::named("hercules")};
  locked.out(0x3B8, 0x0A);
  EXPECT_EQ(render(locked).height, 350);
  // Beside a VGA the colour picture is shown until Hercules graphics start.
  Machine dual{Profile::named("vga+hercules")};
  call(dual, 0x0010);
  EXPECT_EQ(render(dual).height, 350);
  dual.out(0x3BF, 0x01);
  hercGraphicsTiming(dual);
  dual.out(0x3B8, 0x0A);
  EXPECT_EQ(render(dual).height, 348);
}

TEST(VideoRender, MonochromeDisplaysShowGrey) {
  Machine pc{Profile::named("vga-mono")};
  call(pc, 0x0012);
  planarPixel(pc, 0, 0, 4);
  const Rgb c = at(render(pc), 0, 0);
  EXPECT_EQ(c[0], c[1]);
  EXPECT_EQ(c[1], c[2]);
  EXPECT_NE(c[0], 0);
}

}  // namespace
