// Tour "2": the XOR figures restore what they pass over, also at the ends
// of their ranges where they reach off the screen; the sweeps and the
// rubber band leave the screen as they found it whether they run out or are
// skipped by a key or the mouse; the font editor's picture; the whole tour
// run through by keys, in-process and inside the demonstration.
#include "demo/primtour.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "basic/basic.hpp"
#include "tests/demo/tour_fixture.hpp"

namespace mq::demo::testing {
namespace {

using video::VideoData;

class PrimitivesTourTest : public TourTest {
 protected:
  // The square, disc, triangle and notes with nothing moving over them: the
  // screen after a skip at the very first step.
  std::vector<uint32_t> objectsAlone() {
    pc_.keyboard().type(' ');
    PassOverObjects();
    return planes();
  }
};

TEST_F(PrimitivesTourTest, XorFiguresDrawnTwiceRestoreAllOfVideoMemory) {
  // The last column, the lowest row, a radius below 0 and one reaching
  // above the top: their pixels off the screen wrap within the segment.
  auto sweepPair = [](SweepPair pair) { return [pair] { DrawSweepPair(pair); }; };
  auto bandLines = [](int r) { return [r] { DrawBandLines(r); }; };
  auto bandCircle = [](int r) { return [r] { DrawBandCircle(r); }; };
  const struct {
    const char* figure;
    std::function<void()> draw;
    bool drawsPixels;
  } cases[] = {
      {"line to x 640", sweepPair({540, 100, 0, 100}), true},
      {"circle to y 350", sweepPair({300, 0, 100, 250}), true},
      {"turning line at 45 degrees", sweepPair({100, 71, 71, 50}), true},
      {"band lines to x -14", bandLines(-7), true},
      {"band lines to x 350", bandLines(175), true},
      {"band circle of radius -7", bandCircle(-7), false},
      {"band circle of radius 175", bandCircle(175), true},
  };
  fillPlanes(57);
  const std::vector<uint32_t> before = planes();
  const std::vector<uint8_t> memoryBefore = programMemory();
  for (const auto& c : cases) {
    c.draw();
    if (c.drawsPixels) {
      EXPECT_NE(planes(), before) << c.figure << " drew nothing";
    }
    c.draw();
    EXPECT_EQ(planes(), before) << c.figure;
  }
  EXPECT_EQ(programMemory(), memoryBefore);
}

TEST_F(PrimitivesTourTest, SweepsLeaveTheObjectsIntactHoweverTheyEnd) {
  const std::vector<uint32_t> objects = objectsAlone();
  EXPECT_EQ(colourAt(150, 150), 2);
  EXPECT_EQ(colourAt(320, 200), 1);
  EXPECT_EQ(colourAt(500, 170), 4);

  ASSERT_TRUE(playing([] { PassOverObjects(); }));
  EXPECT_EQ(planes(), objects) << "both sweeps run out";

  host_.typeAt(host_.frames() + 30, 'x');
  ASSERT_TRUE(playing([] { PassOverObjects(); }));
  EXPECT_EQ(planes(), objects) << "skipped by a key";

  host_.buttonAt(host_.frames() + 30, true);
  ASSERT_TRUE(playing([] { PassOverObjects(); }));
  EXPECT_EQ(planes(), objects) << "skipped by the mouse";
}

TEST_F(PrimitivesTourTest, RubberBandEndsWithTheBandAtZeroOverAnIntactScreen) {
  pc_.keyboard().type(' ');
  RubberBand();
  // A skip at the first step leaves the band at r = 7.
  DrawBandLines(7);
  DrawBandCircle(7);
  const std::vector<uint32_t> base = planes();

  ASSERT_TRUE(playing([] { RubberBand(); }));
  EXPECT_EQ(colourAt(0, 50), 14);
  DrawBandLines(0);
  DrawBandCircle(0);
  EXPECT_EQ(planes(), base);
}

TEST_F(PrimitivesTourTest, FontEditorScreenHasItsFramesGridAndTurnedSquare) {
  FontEditorScreen();
  EXPECT_EQ(colourAt(0, 20), 2);
  EXPECT_EQ(colourAt(258, 278), 2);
  // The grid lies over the enlarged glyph; the outline of "A" over the grid.
  int gridPoints = 0;
  for (int i = 1; i <= 64; ++i) {
    for (int j = 1; j <= 64; ++j) {
      const int c = colourAt(4 * i - 1, 4 * j + 19);
      gridPoints += c == 7 || c == 15;
    }
  }
  EXPECT_EQ(gridPoints, 64 * 64);
  EXPECT_EQ(colourAt(4, 24), 0) << "between the grid points";
  for (const auto& [x, y] : {std::pair{299, 19}, {366, 86}, {379, 19}, {398, 88}, {430, 230}})
    EXPECT_EQ(colourAt(x, y), 15) << x << "," << y;
  // The turned square's corners lie on its white edge; inside it is black.
  for (const auto& [x, y] : {std::pair{440, 78}, {558, 30}, {488, 196}, {605, 148}})
    EXPECT_EQ(colourAt(x, y), 15) << x << "," << y;
  EXPECT_EQ(colourAt(590, 140), 0);
  EXPECT_EQ(VideoData[86], 0);
}

TEST_F(PrimitivesTourTest, KeysTakeTheTourThroughItsFourParts) {
  int16_t useDelays = -1;
  for (int k = 0; k < 4; ++k) host_.typeAt(40 + 40 * k, k == 2 ? '\x1b' : ' ');
  ASSERT_TRUE(playing([&] { PrimitivesTour(useDelays, menuText_, menuState_); }));
  EXPECT_EQ(VideoData[57], 1);
  EXPECT_EQ(colourAt(0, 20), 2) << "the font editor's screen is shown";
  EXPECT_EQ(basic::Inkey(), "") << "every key was used";
}

TEST_F(PrimitivesTourTest, AChoiceInAMenuEndsTheMenuPartAsEnterDoes) {
  // Alt+F opens "File"; its hot key N chooses "New Program".
  host_.altKeyAt(20, pc::Key::F);
  host_.typeAt(30, 'n');
  ASSERT_TRUE(playing([this] { LogoAndMenus(menuText_, menuState_); }));
  EXPECT_EQ(basic::Inkey(), "");
  EXPECT_EQ(VideoData[57], 1);
}

TEST(PrimitivesTourInTheDemo, RunsHeadlessAndReturnsToTheTitleScreen) {
  TempFolder folder;
  folder.addDemoFiles();
  DemoRun demo{pc::Profile::named("vga"), folder.path(), "/NODELAY"};
  const DemoOutcome outcome =
      demo.run({.keys = "2  \x1b \x1b", .framesBetweenKeys = 60, .maxFrames = 70 * 120});
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.status, 0);
  pc::RunScope scope{demo.state};
  EXPECT_EQ(VideoData[57], 1);
}

}  // namespace
}  // namespace mq::demo::testing
