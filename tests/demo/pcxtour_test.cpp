// The PCX and effects tour run headless: the dissolve's tile order, the
// poster composed on the hidden page and dissolved onto the shown one, the
// pan ending on the whole picture, the pace with and without delays, and
// the whole tour through its three waits to the state it leaves behind.
#include "demo/pcxtour.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "basic/basic.hpp"
#include "demo/mqdemo.hpp"
#include "demo/tours.hpp"
#include "input/input.hpp"
#include "tests/demo/tour_support.hpp"
#include "video/pages.hpp"
#include "video/palette.hpp"
#include "video/video_data.hpp"

namespace {

using namespace mq::demo;
using namespace mq::demo::testing;
namespace pc = mq::pc;
namespace tour = mq::demo::pcxtour;
using mq::input::BiosTicks;
using mq::video::VideoData;

using Page = std::vector<uint32_t>;

// The poster's grounds: the blue page, the grey square, the red band and a
// yellow line, at places no text covers.
void expectPoster(const Page& page) {
  EXPECT_EQ(pagePixel(page, 5, 5), 1);
  EXPECT_EQ(pagePixel(page, 15, 205), 7);
  EXPECT_EQ(pagePixel(page, 5, 340), 4);
  EXPECT_EQ(pagePixel(page, 0, 279), 14);
  EXPECT_EQ(pagePixel(page, 639, 70), 14);
}

// Both colours of the outlined initial appear inside the grey square.
void expectInitial(const Page& page) {
  std::set<int> colours;
  for (int y = 10; y <= 209; ++y) {
    for (int x = 10; x <= 200; ++x) colours.insert(pagePixel(page, x, y));
  }
  EXPECT_TRUE(colours.count(15) && colours.count(0) && colours.count(7));
}

TEST(PcxDissolve, CopiesEveryVisibleByteExactlyOnce) {
  std::vector<int> copies(80 * 350, 0);
  std::set<int> tiles;
  int j = 0;
  for (int k = 0; k < tour::kTiles; ++k) {
    tiles.insert(j);
    const tour::Tile t = tour::dissolveTile(j);
    for (int line = t.line; line < t.line + 20 && line < 350; ++line) {
      for (int b = 0; b < 2; ++b) ++copies[static_cast<size_t>(line * 80 + t.column - 1 + b)];
    }
    j = tour::nextTile(j);
  }
  EXPECT_EQ(tiles.size(), 800u);
  EXPECT_EQ(j, 0);
  for (size_t k = 0; k < copies.size(); ++k) ASSERT_EQ(copies[k], 1) << "byte " << k;
}

TEST(PcxEffectsTour, ComposesThePosterHiddenAndDissolvesItAtOneStepATick) {
  TourRun t{"vga"};
  pc::Machine& m = t.demo.machine;
  const Page shown = pageCells(m, 0);
  tour::composePoster();
  EXPECT_EQ(pageCells(m, 0), shown);
  const Page poster = pageCells(m, 1);
  expectPoster(poster);
  expectInitial(poster);

  const int32_t start = BiosTicks();
  tour::dissolvePoster(-1);
  EXPECT_GE(BiosTicks() - start, 50);
  EXPECT_EQ(pageCells(m, 0), poster);
}

TEST(PcxEffectsTour, WithoutDelaysTheDissolveAndThePanRunAtFullSpeed) {
  TourRun t{"vga"};
  tour::composePoster();
  int32_t start = BiosTicks();
  tour::dissolvePoster(0);
  EXPECT_LT(BiosTicks() - start, 25);
  start = BiosTicks();
  tour::panMountain(0);
  const int32_t fast = BiosTicks() - start;
  start = BiosTicks();
  tour::panMountain(-1);
  // One tick or more for each of the 194 steps.
  EXPECT_GE(BiosTicks() - start, 194);
  EXPECT_LT(fast, 194);
}

TEST(PcxEffectsTour, ThePanEndsWithTheWholePictureShown) {
  TourRun t{"vga"};
  pc::Machine& m = t.demo.machine;
  tour::composePoster();
  tour::dissolvePoster(0);
  tour::panMountain(0);
  EXPECT_EQ(pageCells(m, 0), pageCells(m, 1));
}

// Types a key once the screen, after its first change, has stood still for
// most of a second, and again each second it goes on standing still,
// keeping page 0 at every key.
FrameRule whenIdle(pc::Machine& m, std::vector<Page>& shots) {
  auto last = std::make_shared<std::vector<uint8_t>>();
  auto still = std::make_shared<int>(-1);
  FrameRule rule{[last, still](const pc::Frame& f) {
                   const bool same = last->empty() || f.rgb == *last;
                   *last = f.rgb;
                   if (*still < 0) {
                     // Nothing counts while the first screen is composed unseen.
                     if (!same) *still = 0;
                     return false;
                   }
                   *still = same ? *still + 1 : 0;
                   return *still >= 50;
                 },
                 ' ', [&m, &shots](const pc::Frame&) { shots.push_back(pageCells(m, 0)); }, 70};
  rule.thenOnRepeat = true;
  return rule;
}

TEST(PcxEffectsTour, GoesThroughItsThreeWaitsAndLeavesTheTitleScreensState) {
  TourRun t{"vga"};
  pc::Machine& m = t.demo.machine;
  std::vector<Page> shots;
  t.host.rules.push_back(whenIdle(m, shots));
  const int16_t box = VideoData[75];
  const int16_t boxText = VideoData[76];
  ASSERT_TRUE(t.play([] { PcxEffectsTour(demoState().UseDelays); }));
  ASSERT_EQ(shots.size(), 3u);
  expectPoster(shots[0]);
  EXPECT_EQ(pageTextAt(shots[2], 21, 28, 25, 12), "Press Any Key To Continue");

  EXPECT_EQ(VideoData[57], 15);
  EXPECT_EQ(VideoData[75], box);
  EXPECT_EQ(VideoData[76], boxText);
  const int16_t palette[16] = {0, 1, 2, 3, 4, 5, 18, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int16_t reg = 0; reg < 16; ++reg) EXPECT_EQ(mq::video::GetPaletteVE(reg), palette[reg]);
  EXPECT_EQ(pageCells(m, 0), Page(28000, 0));
  // BASIC draws on the shown page 0 again.
  EXPECT_EQ(mq::basic::ScreenMode(), 9);
  mq::basic::Pset(mq::basic::Coord(0, 0), 15);
  EXPECT_EQ(pagePixel(pageCells(m, 0), 0, 0), 15);
}

}  // namespace
