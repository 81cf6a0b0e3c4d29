// PALETTE, PALETTE USING, COLOR and PCOPY per mode: the palette register or
// DAC entry each sets, the defaults PALETTE brings back, the ranges each
// mode accepts, and pages copied whole.
#include <array>
#include <vector>

#include "basic_machine.hpp"

namespace {

using namespace mq::basic;

// The tests select a mode with Screen, issue a palette, colour or page statement, and check the
// registers, the DAC, the pixels or the error code. The mode must come first, since it decides
// which arguments are legal and whether a colour lands in a palette register or in the DAC entry
// behind it.
class PaletteStatement : public mq::basic::testing::BasicMachine {};

TEST_F(PaletteStatement, EgaModesSetThePaletteRegisterOfTheAttribute) {
  // A CGA colour keeps its low three bits and moves bit 3 to bit 4, so 14 (binary 1110) becomes
  // 0x16. In SCREEN 10 the upper bit of the attribute lies in plane 2, so attribute 2 uses
  // register 4.
  const struct {
    int mode, attribute, colour;
    int index, value;  // the palette register written
  } cases[] = {
      {0, 3, 63, 3, 63},   {9, 15, 0, 15, 0},    {9, 6, 20, 6, 20},
      {7, 2, 9, 2, 0x11},  {8, 15, 6, 15, 0x06},  // CGA colours: intensity to bit 4
      {1, 3, 14, 3, 0x16}, {2, 1, 12, 1, 0x14},  {10, 1, 6, 1, 0x18},
      {10, 2, 3, 4, 0x08},  // planes 0 and 2; levels on and bright
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "SCREEN " << c.mode << " attribute " << c.attribute);
    Screen(c.mode);
    Palette(c.attribute, c.colour);
    EXPECT_EQ(attributeRegister(c.index), c.value);
    Palette(c.attribute, -1);  // no change
    EXPECT_EQ(attributeRegister(c.index), c.value);
  }
}

TEST_F(PaletteStatement, VgaModesSetTheDacEntryTheAttributeShows) {
  Screen(12);
  Palette(6, 63 + 32 * 256 + 1 * 65536);  // red 63, green 32, blue 1
  // The DAC entry is found through the palette register, whose value need not equal the attribute;
  // SCREEN 13 below indexes the DAC by attribute directly.
  EXPECT_EQ(dac(attributeRegister(6)), (std::array<int, 3>{63, 32, 1}));
  EXPECT_EQ(dac(attributeRegister(7)), (std::array<int, 3>{42, 42, 42}));
  Palette();
  EXPECT_EQ(dac(attributeRegister(6)), (std::array<int, 3>{42, 21, 0}));
  Screen(13);
  const auto before = dac(200);
  Palette(200, 0x3F0000);
  EXPECT_EQ(dac(200), (std::array<int, 3>{0, 0, 63}));
  Palette(1, 0);
  Palette();
  EXPECT_EQ(dac(200), before);
  EXPECT_EQ(dac(1), (std::array<int, 3>{0, 0, 42}));
  Screen(11);
  Palette(1, 0x102030);
  EXPECT_EQ(dac(attributeRegister(1)), (std::array<int, 3>{0x30, 0x20, 0x10}));
}

TEST_F(PaletteStatement, PaletteAloneRestoresTheModesRegisters) {
  Screen(9);
  // With every register at 0 first, a default that is not restored shows up, except in register 0,
  // whose default is 0 too.
  for (int a = 0; a < 16; ++a) Palette(a, 0);
  Palette();
  const int ega[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(attributeRegister(i), ega[i]) << i;
}

TEST_F(PaletteStatement, UsingTakesOneColourAnAttributeAndSkipsMinusOne) {
  Screen(9);
  std::vector<int16_t> colours(16, -1);
  colours[0] = 1;
  colours[15] = 4;
  PaletteUsing(std::span<const int16_t>(colours));
  EXPECT_EQ(attributeRegister(0), 1);
  EXPECT_EQ(attributeRegister(1), 1);  // kept
  EXPECT_EQ(attributeRegister(15), 4);
  EXPECT_EQ(errorOf([&] { PaletteUsing(std::span<const int16_t>(colours).first(15)); }),
            kErrIllegalFunctionCall);
  Screen(12);
  std::vector<int32_t> dacColours(16, -1);
  dacColours[2] = 0x3F;
  PaletteUsing(std::span<const int32_t>(dacColours));
  EXPECT_EQ(dac(attributeRegister(2)), (std::array<int, 3>{63, 0, 0}));
  // SCREEN 12 colours reach 0x3F3F3F, beyond int16_t, and the 16-bit array that SCREEN 9 took is
  // refused.
  EXPECT_EQ(errorOf([&] { PaletteUsing(std::span<const int16_t>(colours)); }),
            kErrIllegalFunctionCall);
}

TEST_F(PaletteStatement, RangesPerMode) {
  // 0x40 is far below the largest colour, 0x3F3F3F, yet its red of 64 is past 63, so a limit on
  // the whole number would not be enough. -2 is refused although -1 means no change.
  const struct {
    int mode, attribute;
    int32_t colour;
  } refused[] = {
      {9, 16, 0},   {9, 0, 64}, {7, 0, 16},  {1, 4, 0},     {2, 2, 0},
      {10, 4, 0},   {10, 0, 9}, {12, 16, 0}, {12, 0, 0x40}, {12, 0, 0x3F3F40},
      {13, 256, 0}, {11, 2, 0}, {0, 0, 64},  {9, -1, 0},    {9, 0, -2},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(::testing::Message()
                 << "SCREEN " << c.mode << ": " << c.attribute << ", " << c.colour);
    Screen(c.mode);
    EXPECT_EQ(errorOf([&] { Palette(c.attribute, c.colour); }), kErrIllegalFunctionCall);
  }
}

TEST_F(PaletteStatement, ColorArgumentsPerMode) {
  // An empty Opt is an omitted argument, which lets a row test one argument by itself: SCREEN 7
  // with only background 16 fails on the background. SCREEN 12 takes a foreground but refuses a
  // background.
  const struct {
    int mode;
    Opt foreground, background;
    bool accepted;
  } cases[] = {
      {1, 15, 1, true},     {1, 16, {}, false}, {7, 15, 15, true},  {7, {}, 16, false},
      {9, 15, 63, true},    {9, 16, {}, false}, {10, 3, 8, true},   {10, 4, {}, false},
      {10, {}, 9, false},   {12, 15, {}, true}, {12, 1, 1, false},  {13, 255, {}, true},
      {13, 256, {}, false}, {2, 1, {}, false},  {11, 1, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "SCREEN " << c.mode);
    Screen(c.mode);
    EXPECT_EQ(errorOf([&] { Color(c.foreground, c.background); }),
              c.accepted ? 0 : kErrIllegalFunctionCall);
  }
  Screen(10);
  Color(3, 6);  // the background level goes to attribute 0
  EXPECT_EQ(attributeRegister(0), 0x18);
}

class Pages : public mq::basic::testing::BasicMachine {};

TEST_F(Pages, PcopyCopiesAWholePageInEachMode) {
  for (const int mode : {7, 8, 9, 10}) {
    SCOPED_TRACE(::testing::Message() << "SCREEN " << mode);
    // Page 1 is drawn on while page 0 is shown; Point reads the active page, so page 0 is made
    // active before the checks.
    Screen(mode, {}, 1, 0);
    Pset({0, 0}, 3);
    Pset({319, 199}, 2);
    Pcopy(1, 0);
    Screen(mode, {}, 0, 0);
    EXPECT_EQ(Point(0, 0), 3);
    EXPECT_EQ(Point(319, 199), 2);
    EXPECT_EQ(Point(1, 0), 0);
    EXPECT_EQ(errorOf([&] {
                Pcopy(0, mode == 7 ? 8 : mode == 8 ? 4 : 2);
              }),
              kErrIllegalFunctionCall);
  }
  Screen(0);
  Print("page zero", Sep::Semicolon);
  Pcopy(0, 7);
  // Text pages lie 0x100 paragraphs, or 4096 bytes, apart, so page 7 starts at segment 0xBF00.
  EXPECT_EQ(pc.read(0xB800 + 7 * 0x100, 0), 'p');
  Screen(12);
  EXPECT_EQ(errorOf([] { Pcopy(0, 1); }), kErrIllegalFunctionCall);
  // Copying a page onto itself is accepted even in a mode with one page; an exception here would
  // fail the test.
  Pcopy(0, 0);
}

}  // namespace
