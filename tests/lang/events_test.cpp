// Event trapping as a program sees it: the timer's handler every interval,
// STOP holding an event until ON, trapped keys taken from the program's
// input, the handler not entered again before its RETURN, and the function
// key line.
#include <gtest/gtest.h>

#include "lang_support.hpp"

namespace mq::lang {
namespace {

using testing::runBasic;

// Runs small BASIC programs through runBasic and compares the text screen, or the error text, with
// exact expectations. Time is emulated, so the programs busy-wait on TIMER, while the script
// argument feeds keys and limits the run. Counters kept by the handlers make the event order
// visible in the printed output.
TEST(TimerEvents, RunTheHandlerEveryIntervalAndHoldItWhileStopped) {
  const testing::Outcome r = runBasic(
      "ON TIMER(2) GOSUB tick: TIMER ON\n"
      "t0 = TIMER: DO: LOOP UNTIL n = 2\n"
      "PRINT INT(TIMER - t0 + .5)\n"
      "TIMER STOP: s = TIMER: DO: LOOP UNTIL TIMER > s + 3\n"
      "PRINT \"stopped\"; n: TIMER ON: PRINT \"on\"; n\n"
      "TIMER OFF: s = TIMER: DO: LOOP UNTIL TIMER > s + 3: PRINT n\n"
      "END\n"
      "tick: n = n + 1: RETURN",
      "wait 30");
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, "");
  // Two 2-second intervals give 4, with INT(x + .5) absorbing tick rounding. The 3-second stop
  // outlasts an interval, so n stays 2 until TIMER ON releases the held event before the next
  // PRINT, giving 3. After OFF nothing is added.
  EXPECT_EQ(r.screen, " 4\nstopped 2\non 3\n 3");
}

TEST(TimerEvents, AHandlerIsNotEnteredAgainBeforeItsReturnAndRunsFromAProcedure) {
  const testing::Outcome r = runBasic(
      "ON TIMER(1) GOSUB slow: TIMER ON\n"
      "wait3\n"
      "PRINT depth; most; n\n"
      "END\n"
      "slow: depth = depth + 1: IF depth > most THEN most = depth\n"
      "s = TIMER: DO: LOOP UNTIL TIMER > s + 1.5\n"
      "n = n + 1: IF n = 2 THEN TIMER OFF\n"
      "depth = depth - 1: RETURN\n"
      "SUB wait3\n"
      "SHARED n\n"
      "DO: LOOP UNTIL n >= 2\n"
      "END SUB",
      "wait 30");
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, "");
  // The handler lasts 1.5 seconds against a 1-second interval, so an event falls due inside it; a
  // nested entry would raise most to 2.
  EXPECT_EQ(r.screen, " 0  1  2");
}

TEST(KeyEvents, ATrappedKeyGoesToItsHandlerAndTheOthersToTheProgram) {
  const testing::Outcome r = runBasic(
      "ON KEY(1) GOSUB f1: KEY(1) ON\n"
      "KEY 15, CHR$(4) + CHR$(&H1F): ON KEY(15) GOSUB ctrlS: KEY(15) ON\n"
      "DO: k$ = INKEY$: IF k$ <> \"\" THEN PRINT \"key \"; k$\n"
      "LOOP UNTIL k$ = \"q\"\n"
      "END\n"
      "f1: PRINT \"F1\": RETURN\n"
      "ctrlS: PRINT \"Ctrl+S\": RETURN",
      "type \"a\"\nkey F1\nwait 0.2\nkey ctrl+s\nwait 0.2\ntype \"sq\"\nwait 1");
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, "");
  // Key 15 is defined as the Ctrl flag (4) plus scan code &H1F, so a plain s still reaches INKEY$.
  EXPECT_EQ(r.screen, "key a\nF1\nCtrl+S\nkey s\nkey q");
}

TEST(EventErrors, AreThePeriodsOnes) {
  EXPECT_EQ(runBasic("ON KEY(26) GOSUB h\nh: RETURN").error,
            "Illegal function call in module TEST, source line 1");
  EXPECT_EQ(runBasic("ON TIMER(0) GOSUB h\nh: RETURN").error,
            "Illegal function call in module TEST, source line 1");
  EXPECT_EQ(runBasic("ON TIMER GOSUB h\nh: RETURN").error,
            "TEST.BAS:1:1: Expected: (\n    ON TIMER GOSUB h\n    ^\n");
  EXPECT_EQ(runBasic("ON KEY(1) GOSUB nowhere").error.substr(0, 27), "TEST.BAS:1:1: Label not def");
}

TEST(KeyLine, ShowsTheKeysOnTheLastRowAndKeepsPrintAbove) {
  const testing::Outcome r = runBasic(
      "KEY 1, \"LIST\": KEY 2, \"RUN\" + CHR$(13): KEY 10, \"SCREEN\"\n"
      "KEY ON\nFOR i = 1 TO 30: PRINT i: NEXT\nPRINT CSRLIN");
  ASSERT_TRUE(r.built) << r.error;
  const std::string last = r.screen.substr(r.screen.rfind('\n') + 1);
  EXPECT_EQ(last,
            "1LIST   2RUN    3       4       5       6       7       8       9       10SCREE");
  // PRINT scrolls rows 1 to 24, so CSRLIN is 24 and its newline leaves row 24 blank above the key
  // line.
  EXPECT_NE(r.screen.find("\n 30\n 24\n\n1LIST"), std::string::npos) << r.screen;
  const testing::Outcome off = runBasic("KEY 1, \"LIST\": KEY ON: KEY OFF: PRINT \"x\"");
  EXPECT_EQ(off.screen, "x");
}

}  // namespace
}  // namespace mq::lang
