// The benchmark tour's pieces: the time display, the two box layouts, the
// colour counter that outlives the tour, and the groups of timed tests the
// tour runs in turn (lines, circles, pixels, text).
//
//   int16_t row = 22, column = 15;
//   int32_t ticks = 143;
//   PrintSeconds(row, column, ticks);   // " 7.8 Seconds  " in yellow
//
// Times are BIOS clock ticks, 18 to the second as the screen shows them.
// A key waiting in the BIOS buffer stops the running group; its measured
// times are then replaced by those of a pre-recorded run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "basic/work.hpp"

namespace mq::demo {

// The text at (row, column) in the screen font: the ticks as seconds with
// one decimal (the remainder of 18 halved), then " Seconds  ".
void PrintSeconds(int16_t& row, int16_t& column, int32_t& ticks);
// The two framed drawing areas, titled "BASIC" and "Morvalen Quistrel".
void BenchmarkBoxes();
// The same areas, each divided into an upper and a lower half.
void PixelBoxes();

// The colour of the next line, circle or text: steps through 0 to 15 and
// carries on from where the previous test, or visit, left it.
int16_t& BenchmarkColour();

namespace benchmarks {

// Colour words, background * 256 + foreground.
constexpr int kHeaderColour = 0x040F;
constexpr int kTitleColour = 0x010F;
constexpr int kNoteColour = 2;
constexpr int kTimeColour = 14;

constexpr int kTitleRow = 3;

// One time shown at (row, column).
struct TimeSpot {
  int16_t row;
  int16_t column;
  int32_t ticks;
};

// What a group shows when it ends, measured or pre-recorded.
struct GroupEnding {
  int16_t abortRow;                   // the message box's row after an abort
  std::string abortText;              // what the box says
  int16_t boxWidth;                   // of the message box
  std::vector<TimeSpot> prerecorded;  // shown over the measured times
  std::string continueLine;           // at (25, 23)
};

// The abort text of the line, circle and pixel groups, and its width.
extern const std::string kAbortText;
constexpr int16_t kAbortWidth = 40;

// benchmarks.cpp

// The red header across row 1.
void printHeader();
// The note on row 25 that any key skips the tests, at its column.
void printSkipNote(int column, const std::string& note);
// Reads INKEY$ until no key waits.
void flushKeyboard();
// True while a keystroke waits in the BIOS buffer (it stays there).
bool keyWaiting();
// The BIOS tick count now.
int32_t startTicks();
// The ticks from start to now, counting on across midnight.
int32_t ticksSince(int32_t start);
void printTime(int row, int column, int32_t ticks);
void printTitle(int column, const std::string& title);
// The colour counter's step: (counter + 1) MOD 16, returned.
int16_t stepColour();
// The overhead line on row 23 with its time.
void printOverhead(int32_t ticks);
// After an abort the box with the pre-recorded times; true when one is open.
bool showAbort(const GroupEnding& ending);
// The continue line and the wait; closes the abort box when one is open.
void finishGroup(const GroupEnding& ending, bool boxOpen);

// Runs step(i) for i = 0 to count - 1, stopping after a step once a key
// waits; each step is charged as the BASIC loop's NEXT.
template <class Step>
void runSteps(int count, Step step) {
  for (int i = 0; i < count; ++i) {
    basic::Charge(basic::work::kForNextStep);
    step(i);
    if (keyWaiting()) return;
  }
}

// Times one test: body runs its steps and stops after any step once a key
// waits. A test after the first of its group does not start at all when a
// key already waits; it is timed as an empty run.
template <class Body>
int32_t timeTest(bool first, Body body) {
  const int32_t start = startTicks();
  if (first || !keyWaiting()) body();
  return ticksSince(start);
}

// benchmarks_lines.cpp
void runLineGroup();
void runCircleGroup();

// benchmarks_pixels.cpp
void runPixelGroup();

// benchmarks_text.cpp
void runTextGroup();

}  // namespace benchmarks
}  // namespace mq::demo
