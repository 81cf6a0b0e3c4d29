// GPaintBox: PaintByte over a rectangle of bytes, the old colour -1, and
// the mouse pointer hidden around the painting.
#include "draw/gpaintbx.hpp"

#include "draw/lines.hpp"
#include "draw/pixels.hpp"
#include "input/input.hpp"
#include "tests/draw/draw_fixture.hpp"
#include "video/video_data.hpp"

namespace mq::draw {
namespace {

using testing::DrawTest;

class GPaintBoxTest : public DrawTest {
 protected:
  // Only service calls cost time here, 1 ns each, so the elapsed nanoseconds in paint() are a
  // count of calls.
  GPaintBoxTest() : DrawTest("vga", testing::onlyCounting(&pc::SpeedProfile::serviceNs)) {}
  // The INT 33h and other service calls the painting makes.
  uint64_t paint(int16_t c1, int16_t r1, int16_t c2, int16_t r2, int16_t old, int16_t fresh) {
    return elapsed([&] { GPaintBox(c1, r1, c2, r2, old, fresh); });
  }
};

TEST_F(GPaintBoxTest, ReplacesTheOldColourInEveryByteOfTheRectangle) {
  FilledBoxVE(0, 0, 100, 30, 3);
  // A stripe of another colour across the rectangle; it has to survive, since only pixels of the
  // old colour 3 may change.
  LineVE(0, 11, 100, 11, 6);
  paint(2, 10, 4, 12, 3, 9);
  for (int y = 8; y <= 14; ++y) {
    for (int x = 0; x <= 40; ++x) {
      const int drawn = y == 11 ? 6 : 3;
      // Byte columns count from 1 with both ends included, so columns 2 to 4 cover x 8 to 31; rows
      // are plain y values.
      const bool inside = x >= 8 && x < 32 && y >= 10 && y <= 12;
      ASSERT_EQ(colourAt(x, y), inside && drawn == 3 ? 9 : drawn) << x << "," << y;
    }
  }
}

TEST_F(GPaintBoxTest, OldColourMinusOneTakesSlot57OrTheTopRow) {
  FilledBoxVE(0, 0, 100, 30, 1);
  video::VideoData[57] = 1;
  paint(1, 20, 1, 20, -1, 7);
  EXPECT_EQ(colourAt(0, 20), 7);
  // At 0 the slot gives way to the pixel sampled in row 0, which lies one byte right of the
  // painted column: x 24 against x 16 to 23.
  video::VideoData[57] = 0;
  DrawPointVE(24, 0, 7);  // x = 8 * first column 3
  LineVE(16, 20, 23, 20, 7);
  DrawPointVE(17, 20, 1);
  paint(3, 20, 3, 20, -1, 12);
  EXPECT_EQ(colourAt(16, 20), 12);
  EXPECT_EQ(colourAt(17, 20), 1);
}

TEST_F(GPaintBoxTest, HidesAndShowsThePointerOnceEvenForAnEmptyRange) {
  int16_t status = 0;
  input::MouseReset(status);
  ASSERT_EQ(status, -1);
  input::MouseShow();
  EXPECT_EQ(paint(1, 0, 10, 5, 0, 1), 2u);
  // First column 5 is past last column 4, so nothing is painted, yet the hide and the show still
  // make 2 calls.
  EXPECT_EQ(paint(5, 0, 4, 5, 0, 1), 2u);
  EXPECT_TRUE(pc_.mouse().pointerVisible());
}

}  // namespace
}  // namespace mq::draw
