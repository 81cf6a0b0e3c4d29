// CIRCLE: the point sets of small radii, the radius along the axis that
// the aspect does not squeeze, each mode's default aspect, arcs with and
// without radii, clipping and bad angles.
#include <cmath>
#include <numbers>

#include "basic_machine.hpp"

namespace {

using namespace mq::basic;
using mq::basic::testing::PixelSet;

// Draws figures with Circle and judges them by the pixels read back, singly through Point or as a
// set through around(), whose offsets from (100, 100) keep the expected shapes in small numbers.
// CircleTest starts in SCREEN 12, while CircleAspect sets the mode of its AspectCase in the test
// body. The helpers see whatever is lit, so Cls must come between figures that share a centre.
// Screen y grows downwards, so a point above the centre has a negative y offset.
constexpr double kPi = std::numbers::pi;

class CircleTest : public mq::basic::testing::BasicMachine {
 protected:
  void SetUp() override { Screen(12); }

  // The lit pixels around (100, 100), relative to it.
  PixelSet around() {
    PixelSet relative;
    for (const auto& [x, y] : litPixels(60, 60, 140, 140)) relative.insert({x - 100, y - 100});
    return relative;
  }

  // Gives the largest offset from the centre on each axis, whichever side it lies on; an empty set
  // gives {0, 0}, just like a lone centre pixel.
  static std::pair<int, int> extent(const PixelSet& set) {
    int w = 0, h = 0;
    for (const auto& [x, y] : set) {
      w = std::max(w, std::abs(x));
      h = std::max(h, std::abs(y));
    }
    return {w, h};
  }
};

TEST_F(CircleTest, SmallRadiiGiveTheMidpointPixels) {
  Circle({100, 100}, 0, 1);
  EXPECT_EQ(around(), (PixelSet{{0, 0}}));
  Cls();
  Circle({100, 100}, 1, 1);
  EXPECT_EQ(around(), (PixelSet{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}));
  Cls();
  Circle({100, 100}, 3, 1);
  // Mirror images of (0, 3), (1, 3) and (2, 2) over both axes and the diagonals: 4 + 8 + 4 = 16
  // pixels.
  EXPECT_EQ(around(), (PixelSet{{0, 3},
                                {1, 3},
                                {2, 2},
                                {3, 1},
                                {3, 0},
                                {3, -1},
                                {2, -2},
                                {1, -3},
                                {0, -3},
                                {-1, -3},
                                {-2, -2},
                                {-3, -1},
                                {-3, 0},
                                {-3, 1},
                                {-2, 2},
                                {-1, 3}}));
}

TEST_F(CircleTest, EveryPointLiesNearTheEllipseAndTheRingIsClosed) {
  for (const double aspect : {1.0, 0.5, 2.0, 0.7292}) {
    Cls();
    Circle({100, 100}, 30, 1, {}, {}, static_cast<float>(aspect));
    // Aspect 0.5 squeezes the height, giving a = 30 and b = 15; aspect 2 squeezes the width,
    // giving a = 15 and b = 30.
    const double a = aspect <= 1 ? 30 : 30 / aspect;
    const double b = aspect <= 1 ? 30 * aspect : 30;
    const PixelSet ring = around();
    EXPECT_EQ(extent(ring),
              (std::pair{static_cast<int>(std::lround(a)), static_cast<int>(std::lround(b))}))
        << aspect;
    for (const auto& [x, y] : ring) {
      // Divided by its half-axes the ellipse becomes the unit circle; the tolerance is one pixel
      // along the shorter half-axis, 1/15 for aspect 0.5.
      const double r = std::hypot(x / a, y / b);
      EXPECT_NEAR(r, 1.0, 1.0 / std::min(a, b)) << aspect << " at " << x << "," << y;
    }
    // Closed: PAINT from the centre stays inside.
    mq::basic::Paint(Coord(100, 100), 2, 1);
    // A leak would bring colour 2 out here. For 0.7292, b is 21.876: the ring's edge rounds to 22,
    // the cast cuts to 21, and the probe at 23 is still outside.
    EXPECT_EQ(Point(100 + static_cast<int>(a) + 2, 100), 0) << aspect;
    EXPECT_EQ(Point(100, 100 + static_cast<int>(b) + 2), 0) << aspect;
  }
}

// A radius-48 circle's vertical half-axis under each mode's default aspect.
struct AspectCase {
  int mode;
  int vertical;
};

class CircleAspect : public mq::basic::testing::BasicMachine,
                     public ::testing::WithParamInterface<AspectCase> {};

TEST_P(CircleAspect, EachModeHasItsDefaultAspect) {
  const AspectCase c = GetParam();
  ASSERT_EQ(errorOf([&] { Screen(c.mode); }), 0) << "SCREEN " << c.mode;
  Circle({100, 100}, 48, 1);
  // A lit pixel with a dark one just beyond it pins the half-axis exactly.
  EXPECT_EQ(Point(100, 100 - c.vertical), 1);
  EXPECT_EQ(Point(100, 100 - c.vertical - 1), 0);
  EXPECT_EQ(Point(148, 100), 1);
  EXPECT_EQ(Point(149, 100), 0);
}

// The horizontal half-axis stays 48 throughout, as no ratio exceeds 1; 35 of 48 is the 0.7292 used
// above.
INSTANTIATE_TEST_SUITE_P(Modes, CircleAspect,
                         ::testing::Values(AspectCase{1, 40}, AspectCase{2, 20}, AspectCase{7, 40},
                                           AspectCase{8, 20}, AspectCase{9, 35}, AspectCase{10, 35},
                                           AspectCase{11, 48}, AspectCase{12, 48},
                                           AspectCase{13, 40}));

TEST_F(CircleTest, ArcsRunCounterClockwiseFromThreeOClock) {
  Circle({100, 100}, 20, 1, 0, static_cast<float>(kPi / 2));
  for (const auto& [x, y] : around()) EXPECT_TRUE(x >= 0 && y <= 0) << x << "," << y;
  EXPECT_EQ(Point(120, 100), 1);
  EXPECT_EQ(Point(100, 80), 1);
  EXPECT_EQ(Point(80, 100), 0);
  Cls();
  // End below start: the arc through three o'clock, the right half here.
  Circle({100, 100}, 20, 1, static_cast<float>(3 * kPi / 2), static_cast<float>(kPi / 2));
  for (const auto& [x, y] : around()) EXPECT_GE(x, 0) << x << "," << y;
  EXPECT_EQ(Point(100, 120), 1);
  EXPECT_EQ(Point(100, 80), 1);
}

TEST_F(CircleTest, NegativeAnglesDrawRadii) {
  // The minus sign only asks for the radius; the arc runs by the magnitudes, from the top (pi/2)
  // to the left (pi).
  Circle({100, 100}, 20, 1, static_cast<float>(-kPi / 2), static_cast<float>(-kPi));
  for (int t = 0; t <= 20; ++t) {
    EXPECT_EQ(Point(100, 100 - t), 1) << t;
    EXPECT_EQ(Point(100 - t, 100), 1) << t;
  }
  EXPECT_EQ(Point(120, 100), 0);
  EXPECT_EQ(Point(110, 100), 0);
  // A sector closes: PAINT inside it stays inside.
  mq::basic::Paint(Coord(92, 92), 4, 1);
  EXPECT_EQ(Point(92, 92), 4);
  EXPECT_EQ(Point(108, 108), 0);
}

TEST_F(CircleTest, ClipsAtTheEdgesMovesTheLastPointAndChecksAngles) {
  Circle({0, 0}, 10, 1);
  EXPECT_EQ(Point(10, 0), 1);
  EXPECT_EQ(Point(0, 10), 1);
  Circle({639, 479}, 5000, 1);                   // entirely off the screen
  Circle({30000, 100}, 10000, 1, -0.1f, -3.0f);  // radii far off the screen
  EXPECT_EQ(gcRegister(0x05) & 0x0B, 0);
  Circle({300, 200}, 5, 1);
  Pset(Step(1, 0), 2);  // the centre was the last point
  EXPECT_EQ(Point(301, 200), 2);
  EXPECT_EQ(errorOf([] { Circle({100, 100}, 10, 1, 7.0f, 1.0f); }), kErrIllegalFunctionCall);
  // The range check ignores the sign, so -6.3 is refused for exceeding two pi, while 6.283186, a
  // hair above it, still passes.
  EXPECT_EQ(errorOf([] { Circle({100, 100}, 10, 1, 0.0f, -6.3f); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Circle({100, 100}, 10, 1, 0.0f, 6.283186f); }), 0);
}

}  // namespace
