// INKEY$, TIMER, COMMAND$ and END.
#include "basic_machine.hpp"

namespace {

using namespace mq::basic;

// Feeds keys, time and a command tail to the fixture's machine and checks what the functions
// return, or the ProgramExit thrown to leave the program.
class Program : public mq::basic::testing::BasicMachine {};

TEST_F(Program, InkeyTakesOneKeyAtATimeAndGivesExtendedKeysAsTwoCharacters) {
  EXPECT_EQ(Inkey(), "");
  pc.keyboard().push(0x1E61);  // "a"
  pc.keyboard().push(0x4800);  // up arrow
  pc.keyboard().push(0x011B);  // Esc
  EXPECT_EQ(Inkey(), "a");
  // The low byte of 0x4800 is 0, so the result is a zero byte and then the scan code 0x48, "H";
  // the length 2 keeps that zero from ending the string.
  EXPECT_EQ(Inkey(), std::string("\0H", 2));
  EXPECT_EQ(Inkey(), "\x1B");
  EXPECT_EQ(Inkey(), "");
}

TEST_F(Program, TimerCountsSecondsSinceMidnightFromTheBiosTicks) {
  pc.setTimeOfDay(3600.5);
  // BIOS ticks come about 18.2 times a second, so 0.06 allows for one tick.
  EXPECT_NEAR(Timer(), 3600.5, 0.06);
  const float before = Timer();
  pc.charge(2'000'000'000);  // two seconds of emulated time
  EXPECT_NEAR(Timer() - before, 2.0, 0.06);
}

TEST_F(Program, CommandGivesTheTailWithoutLeadingBlanksInCapitals) {
  pc.setCommandTail("   /b /NoDelay x\xE4");
  EXPECT_EQ(Command(), "/B /NODELAY X\xE4");
  pc.setCommandTail("");
  EXPECT_EQ(Command(), "");
}

TEST_F(Program, EndUnwindsWithStatusZero) {
  try {
    End();
    FAIL();
  } catch (const mq::pc::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ(exit.message, "");
  }
  try {
    RaiseError(kErrFileNotFound);
  } catch (const mq::pc::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 1);
    EXPECT_EQ(exit.message, "File not found");
  }
}

}  // namespace
