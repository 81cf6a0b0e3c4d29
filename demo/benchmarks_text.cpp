// The text group of the benchmarks: 800 lines of text with BASIC's PRINT,
// which goes through the BIOS, against GPrint0VE, which writes the planes
// itself, and the bare loop; a note on BIOS speed closes the tour.
#include "basic/basic.hpp"
#include "demo/benchmarks.hpp"
#include "text/gprint.hpp"
#include "ui/msgbox.hpp"

namespace mq::demo::benchmarks {
namespace {

constexpr int kTextTests = 800;
constexpr int kFirstTextRow = 7;
constexpr int kTextRows = 14;
constexpr int16_t kNoteWidth = 60;

const std::string kTextAbort =
    "Tests aborted by user.  Times shown below are for a pre-recorded test and reflect "
    "performance on only one machine.  BASIC uses the BIOS, so the speed is dependant upon the "
    "speed of your customers machine.  GPrint0VE is machine independant.";
const std::string kBiosNote =
    "Note that the speed of the BASIC PRINT statement you just witnessed was for this "
    "particular machine.  BASIC uses the BIOS, and each machine's BIOS is different.  One of "
    "the worst VGA BIOS cases found was 25.0 seconds for BASIC versus 2.1 seconds for Morvalen "
    "Quistrel's GPrint0VE.";

// SCREEN 10, the monochrome display's mode, takes the foreground colours 0
// to 3 only; the counter's colour is taken MOD 4 there, so COLOR never meets
// a colour the mode refuses with "Illegal function call".
int16_t printColour(int16_t colour) {
  constexpr int kMonochromeScreen = 10;
  constexpr int16_t kMonochromeColours = 4;
  return basic::ScreenMode() == kMonochromeScreen
             ? static_cast<int16_t>(colour % kMonochromeColours)
             : colour;
}

void timeTexts() {
  printTitle(20, "Testing BASIC's PRINT statement 800 times");
  printTime(22, 17, timeTest(true, [] {
              runSteps(kTextTests, [](int i) {
                basic::Charge(basic::work::kIntegerOp + basic::work::kIntegerArgument);
                basic::Locate(i % kTextRows + kFirstTextRow, 15);
                basic::Print("BASIC's PRINT");
                basic::Color(printColour(stepColour()));
              });
            }));
  printTitle(11, "Testing Morvalen Quistrel's GPrint0VE statement 800 times");
  printTime(22, 51, timeTest(false, [] {
              runSteps(kTextTests, [](int i) {
                basic::Charge(basic::work::kIntegerOp + basic::work::kIntegerArgument);
                text::GPrint0VE(i % kTextRows + kFirstTextRow, 50, "MQ's GPrint0VE",
                                BenchmarkColour());
                stepColour();
              });
            }));
  printTitle(11, "    Timing the FOR NEXT loop used before 800 times       ");
  printOverhead(timeTest(false, [] { runSteps(kTextTests, [](int) { stepColour(); }); }));
}

}  // namespace

void runTextGroup() {
  const GroupEnding abort{12,
                          kTextAbort,
                          kNoteWidth,
                          {{22, 15, 256}, {22, 51, 38}, {23, 49, 1}},
                          "Press any key to perform next test"};
  flushKeyboard();
  basic::Cls();
  printHeader();
  printSkipNote(26, "Press any key to skip tests");
  BenchmarkBoxes();
  timeTexts();
  // Without an abort the note opens at the row the PRINT test left the cursor on.
  if (!showAbort(abort)) ui::MessageBox(kBiosNote, kNoteWidth);
  finishGroup(abort, true);
}

}  // namespace mq::demo::benchmarks
