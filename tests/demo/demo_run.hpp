// Runs the demonstration in-process on a fresh machine, as the executable
// does: a folder as the DOS current directory, a command tail, and a host
// that types the given keys at intervals of emulated time, notes every text
// screen it sees and stops a run that goes on too long.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pc/clock.hpp"
#include "pc/run.hpp"
#include "tests/temp_folder.hpp"

namespace mq::demo::testing {

// A fresh folder of the test's own, removed at the end.
class TempFolder : public mq::testing::TempFolder {
 public:
  TempFolder() : mq::testing::TempFolder("mqdemo-test-") {}
  // The five data files: the repository's own where they are built already,
  // else stand-ins of the same names.
  void addDemoFiles();
  void remove(const std::string& name) { std::filesystem::remove(path() / name); }
};

struct DemoOutcome {
  bool ended = false;  // by END (false: the host stopped it)
  int status = 0;
  std::string message;                   // a run-time error's
  std::string finalScreen;               // what the executable would print
  std::vector<std::string> seenScreens;  // every distinct text screen at a frame
  bool saw(const std::string& text) const;
};

// The mouse at one frame: the pointer moved to (x, y), the left button
// down or up.
struct MouseStep {
  int frame;
  int x, y;
  bool leftDown;
};

// Keys: characters as typed; '\x1b' is the Esc key.
struct DemoScript {
  std::string keys;
  std::vector<MouseStep> mouse{};
  int framesBetweenKeys = 20;
  int maxFrames = 70 * 30;
};

class DemoRun {
 public:
  DemoRun(const pc::Profile& profile, const std::filesystem::path& folder,
          const std::string& tail = "",
          const pc::SpeedProfile& speed = pc::SpeedProfile::named("at"));
  DemoOutcome run(const DemoScript& script);
  pc::Machine machine;
  pc::Run state;
};

}  // namespace mq::demo::testing
