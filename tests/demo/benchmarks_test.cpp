// The benchmark tour run headless: the time display, every group to its
// end on VGA and EGA, the circle group's mode switch, the abort of a group
// with its pre-recorded times and the next group running normally, and the
// colour counter's carry, and the ranking of each group's figures on every speed.
#include "demo/benchmarks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "basic/basic.hpp"
#include "demo/mqdemo.hpp"
#include "demo/tours.hpp"
#include "pc/clock.hpp"
#include "tests/demo/benchmark_figures.hpp"
#include "tests/demo/tour_support.hpp"
#include "ui/msgbox.hpp"
#include "video/video_data.hpp"

namespace {

using namespace mq::demo;
using namespace mq::demo::testing;
namespace pc = mq::pc;
namespace bm = mq::demo::benchmarks;
using mq::video::VideoData;

constexpr int kNote = 2;
constexpr int kTime = 14;
constexpr int kTitle = 0x010F;
const std::string kHeaderText =
    "                 Benchmark tests of BASIC vs. Morvalen Quistrel                 ";
const std::string kTextNote =
    "Note that the speed of the BASIC PRINT statement you just witnessed was for this "
    "particular machine.  BASIC uses the BIOS, and each machine's BIOS is different.  One of "
    "the worst VGA BIOS cases found was 25.0 seconds for BASIC versus 2.1 seconds for Morvalen "
    "Quistrel's GPrint0VE.";
const std::string kTextAbort =
    "Tests aborted by user.  Times shown below are for a pre-recorded test and reflect "
    "performance on only one machine.  BASIC uses the BIOS, so the speed is dependant upon the "
    "speed of your customers machine.  GPrint0VE is machine independant.";

int cellHeightOf(const pc::Frame& f) { return f.height == 480 ? 16 : 14; }

std::string timeAt(const pc::Frame& f, int row, int column) {
  return textAt(f, row, column, 14, kTime, cellHeightOf(f));
}

bool isMeasuredTime(const std::string& text) {
  return std::regex_search(text, std::regex(R"(^ \d+\.[0-8] Seconds  )"));
}

// The first line of a message box of this width opened at text row `row`.
bool showsBox(const pc::Frame& f, int row, const std::string& text, int width) {
  const int column = 40 - (width + 4) / 2 + 2;
  return showsText(f, row + 1, column, mq::ui::WrapMessage(text, width).front(), VideoData[76],
                   cellHeightOf(f));
}

// Types a key at every continue line and keeps the screen it answers.
FrameRule continueEachGroup(std::vector<pc::Frame>& ends) {
  return {[](const pc::Frame& f) {
            return showsText(f, 25, 23, "Press any key to perform next te", kNote, cellHeightOf(f));
          },
          ' ', [&ends](const pc::Frame& f) { ends.push_back(f); }, 70};
}

// Types a key while the test with this title runs.
FrameRule abortAt(int column, const std::string& title) {
  return {
      [=](const pc::Frame& f) { return showsText(f, 3, column, title, kTitle, cellHeightOf(f)); }};
}

void playTour(TourRun& t) {
  ASSERT_TRUE(t.play([] { BenchmarkTour(demoState().UseDelays, demoState().AdapterCode); }));
}

TEST(PrintSeconds, ShowsTenthsAsTheHalvedRemainder) {
  TourRun t{"vga"};
  const struct {
    int32_t ticks;
    const char* text;
  } cases[] = {{143, " 7.8 Seconds  "}, {17, " 0.8 Seconds  "},   {18, " 1.0 Seconds  "},
               {0, " 0.0 Seconds  "},   {256, " 14.2 Seconds  "}, {1, " 0.0 Seconds  "}};
  for (const auto& c : cases) {
    int16_t row = 22, column = 15;
    int32_t ticks = c.ticks;
    PrintSeconds(row, column, ticks);
    EXPECT_TRUE(showsText(t.screen(), 22, 15, c.text, kTime)) << c.ticks;
  }
}

TEST(PrintSeconds, ATimeAcrossMidnightCountsOn) {
  TourRun t{"vga"};
  t.demo.machine.setTimeOfDay(1.0);
  const int32_t elapsed = bm::ticksSince(static_cast<int32_t>(pc::Clock::kTicksPerDay) - 2);
  EXPECT_GE(elapsed, 19);
  EXPECT_LE(elapsed, 21);
}

TEST(BenchmarkTour, RunsEveryGroupOnVgaAndSwitchesModesForTheCircles) {
  TourRun t{"vga"};
  std::vector<pc::Frame> ends;
  t.host.rules.push_back(continueEachGroup(ends));
  playTour(t);
  ASSERT_EQ(ends.size(), 4u);
  const pc::Frame& lines = ends[0];
  EXPECT_TRUE(showsText(lines, 1, 1, kHeaderText, 0x040F));
  EXPECT_TRUE(showsText(lines, 23, 18, "The FOR NEXT loop accounts for:", kNote));
  for (auto [row, column] : {std::pair{22, 15}, {22, 51}, {23, 49}}) {
    EXPECT_TRUE(isMeasuredTime(timeAt(lines, row, column))) << row << "," << column;
  }
  EXPECT_FALSE(showsBox(lines, 12, bm::kAbortText, 40));

  const pc::Frame& circles = ends[1];
  EXPECT_EQ(circles.height, 480);
  EXPECT_TRUE(
      showsText(circles, 20, 15, "CircleVE is a bit slower, but has the XOR ability", kNote, 16));
  EXPECT_TRUE(isMeasuredTime(timeAt(circles, 22, 51)));

  const pc::Frame& pixels = ends[2];
  EXPECT_EQ(pixels.height, 350);
  EXPECT_TRUE(showsText(pixels, 3, 19, "Testing the speed of changing 47163 pixels", kTitle));
  for (auto [row, column] : {std::pair{13, 15}, {13, 51}, {22, 15}, {22, 51}, {23, 49}}) {
    EXPECT_TRUE(isMeasuredTime(timeAt(pixels, row, column))) << row << "," << column;
  }
  // The PRINT test leaves the cursor on row 9, where the note opens.
  EXPECT_TRUE(showsBox(ends[3], 9, kTextNote, 60));
  EXPECT_TRUE(isMeasuredTime(timeAt(ends[3], 22, 17)));

  EXPECT_EQ(mq::basic::ScreenMode(), 9);
  EXPECT_EQ(VideoData[71], 14);
}

TEST(BenchmarkTour, SkipsTheCirclesOnEgaAndCarriesTheColourCounter) {
  TourRun t{"ega"};
  std::vector<pc::Frame> ends;
  bool sawVgaMode = false;
  t.host.rules.push_back(continueEachGroup(ends));
  t.host.rules.push_back({[&](const pc::Frame& f) { return sawVgaMode |= f.height == 480; }, 0});
  BenchmarkColour() = 5;
  playTour(t);
  EXPECT_EQ(ends.size(), 3u);
  EXPECT_FALSE(sawVgaMode);
  // 15000 line steps and 2400 text steps: 17400 MOD 16 is 8.
  EXPECT_EQ(BenchmarkColour(), 13);
}

// Each group's figures keep the order of the pre-recorded run on every
// speed and colour adapter: the toolkit's lines beat LINE, CIRCLE beats
// CircleVE, the pixel routines rank as the pre-recorded times, GPrint0VE
// beats PRINT, and each bare loop is the fastest of its group. One case a
// speed and adapter, so the runs go side by side.
struct RankingCase {
  const char* speed;
  const char* adapter;
};

void PrintTo(const RankingCase& c, std::ostream* out) { *out << c.speed << " " << c.adapter; }

class BenchmarkRanking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(BenchmarkRanking, EachGroupRanksItsFiguresAsThePrerecordedRun) {
  const RankingCase& c = GetParam();
  const std::vector<MeasuredGroup> measured = measureBenchmarkTour(c.speed, c.adapter);
  ASSERT_EQ(measured.size(), std::string(c.adapter) == "vga" ? 4u : 3u);
  for (const MeasuredGroup& m : measured) {
    const std::vector<BenchmarkFigure>& figures = m.group->figures;
    for (size_t slow = 0; slow < figures.size(); ++slow) {
      EXPECT_GE(m.tenths[slow], 0) << m.group->name << " " << figures[slow].name;
      for (size_t fast = 0; fast < figures.size(); ++fast) {
        if (figures[slow].prerecordedTicks <= figures[fast].prerecordedTicks) continue;
        EXPECT_GT(m.tenths[slow], m.tenths[fast])
            << m.group->name << ": " << figures[slow].name << " against " << figures[fast].name;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndAdapters, BenchmarkRanking,
                         ::testing::Values(RankingCase{"xt", "vga"}, RankingCase{"xt", "ega"},
                                           RankingCase{"at", "vga"}, RankingCase{"at", "ega"},
                                           RankingCase{"386", "vga"}, RankingCase{"386", "ega"},
                                           RankingCase{"486", "vga"}, RankingCase{"486", "ega"}),
                         [](const ::testing::TestParamInfo<RankingCase>& instance) {
                           return std::string("speed") + instance.param.speed + "_" +
                                  instance.param.adapter;
                         });

// On the xt, the machine of the pre-recorded run, the figures land within a
// quarter of the pre-recorded ones, or within the one tick a count read off
// the BIOS clock may be out by (a count of 1 means between 0 and 2 ticks
// passed). Two do not, and no one cost a kind can bring them in:
// - the circles' bare loop: 2 ticks for 1000 steps leave under 165 us a
//   step for NEXT, three look-ups, the colour step and the key test. The
//   text loop (1 tick for 800 steps) puts NEXT, colour step and key test
//   under 137 us, and the lines' loop (50 ticks for 5000) takes 550 us a
//   step, so its four look-ups and MOD take over 400 us: three look-ups are
//   then about 300 us, more than the circles' whole step. The pre-recorded
//   circle loop must have left its look-ups out;
// - GPrint0VE: its 38 ticks for 11200 cells leave 12 us (58 clocks of the
//   8088) a scan line, and the line's four video bytes alone, a latch read
//   and a write for each of the two passes, take 4 x 19 clocks on the
//   8088's 8-bit bus with the EGA's wait states.
class BenchmarkOnTheXt : public ::testing::TestWithParam<const char*> {};

TEST_P(BenchmarkOnTheXt, TheFiguresLandNearThePrerecordedRun) {
  const std::set<std::string> apart = {"circles loop", "text GPrint0VE"};
  for (const MeasuredGroup& m : measureBenchmarkTour("xt", GetParam())) {
    for (size_t i = 0; i < m.tenths.size(); ++i) {
      const BenchmarkFigure& f = m.group->figures[i];
      const std::string name = std::string(m.group->name) + " " + f.name;
      if (apart.count(name)) continue;
      const int ticks = f.prerecordedTicks;
      const int slack = std::max(1, ticks / 4);
      EXPECT_GE(m.tenths[i], tenthsOfTicks(std::max(0, ticks - slack))) << name;
      EXPECT_LE(m.tenths[i], tenthsOfTicks(ticks + slack)) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Adapters, BenchmarkOnTheXt, ::testing::Values("vga", "ega"),
                         [](const ::testing::TestParamInfo<const char*>& instance) {
                           return std::string(instance.param);
                         });

TEST(BenchmarkTour, AnAbortShowsThePrerecordedTimesAndTheNextGroupRunsNormally) {
  TourRun t{"vga"};
  std::vector<pc::Frame> ends;
  t.host.rules.push_back(continueEachGroup(ends));
  t.host.rules.push_back(abortAt(20, "Testing BASIC's LINE statement 5000 times"));
  t.host.rules.push_back(abortAt(17, "Testing BASIC's CIRCLE statement 1000 times"));
  t.host.rules.push_back(abortAt(19, "Testing the speed of changing 47163 pixels"));
  playTour(t);
  ASSERT_EQ(ends.size(), 4u);
  const struct {
    size_t group;
    int boxRow;
    std::vector<std::tuple<int, int, std::string>> times;
  } cases[] = {
      {0, 12, {{22, 15, " 7.8"}, {22, 51, " 7.0"}, {23, 49, " 2.7"}}},
      {1, 12, {{22, 15, " 4.0"}, {22, 51, " 5.8"}, {23, 49, " 0.1"}}},
      {2,
       15,
       {{13, 15, " 14.5"},
        {13, 51, " 10.1"},
        {22, 15, " 9.3"},
        {22, 51, " 1.4"},
        {23, 49, " 1.3"}}},
  };
  for (const auto& c : cases) {
    const pc::Frame& f = ends[c.group];
    EXPECT_TRUE(showsBox(f, c.boxRow, bm::kAbortText, 40)) << c.group;
    for (const auto& [row, column, seconds] : c.times) {
      const std::string shown = seconds + " Seconds  ";
      EXPECT_EQ(textAt(f, row, column, shown.size(), kTime, cellHeightOf(f)), shown)
          << c.group << " at " << row << "," << column;
    }
  }
  // The text group after the aborted pixels runs to its end and shows its note.
  EXPECT_TRUE(showsBox(ends[3], 9, kTextNote, 60));
  EXPECT_FALSE(showsBox(ends[3], 12, kTextAbort, 60));
  EXPECT_EQ(VideoData[71], 14);
}

TEST(BenchmarkTour, TheTextAbortBoxIsWiderAndItsPrintTimeMovesLeft) {
  TourRun t{"ega"};
  std::vector<pc::Frame> ends;
  t.host.rules.push_back(continueEachGroup(ends));
  t.host.rules.push_back(abortAt(20, "Testing BASIC's LINE statement 5000 times"));
  t.host.rules.push_back(abortAt(19, "Testing the speed of changing 47163 pixels"));
  t.host.rules.push_back(abortAt(20, "Testing BASIC's PRINT statement 800 times"));
  playTour(t);
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_TRUE(showsBox(ends[2], 12, kTextAbort, 60));
  EXPECT_TRUE(showsText(ends[2], 22, 15, " 14.2 Seconds  ", kTime));
  EXPECT_EQ(timeAt(ends[2], 22, 51), " 2.1 Seconds  ");
  EXPECT_EQ(timeAt(ends[2], 23, 49), " 0.0 Seconds  ");
}

}  // namespace
