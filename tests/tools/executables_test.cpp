// Every executable's command line, run as a user runs it: --help and
// --version, a bad option, a failure, and their exit statuses and messages.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/command_line.hpp"

namespace {

// What one run left behind. The status starts at -1, which matches none of the exit statuses the
// tests expect (0, 1 and 2).
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Reads in binary so that the exact comparisons see the bytes as written. A file that cannot be
// opened gives an empty string.
std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Executables : public ::testing::Test {
 protected:
  // The process id and the test's name keep tests that run at the same time from overwriting each
  // other's out.txt and err.txt.
  Executables()
      : folder_(std::filesystem::path(::testing::TempDir()) /
                ("mq-executables-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(folder_);
  }
  ~Executables() override { std::filesystem::remove_all(folder_); }

  // Runs a built executable (relative to the build folder) with arguments
  // for the shell, in the test's folder.
  Outcome run(const std::string& executable, const std::string& arguments) {
    // The arguments stay unquoted so that the shell splits them into words, and the cd makes
    // relative names in them resolve in the test's folder. Input from /dev/null means a program
    // that reads it meets the end at once instead of waiting. Each run overwrites the two output
    // files.
    const std::string command = "cd '" + folder_.string() + "' && '" MQ_BINARY_DIR "/" +
                                executable + "' " + arguments + " >out.txt 2>err.txt </dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so it has to be decoded before it is
    // compared. A shell that did not exit normally gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(folder_ / "out.txt"),
            slurp(folder_ / "err.txt")};
  }

  std::filesystem::path folder_;
};

struct Executable {
  const char* path;  // in the build folder
  const char* name;
};

// kFailures picks its programs from here by index, for example 4 for fontc, so a new entry belongs
// at the end unless those indices change too.
const Executable kExecutables[] = {
    {"demo/mqdemo", "mqdemo"},
    {"tools/menutry/menutry", "menutry"},
    {"tools/pcx/mqpcx", "mqpcx"},
    {"tools/pcx/mqpictures", "mqpictures"},
    {"tools/fontc/fontc", "fontc"},
    {"tools/mqpc/mqpc", "mqpc"},
    {"tools/biosfonts/biosfonts", "biosfonts"},
    {"lang/mqbasic", "mqbasic"},
};

// Arguments that fail with status 1, run in a folder holding an empty file
// empty.qfn, a folder dir and a script keys.txt that presses a key after a
// second (the adapter makes the program end before).
struct Failure {
  Executable executable;
  const char* arguments;
  // Matched as a substring, so it may give only the start of a message, as "no/such/folder/" does.
  const char* reason;  // what the message says after "NAME: "
};

const Failure kFailures[] = {
    {kExecutables[0], "--headless --script keys.txt --adapter cga",
     "the program ended before line 2 of the script (key space)"},
    {kExecutables[1], "--headless --script keys.txt --adapter mda",
     "the program ended before line 2 of the script (key space)"},
    {kExecutables[2], "info missing.pcx", "cannot open missing.pcx: No such file or directory"},
    {kExecutables[3], "no/such/folder",
     "cannot write no/such/folder/SHADE.PCX: No such file or directory"},
    {kExecutables[4], "check missing.qfn", "cannot open missing.qfn: No such file or directory"},
    {kExecutables[4], "check empty.qfn", "empty.qfn: no glyphs (an empty file)"},
    {kExecutables[4], "herc dir", "cannot write dir: Is a directory"},
    {kExecutables[4], "gfn missing.ttf out.gfn",
     "cannot open missing.ttf: No such file or directory"},
    {kExecutables[4], "gfn empty.qfn out.gfn", "empty.qfn: not a font FreeType reads"},
    {kExecutables[5], "--out /dev/null/pictures", "cannot create the folder /dev/null/pictures"},
    {kExecutables[6], "--fonts no/such/folder", "no/such/folder/"},
    {kExecutables[6], "--output dir", "cannot write dir: Is a directory"},
};

TEST_F(Executables, HelpVersionAndABadOptionInTheSameWords) {
  for (const Executable& e : kExecutables) {
    const std::string name = e.name;
    const Outcome help = run(e.path, "--help");
    EXPECT_EQ(help.status, 0) << name;
    EXPECT_NE(help.out.find(name), std::string::npos) << name << ": " << help.out;
    EXPECT_EQ(help.err, "") << name;

    const Outcome version = run(e.path, "--version");
    EXPECT_EQ(version.status, 0) << name;
    EXPECT_EQ(version.out, name + " " + mq::host::projectVersion() + "\n") << name;

    // Status 2 marks a mistake in the command line, while work that fails ends with 1.
    const Outcome bad = run(e.path, "--frobnicate");
    EXPECT_EQ(bad.status, 2) << name;
    EXPECT_EQ(bad.out, "") << name;
    EXPECT_EQ(bad.err, name + ": unknown option --frobnicate\nTry '" + name + " --help'.\n")
        << name;

    const Outcome value = run(e.path, "--version=2");
    EXPECT_EQ(value.status, 2) << name;
    EXPECT_EQ(value.err, name + ": --version takes no value\nTry '" + name + " --help'.\n") << name;
  }
}

TEST_F(Executables, AFailureNamesTheFileAndTheReasonWithStatusOne) {
  std::ofstream(folder_ / "empty.qfn").close();
  std::filesystem::create_directory(folder_ / "dir");
  // The temporary stream closes at the end of the statement, so the script is on disk before the
  // first run.
  std::ofstream(folder_ / "keys.txt") << "wait 1\nkey space\n";
  for (const Failure& f : kFailures) {
    const std::string name = f.executable.name;
    const Outcome failed = run(f.executable.path, f.arguments);
    EXPECT_EQ(failed.status, 1) << name << " " << f.arguments << ": " << failed.err;
    EXPECT_NE(failed.err.find(name + ": " + f.reason), std::string::npos) << failed.err;
    // The hint belongs to command line mistakes, and these arguments are well formed.
    EXPECT_EQ(failed.err.find("Try '"), std::string::npos) << failed.err;
  }
  // The refused writes to dir must not leave a file inside it either.
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "dir"));
}

}  // namespace
