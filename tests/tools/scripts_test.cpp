// The shell scripts of scripts/: each adapter's shipped tour script drives
// the demonstration to its end, taking every picture it names; the choice
// of script from the front-end options; install-deps without root or sudo.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/host/script_snaps.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(MQ_SOURCE_DIR) / "scripts";

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class Scripts : public ::testing::Test {
 protected:
  Scripts()
      : folder_(fs::path(::testing::TempDir()) /
                ("mq-scripts-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~Scripts() override { fs::remove_all(folder_); }

  // Runs a shell command in the test's folder.
  Outcome run(const std::string& command, const std::string& environment = "") {
    const std::string line = "cd " + quoted(folder_) + " && " + environment + " " + command +
                             " >out.txt 2>err.txt </dev/null";
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(folder_ / "out.txt"),
            slurp(folder_ / "err.txt")};
  }

  std::string tourScript(const std::string& options) {
    const Outcome chosen = run(quoted(kScripts / "tour-script") + " " + options);
    EXPECT_EQ(chosen.status, 0) << chosen.err;
    return fs::path(chosen.out.substr(0, chosen.out.find('\n'))).filename().string();
  }

  fs::path folder_;
};

using mq::host::testing::snapsOf;

TEST_F(Scripts, TheScriptIsChosenByTheAdapterAmongTheFrontEndOptions) {
  const struct {
    const char* options;
    const char* script;
  } cases[] = {
      {"", "tours.txt"},
      {"--adapter ega /B", "tours-ega.txt"},
      {"--no-mouse --adapter=vga-mono", "tours-ega.txt"},
      {"--dir data --speed 486 --adapter hercules", "tours-hercules.txt"},
      {"--adapter hercules-nodriver", "tours-hercules-nodriver.txt"},
      {"--adapter mda", "tours-refused.txt"},
      {"--adapter vga+hercules", "tours.txt"},
      // After the options everything is the program's own.
      {"/B --adapter ega", "tours.txt"},
      {"-- --adapter ega", "tours.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(tourScript(c.options), c.script) << c.options;
}

// One adapter of each path, plus a monochrome display, which follows the
// EGA's path in its own colours.
TEST_F(Scripts, EachAdaptersScriptGoesToTheProgramsEndTakingEveryPicture) {
  for (const char* adapter : {"vga", "ega", "vga-mono", "hercules", "hercules-nodriver", "cga"}) {
    SCOPED_TRACE(adapter);
    const std::string options = std::string("--adapter ") + adapter;
    const fs::path shipped = kScripts / tourScript(options);
    // A snapshot after the script's end stays untaken when the program
    // ended where the script expects it to.
    const fs::path script = folder_ / "script.txt";
    fs::copy_file(shipped, script, fs::copy_options::overwrite_existing);
    std::ofstream(script, std::ios::app) << "wait 5\nsnap sentinel.png\n";
    const Outcome played =
        run(quoted(fs::path(MQ_BINARY_DIR) / "demo" / "mqdemo") + " --headless --dir " +
            quoted(fs::path(MQ_SOURCE_DIR) / "data") + " --script script.txt " + options);
    EXPECT_EQ(played.status, 1) << played.err;
    EXPECT_NE(played.err.find("(snap sentinel.png)"), std::string::npos) << played.err;
    const std::vector<std::string> snaps = snapsOf(shipped);
    std::string previous;
    for (const std::string& snap : snaps) {
      ASSERT_TRUE(fs::exists(folder_ / snap)) << snap;
      // Two names, two screens: a script that named a screen the program
      // had not reached would take the same picture twice.
      const std::string picture = slurp(folder_ / snap);
      EXPECT_NE(picture, previous) << snap << " is the picture before it";
      previous = picture;
      fs::remove(folder_ / snap);
    }
    EXPECT_FALSE(fs::exists(folder_ / "sentinel.png"));
  }
}

TEST_F(Scripts, InstallDepsWithoutRootOrSudoPrintsTheCommandAndFails) {
  // A PATH of its own: an id that answers a user, a dpkg-query that knows
  // no package, grep, and no sudo.
  const fs::path bin = folder_ / "bin";
  fs::create_directories(bin);
  std::ofstream(bin / "id") << "#!/bin/sh\necho 1000\n";
  std::ofstream(bin / "dpkg-query") << "#!/bin/sh\nexit 1\n";
  fs::permissions(bin / "id", fs::perms::owner_all);
  fs::permissions(bin / "dpkg-query", fs::perms::owner_all);
  fs::create_symlink("/bin/grep", bin / "grep");
  const std::string script = quoted(kScripts / "install-deps");
  const Outcome build = run("/bin/bash " + script, "PATH=" + quoted(bin));
  EXPECT_EQ(build.status, 1);
  EXPECT_NE(build.err.find("as root, run:\n  apt-get update && apt-get install -y build-essential"),
            std::string::npos)
      << build.err;
  EXPECT_EQ(build.err.find("libgtest-dev"), std::string::npos) << build.err;
  const Outcome tests = run("/bin/bash " + script + " --tests", "PATH=" + quoted(bin));
  EXPECT_EQ(tests.status, 1);
  EXPECT_NE(tests.err.find("libgtest-dev"), std::string::npos) << tests.err;
  const Outcome bad = run("/bin/bash " + script + " --frob", "PATH=" + quoted(bin));
  EXPECT_EQ(bad.status, 2);
}

}  // namespace
