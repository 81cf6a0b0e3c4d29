// SCREEN, PSET, PRESET, POINT and LINE on the planar screen: pixels seen
// through POINT and through the bus, clipping, rounding, pages and the
// graphics controller left at rest; the colour arguments every drawing
// statement shares.
#include <cmath>
#include <functional>
#include <string>

#include "basic_machine.hpp"

namespace {

using namespace mq::basic;
using mq::basic::testing::PixelSet;

class Graphics : public mq::basic::testing::BasicMachine {
 protected:
  void SetUp() override { Screen(9); }
};

TEST_F(Graphics, PsetWritesThePlanesOfTheActivePageAndPointReadsThemBack) {
  Pset({10, 20}, 5);
  Pset({11.5, 20}, 9);    // rounds to 12
  Pset({12.5, 21.5}, 3);  // rounds to (12, 22)
  EXPECT_EQ(Point(10, 20), 5);
  EXPECT_EQ(Point(12, 20), 9);
  EXPECT_EQ(Point(11, 20), 0);
  EXPECT_EQ(Point(12, 22), 3);
  EXPECT_EQ(planarPixel(0xA000, 10, 20), 5);
  EXPECT_EQ(planarPixel(0xA000, 12, 20), 9);
  Pset({10, 20});  // the foreground, 15 after SCREEN 9
  EXPECT_EQ(Point(10, 20), 15);
  Preset({10, 20});
  EXPECT_EQ(Point(10, 20), 0);
  Pset({0, 0}, 17);  // beyond the mode's highest colour
  EXPECT_EQ(Point(0, 0), 15);
}

TEST_F(Graphics, OffScreenPixelsAreSkippedButMoveTheLastPoint) {
  Pset({-1, 5}, 4);
  Pset({640, 349}, 4);
  EXPECT_EQ(Point(-1, 5), -1);
  EXPECT_EQ(Point(640, 0), -1);
  EXPECT_EQ(Point(0, 350), -1);
  EXPECT_EQ(Point(639, 349), 0);
  Pset({700, 10}, 4);
  Pset(Step(-65, 1), 4);  // relative to the off-screen last point
  EXPECT_EQ(Point(635, 11), 4);
  EXPECT_EQ(errorOf([] { Pset({40000, 0}, 1); }), kErrOverflow);
  EXPECT_EQ(errorOf([] { Pset({0, 0}, -1); }), kErrIllegalFunctionCall);
}

TEST_F(Graphics, ColoursAboveTheModesHighestDrawAsTheHighest) {
  const struct {
    int mode, colour, drawn;
  } cases[] = {{1, 3, 3},   {1, 4, 3},   {1, 5, 3},    {1, 255, 3},   {2, 2, 1},
               {2, 255, 1}, {9, 16, 15}, {9, 255, 15}, {13, 255, 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "SCREEN " << c.mode << " colour " << c.colour);
    Screen(c.mode);
    Pset({1, 1}, c.colour);
    EXPECT_EQ(Point(1, 1), c.drawn);
    Line({3, 3}, {6, 3}, c.colour);
    EXPECT_EQ(Point(5, 3), c.drawn);
    Circle({40, 40}, 10, c.colour);
    EXPECT_EQ(Point(50, 40), c.drawn);
    // The border and the fill both taken as the highest colour.
    Line({60, 10}, {80, 20}, c.colour, LineShape::Box);
    mq::basic::Paint(Coord(70, 15), c.colour, c.colour);
    EXPECT_EQ(Point(70, 15), c.drawn);
    EXPECT_EQ(Point(81, 15), 0);
  }
}

TEST_F(Graphics, ColourOrBorder256AndANegativeRadiusAreIllegalFunctionCalls) {
  const std::function<void(int)> statements[] = {
      [](int c) {
        Pset({1, 1}, c);
      },
      [](int c) {
        Preset({1, 1}, c);
      },
      [](int c) {
        Line({1, 1}, {5, 5}, c);
      },
      [](int c) {
        Line({1, 1}, {5, 5}, c, LineShape::FilledBox);
      },
      [](int c) {
        Circle({20, 20}, 5, c);
      },
      [](int c) { mq::basic::Paint(Coord(30, 30), c); },
      [](int c) { mq::basic::Paint(Coord(30, 30), 1, c); },
      [](int c) { mq::basic::Paint(Coord(30, 30), std::string("\x11"), c); },
  };
  for (const int mode : {1, 9, 13}) {
    Screen(mode);
    int k = 0;
    for (const auto& statement : statements) {
      SCOPED_TRACE(::testing::Message() << "SCREEN " << mode << " statement " << k++);
      Cls();
      EXPECT_EQ(errorOf([&] { statement(256); }), kErrIllegalFunctionCall);
      EXPECT_EQ(errorOf([&] { statement(-1); }), kErrIllegalFunctionCall);
      EXPECT_EQ(errorOf([&] { statement(255); }), 0);
    }
    EXPECT_EQ(errorOf([] { Circle({20, 20}, -1, 1); }), kErrIllegalFunctionCall);
    EXPECT_EQ(errorOf([] { Circle({20, 20}, 0, 1); }), 0);
  }
}

TEST_F(Graphics, StatementsLeaveTheGraphicsControllerAtRest) {
  Pset({3, 3}, 7);
  Point(3, 3);
  Line({0, 0}, {100, 40}, 2);
  Line({5, 5}, {50, 50}, 2, LineShape::FilledBox);
  EXPECT_EQ(gcRegister(0x05) & 0x0B, 0);  // write mode 0, read mode 0
  EXPECT_EQ(gcRegister(0x08), 0xFF);
  EXPECT_EQ(gcRegister(0x03), 0x00);
  EXPECT_EQ(gcRegister(0x01), 0x00);
}

// For every octant: both ends, one pixel per step of the major axis, each
// within half a pixel of the ideal line (so the line is 8-connected).
TEST_F(Graphics, LinesInTheEightOctantsFollowTheIdealLine) {
  const int ends[][2] = {{9, 4}, {4, 9}, {-4, 9}, {-9, 4}, {-9, -4}, {-4, -9}, {4, -9}, {9, -4}};
  for (const auto& end : ends) {
    Cls();
    const int x0 = 100, y0 = 100, dx = end[0], dy = end[1];
    Line(Coord(x0, y0), Coord(x0 + dx, y0 + dy), 1);
    const PixelSet lit = litPixels(80, 80, 120, 120);
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int major = xMajor ? std::abs(dx) : std::abs(dy);
    ASSERT_EQ(lit.size(), static_cast<size_t>(major + 1)) << dx << "," << dy;
    EXPECT_TRUE(lit.count({x0, y0}) && lit.count({x0 + dx, y0 + dy}));
    for (const auto& [x, y] : lit) {
      const double t = xMajor ? double(x - x0) / dx : double(y - y0) / dy;
      const double ideal = xMajor ? y0 + t * dy : x0 + t * dx;
      EXPECT_LE(std::fabs((xMajor ? y : x) - ideal), 0.5)
          << dx << "," << dy << " at " << x << "," << y;
    }
  }
}

TEST_F(Graphics, ALineHasTheBresenhamPixelsAndEndsAtTheLastPoint) {
  Line({0, 0}, {5, 2}, 3);
  EXPECT_EQ(litPixels(0, 0, 7, 4), (PixelSet{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
  LineTo(Step(0, 3), 3);  // from the last point (5, 2)
  EXPECT_EQ(litPixels(5, 3, 5, 6), (PixelSet{{5, 3}, {5, 4}, {5, 5}}));
  Line(Step(2, 0), Step(1, 0), 3);  // first point from (5, 5), second from the first
  EXPECT_EQ(litPixels(6, 5, 9, 5), (PixelSet{{7, 5}, {8, 5}}));
}

TEST_F(Graphics, ClippedLinesKeepTheirSlope) {
  Line({-100, -50}, {20, 10}, 2);  // y = x / 2 through the origin
  EXPECT_EQ(litPixels(0, 0, 21, 11).size(), 21u);
  EXPECT_EQ(Point(0, 0), 2);
  EXPECT_EQ(Point(20, 10), 2);
  EXPECT_EQ(Point(10, 5), 2);
  Line({-10, 340}, {700, 340}, 6);
  EXPECT_EQ(Point(0, 340), 6);
  EXPECT_EQ(Point(639, 340), 6);
  Line({-10, -10}, {-5, 400}, 6);  // entirely off the screen
  Line({-30000, 200}, {30000, 200}, 7);
  EXPECT_EQ(Point(320, 200), 7);
}

TEST_F(Graphics, BoxesAndFilledBoxesAreSortedAndClipped) {
  Line({5, 5}, {2, 3}, 4, LineShape::FilledBox);
  EXPECT_EQ(litPixels(0, 0, 8, 8).size(), 12u);
  EXPECT_EQ(Point(2, 3), 4);
  EXPECT_EQ(Point(5, 5), 4);
  Cls();
  Line({-5, -5}, {3, 2}, 4, LineShape::FilledBox);
  EXPECT_EQ(litPixels(0, 0, 8, 8).size(), 12u);
  Cls();
  Line({10, 10}, {14, 13}, 4, LineShape::Box);
  const PixelSet box = litPixels(8, 8, 16, 16);
  EXPECT_EQ(box.size(), 14u);
  EXPECT_FALSE(box.count({12, 12}));
  Cls();
  // A filled box across byte boundaries, checked through the bus.
  Line({630, 345}, {700, 400}, 9, LineShape::FilledBox);
  EXPECT_EQ(planarPixel(0xA000, 629, 346), 0);
  EXPECT_EQ(planarPixel(0xA000, 630, 346), 9);
  EXPECT_EQ(planarPixel(0xA000, 639, 349), 9);
}

TEST_F(Graphics, LineStyleDrawsBit15First) {
  Line({0, 0}, {15, 0}, 1, LineShape::Line, 0xF0F0);
  PixelSet expected;
  for (int x : {0, 1, 2, 3, 8, 9, 10, 11}) expected.insert({x, 0});
  EXPECT_EQ(litPixels(0, 0, 15, 0), expected);
}

TEST_F(Graphics, PagesOfScreen9) {
  Screen({}, {}, 1, 0);  // draw on page 1 while page 0 is shown
  Pset({1, 1}, 12);
  EXPECT_EQ(Point(1, 1), 12);
  EXPECT_EQ(planarPixel(0xA800, 1, 1), 12);
  EXPECT_EQ(planarPixel(0xA000, 1, 1), 0);
  mq::pc::Regs r;
  r.ax = 0x0F00;
  pc.int86(0x10, r);
  EXPECT_EQ(r.bh(), 0);  // page 0 shown
  Screen({}, {}, 0, 1);
  EXPECT_EQ(Point(1, 1), 0);
  pc.int86(0x10, r = {.ax = 0x0F00});
  EXPECT_EQ(r.bh(), 1);
  Screen({}, {}, 1);  // an active page alone is shown too
  EXPECT_EQ(Point(1, 1), 12);
  pc.int86(0x10, r = {.ax = 0x0F00});
  EXPECT_EQ(r.bh(), 1);
  // The same mode again changes nothing else: no clear.
  Screen(9);
  EXPECT_EQ(Point(1, 1), 12);
  EXPECT_EQ(errorOf([] { Screen({}, {}, 2); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Screen(4); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Screen(14); }), kErrIllegalFunctionCall);
}

TEST_F(Graphics, TextModeHasNoGraphics) {
  Screen(0);
  EXPECT_EQ(ScreenMode(), 0);
  EXPECT_EQ(errorOf([] { Pset({1, 1}, 1); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Point(1, 1); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Line({1, 1}, {2, 2}); }), kErrIllegalFunctionCall);
}

}  // namespace
