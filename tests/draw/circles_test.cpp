// CircleVE: the doubly plotted points under XOR, the aspect roundings and
// XOR twice restoring, on and just off the screen.
#include "draw/circles.hpp"

#include <algorithm>

#include "draw/lines.hpp"
#include "tests/draw/draw_fixture.hpp"

namespace mq::draw {
namespace {

using testing::DrawTest;
using testing::PixelSet;
using testing::Traffic;

class CirclesTest : public DrawTest {
 protected:
  // The x extent of the lit pixels.
  std::pair<int, int> xExtent(const PixelSet& pixels) {
    int low = 10000, high = -10000;
    for (auto [x, y] : pixels) {
      low = std::min(low, x);
      high = std::max(high, x);
    }
    return {low, high};
  }
};

TEST_F(CirclesTest, RadiusZeroPlotsTheCentreSixteenTimes) {
  EXPECT_EQ(traffic([] { CircleVE(100, 100, 0, 4, 0, 0); }), (Traffic{1, 32, 66}));
  EXPECT_EQ(litPixels(200), (PixelSet{{100, 100}}));
  CircleVE(100, 100, 0, 0x1807, 0, 0);
  EXPECT_EQ(colourAt(100, 100), 4);
}

TEST_F(CirclesTest, RadiusOnePlotsEveryPointTwice) {
  fillRandom(5, 0, 80 * 120);
  const Snapshot before = snapshot();
  CircleVE(50, 50, 1, 0x180F, 0, 0);
  EXPECT_EQ(snapshot(), before);
  FilledBoxVE(0, 0, 639, 119, 0);
  CircleVE(50, 50, 1, 2, 0, 0);
  EXPECT_EQ(
      litPixels(120),
      (PixelSet{{49, 49}, {50, 49}, {51, 49}, {49, 50}, {51, 50}, {49, 51}, {50, 51}, {51, 51}}));
}

TEST_F(CirclesTest, AxisPointsKeepTheirColourUnderXor) {
  CircleVE(200, 150, 40, 0x180F, 0, 0);
  EXPECT_EQ(colourAt(200, 190), 0);
  EXPECT_EQ(colourAt(240, 150), 0);
  EXPECT_EQ(colourAt(201, 190), 15);
  CircleVE(200, 150, 40, 5, 0, 0);
  EXPECT_EQ(colourAt(200, 190), 5);
  EXPECT_EQ(colourAt(160, 150), 5);
  EXPECT_EQ(colourAt(200, 110), 5);
}

TEST_F(CirclesTest, AspectRoundsTheScaledOffsetDown) {
  struct Case {
    int16_t radius, xAspect, yAspect;
    int left, right;  // x extent relative to the centre
  };
  // 16384 halves: 3 -> 1, -3 -> -2. 32767 takes one off positive offsets only.
  const Case cases[] = {{3, 16384, 0, -2, 1},
                        {8, 16384, 0, -4, 4},
                        {20, 32767, 0, -20, 19},
                        {20, 0, 16384, -20, 20},
                        {20, 16384, 16384, -10, 10}};
  for (const Case& c : cases) {
    FilledBoxVE(0, 0, 639, 100, 0);
    CircleVE(300, 50, c.radius, 1, c.xAspect, c.yAspect);
    const auto [low, high] = xExtent(litPixels(101));
    EXPECT_EQ(low - 300, c.left) << c.radius << " " << c.xAspect << " " << c.yAspect;
    EXPECT_EQ(high - 300, c.right) << c.radius << " " << c.xAspect << " " << c.yAspect;
  }
  // The y aspect squeezes rows the same way.
  FilledBoxVE(0, 0, 639, 100, 0);
  CircleVE(300, 50, 3, 1, 0, 16384);
  EXPECT_EQ(colourAt(300, 51), 1);
  EXPECT_EQ(colourAt(300, 48), 1);
  EXPECT_EQ(colourAt(300, 53), 0);
}

TEST_F(CirclesTest, XorTwiceRestoresTheScreenOnAndJustOffIt) {
  fillRandom(9);
  const Snapshot before = snapshot();
  struct Case {
    int16_t x, y, radius, xAspect, yAspect;
  };
  // The last ones: the bouncing circle at the bottom edge, the rubber band's
  // radii -7 and 175 (top point y = -1), a circle across the right edge.
  const Case cases[] = {{320, 175, 100, 0, 0}, {100, 100, 37, 16384, 0}, {400, 200, 60, 0, -20000},
                        {320, 175, 90, -3, 0}, {140, 300, 50, 0, 0},     {320, 174, -7, 0, 0},
                        {320, 174, 175, 0, 0}, {620, 100, 30, 0, 0}};
  for (const Case& c : cases) {
    CircleVE(c.x, c.y, c.radius, 0x180E, c.xAspect, c.yAspect);
    CircleVE(c.x, c.y, c.radius, 0x180E, c.xAspect, c.yAspect);
  }
  EXPECT_EQ(snapshot(), before);
}

TEST_F(CirclesTest, LeavesTheRestingState) {
  CircleVE(100, 100, 10, 0x1803, 0, 0);
  EXPECT_EQ(controller(), (Controller{0, 0, 0, 0, 0, 0xFF, 0x0F}));
}

}  // namespace
}  // namespace mq::draw
