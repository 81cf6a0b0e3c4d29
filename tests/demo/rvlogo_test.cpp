// The logo: at the tour's three placements it stays inside the screen and
// inside its own box (its paints are closed), uses its colours, and the
// three stand apart; on a square-pixel screen it keeps its shape; a scale
// too small for its stripe spacing still ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "basic/basic.hpp"
#include "draw/lines.hpp"
#include "tests/demo/tour_fixture.hpp"

namespace mq::demo::testing {
namespace {

using video::VideoData;

struct Bounds {
  int left = 10000, top = 10000, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

class LogoTest : public TourTest {
 protected:
  // The box of the pixels that are not `background`, and the colours in it.
  Bounds drawnBounds(int rows, int background, std::set<int>& colours) {
    Bounds b;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int c = colourAt(x, y);
        if (c == background) continue;
        colours.insert(c);
        b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
      }
    }
    return b;
  }
  static void drawLogo(int x, int y, float scale) {
    int16_t lx = static_cast<int16_t>(x);
    int16_t ly = static_cast<int16_t>(y);
    int16_t colour = 15;
    DrawLogo(lx, ly, scale, colour);
  }
};

TEST_F(LogoTest, StaysInsideTheScreenAndItsBoxAtTheTourPlacements) {
  const struct {
    int x, y;
    float scale;
    int nextLeft;  // where the tour's next logo begins
  } placements[] = {{20, 20, 0.75f, 120}, {120, 50, 1.5f, 320}, {320, 100, 2.5f, kWidth}};
  for (const auto& p : placements) {
    // On black, a paint that leaked would show as blue outside the figure.
    draw::FilledBoxVE(0, 0, 639, 349, 0);
    const std::vector<uint32_t> before = planes();
    drawLogo(p.x, p.y, p.scale);
    std::set<int> colours;
    const Bounds b = drawnBounds(kHeight, 0, colours);
    EXPECT_EQ(b.left, p.x) << p.scale;
    EXPECT_EQ(b.top, p.y) << p.scale;
    EXPECT_LT(b.right, p.nextLeft) << p.scale;
    EXPECT_LT(b.bottom, kHeight) << p.scale;
    EXPECT_LE(b.height(), 96 * p.scale + p.scale + 1) << p.scale;
    EXPECT_EQ(colours, (std::set<int>{1, 4, 7, 12, 14, 15})) << p.scale;
    // Nothing beyond the last row of the screen changed.
    const std::vector<uint32_t> after = planes();
    EXPECT_TRUE(
        std::equal(before.begin() + kHeight * 80, before.end(), after.begin() + kHeight * 80))
        << p.scale;
  }
}

TEST_F(LogoTest, KeepsItsShapeOnASquarePixelScreen) {
  // The width over the height as a monitor shows them: on a 4:3 monitor
  // the 640 x 350 screen's pixels are 3/4 * 640/350 times as high as wide.
  auto shownShape = [this](int rows, double pixelHeight) {
    std::set<int> colours;
    drawLogo(320, 100, 2.5f);
    const Bounds b = drawnBounds(rows, 0, colours);
    return b.width() / (b.height() * pixelHeight);
  };
  const double ega = shownShape(kHeight, 3.0 / 4.0 * 640.0 / 350.0);
  VideoData[video::kSlotDisplayCode] = 8;
  basic::Screen(12);
  const double square = shownShape(480, 1.0);
  EXPECT_NEAR(square / ega, 1.0, 0.05);
}

TEST_F(LogoTest, ATinyScaleStillEnds) {
  drawLogo(300, 150, 0.05f);
  std::set<int> colours;
  const Bounds b = drawnBounds(kHeight, 0, colours);
  EXPECT_LE(b.width(), 8);
}

}  // namespace
}  // namespace mq::demo::testing
