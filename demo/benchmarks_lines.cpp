// The line and circle groups of the benchmarks: random lines drawn with
// BASIC's LINE and with LineVE, random circles with CIRCLE and CircleVE,
// each group with its bare loop. The circles run in the 640 x 480 mode of a
// VGA card and the group sets the 640 x 350 mode back when it is done.
#include <vector>

#include "basic/basic.hpp"
#include "demo/benchmarks.hpp"
#include "draw/circles.hpp"
#include "draw/lines.hpp"
#include "text/gprint.hpp"
#include "video/setvideo.hpp"
#include "video/video_data.hpp"

namespace mq::demo::benchmarks {
namespace {

constexpr int kTableRows = 1000;
constexpr int kLineTests = 5000;
constexpr int kCircleTests = 1000;
// Offsets of the left and right drawing areas.
constexpr int kLeftX = 71;
constexpr int kRightX = 341;
constexpr int kTopY = 81;
constexpr int kVgaScreen = 12;
constexpr int kEgaScreen = 9;
constexpr int16_t kVgaCharHeight = 16;
constexpr int16_t kEgaCharHeight = 14;

// A step's look-up: the row i MOD 1000, then each of the row's columns
// read and offset into its drawing area.
constexpr pc::Work kLineLookUp =
    basic::work::kIntegerAssign + 4 * (basic::work::kArrayElement2 + basic::work::kIntegerArgument);
// The circle table's row is the counter itself; three columns.
constexpr pc::Work kCircleLookUp =
    3 * (basic::work::kArrayElement2 + basic::work::kIntegerArgument);

struct LineRow {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct CircleRow {
  int16_t x = 0, y = 0, r = 0;
};

// Each coordinate 0 to 198, drawn in the order x1, y1, x2, y2.
std::vector<LineRow> makeLineTable() {
  std::vector<LineRow> table(kTableRows);
  auto coordinate = [] { return basic::Cint(basic::Rnd() * 198.0f); };
  for (LineRow& row : table) {
    row.x1 = coordinate();
    row.y1 = coordinate();
    row.x2 = coordinate();
    row.y2 = coordinate();
  }
  return table;
}

// The radius first, then a centre that keeps the circle inside 198 x 198.
std::vector<CircleRow> makeCircleTable() {
  std::vector<CircleRow> table(kTableRows);
  for (CircleRow& row : table) {
    row.r = basic::Cint(basic::Rnd() * 98.0f);
    const float room = 198.0f - 2.0f * static_cast<float>(row.r);
    row.x = basic::Cint(static_cast<float>(row.r) + basic::Rnd() * room);
    row.y = basic::Cint(static_cast<float>(row.r) + basic::Rnd() * room);
  }
  return table;
}

// The group's start on a cleared screen.
void drawGroupScreen(int skipColumn, const std::string& skipNote) {
  printHeader();
  printSkipNote(skipColumn, skipNote);
}

void timeLines(const std::vector<LineRow>& table) {
  printTitle(20, "Testing BASIC's LINE statement 5000 times");
  printTime(22, 15, timeTest(true, [&] {
              runSteps(kLineTests, [&](int i) {
                basic::Charge(kLineLookUp);
                const LineRow& l = table[static_cast<size_t>(i % kTableRows)];
                const int16_t colour = stepColour();
                basic::Line(basic::Coord(l.x1 + kLeftX, l.y1 + kTopY),
                            basic::Coord(l.x2 + kLeftX, l.y2 + kTopY), colour);
              });
            }));
  printTitle(12, "Testing Morvalen Quistrel's LineVE statement 5000 times");
  printTime(22, 51, timeTest(false, [&] {
              runSteps(kLineTests, [&](int i) {
                basic::Charge(kLineLookUp);
                const LineRow& l = table[static_cast<size_t>(i % kTableRows)];
                const int16_t colour = stepColour();
                draw::LineVE(static_cast<int16_t>(l.x1 + kRightX),
                             static_cast<int16_t>(l.y1 + kTopY),
                             static_cast<int16_t>(l.x2 + kRightX),
                             static_cast<int16_t>(l.y2 + kTopY), colour);
              });
            }));
  printTitle(12, "    Timing the FOR NEXT loop used before 5000 times    ");
  printOverhead(timeTest(false, [&] {
    runSteps(kLineTests, [&](int i) {
      basic::Charge(kLineLookUp);
      const LineRow& l = table[static_cast<size_t>(i % kTableRows)];
      (void)l;
      stepColour();
    });
  }));
}

void timeCircles(const std::vector<CircleRow>& table) {
  printTitle(17, "Testing BASIC's CIRCLE statement 1000 times");
  printTime(22, 15, timeTest(true, [&] {
              runSteps(kCircleTests, [&](int i) {
                basic::Charge(kCircleLookUp);
                const CircleRow& c = table[static_cast<size_t>(i)];
                const int16_t colour = stepColour();
                basic::Circle(basic::Coord(c.x + kLeftX, c.y + kTopY), c.r, colour);
              });
            }));
  printTitle(9, "Testing Morvalen Quistrel's CircleVE statement 1000 times");
  printTime(22, 51, timeTest(false, [&] {
              runSteps(kCircleTests, [&](int i) {
                basic::Charge(kCircleLookUp);
                const CircleRow& c = table[static_cast<size_t>(i)];
                const int16_t colour = stepColour();
                draw::CircleVE(static_cast<int16_t>(c.x + kRightX),
                               static_cast<int16_t>(c.y + kTopY), c.r, colour, 0, 0);
              });
            }));
  printTitle(9, "     Timing the FOR NEXT loop used before 1000 times     ");
  printOverhead(timeTest(false, [&] {
    runSteps(kCircleTests, [&](int i) {
      basic::Charge(kCircleLookUp);
      const CircleRow& c = table[static_cast<size_t>(i)];
      (void)c;
      stepColour();
    });
  }));
}

}  // namespace

void runLineGroup() {
  const GroupEnding ending{12,
                           kAbortText,
                           kAbortWidth,
                           {{22, 15, 143}, {22, 51, 127}, {23, 49, 50}},
                           "Press any key to perform next test"};
  basic::Cls();
  drawGroupScreen(26, "Press any key to skip tests");
  flushKeyboard();
  bool boxOpen = false;
  {
    const std::vector<LineRow> table = makeLineTable();
    BenchmarkBoxes();
    timeLines(table);
    boxOpen = showAbort(ending);
  }
  finishGroup(ending, boxOpen);
}

void runCircleGroup() {
  const GroupEnding ending{12,
                           kAbortText,
                           kAbortWidth,
                           {{22, 15, 73}, {22, 51, 107}, {23, 49, 2}},
                           "Press any key to perform next text"};
  flushKeyboard();
  basic::Screen(kVgaScreen);
  video::VideoData[video::kSlotCharHeight] = kVgaCharHeight;
  drawGroupScreen(23, "   Press any key to skip tests    ");
  bool boxOpen = false;
  {
    const std::vector<CircleRow> table = makeCircleTable();
    BenchmarkBoxes();
    timeCircles(table);
    boxOpen = showAbort(ending);
  }
  text::GPrint0VE(20, 15, "CircleVE is a bit slower, but has the XOR ability", kNoteColour);
  finishGroup(ending, boxOpen);
  basic::Screen(kEgaScreen);
  video::VideoData[video::kSlotCharHeight] = kEgaCharHeight;
}

}  // namespace mq::demo::benchmarks
