// SCREEN in every mode: the pixel geometry, the default foreground, the
// last point at the centre, the pages and where they lie, CLS of the
// active page only, the default palettes, and Hercules graphics only with
// the resident driver.
#include <array>

#include "basic_machine.hpp"

namespace {

using namespace mq::basic;

struct ModeCase {
  const char* profile;
  int mode;
  int width;
  int height;
  int pages;
  int foreground;
};

class ScreenMode : public mq::basic::testing::BasicMachine,
                   public ::testing::WithParamInterface<ModeCase> {
 protected:
  ScreenMode() : BasicMachine(GetParam().profile) {}
};

TEST_P(ScreenMode, HasItsGeometryPagesAndForeground) {
  const ModeCase c = GetParam();
  ASSERT_EQ(errorOf([&] { Screen(c.mode); }), 0) << "SCREEN " << c.mode;
  EXPECT_EQ(mq::basic::ScreenMode(), c.mode);
  Pset(Step(0, 0));  // the last point is the centre
  EXPECT_EQ(Point(c.width / 2, c.height / 2), c.foreground);
  Pset(Coord(c.width - 1, c.height - 1));
  EXPECT_EQ(Point(c.width - 1, c.height - 1), c.foreground);
  EXPECT_EQ(Point(c.width, 0), -1);
  EXPECT_EQ(Point(0, c.height), -1);
  EXPECT_EQ(Point(-1, 0), -1);

  // Each page keeps its own pixels.
  for (int page = 1; page < c.pages; ++page) {
    Screen({}, {}, page, 0);
    EXPECT_EQ(Point(c.width - 1, c.height - 1), 0) << page;
    Pset(Coord(page, 0), 1);
  }
  Screen({}, {}, 0, 0);
  EXPECT_EQ(Point(c.width - 1, c.height - 1), c.foreground);
  for (int page = 1; page < c.pages; ++page) EXPECT_EQ(Point(page, 0), 0) << page;
  EXPECT_EQ(errorOf([&] { Screen({}, {}, c.pages); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([&] { Screen({}, {}, 0, c.pages); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([&] { Screen({}, {}, -1); }), kErrIllegalFunctionCall);

  // CLS clears the active page and nothing else.
  if (c.pages > 1) {
    Screen({}, {}, 1);
    Cls();
    EXPECT_EQ(Point(1, 0), 0);
    Screen({}, {}, 0);
    EXPECT_EQ(Point(c.width - 1, c.height - 1), c.foreground);
  }
  Cls();
  EXPECT_EQ(Point(c.width - 1, c.height - 1), 0);
  EXPECT_EQ(Point(c.width / 2, c.height / 2), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ScreenMode,
    ::testing::Values(ModeCase{"vga", 1, 320, 200, 1, 3}, ModeCase{"vga", 2, 640, 200, 1, 1},
                      ModeCase{"hercules", 3, 720, 348, 2, 1}, ModeCase{"vga", 7, 320, 200, 8, 15},
                      ModeCase{"vga", 8, 640, 200, 4, 15}, ModeCase{"vga", 9, 640, 350, 2, 15},
                      ModeCase{"ega", 9, 640, 350, 2, 15}, ModeCase{"vga", 10, 640, 350, 2, 3},
                      ModeCase{"vga", 11, 640, 480, 1, 1}, ModeCase{"vga", 12, 640, 480, 1, 15},
                      ModeCase{"vga", 13, 320, 200, 1, 15}));

class HerculesScreen : public mq::basic::testing::BasicMachine {
 protected:
  HerculesScreen() : BasicMachine("hercules") {}
};

TEST_F(HerculesScreen, DrawsIntoBothBanksAndShowsThePageAsked) {
  Screen(3);
  Pset({0, 0}, 1);
  Pset({9, 1}, 1);
  Pset({719, 347}, 1);
  EXPECT_EQ(pc.read(0xB000, 0x0000), 0x80);
  EXPECT_EQ(pc.read(0xB000, 0x2001), 0x40);              // row 1 in the second bank
  EXPECT_EQ(pc.read(0xB000, 0x6000 + 86 * 90 + 89), 1);  // row 347: bank 3, line 86
  Screen({}, {}, 1, 1);
  Pset({0, 0}, 1);
  EXPECT_EQ(pc.read(0xB800, 0x0000), 0x80);
  EXPECT_EQ(errorOf([] { Color(1); }), kErrIllegalFunctionCall);
  Screen(0);  // back to the card's text mode
  Print("TEXT AGAIN");
  EXPECT_EQ(pc.textScreen().substr(0, 10), "TEXT AGAIN");
}

// The glyph of the BIOS font behind INT 43h, as a program reads it.
uint8_t fontLine(mq::pc::Machine& pc, char c, int line) {
  const uint32_t font = mq::pc::Machine::physical(pc.peekWord(0x43 * 4 + 2), pc.peekWord(0x43 * 4));
  return pc.peek(font + static_cast<uint8_t>(c) * 14u + static_cast<uint32_t>(line));
}

TEST_F(HerculesScreen, PrintDrawsNineByFourteenCellsAndScrolls) {
  Screen(3);
  Line({0, 0}, {719, 347}, 1, LineShape::FilledBox);
  Locate(2, 3);
  Print("A", Sep::Semicolon);
  for (int line = 0; line < 14; ++line) {
    for (int x = 0; x < 9; ++x) {
      const bool on = x < 8 && (fontLine(pc, 'A', line) & (0x80 >> x));
      ASSERT_EQ(Point(18 + x, 14 + line), on ? 1 : 0) << x << "," << line;
    }
  }
  EXPECT_EQ(Point(17, 14), 1);
  EXPECT_EQ(Point(27, 14), 1);
  EXPECT_EQ(Pos(), 4);
  Locate(25, 1);
  Print("Z");  // the line end on the last row scrolls one text row
  EXPECT_EQ(Csrlin(), 25);
  for (int line = 0; line < 14; ++line) {
    for (int x = 0; x < 8; ++x) {
      ASSERT_EQ(Point(18 + x, line), (fontLine(pc, 'A', line) & (0x80 >> x)) ? 1 : 0);
    }
  }
  EXPECT_EQ(Point(0, 347), 0);  // the new bottom row is clear
  EXPECT_EQ(Point(719, 333), 1);
}

TEST(HerculesDriver, SCREEN3NeedsTheResidentDriver) {
  for (const char* profile : {"hercules-nodriver", "vga", "cga"}) {
    mq::pc::Machine pc{mq::pc::Profile::named(profile)};
    mq::pc::Run run{pc};
    mq::pc::RunScope scope{run};
    try {
      Screen(3);
      ADD_FAILURE() << profile;
    } catch (const BasicError& e) {
      EXPECT_EQ(e.code, kErrIllegalFunctionCall) << profile;
    }
    EXPECT_EQ(mq::basic::ScreenMode(), 0) << profile;
  }
}

class Palettes : public mq::basic::testing::BasicMachine {};

// SCREEN 1's COLOR background, palette as the monitor shows them.
TEST_F(Palettes, Screen1ColorPicksTheBackgroundAndTheCgaPalette) {
  Screen(1);
  Pset({1, 0}, 1);
  mq::pc::Frame frame;
  auto rgb = [&](int x) {
    pc.render(frame);
    const uint8_t* p = &frame.rgb[static_cast<size_t>(x) * 3];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(rgb(0), (std::array<int, 3>{0, 0, 0}));
  const auto cyan = rgb(1);  // palette 1: cyan, magenta, white
  EXPECT_TRUE(cyan[0] < cyan[1] && cyan[1] == cyan[2]) << cyan[0] << "," << cyan[1];
  Color(1, 0);  // blue background, palette 0: green, red, brown
  const auto green = rgb(1);
  EXPECT_TRUE(green[1] > green[0] && green[1] > green[2]) << green[0] << "," << green[2];
  const auto blue = rgb(0);
  EXPECT_TRUE(blue[2] > blue[0] && blue[2] > blue[1]);
  EXPECT_EQ(errorOf([] { Color(16); }), kErrIllegalFunctionCall);
}

// SCREEN 7 and 8: COLOR's background is a CGA colour given to attribute 0,
// and every attribute shows as the 200-line monitor shows it.
class TwoHundredLinePalettes : public mq::basic::testing::BasicMachine,
                               public ::testing::WithParamInterface<const char*> {
 protected:
  TwoHundredLinePalettes() : BasicMachine(GetParam()) {}
};

TEST_P(TwoHundredLinePalettes, ShowTheCgaColours) {
  for (int mode : {7, 8}) {
    Screen(mode);
    Color(14, 1);  // yellow on blue
    Pset({2, 0});
    Pset({3, 0}, 6);
    mq::pc::Frame frame;
    pc.render(frame);
    ASSERT_EQ(frame.width, mode == 7 ? 320 : 640);
    ASSERT_EQ(frame.height, 200);
    auto rgb = [&](int x) {
      const uint8_t* p = &frame.rgb[static_cast<size_t>(x) * 3];
      return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(rgb(0), (std::array<int, 3>{0, 0, 170})) << mode;
    EXPECT_EQ(rgb(2), (std::array<int, 3>{255, 255, 85})) << mode;
    EXPECT_EQ(rgb(3), (std::array<int, 3>{170, 85, 0})) << mode;  // brown
  }
}

INSTANTIATE_TEST_SUITE_P(Adapters, TwoHundredLinePalettes, ::testing::Values("vga", "ega"));

TEST_F(Palettes, EachModeStartsWithItsDefaultColours) {
  Screen(9);
  const int ega[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(attributeRegister(i), ega[i]) << i;
  Color(15, 1);  // the background becomes attribute 0's colour
  EXPECT_EQ(attributeRegister(0), 1);
  EXPECT_EQ(errorOf([] { Color(15, 64); }), kErrIllegalFunctionCall);
  Screen(12);
  // Each attribute shows the DAC entry its palette register names.
  EXPECT_EQ(dac(attributeRegister(6)), (std::array<int, 3>{42, 21, 0}));
  EXPECT_EQ(dac(attributeRegister(9)), (std::array<int, 3>{21, 21, 63}));
  EXPECT_EQ(dac(attributeRegister(15)), (std::array<int, 3>{63, 63, 63}));
}

}  // namespace
