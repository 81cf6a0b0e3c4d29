// LineBas and CircleBas on the Hercules page against LineVE and CircleVE on
// the planar page of the same machine (a VGA with a Hercules card beside it).
#include "draw/circbas.hpp"
#include "draw/circles.hpp"
#include "draw/linebas.hpp"
#include "draw/lines.hpp"
#include "tests/draw/draw_fixture.hpp"

namespace mq::draw {
namespace {

using testing::DrawTest;
using testing::PixelSet;

// Draws a figure with the Bas routine into Hercules memory at B000h and with the VE routine on the
// planar page, then compares the sets of lit pixels in the top rows. Both pages have to be cleared
// before each figure, since leftovers on one of them would make the sets differ. Other tests check
// LineBas and CircleBas alone against pixels worked out by hand.
class ReferenceTest : public DrawTest {
 protected:
  ReferenceTest() : DrawTest("vga+hercules") {}

  void clearHerc() {
    // 8000h bytes take in all four banks of 2000h, so no row of the page keeps old pixels.
    for (uint32_t offset = 0; offset < 0x8000; ++offset) {
      pc_.write(0xB000, static_cast<uint16_t>(offset), 0);
    }
  }
  // LineBas gets local copies, so the caller's numbers stay as they were for the second drawing
  // and the failure message.
  void lineBas(int x1, int y1, int x2, int y2, int colour) {
    int16_t a = static_cast<int16_t>(x1), b = static_cast<int16_t>(y1);
    int16_t c = static_cast<int16_t>(x2), d = static_cast<int16_t>(y2);
    int16_t e = static_cast<int16_t>(colour);
    LineBas(a, b, c, d, e);
  }
  void circleBas(int x, int y, int radius, int colour, int xAspect, int yAspect) {
    int16_t a = static_cast<int16_t>(x), b = static_cast<int16_t>(y);
    int16_t r = static_cast<int16_t>(radius), c = static_cast<int16_t>(colour);
    int16_t xa = static_cast<int16_t>(xAspect), ya = static_cast<int16_t>(yAspect);
    CircleBas(a, b, r, c, xa, ya);
  }
};

TEST_F(ReferenceTest, LineBasDrawsTheGivenPixels) {
  clearHerc();
  lineBas(7, 3, 7, 3, 1);
  EXPECT_EQ(hercPixels(20), (PixelSet{{7, 3}}));
  clearHerc();
  lineBas(0, 0, 2, 1, 1);
  // At x 1 the line is halfway between the rows, and the pixel goes to row 1.
  EXPECT_EQ(hercPixels(20), (PixelSet{{0, 0}, {1, 1}, {2, 1}}));
}

TEST_F(ReferenceTest, LineBasSetsThePixelsOfLineVE) {
  std::mt19937 random(21);
  // With coordinates up to 70, the cleared box and the 72 compared rows hold each line whole.
  std::uniform_int_distribution<int> coordinate(0, 70);
  for (int i = 0; i < 150; ++i) {
    const int x1 = coordinate(random), y1 = coordinate(random);
    const int x2 = coordinate(random), y2 = coordinate(random);
    clearHerc();
    FilledBoxVE(0, 0, 80, 71, 0);
    lineBas(x1, y1, x2, y2, 1);
    LineVE(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
           static_cast<int16_t>(y2), 1);
    ASSERT_EQ(hercPixels(72), litPixels(72)) << x1 << "," << y1 << " - " << x2 << "," << y2;
  }
}

TEST_F(ReferenceTest, LineBasClearsABand) {
  for (uint32_t offset = 0; offset < 0x8000; ++offset) {
    pc_.write(0xB000, static_cast<uint16_t>(offset), 0xFF);
  }
  for (int y = 10; y <= 12; ++y) lineBas(50, y, 670, y, 0);
  const PixelSet lit = hercPixels(14);
  // Each band row runs from 50 to 670 with both ends, which is 621 pixels. The 14 rows therefore
  // keep 10080 - 1863 = 8217 lit.
  EXPECT_EQ(lit.size(), 14u * 720u - 3u * 621u);
  EXPECT_TRUE(lit.contains({49, 11}));
  EXPECT_FALSE(lit.contains({50, 11}));
  EXPECT_FALSE(lit.contains({670, 12}));
  EXPECT_TRUE(lit.contains({671, 12}));
}

TEST_F(ReferenceTest, CircleBasPlotsTheCirclesOfCircleVE) {
  for (int radius : {0, 1, 2, 5, 13, 30, 64}) {
    // The second pair carries 18h, xor, in the high byte. A pixel xored twice goes dark again, so
    // this pair also catches points that one routine plots twice and the other once.
    for (const auto& [vga, herc] : {std::pair{0x0001, 0x0001}, std::pair{0x180F, 0x1801}}) {
      clearHerc();
      FilledBoxVE(0, 0, 300, 140, 0);
      CircleVE(70, 70, static_cast<int16_t>(radius), static_cast<int16_t>(vga), 0, 0);
      circleBas(70, 70, radius, herc, 0, 0);
      ASSERT_EQ(hercPixels(141), litPixels(141)) << radius << " " << std::hex << vga;
    }
  }
}

TEST_F(ReferenceTest, CircleBasAspectTruncatesTowardZero) {
  struct Case {
    int radius, xAspect;
    int left, right;
  };
  // 16384 is a quarter here: 8 -> 2, -8 -> -2, 3 -> 0, -3 -> 0.
  for (const Case c : {Case{8, 16384, -2, 2}, Case{3, 16384, 0, 0}}) {
    clearHerc();
    circleBas(100, 50, c.radius, 1, c.xAspect, 0);
    const PixelSet lit = hercPixels(100);
    // The set is ordered by x first, so its first and last elements are the leftmost and rightmost
    // pixels. Rounding down instead would put the left edge of radius 3 at -1.
    EXPECT_EQ(lit.begin()->first - 100, c.left) << c.radius;
    EXPECT_EQ(lit.rbegin()->first - 100, c.right) << c.radius;
  }
}

}  // namespace
}  // namespace mq::draw
