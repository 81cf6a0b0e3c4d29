// What a program is told when it is wrong: syntax errors before the run
// with their place and the period's wording, run-time errors with their
// line, the exit status, and the bounds that keep a runaway program from
// hanging or exhausting memory.
#include <gtest/gtest.h>

#include "lang_support.hpp"

namespace mq::lang {
namespace {

using testing::runBasic;

// name labels the case, source is the whole program, and message must match exactly, with its line
// and column.
struct BuildCase {
  const char* name;
  const char* source;
  const char* message;  // the first line of the error text
};

// Lets a failed case show its name instead of the raw bytes of three pointers.
void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

class SyntaxErrors : public ::testing::TestWithParam<BuildCase> {};

// Just the first line of the error is compared. If the text has no line break, find returns npos
// and substr yields it all, so one-line errors need no special case.
TEST_P(SyntaxErrors, AreReportedBeforeTheRunWithTheirPlace) {
  const testing::Outcome r = runBasic(GetParam().source);
  EXPECT_FALSE(r.built);
  EXPECT_EQ(r.error.substr(0, r.error.find('\n')), GetParam().message);
}

// The place is line and column, both from 1, and it marks where reading failed: x = (1 + 2 has ten
// characters, so the missing parenthesis is at 11. Unclosed blocks are reported at their opening
// line, and a type mismatch at the operator. An include that isn't found has a line but no column.
// In DeepNesting the first parenthesis is in column 5, so column 38 is the 34th; the limit stops
// the parser there, long before the text ends.
const BuildCase kSyntax[] = {
    {"EndOfStatement", "PRINT 1\nx = 1 2", "TEST.BAS:2:7: Expected: end-of-statement"},
    {"MissingExpression", "x = ", "TEST.BAS:1:5: Expected: expression"},
    {"MissingParenthesis", "x = (1 + 2", "TEST.BAS:1:11: Expected: )"},
    {"ForWithoutNext", "FOR i = 1 TO 2\nPRINT i", "TEST.BAS:1:1: FOR without NEXT"},
    {"NextWithoutFor", "NEXT i", "TEST.BAS:1:1: NEXT without FOR"},
    {"BlockIfWithoutEndIf", "IF 1 THEN\nPRINT", "TEST.BAS:1:1: Block IF without END IF"},
    {"LabelNotDefined", "GOTO nowhere", "TEST.BAS:1:1: Label not defined"},
    {"DuplicateLabel", "a:\na:", "TEST.BAS:2:1: Duplicate label"},
    {"TypeMismatch", "x = \"a\" + 1", "TEST.BAS:1:9: Type mismatch"},
    {"SingleLiteralBeyondItsRange", "PRINT 1E+40!", "TEST.BAS:1:7: Overflow"},
    {"ArgumentCount", "DECLARE SUB s (a)\ns 1, 2\nSUB s (a)\nEND SUB",
     "TEST.BAS:2:1: Argument-count mismatch"},
    {"SubprogramNotDefined", "CALL missing(1)", "TEST.BAS:1:1: Subprogram not defined"},
    {"WrongDimensions", "DIM a(3)\na(1, 2) = 0", "TEST.BAS:2:1: Wrong number of dimensions"},
    {"ExitOutsideLoop", "EXIT FOR", "TEST.BAS:1:1: EXIT FOR not within FOR...NEXT"},
    {"ParameterTypeMismatch", "DECLARE SUB s (a%)\nb! = 1: s b!\nSUB s (a%)\nEND SUB",
     "TEST.BAS:2:11: Parameter type mismatch"},
    {"IncludeNotFound", "'$INCLUDE: 'NONE.BI'", "TEST.BAS:1: File not found: NONE.BI"},
    {"DeepNesting",
     "x = "
     "((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((("
     "((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((("
     "((((((((((((1",
     "TEST.BAS:1:38: Expression too complex"},
};
INSTANTIATE_TEST_SUITE_P(Table, SyntaxErrors, ::testing::ValuesIn(kSyntax),
                         [](const auto& p) { return std::string(p.param.name); });

// Checks the whole text that the table above cuts at the first line. The source is indented by
// four blanks, so the caret for column 7 follows 4 + 6 = 10 blanks.
TEST(BuildErrorText, ShowsTheSourceLineWithACaret) {
  const testing::Outcome r = runBasic("PRINT 1\nx = 1 2");
  EXPECT_EQ(r.error, "TEST.BAS:2:7: Expected: end-of-statement\n    x = 1 2\n          ^\n");
}

// message is the complete text here, and status is the program's exit status.
struct RunCase {
  const char* name;
  const char* source;
  const char* message;
  int status;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunTimeErrors : public ::testing::TestWithParam<RunCase> {};

// A failing program has to build first; otherwise a syntax error could pass for the run-time error
// that the case is about.
TEST_P(RunTimeErrors, EndTheProgramWithThePeriodsMessage) {
  const testing::Outcome r = runBasic(GetParam().source);
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, GetParam().message);
  EXPECT_EQ(r.status, GetParam().status);
}

// A failure in a numbered line names that number; otherwise the message gives the module, the
// procedure if there is one, and the source line. Run-time errors end with status 1, while END 3
// leaves no message and passes its own status on. The last rows test limits: a#(100000) would need
// 100001 * 8 = 800008 bytes, and b$ grows by 30000 characters a pass until the string space runs
// out. An error raised inside a handler isn't trapped again, so ERROR 6 ends the program as
// Overflow.
const RunCase kRunTime[] = {
    {"SubscriptInNumberedLine", "100 DIM a(5)\n120 a(6) = 1", "Subscript out of range in line 120",
     1},
    {"IntegerOverflow", "x% = 32767: x% = x% + 1", "Overflow in module TEST, source line 1", 1},
    {"LongOverflow", "x& = 2147483647: x& = x& * 2", "Overflow in module TEST, source line 1", 1},
    {"DivisionByZero", "PRINT 1 \\ 0", "Division by zero in module TEST, source line 1", 1},
    {"InProcedure", "s\nSUB s\n x = SQR(-1)\nEND SUB",
     "Illegal function call in module TEST, procedure S, source line 3", 1},
    {"ReturnWithoutGosub", "RETURN", "RETURN without GOSUB in module TEST, source line 1", 1},
    {"OutOfData", "READ a", "Out of DATA in module TEST, source line 1", 1},
    {"ResumeWithoutError", "RESUME NEXT", "RESUME without error in module TEST, source line 1", 1},
    {"FileNotFound", "OPEN \"NONE.TXT\" FOR INPUT AS #1",
     "File not found in module TEST, source line 1", 1},
    {"ErrorInHandlerIsFatal", "ON ERROR GOTO h\nERROR 5\nh: ERROR 6",
     "Overflow in module TEST, source line 3", 1},
    {"EndWithStatus", "END 3", "", 3},
    {"StackOfRecursion", "s\nSUB s\n s\nEND SUB",
     "Out of stack space in module TEST, procedure S, source line 3", 1},
    {"ArrayTooLarge", "DIM a#(100000)", "Out of memory in module TEST, source line 1", 1},
    {"StringSpace", "a$ = SPACE$(30000)\nDO: b$ = b$ + a$: LOOP",
     "Out of string space in module TEST, source line 2", 1},
};
INSTANTIATE_TEST_SUITE_P(Table, RunTimeErrors, ::testing::ValuesIn(kRunTime),
                         [](const auto& p) { return std::string(p.param.name); });

// The program has no end of its own; the run ends because the script does after one second.
TEST(Runaway, AnEndlessLoopIsStoppedByTheScriptsEnd) {
  const testing::Outcome r = runBasic("DO: x = x + 1: LOOP", "wait 1");
  EXPECT_TRUE(r.stoppedByHost);
}

// This loop does nothing but jump, so the stop must also take effect where no other statement is
// ever run.
TEST(Runaway, AnEndlessGotoWithoutWorkIsStoppedToo) {
  const testing::Outcome r = runBasic("10 GOTO 10", "wait 1");
  EXPECT_TRUE(r.stoppedByHost);
}

// The x can't be read as a number, so INPUT asks again with the full prompt. LINE INPUT adds no
// question mark and takes the comma as text, which keeps "Al, Bo" whole.
TEST(Input, TakesTheTypedLineWithThePromptAndRedoFromStart) {
  const testing::Outcome r =
      runBasic("INPUT \"Age\"; a\nLINE INPUT \"Name: \"; n$\nPRINT a; n$",
               "type \"x\"\nkey enter\ntype \"42\"\nkey enter\ntype \"Al, Bo\"\nkey enter\nwait 1");
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.screen, "Age? x\nRedo from start\nAge? 42\nName: Al, Bo\n 42 Al, Bo");
}

// Backspace removes the x from the line and from the screen, so c follows ab and INPUT splits
// abc,7 at the comma.
TEST(Input, BackspaceEditsTheLine) {
  const testing::Outcome r = runBasic(
      "INPUT a$, b\nPRINT a$; b", "type \"abx\"\nkey backspace\ntype \"c,7\"\nkey enter\nwait 1");
  EXPECT_EQ(r.screen, "? abc,7\nabc 7");
}

TEST(Input, RandomizeWithoutASeedAsksForOne) {
  const testing::Outcome r = runBasic("RANDOMIZE\nPRINT \"ok\"", "type \"42\"\nkey enter\nwait 1");
  EXPECT_EQ(r.screen, "Random-number seed (-32768 to 32767)? 42\nok");
}

// INKEY$ doesn't wait but gives an empty string when no key is there, hence the loops. The a
// arrives as one character, 97; F1 arrives as two, the second being its scan code, 59.
TEST(Inkey, GivesTheKeysAsTheyCome) {
  const testing::Outcome r = runBasic(
      "DO: k$ = INKEY$: LOOP UNTIL k$ <> \"\"\nPRINT ASC(k$)\nDO: k$ = INKEY$: LOOP UNTIL k$ <> "
      "\"\"\nPRINT LEN(k$); ASC(RIGHT$(k$, 1))",
      "wait 0.5\nkey a\nwait 0.5\nkey f1\nwait 1");
  EXPECT_EQ(r.screen, " 97\n 2  59");
}

TEST(Clock, TimerShowsTheEmulatedMachinesTime) {
  // A million integer additions on the AT take seconds of emulated time.
  const testing::Outcome r = runBasic(
      "t = TIMER\nFOR i& = 1 TO 100000: s& = s& + 1: NEXT\nPRINT TIMER - t > 0.1", "wait 600");
  EXPECT_EQ(r.screen, "-1");
}

}  // namespace
}  // namespace mq::lang
