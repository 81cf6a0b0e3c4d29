// FillPoly: the edges go to BASIC's active page through PSET, the spans to
// DrawSegVE through LineVE. With BASIC drawing on page 1 and the spans on
// page 0, page 0 shows the spans alone.
#include "draw/fillpoly.hpp"

#include "basic/graphics.hpp"
#include "draw/lines.hpp"
#include "tests/draw/draw_fixture.hpp"
#include "video/video_data.hpp"

namespace mq::draw {
namespace {

using testing::DrawTest;
using testing::PixelSet;

struct Corners {
  int16_t x1, y1, x2, y2, x3, y3, x4, y4;
};

class FillPolyTest : public DrawTest {
 protected:
  FillPolyTest() : DrawTest("vga", testing::onlyCounting(&pc::SpeedProfile::routineCallNs)) {
    basic::Screen(9, {}, 1, 0);
  }
  // The LineVE spans of the fill, counted by the routine calls it makes.
  uint64_t fill(Corners c, int16_t colour) {
    return elapsed([&] { FillPoly(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, colour); }) - 1;
  }
  // The pixels of one row of a page.
  std::vector<int> row(int y, uint16_t segment) {
    std::vector<int> xs;
    for (int x = 0; x < kWidth; ++x) {
      if (colourAt(x, y, segment) != 0) xs.push_back(x);
    }
    return xs;
  }
};

constexpr Corners kDiamond{150, 60, 100, 10, 100, 110, 50, 60};
constexpr Corners kUpwardDiamond{150, 60, 100, 110, 100, 10, 50, 60};

TEST_F(FillPolyTest, DiamondGetsOneSpanOnEachRowAfterTheStartCorner) {
  EXPECT_EQ(fill(kDiamond, 4), 100u);
  EXPECT_TRUE(row(10, kPage0).empty());
  EXPECT_EQ(row(11, kPage0), (std::vector<int>{99, 100, 101}));
  EXPECT_EQ(row(60, kPage0).front(), 50);
  EXPECT_EQ(row(60, kPage0).back(), 150);
  EXPECT_EQ(row(110, kPage0), (std::vector<int>{100}));
  EXPECT_TRUE(row(111, kPage0).empty());
  EXPECT_EQ(colourAt(100, 50, kPage0), 4);
  // The edges, in colour 15 on BASIC's page.
  EXPECT_EQ(row(10, kPage1), (std::vector<int>{100}));
  EXPECT_EQ(colourAt(150, 60, kPage1), 15);
  EXPECT_EQ(colourAt(100, 60, kPage1), 0);
}

TEST_F(FillPolyTest, ExchangedCornersFillUpward) {
  EXPECT_EQ(fill(kUpwardDiamond, 4), 100u);
  EXPECT_TRUE(row(110, kPage0).empty());
  EXPECT_EQ(row(109, kPage0), (std::vector<int>{99, 100, 101}));
  EXPECT_EQ(row(10, kPage0), (std::vector<int>{100}));
}

TEST_F(FillPolyTest, OnOnePageTheFillCoversThePolygonExactly) {
  basic::Screen(9, {}, 0, 0);
  video::VideoData[26] = -1;
  EXPECT_EQ(fill(kDiamond, 4), 100u);
  for (int y = 10; y <= 110; ++y) {
    const int half = 50 - std::abs(y - 60);
    std::vector<int> expected;
    for (int x = 100 - half; x <= 100 + half; ++x) expected.push_back(x);
    ASSERT_EQ(row(y, kPage0), expected) << y;
  }
}

TEST_F(FillPolyTest, TriangleUsesUpItsDegenerateEdgeAtOnce) {
  const Corners triangle{240, 50, 200, 20, 180, 80, 180, 80};
  EXPECT_EQ(fill(triangle, 2), 60u);
  EXPECT_TRUE(row(20, kPage0).empty());
  EXPECT_EQ(row(80, kPage0).front(), 180);
  EXPECT_EQ(colourAt(239, 50, kPage0), 2);
  const Corners otherTriangle{180, 80, 200, 20, 180, 80, 240, 50};
  basic::Cls();
  FilledBoxVE(0, 0, 639, 349, 0);
  EXPECT_EQ(fill(otherTriangle, 2), 60u);
}

TEST_F(FillPolyTest, HorizontalFirstEdgeIsWalkedWithinTheFirstRow) {
  const Corners flatTop{160, 20, 100, 20, 130, 60, 100, 60};
  EXPECT_EQ(fill(flatTop, 3), 40u);
  EXPECT_TRUE(row(20, kPage0).empty());
  EXPECT_EQ(row(21, kPage0).front(), 100);
  EXPECT_EQ(row(21, kPage0).back(), 159);
}

TEST_F(FillPolyTest, ColoursFollowTheOutlineSlotAndTheDisplayCode) {
  struct Case {
    int16_t slot26, slot31, colour;
    int span, edge;
  };
  const Case cases[] = {
      {0, 5, 4, 4, 15}, {-1, 5, 4, 4, 4}, {0, 5, 20, 4, 15}, {-1, 2, 4, 0, 15}, {-1, 6, 4, 0, 15},
  };
  for (const Case& c : cases) {
    basic::Cls();
    FilledBoxVE(0, 0, 639, 349, 0);
    video::VideoData[26] = c.slot26;
    video::VideoData[31] = c.slot31;
    fill(kDiamond, c.colour);
    EXPECT_EQ(colourAt(100, 50, kPage0), c.span) << c.slot26 << " " << c.slot31 << " " << c.colour;
    EXPECT_EQ(colourAt(100, 10, kPage1), c.edge) << c.slot26 << " " << c.slot31 << " " << c.colour;
  }
}

TEST_F(FillPolyTest, ColourMinusOneSpansInColourFifteenUnderXor) {
  FilledBoxVE(0, 0, 639, 349, 5);
  fill(kDiamond, -1);
  EXPECT_EQ(colourAt(100, 50, kPage0), 10);
  EXPECT_EQ(colourAt(20, 50, kPage0), 5);
}

TEST_F(FillPolyTest, PolygonsThatAreNotMonotoneStillEnd) {
  // A's second edge is horizontal and used up long before B's side ends;
  // the walker then stays on its end corner.
  const Corners notMonotone{150, 40, 100, 10, 120, 40, 50, 90};
  const uint64_t spans = fill(notMonotone, 4);
  EXPECT_GT(spans, 30u);
  EXPECT_LT(spans, 200u);
  const Corners bowTie{150, 200, 100, 10, 160, 20, 40, 300};
  EXPECT_LT(fill(bowTie, 4), 1000u);
}

}  // namespace
}  // namespace mq::draw
