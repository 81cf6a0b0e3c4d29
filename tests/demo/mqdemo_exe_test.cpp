// The built mqdemo executable run headless from the command line: each
// refusal's exact standard output, and a key script for the one that waits.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/demo/demo_run.hpp"

namespace {

using mq::demo::testing::TempFolder;

struct ExeResult {
  // Stays -1 when the pipe cannot be opened, so the tests' check for 0 fails.
  int status = -1;
  std::string out;
};

ExeResult runMqdemo(const std::string& arguments) {
  // popen hands this to a shell, which is why the paths in it are quoted; standard error is
  // dropped so that out holds standard output alone.
  const std::string command =
      std::string(MQ_BINARY_DIR) + "/demo/mqdemo " + arguments + " 2>/dev/null";
  ExeResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    result.out.append(buffer.data(), n);
  // The output is read to its end before this waits for the program. The result is a wait status,
  // not a bare exit code; 0 still means a normal exit with code 0.
  result.status = pclose(pipe);
  return result;
}

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Comes before both adapter refusals but not before the missing-file message.
const std::string kRefusalIntro =
    "Morvalen Quistrel is made up of mostly EGA and VGA graphics routines.\n";

TEST(MqdemoExecutable, PrintsEachRefusalExactly) {
  TempFolder folder;
  folder.addDemoFiles();
  TempFolder empty;
  // The program ends by itself long before the script does.
  const auto script = empty.path() / "wait.txt";
  // The temporary stream is closed at the end of this statement, so the script is complete before
  // the program is started.
  std::ofstream(script) << "wait 5\n";
  const struct {
    std::string arguments;
    std::string out;
  } cases[] = {
      {"--adapter cga --dir " + quoted(folder.path()),
       kRefusalIntro + "Your CGA adaptor is not capable of the EGA graphics resolutions.\n"},
      {"--adapter mda --dir " + quoted(folder.path()),
       kRefusalIntro + "Your adaptor is not capable of these graphics modes.\n"},
      {"--adapter vga --dir " + quoted(empty.path()),
       "MQDEMO cannot find the file HELV12.GFN in the current directory.\n"
       "Please re-install the Morvalen Quistrel Demo and then restart MQDEMO.EXE\n"},
  };
  for (const auto& c : cases) {
    const ExeResult result = runMqdemo("--headless --script " + quoted(script) + " " + c.arguments);
    EXPECT_EQ(result.status, 0) << c.arguments;
    EXPECT_EQ(result.out, c.out) << c.arguments;
  }
}

TEST(MqdemoExecutable, WaitsForAKeyWithoutTheHerculesDriver) {
  TempFolder folder;
  const auto script = folder.path() / "key.txt";
  // The space, two seconds in, answers the prompt. The folder gets no data files, yet the expected
  // output reports none missing.
  std::ofstream(script) << "wait 2\nkey space\nwait 1\n";
  const ExeResult result = runMqdemo("--headless --adapter hercules-nodriver --dir " +
                                     quoted(folder.path()) + " --script " + quoted(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "You must run QBHERC.COM before running this program.\nPress any key to end.\n");
}

}  // namespace
