// PRINT, LOCATE, CSRLIN, POS and COLOR in text and graphics modes, through
// the video BIOS: number formats, separators, line ends and scrolling.
#include "basic_machine.hpp"

namespace {

using namespace mq::basic;

class Text : public mq::basic::testing::BasicMachine {
 protected:
  void SetUp() override {
    Screen(0);
    Cls();
  }
  std::string line(int row) {
    std::string screen = pc.textScreen() + "\n";
    for (int i = 1; i < row; ++i) screen.erase(0, screen.find('\n') + 1);
    return screen.substr(0, screen.find('\n'));
  }
};

TEST_F(Text, NumbersAndSeparatorsAsBasicPrintsThem) {
  Print(5.0, Sep::Semicolon);
  Print(-2.5, Sep::Semicolon);
  Print("x");
  EXPECT_EQ(line(1), " 5 -2.5 x");
  Print(0.5, Sep::Comma);
  Print("B", Sep::Comma);
  Print(1e8);
  EXPECT_EQ(line(2), " .5           B              1E+08");
  Print(int32_t{123456789});
  EXPECT_EQ(line(3), " 123456789");
  EXPECT_EQ(Csrlin(), 4);
  EXPECT_EQ(Pos(), 1);
  EXPECT_EQ(NumberText(3), " 3 ");
}

TEST_F(Text, LocateAndTheCursor) {
  Locate(3, 10);
  Print("AB", Sep::Semicolon);
  EXPECT_EQ(Csrlin(), 3);
  EXPECT_EQ(Pos(), 12);
  EXPECT_EQ(line(3), "         AB");
  Locate({}, 1);
  Print("C", Sep::Semicolon);
  EXPECT_EQ(line(3), "C        AB");
  EXPECT_EQ(errorOf([] { Locate(26, 1); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Locate(1, 81); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Locate(0); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Locate({}, {}, 2); }), kErrIllegalFunctionCall);
}

TEST_F(Text, TheLastColumnWrapsOnlyWhenMoreFollowsAndTheBottomScrolls) {
  Locate(1, 79);
  Print("XY", Sep::Semicolon);
  EXPECT_EQ(Csrlin(), 1);
  Print("Z", Sep::Semicolon);
  EXPECT_EQ(line(2), "Z");
  Locate(25, 1);
  Print("last", Sep::Semicolon);
  EXPECT_EQ(line(25), "last");
  Print();  // the line end on the last row scrolls the screen
  EXPECT_EQ(line(24), "last");
  EXPECT_EQ(line(1), "Z");
  EXPECT_EQ(Csrlin(), 25);
}

TEST_F(Text, ColorGivesTheAttributeAndIsCheckedPerMode) {
  Color(14, 1);
  Print("A", Sep::Semicolon);
  // The cell's attribute in text memory: yellow on blue.
  EXPECT_EQ(pc.read(0xB800, 1), 0x1E);
  EXPECT_EQ(errorOf([] { Color(32); }), kErrIllegalFunctionCall);
  Screen(12);
  EXPECT_EQ(errorOf([] { Color(1, 2); }), kErrIllegalFunctionCall);
  Screen(2);
  EXPECT_EQ(errorOf([] { Color(1); }), kErrIllegalFunctionCall);
}

TEST_F(Text, GraphicsModesDrawTheGlyphInTheForegroundOnColourZero) {
  Screen(9);
  Line({0, 0}, {639, 349}, 2, LineShape::FilledBox);
  Color(4);
  Locate(2, 3);
  Print("A", Sep::Semicolon);
  // The cell at (16, 14) shows the mode's font (behind INT 43h) opaquely.
  const uint32_t font = mq::pc::Machine::physical(pc.peekWord(0x43 * 4 + 2), pc.peekWord(0x43 * 4));
  for (int y = 0; y < 14; ++y) {
    const uint8_t bits = pc.peek(font + 'A' * 14 + static_cast<uint32_t>(y));
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(Point(16 + x, 14 + y), (bits & (0x80 >> x)) ? 4 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(Point(24, 14), 2);
  EXPECT_EQ(Point(15, 14), 2);
  EXPECT_EQ(Point(16, 28), 2);
  EXPECT_EQ(Csrlin(), 2);
  EXPECT_EQ(Pos(), 4);
}

// The BIOS writes graphics characters on the shown page only; on a hidden
// page the run time draws them itself, and the two pictures agree.
TEST_F(Text, PrintOnAHiddenPageLooksAsOnTheShownOne) {
  Screen(9);
  auto drawPage = [] {
    Line({0, 0}, {639, 349}, 2, LineShape::FilledBox);
    Color(14);
    Locate(3, 5);
    Print("Hello,", Sep::Comma);
    Print(12.5);
    Locate(25, 70);
    Print("bottom");  // scrolls the page one row
    Print("last", Sep::Semicolon);
  };
  drawPage();
  Screen({}, {}, 1, 0);
  drawPage();
  int differ = 0;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; x += 3) {
      if (planarPixel(0xA000, x, y) != planarPixel(0xA800, x, y) && ++differ < 5) {
        ADD_FAILURE() << x << "," << y;
      }
    }
  }
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(planarPixel(0xA800, 0, 349), 0);  // the scrolled-in row is clear
  Screen({}, {}, 0, 0);
  EXPECT_EQ(Point(0, 349), 0);
}

TEST_F(Text, ScreenModesHaveTheirTextGeometry) {
  struct Case {
    int mode, rows, columns;
  };
  for (const Case& c : {Case{9, 25, 80}, Case{12, 30, 80}, Case{13, 25, 40}, Case{1, 25, 40},
                        Case{2, 25, 80}, Case{11, 30, 80}}) {
    Screen(c.mode);
    Locate(c.rows, c.columns);
    EXPECT_EQ(Csrlin(), c.rows);
    EXPECT_EQ(errorOf([&] { Locate(c.rows + 1, 1); }), kErrIllegalFunctionCall) << c.mode;
    EXPECT_EQ(errorOf([&] { Locate(1, c.columns + 1); }), kErrIllegalFunctionCall) << c.mode;
  }
}

}  // namespace
