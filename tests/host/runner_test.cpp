// The shared runner: how programs end, what reaches the machine from the
// command line, and the refusals before anything runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "basic/errors.hpp"
#include "basic/files.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "run_support.hpp"

namespace mq::host {
namespace {

using testing::freshFolder;
using testing::runWith;
using testing::writeFile;

// A program that waits for keys forever, as a menu loop does.
void idleForever() {
  // The loop has no exit of its own: it ends when an exception comes out of the interrupt call,
  // which is how the host stops a program. Function 01h looks for a key without taking it, so a
  // key played by the script stays in the buffer.
  for (;;) {
    pc::Regs r;
    r.ax = 0x0100;
    pc::machine().int86(0x16, r);
  }
}

class RunnerTest : public ::testing::Test {
 protected:
  // Writes the text to s.txt in a fresh folder named after the running test and returns its path.
  // A test may call it several times, as the loops over cases do. Empty text is a valid script
  // with nothing to play.
  std::string script(const std::string& text) {
    return writeFile(freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()) /
                         "s.txt",
                     text)
        .string();
  }
};

TEST_F(RunnerTest, EndExitsWithStatusZeroAndNoMessage) {
  // An exit with status 0 and an empty message must leave standard error empty, without even a
  // bare newline.
  const auto r = runWith({"--script", script("wait 1")}, [] { throw pc::ProgramExit{0, ""}; });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

TEST_F(RunnerTest, WhatTheProgramLeftOnTheTextScreenGoesToStandardOutput) {
  const auto r = runWith({"--script", script("")}, [] {
    for (const char c : std::string("No graphics adapter\r\nEnd")) {
      pc::Regs teletype;
      // AH = 0Eh is teletype output and AL the character. Going through uint8_t keeps a character
      // above 127 from sign-extending into AH.
      teletype.ax = static_cast<uint16_t>(0x0E00 | static_cast<uint8_t>(c));
      pc::machine().int86(0x10, teletype);
    }
    basic::RaiseError(basic::kErrIllegalFunctionCall);
  });
  EXPECT_EQ(r.status, 1);
  // The screen's rows come out with plain newlines, and the last row gets one although the program
  // printed none after "End". The error message goes to standard error, apart from the screen
  // text.
  EXPECT_EQ(r.out, "No graphics adapter\nEnd\n");
  EXPECT_EQ(r.err, "Illegal function call\n");
}

TEST_F(RunnerTest, ReturningFromTheProgramIsAnEnd) {
  bool ran = false;
  // The flag shows that the program really ran, since status 0 alone would not tell.
  const auto r = runWith({"--script", script("")}, [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(r.status, 0);
}

TEST_F(RunnerTest, ARunTimeErrorPrintsItsMessageAndFails) {
  const auto r =
      runWith({"--script", script("wait 1")}, [] { basic::RaiseError(basic::kErrFileNotFound); });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "File not found\n");
}

TEST_F(RunnerTest, AnExitStatusOutsideTheShellsRangeStillFails) {
  // A status of -3 does not fit the 0 to 255 a process can report, so the runner turns it into 1
  // and still prints the message.
  const auto r = runWith({"--script", script("")}, [] { throw pc::ProgramExit{-3, "Broken"}; });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Broken\n");
}

TEST_F(RunnerTest, TheEndOfTheScriptStopsTheProgramLikeAClosedWindow) {
  // The program never returns, so getting a result at all shows that the runner stopped it once
  // the script had been played. That counts as a normal end: status 0 and no message.
  const auto r = runWith({"--script", script("wait 0.5\nkey esc")}, idleForever);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

TEST_F(RunnerTest, QuitStopsTheProgram) {
  // The wait after quit must not be played: quit ends the run where it stands.
  const auto r = runWith({"--script", script("quit\nwait 100")}, idleForever);
  EXPECT_EQ(r.status, 0);
}

TEST_F(RunnerTest, AProgramEndingBeforeItsScriptFailsNamingTheLineLeft) {
  const auto endsAfterASecond = [] {
    pc::machine().charge(1'000'000'000);
    throw pc::ProgramExit{0, ""};
  };
  struct Case {
    const char* script;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {"wait 5\nsnap late.png", 1,
       "testprog: the program ended before line 2 of the script (snap late.png)\n"},
      {"wait 5\n  key alt+f   # the menu\nwait 1", 1,
       "testprog: the program ended before line 2 of the script (key alt+f   # the menu)\n"},
      // Waits and quit left over are no work undone.
      {"wait 5\nquit\nwait 2", 0, ""},
  };
  for (const Case& c : cases) {
    const auto r = runWith({"--script", script(c.script)}, endsAfterASecond);
    EXPECT_EQ(r.status, c.status) << c.script;
    EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(RunnerTest, ASnapshotThatCannotBeWrittenFailsTheRunAndKeepsWhatWasThere) {
  const auto dir = freshFolder("snaps");
  // A folder already standing under the picture's name makes the write fail for a second reason,
  // besides the missing parent folder of the first case.
  std::filesystem::create_directory(dir / "taken.png");
  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {(dir / "missing" / "x.png").string(), "No such file or directory"},
      {(dir / "taken.png").string(), "Is a directory"},
  };
  for (const auto& c : cases) {
    const auto r =
        runWith({"--script", script("wait 0.1\nsnap " + c.file + "\nwait 1")}, idleForever);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "testprog: line 2: snap: cannot write " + c.file + ": " + c.reason + "\n");
  }
  // The failed writes must neither put anything into the folder in the way nor leave a partial or
  // temporary file beside it: taken.png stays the sole entry of the directory.
  EXPECT_TRUE(std::filesystem::is_empty(dir / "taken.png"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

// Prints a line through the BIOS teletype, as PRINT does.
void teletype(const std::string& text) {
  for (const char c : text) {
    pc::Regs r;
    r.ax = static_cast<uint16_t>(0x0E00 | static_cast<uint8_t>(c));
    pc::machine().int86(0x10, r);
  }
}

// Function 00h of the video BIOS sets the mode. The mode fills just the low byte, so AH stays 0.
void setMode(uint8_t mode) {
  pc::Regs r;
  r.ax = mode;
  pc::machine().int86(0x10, r);
}

TEST_F(RunnerTest, TheTextScreenIsPrintedOnlyWhenTheProgramEndsInATextMode) {
  // Mode 10h is a graphics mode, so ending there prints nothing, and the text shown before the
  // switch is gone too.
  const auto graphics = runWith({"--script", script("")}, [] {
    teletype("before the graphics\r\n");
    setMode(0x10);
    teletype("on the graphics screen");
  });
  EXPECT_EQ(graphics.out, "");
  // Mode 03h is 80-column text. Setting it clears the screen, so what was written in graphics mode
  // does not turn up in the output, just what follows.
  const auto backToText = runWith({"--script", script("")}, [] {
    setMode(0x10);
    teletype("on the graphics screen");
    setMode(0x03);
    teletype("at the prompt");
  });
  EXPECT_EQ(backToText.out, "at the prompt\n");
}

TEST_F(RunnerTest, AFileErrorKeepsItsMessageAndNamesTheFile) {
  const auto dir = freshFolder("files");
  // The program opens the file by its bare name, which is looked up in the folder given by --dir.
  // The first line of the error is the program's own message; the runner adds the second with the
  // absolute folder.
  const auto r = runWith({"--script", script(""), "--dir", dir.string()},
                         [] { basic::Open("NONE.DAT", basic::FileMode::Input, 1); });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "File not found\ntestprog: the file was NONE.DAT, in " +
                       std::filesystem::absolute(dir).string() + "\n");
}

TEST_F(RunnerTest, AMissingDataFileNamesTheFolderSearchedAndDir) {
  const auto dir = freshFolder("data");
  writeFile(dir / "ONE.DAT", "1");
  // The fourth field of the program's description lists its data files. ONE.DAT exists, so TWO.DAT
  // alone is named, and the notice does not fail the run: the status stays 0.
  const auto r = runWith({"--script", script(""), "--dir", dir.string()}, [] {},
                         {"testprog", "1.0", "A test.", {"ONE.DAT", "TWO.DAT"}});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "testprog: TWO.DAT is not in " + std::filesystem::absolute(dir).string() +
                       "; start testprog in the folder of its data files or name it with --dir "
                       "DIR\n");
}

TEST_F(RunnerTest, ADeletedWorkingDirectoryIsAMessageNotACrash) {
  // The script is written and its path made absolute while the working directory still exists,
  // because a relative path could not be resolved after the removal.
  const std::string scriptFile = std::filesystem::absolute(script("")).string();
  const auto gone = freshFolder("gone");
  const auto back = std::filesystem::current_path();
  std::filesystem::current_path(gone);
  std::filesystem::remove(gone);
  bool ran = false;
  const auto r = runWith({"--script", scriptFile}, [&] { ran = true; });
  // Goes back before the checks, so that later tests in this process have a working directory
  // again.
  std::filesystem::current_path(back);
  EXPECT_FALSE(ran);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "testprog: cannot find the working directory (No such file or directory); name the "
            "program's folder with --dir DIR\n");
}

TEST_F(RunnerTest, TheCommandLineReachesTheMachine) {
  std::string tail;
  std::string folder;
  // Starts as true so that the false expected below can come only from the program reading the
  // machine's setting.
  bool mouse = true;
  std::string speed;
  const auto dir = freshFolder("dosdir");
  const auto r = runWith({"--script", script(""), "--no-mouse", "--speed", "486", "--dir",
                          dir.string(), "/NODELAY", "/B"},
                         [&] {
                           // The settings are copied out while the program runs, since this is
                           // where the test can ask for the current machine.
                           pc::Machine& m = pc::machine();
                           tail = m.commandTail();
                           folder = m.dos().currentDirectory().string();
                           mouse = m.mouse().installed();
                           speed = m.clock().speed().name;
                         });
  EXPECT_EQ(r.status, 0);
  // Arguments the runner does not take for itself become the DOS command tail, in their order and
  // with the leading space DOS programs find there.
  EXPECT_EQ(tail, " /NODELAY /B");
  EXPECT_EQ(std::filesystem::path(folder), std::filesystem::absolute(dir));
  EXPECT_FALSE(mouse);
  EXPECT_EQ(speed, "486");
}

// Reads the BIOS count of timer ticks since midnight from the emulated machine's data area, so it
// must be called from inside a running program.
uint32_t biosTicks() {
  pc::Machine& m = pc::machine();
  return m.readDword(pc::kBiosDataSegment, pc::bda::kTimerTicks);
}

TEST_F(RunnerTest, TheHeadlessClockStartsAtNoonOrAtTheGivenTime) {
  uint32_t noon = 0;
  uint32_t late = 0;
  runWith({"--script", script("")}, [&] { noon = biosTicks(); });
  runWith({"--script", script(""), "--time", "23:59:59"}, [&] { late = biosTicks(); });
  // 18.2 ticks a second.
  EXPECT_NEAR(noon, 12 * 3600 * 18.2065, 2);
  // One second before midnight is 23 * 3600 + 59 * 60 + 59 = 86399 seconds, about 1573023 ticks.
  // The tolerance of 2 ticks is roughly a ninth of a second.
  EXPECT_NEAR(late, 86399 * 18.2065, 2);
}

TEST_F(RunnerTest, ABadScriptIsReportedLineByLineBeforeAnythingRuns) {
  bool ran = false;
  const std::string file = script("wait 1\nhop\nkey enter\nmouse move 1\n");
  const auto r = runWith({"--headless", "--script", file}, [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, file + ":2: unknown command \"hop\"\n" + file +
                       ":4: mouse: expected \"mouse move X Y\"\n");
}

TEST_F(RunnerTest, RefusalsBeforeAnythingRuns) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The last two paths can be opened but not used: a directory fails on reading, and /dev/zero
  // never ends, so the size limit has to stop the read itself.
  const Case cases[] = {
      {{"--bogus"}, "testprog: unknown option --bogus\nTry 'testprog --help'.\n"},
      {{"--headless"}, "testprog: --headless needs --script FILE\n"},
      {{"--script", "no/such/script.txt"},
       "testprog: --script: cannot open no/such/script.txt: No such file or directory\n"
       "Try 'testprog --help'.\n"},
      {{"--script", "/"},
       "testprog: --script: cannot read /: Is a directory\nTry 'testprog --help'.\n"},
      {{"--script", "/dev/zero"},
       "testprog: --script: /dev/zero is larger than 1048576 bytes\nTry 'testprog --help'.\n"},
  };
  for (const Case& c : cases) {
    bool ran = false;
    const auto r = runWith(c.args, [&] { ran = true; });
    EXPECT_FALSE(ran) << c.args[0];
    EXPECT_EQ(r.status, 2) << c.args[0];
    EXPECT_EQ(r.err, c.message);
  }
}

TEST_F(RunnerTest, WithoutADisplayAWindowIsRefused) {
  // The values are copied into strings because the pointers from getenv may not survive the
  // changes to the environment that follow.
  const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  const std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  bool ran = false;
  // With no arguments the runner wants a window, and neither an X11 nor a Wayland display is named
  // now.
  const auto r = runWith({}, [&] { ran = true; });
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
  EXPECT_FALSE(ran);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
}

TEST_F(RunnerTest, HelpAndVersionRunNothing) {
  // One flag serves both runs: it stays false only if neither of them started the program.
  bool ran = false;
  const auto help = runWith({"--help"}, [&] { ran = true; });
  const auto version = runWith({"--version"}, [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: testprog"), std::string::npos);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "testprog 1.0\n");
}

}  // namespace
}  // namespace mq::host
