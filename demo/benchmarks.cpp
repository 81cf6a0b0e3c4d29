// Tour 3: the toolkit's routines timed against the BASIC statements that do
// the same job, group by group, with the helpers every group shares: the
// header, the time display, the abort box with the pre-recorded times and
// the wait between groups.
#include "demo/benchmarks.hpp"

#include "basic/basic.hpp"
#include "demo/tours.hpp"
#include "draw/lines.hpp"
#include "input/input.hpp"
#include "pc/clock.hpp"
#include "pc/run.hpp"
#include "text/gprint.hpp"
#include "ui/msgbox.hpp"
#include "video/setvideo.hpp"

namespace mq::demo {
namespace {

// Runs the timed groups in turn and gives them their shared helpers, with one colour counter
// carried through the line, circle and text tests. A waiting key is the stop signal: it is tested
// but left in the buffer, so the same key ends the current test, skips the later ones and makes
// showAbort replace the times. finishGroup therefore comes last, as it removes that key before it
// waits.
constexpr int32_t kTicksPerSecond = 18;
constexpr int kBoxFill = 0;
constexpr int kFrameColour = 15;
constexpr int kBoxLabelColour = 1;

const std::string kHeader =
    "                 Benchmark tests of BASIC vs. Morvalen Quistrel                 ";

struct BenchmarkState {
  int16_t colour = 0;
};

}  // namespace

// The counter belongs to the current run's state, and callers change it through the reference; it
// starts at 0, so the first stepColour returns 1.
int16_t& BenchmarkColour() { return pc::currentRun().state<BenchmarkState>().colour; }

void PrintSeconds(int16_t& row, int16_t& column, int32_t& ticks) {
  // The remainder, 0 to 17, halves to a single digit from 0 to 8: 143 ticks give 7 and remainder
  // 17, shown as 7.8. substr(1) drops the blank Str puts before a number.
  const std::string tenths = basic::Str(static_cast<int32_t>((ticks % kTicksPerSecond) / 2));
  const std::string text = basic::Str(static_cast<int32_t>(ticks / kTicksPerSecond)) + "." +
                           tenths.substr(1) + " Seconds  ";
  text::GPrint0VE(row, column, text, benchmarks::kTimeColour);
}

void BenchmarkBoxes() {
  // Table coordinates 0 to 198 offset by 71 and 81 stay within this fill, so the tests never touch
  // the frame one pixel outside it.
  draw::FilledBoxVE(70, 80, 270, 280, kBoxFill);
  draw::BoxVE(69, 79, 271, 281, kFrameColour);
  text::GPrintTransparentVE(5, 19, "BASIC", kBoxLabelColour);
  draw::FilledBoxVE(340, 80, 540, 280, kBoxFill);
  draw::BoxVE(339, 79, 541, 281, kFrameColour);
  text::GPrintTransparentVE(5, 47, "Morvalen Quistrel", kBoxLabelColour);
}

void PixelBoxes() {
  // These fills also cover the columns of the frames' sides, 69 and 271 here, so the frames must
  // be drawn afterwards.
  draw::FilledBoxVE(69, 80, 271, 280, kBoxFill);
  draw::FilledBoxVE(339, 80, 541, 280, kBoxFill);
  draw::BoxVE(69, 79, 271, 161, kFrameColour);
  draw::BoxVE(69, 199, 271, 281, kFrameColour);
  draw::BoxVE(339, 79, 541, 161, kFrameColour);
  draw::BoxVE(339, 199, 541, 281, kFrameColour);
}

namespace benchmarks {

const std::string kAbortText =
    "Tests aborted by user.  Times shown below are for a pre-recorded test and reflect "
    "expected performance.";

void printHeader() { text::GPrint0VE(1, 1, kHeader, kHeaderColour); }

void printSkipNote(int column, const std::string& note) {
  text::GPrint0VE(25, column, note, kNoteColour);
}

void flushKeyboard() {
  while (!basic::Inkey().empty()) {
  }
}

bool keyWaiting() { return input::KeysWaiting() > 0; }

int32_t startTicks() { return input::BiosTicks(); }

// Allows for one midnight only, so the timed span must be shorter than a day.
int32_t ticksSince(int32_t start) {
  const int32_t ticks = input::BiosTicks() - start;
  // The count starts again from 0 at midnight.
  return ticks < 0 ? ticks + static_cast<int32_t>(pc::Clock::kTicksPerDay) : ticks;
}

void printTime(int row, int column, int32_t ticks) {
  int16_t r = static_cast<int16_t>(row);
  int16_t c = static_cast<int16_t>(column);
  PrintSeconds(r, c, ticks);
}

void printTitle(int column, const std::string& title) {
  text::GPrint0VE(kTitleRow, column, title, kTitleColour);
}

int16_t stepColour() {
  int16_t& colour = BenchmarkColour();
  basic::Charge(basic::work::kIntegerAssign + basic::work::kIntegerOp);
  colour = static_cast<int16_t>((colour + 1) % 16);
  return colour;
}

void printOverhead(int32_t ticks) {
  text::GPrint0VE(23, 18, "The FOR NEXT loop accounts for:", kNoteColour);
  printTime(23, 49, ticks);
}

bool showAbort(const GroupEnding& ending) {
  if (!keyWaiting()) return false;
  // The message box opens at the cursor's row.
  basic::Locate(ending.abortRow, 1);
  ui::MessageBox(ending.abortText, ending.boxWidth);
  for (const TimeSpot& spot : ending.prerecorded) printTime(spot.row, spot.column, spot.ticks);
  return true;
}

void finishGroup(const GroupEnding& ending, bool boxOpen) {
  text::GPrint0VE(25, 23, ending.continueLine, kNoteColour);
  // Without this the key that aborted the tests would still be waiting when the wait begins.
  if (keyWaiting()) flushKeyboard();
  WaitKeyOrClick();
  // Only the box an abort opened is closed; a key that came in later opened none.
  if (boxOpen) ui::MessageBox(std::string(), ending.boxWidth);
}

}  // namespace benchmarks

void BenchmarkTour(int16_t& UseDelays, int16_t& AdapterCode) {
  (void)UseDelays;  // the tests run at full speed
  benchmarks::runLineGroup();
  // This group leaves the 640 x 350 mode set for the pixel tests that follow.
  if (AdapterCode == video::kDisplayVga640) benchmarks::runCircleGroup();
  benchmarks::runPixelGroup();
  benchmarks::runTextGroup();
}

}  // namespace mq::demo
