/*
 * Runs the demo on an emulated machine under a script of keys and mouse steps and records what it
 * showed. The machine calls the host on each frame, and the host feeds input and collects screens
 * there. A run finishes when the demo returns, exits through ProgramExit, or reaches the frame
 * limit, where HostStop unwinds it.
 */
#include "tests/demo/demo_run.hpp"

#include <algorithm>
#include <fstream>

#include "demo/mqdemo.hpp"
#include "pc/program_exit.hpp"

namespace mq::demo::testing {
namespace {

const char* const kDemoFiles[] = {"HELV12.GFN", "HELV.QFN", "SHADE.PCX", "FONTS2.PCX",
                                  "MOUNTAIN.PCX"};

class ScriptedHost : public pc::Host {
 public:
  // Both arguments are held by reference and must outlive the host.
  ScriptedHost(const DemoScript& script, DemoOutcome& outcome)
      : script_(script), outcome_(outcome) {}

  void onFrame(pc::Machine& machine) override {
    ++frames_;
    const std::string screen = machine.textScreen();
    // Only consecutive repeats are dropped; a screen that comes back later is recorded again.
    if (outcome_.seenScreens.empty() || outcome_.seenScreens.back() != screen) {
      outcome_.seenScreens.push_back(screen);
    }
    // One key at a time: with a spacing of 5, keys go in at frames 5, 10 and 15. The spacing must
    // not be zero.
    if (frames_ % script_.framesBetweenKeys == 0 && nextKey_ < script_.keys.size()) {
      const char key = script_.keys[nextKey_++];
      if (key == '\x1b') {
        machine.keyboard().press(pc::Key::Escape);
      } else {
        machine.keyboard().type(key);
      }
    }
    for (const MouseStep& step : script_.mouse) {
      if (step.frame != frames_) continue;
      machine.mouse().moveTo(step.x, step.y);
      machine.mouse().setButton(0, step.leftDown);
    }
    // Checked last, so the final frame's screen and input still count.
    if (frames_ >= script_.maxFrames) throw pc::HostStop{};
  }

 private:
  const DemoScript& script_;
  DemoOutcome& outcome_;
  int frames_ = 0;
  size_t nextKey_ = 0;
};

// A file of the name that the loaders accept: the bitmap font holds its
// record length, its header and one glyph of one box, the outline font one
// glyph without outlines; the pictures hold a few bytes.
void writeStandIn(const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary);
  if (path.extension() == ".GFN") {
    const std::string header = "8\r\n     ";
    // The explicit length keeps the zero bytes; without it the string would end at the first one.
    const std::string glyph("\x02\x00\x77\0\0\0\0\0", 8);
    file << header << glyph;
  } else if (path.extension() == ".QFN") {
    file << std::string("\x01\x00\x05", 3);  // the space, 5 units wide
  } else {
    file << "stand-in";
  }
}

}  // namespace

// copy_file throws if the target exists, so a folder should be filled once.
void TempFolder::addDemoFiles() {
  const std::filesystem::path data = std::filesystem::path(MQ_SOURCE_DIR) / "data";
  for (const char* name : kDemoFiles) {
    if (std::filesystem::exists(data / name)) {
      std::filesystem::copy_file(data / name, path() / name);
    } else {
      writeStandIn(path() / name);
    }
  }
}

// The text must lie within a single recorded screen, though not necessarily the last.
bool DemoOutcome::saw(const std::string& text) const {
  return std::any_of(seenScreens.begin(), seenScreens.end(),
                     [&](const std::string& s) { return s.find(text) != std::string::npos; });
}

DemoRun::DemoRun(const pc::Profile& profile, const std::filesystem::path& folder,
                 const std::string& tail, const pc::SpeedProfile& speed)
    : machine{profile, speed}, state{machine} {
  machine.dos().setCurrentDirectory(folder);
  machine.setCommandTail(tail);
}

DemoOutcome DemoRun::run(const DemoScript& script) {
  DemoOutcome outcome;
  ScriptedHost host{script, outcome};
  machine.setHost(&host);
  pc::RunScope scope{state};
  try {
    DemoMain();
  } catch (const pc::ProgramExit& exit) {
    // Set only here, so a run cut off by HostStop does not count as ended.
    outcome.ended = true;
    outcome.status = exit.status;
    outcome.message = exit.message;
  } catch (const pc::HostStop&) {
  }
  // The host is a local, so the machine must let go of it before returning.
  machine.setHost(nullptr);
  outcome.finalScreen = machine.textScreen();
  return outcome;
}

}  // namespace mq::demo::testing
