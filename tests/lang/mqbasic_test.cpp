// The mqbasic executable: the program named after the front-end options,
// the rest its command tail, and its refusals and exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "lang_support.hpp"

namespace mq::lang {
namespace {

// Starts the built mqbasic binary through the shell and checks its exit status and combined
// output. The fixture writes a script and two BASIC programs into a scratch folder, and the helper
// runs there, so the tests can use bare file names.
struct Ran {
  int status = 0;
  std::string out;
};

// Runs mqbasic in `folder` with the arguments (already quoted for the shell).
Ran mqbasic(const std::filesystem::path& folder, const std::string& arguments) {
  // Standard error is merged into the output, because the refusals and build errors are compared
  // as text too.
  const std::string command =
      "cd '" + folder.string() + "' && '" + MQ_BINARY_DIR + "/lang/mqbasic' " + arguments + " 2>&1";
  Ran r;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) r.out += buffer;
  // pclose waits for the process and yields its status, so it comes after the pipe is drained. A
  // failed popen or a death by signal ends up as -1, distinct from any exit status.
  const int status = pipe ? pclose(pipe) : -1;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class Mqbasic : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing::scratchFolder();
    // The temporary streams close at the end of their statements, so the files are complete before
    // mqbasic starts.
    std::ofstream(folder / "wait.txt") << "wait 5\n";
    std::ofstream(folder / "TAIL.BAS") << "PRINT \"[\"; COMMAND$; \"]\"\nEND 4\n";
    std::ofstream(folder / "BAD.BAS") << "PRINT 1\nPRINT (2\n";
  }
  std::filesystem::path folder;
};

TEST_F(Mqbasic, RunsTheProgramWithTheRestAsItsCommandTail) {
  const Ran r = mqbasic(folder, "--headless --script wait.txt TAIL.BAS -x /Y");
  EXPECT_EQ(r.status, 4);
  // COMMAND$ gives the tail in upper case, hence -X from -x.
  EXPECT_EQ(r.out, "[-X /Y]\n");
}

TEST_F(Mqbasic, ReportsASyntaxErrorBeforeTheRun) {
  const Ran r = mqbasic(folder, "--headless --script wait.txt BAD.BAS");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "BAD.BAS:2:9: Expected: )\n    PRINT (2\n            ^\n");
}

TEST_F(Mqbasic, RefusesAMissingOrUnnamedProgram) {
  EXPECT_EQ(mqbasic(folder, "--headless --script wait.txt NONE.BAS").out,
            "mqbasic: cannot read the program NONE.BAS: No such file or directory\n");
  const Ran none = mqbasic(folder, "--headless");
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.out.find("no program named"), std::string::npos);
  EXPECT_NE(mqbasic(folder, "--help").out.find("PROGRAM.BAS"), std::string::npos);
}

}  // namespace
}  // namespace mq::lang
