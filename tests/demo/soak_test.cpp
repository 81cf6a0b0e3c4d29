// The demonstration under random input: for each seed, a fresh machine
// runs mqdemo while a host presses random keys and moves and clicks the
// mouse for a stretch of emulated time, then presses ESC until the program
// ends. Whatever the input, the program throws nothing but its END, frames
// keep arriving with emulated time moving on, and ESC always ends it with
// status 0. A failure names its seed; the run replays exactly.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <exception>
#include <random>
#include <string>

#include "demo/mqdemo.hpp"
#include "pc/keyboard.hpp"
#include "pc/machine.hpp"
#include "pc/mouse.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "tests/demo/demo_run.hpp"

namespace {

using mq::pc::Key;

constexpr int kFramesPerSecond = 70;
constexpr uint64_t kNsPerSecond = 1'000'000'000;
constexpr uint64_t kRandomNs = 90 * kNsPerSecond;
// ESC every half second, for at most two minutes of emulated time after the
// random input: a benchmark group cut short, a message box or a menu each
// take one press, and every screen waits for no more than a few.
constexpr uint64_t kEscapeEveryNs = kNsPerSecond / 2;
constexpr uint64_t kEscapeNs = 120 * kNsPerSecond;

// Keys that mean something somewhere in the demonstration, ESC aside: the
// tours' digits, the keys that go on, the menus' keys and a few others.
constexpr std::array kKeys = {Key::Digit1, Key::Digit2, Key::Digit3,   Key::Digit4, Key::Space,
                              Key::Enter,  Key::Up,     Key::Down,     Key::Left,   Key::Right,
                              Key::Home,   Key::End,    Key::F,        Key::E,      Key::V,
                              Key::Tab,    Key::Q,      Key::Backspace};

struct SoakResult {
  bool ended = false;
  int status = -1;
  std::string message;  // a run-time error's, or what else was thrown
  int frames = 0;
  double seconds = 0;  // of emulated time that the frames spanned
  int escapes = 0;
  std::string fault;  // a frame that came without emulated time moving on
};

// Random input for the first stretch of frames, then ESC presses.
class RandomHost : public mq::pc::Host {
 public:
  RandomHost(unsigned seed, SoakResult& result) : random_(seed), result_(result) {}

  void onFrame(mq::pc::Machine& machine) override {
    const uint64_t now = machine.clock().nowNs();
    if (result_.frames == 0) startNs_ = now;
    if (result_.frames > 0 && now <= lastNs_ && result_.fault.empty()) {
      result_.fault = "frame " + std::to_string(result_.frames) + " came at the time of the last";
    }
    lastNs_ = now;
    ++result_.frames;
    result_.seconds = static_cast<double>(now - startNs_) / kNsPerSecond;
    if (now - startNs_ < kRandomNs) {
      if (result_.frames >= nextEventFrame_) randomEvent(machine);
    } else {
      escapePhase(machine, now - startNs_ - kRandomNs);
    }
  }

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void randomEvent(mq::pc::Machine& machine) {
    // Mostly a few frames apart, now and then a pause of up to two seconds
    // so that screens build and wait for input.
    nextEventFrame_ = result_.frames + (below(4) == 0 ? below(2 * kFramesPerSecond) : 1 + below(8));
    switch (below(6)) {
      case 0:
      case 1: {
        auto& keyboard = machine.keyboard();
        const bool alt = below(5) == 0;
        keyboard.setAlt(alt);
        keyboard.press(kKeys[static_cast<size_t>(below(kKeys.size()))]);
        keyboard.setAlt(false);
        break;
      }
      case 2:
        machine.keyboard().type(static_cast<char>(' ' + below(95)));
        break;
      case 3:
      case 4:
        machine.mouse().moveTo(below(machine.mouse().rangeWidth()),
                               below(machine.mouse().rangeHeight()));
        break;
      default:
        buttonDown_ = !buttonDown_;
        machine.mouse().setButton(below(3) == 0 ? 1 : 0, buttonDown_);
        break;
    }
  }

  void escapePhase(mq::pc::Machine& machine, uint64_t sinceNs) {
    if (result_.escapes == 0 && !released_) {
      machine.mouse().setButton(0, false);
      machine.mouse().setButton(1, false);
      released_ = true;
    }
    if (sinceNs > kEscapeNs) throw mq::pc::HostStop{};
    if (sinceNs >= static_cast<uint64_t>(result_.escapes + 1) * kEscapeEveryNs) {
      machine.keyboard().press(Key::Escape);
      ++result_.escapes;
    }
  }

  std::mt19937 random_;
  SoakResult& result_;
  uint64_t startNs_ = 0;
  uint64_t lastNs_ = 0;
  int nextEventFrame_ = 1;
  bool buttonDown_ = false;
  bool released_ = false;
};

SoakResult soak(unsigned seed, const char* adapter) {
  mq::demo::testing::TempFolder folder;
  folder.addDemoFiles();
  mq::demo::testing::DemoRun demo{mq::pc::Profile::named(adapter), folder.path()};
  demo.machine.setTimeOfDay(12 * 3600.0);
  SoakResult result;
  RandomHost host{seed, result};
  demo.machine.setHost(&host);
  mq::pc::RunScope scope{demo.state};
  try {
    mq::demo::DemoMain();
  } catch (const mq::pc::ProgramExit& exit) {
    result.ended = true;
    result.status = exit.status;
    result.message = exit.message;
  } catch (const mq::pc::HostStop&) {
    result.message = "still running after the ESC presses";
  } catch (const std::exception& e) {
    result.message = std::string("threw ") + e.what();
  } catch (...) {
    result.message = "threw something unknown";
  }
  demo.machine.setHost(nullptr);
  return result;
}

struct SoakCase {
  unsigned seed;
  const char* adapter;
  // The title screen's loop runs until ESC; the Hercules demonstration
  // instead ends the program by itself once its screens are through.
  bool runsUntilEsc = true;
};

const SoakCase kCases[] = {{1, "vga"},
                           {2, "vga"},
                           {3, "vga"},
                           {4, "vga"},
                           {5, "ega"},
                           {6, "ega"},
                           {7, "vga+hercules"},
                           {10, "vga-mono"},
                           {11, "ega-mono"},
                           {8, "hercules", false},
                           {9, "hercules", false}};

void PrintTo(const SoakCase& c, std::ostream* out) {
  *out << "seed " << c.seed << " on " << c.adapter;
}

class DemoSoak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(DemoSoak, RandomInputNeverBreaksItAndEscEndsIt) {
  const SoakCase& c = GetParam();
  const SoakResult result = soak(c.seed, c.adapter);
  EXPECT_TRUE(result.ended) << result.message;
  EXPECT_EQ(result.status, 0) << result.message;
  EXPECT_EQ(result.fault, "");
  if (!c.runsUntilEsc) return;
  // Frames came for the whole random stretch, and then an ESC ended it.
  EXPECT_GE(result.seconds * kNsPerSecond, static_cast<double>(kRandomNs));
  EXPECT_GT(result.escapes, 0);
}

std::string nameOf(const ::testing::TestParamInfo<SoakCase>& info) {
  std::string adapter = info.param.adapter;
  for (char& c : adapter) {
    if (c == '-' || c == '+') c = '_';
  }
  return "seed" + std::to_string(info.param.seed) + "_" + adapter;
}

INSTANTIATE_TEST_SUITE_P(Seeds, DemoSoak, ::testing::ValuesIn(kCases), nameOf);

}  // namespace
