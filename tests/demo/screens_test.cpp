// The built mqdemo run headless as scripts/run runs it: the shipped script
// goes through the title screen and every tour to ESC and takes all its
// pictures, and a few of them, with the Hercules demonstration's lines and
// circle, match the committed references exactly. Set MQ_UPDATE_SCREENS=1
// to write new references after an intended change of a screen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/demo/demo_run.hpp"
#include "tests/host/script_snaps.hpp"

namespace {

namespace fs = std::filesystem;
using mq::demo::testing::TempFolder;

const fs::path kSource = MQ_SOURCE_DIR;
const fs::path kReferences = kSource / "tests" / "demo" / "screens";

struct Played {
  int status = -1;
  std::string errors;
};

// Runs mqdemo headless from `folder` (where the pictures land), with the
// demonstration's data files there as its DOS current directory.
Played play(const TempFolder& folder, const fs::path& script, const std::string& options = "") {
  const std::string quotedFolder = "'" + folder.path().string() + "'";
  const std::string command = "cd " + quotedFolder + " && '" + MQ_BINARY_DIR +
                              "/demo/mqdemo' --dir . --headless --script '" + script.string() +
                              "' " + options + " 2>&1 >/dev/null";
  Played played;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return played;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    played.errors.append(buffer.data(), n);
  played.status = pclose(pipe);
  return played;
}

using mq::host::testing::snapsOf;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The picture equals the reference of the same name, bit for bit.
void expectReference(const fs::path& picture) {
  const fs::path reference = kReferences / picture.filename();
  if (std::getenv("MQ_UPDATE_SCREENS") != nullptr) {
    fs::create_directories(kReferences);
    fs::copy_file(picture, reference, fs::copy_options::overwrite_existing);
  }
  ASSERT_TRUE(fs::exists(reference)) << reference;
  EXPECT_TRUE(bytesOf(picture) == bytesOf(reference))
      << picture.filename() << " differs from its reference";
}

const fs::path kShippedScript = kSource / "scripts" / "tours.txt";
const std::string kSentinel = "still-running.png";

// Plays the shipped script with one more snapshot well after its ESC: a
// program that ended on ESC leaves it untaken, and the runner says so and
// fails the run.
Played playShippedScript(const TempFolder& folder, const std::string& options = "") {
  const fs::path script = folder.path() / "tours-then-sentinel.txt";
  fs::copy_file(kShippedScript, script);
  std::ofstream(script, std::ios::app) << "wait 5\nsnap " << kSentinel << "\n";
  return play(folder, script, options);
}

void expectEndedOnEsc(const TempFolder& folder, const Played& played) {
  EXPECT_TRUE(WIFEXITED(played.status) && WEXITSTATUS(played.status) == 1) << played.status;
  EXPECT_NE(played.errors.find("the program ended before line"), std::string::npos)
      << played.errors;
  EXPECT_NE(played.errors.find(kSentinel), std::string::npos) << played.errors;
  EXPECT_FALSE(fs::exists(folder.path() / kSentinel));
}

TEST(DemoScreens, TheShippedScriptGoesThroughEveryTourToEsc) {
  TempFolder folder;
  folder.addDemoFiles();
  expectEndedOnEsc(folder, playShippedScript(folder));
  const std::vector<std::string> snaps = snapsOf(kShippedScript);
  ASSERT_GE(snaps.size(), 10u);
  for (const std::string& snap : snaps) EXPECT_TRUE(fs::exists(folder.path() / snap)) << snap;
  // The title after its opening, one screen of each tour, and the title
  // again after the tours.
  for (const char* picture : {"01-title.png", "04-pcx-panning.png", "07-primitives-logo.png",
                              "10-benchmark-lines.png", "14-title-again.png"}) {
    SCOPED_TRACE(picture);
    expectReference(folder.path() / picture);
  }
}

// Every wait on the BIOS tick count ends although the count starts again
// from 0 at midnight: started shortly before it, midnight falls into the
// title's colour ramps, the PCX tour's dissolve and pan, and the benchmarks.
TEST(DemoScreens, TheToursRunThroughMidnight) {
  for (const char* start : {"23:59:50", "23:59:25", "23:58:30"}) {
    SCOPED_TRACE(start);
    TempFolder folder;
    folder.addDemoFiles();
    expectEndedOnEsc(folder, playShippedScript(folder, std::string("--time ") + start));
  }
}

TEST(DemoScreens, HerculesDemonstrationDrawsItsLinesAndCircle) {
  TempFolder folder;
  folder.addDemoFiles();
  const fs::path script = folder.path() / "hercules.txt";
  std::ofstream(script) << "wait 1\nkey space\nwait 2\nkey space\nwait 3\nkey space\nwait 3\n"
                           "snap hercules.png\nkey space\nwait 1\nkey space\nwait 1\n";
  const Played played = play(folder, script, "--adapter hercules");
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(played.errors, "");
  expectReference(folder.path() / "hercules.png");
}

}  // namespace
