// Whole screens of the demonstration, played in-process by the headless
// script player at a fixed time of day and compared pixel for pixel with
// the pictures under tests/demo/references/. They complement the shipped
// tour script's pictures: another screen of each tour, the title on an EGA
// card, and the Hercules demonstration's text and random pixels.
//
// After an intended change of a screen, write new references with
//   MQ_UPDATE_REFERENCES=1 ./test_demo --gtest_filter='ReferenceScreens*'
// and look at each rewritten picture before committing it. On a mismatch
// the picture actually shown is written under the build folder, in
// reference-screens/, and the failure names it.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "demo/mqdemo.hpp"
#include "host/script.hpp"
#include "host/script_player.hpp"
#include "pc/machine.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "tests/demo/demo_run.hpp"

namespace {

namespace fs = std::filesystem;
using mq::demo::testing::TempFolder;

const fs::path kReferences = fs::path(MQ_SOURCE_DIR) / "tests" / "demo" / "references";
const fs::path kMismatches = fs::path(MQ_BINARY_DIR) / "reference-screens";
constexpr double kNoon = 12 * 3600.0;

// A PNG file as RGB; an empty frame when it cannot be read.
mq::pc::Frame readPng(const fs::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  mq::pc::Frame frame;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return frame;
  image.format = PNG_FORMAT_RGB;
  frame.resize(static_cast<int>(image.width), static_cast<int>(image.height));
  if (png_image_finish_read(&image, nullptr, frame.rgb.data(), 0, nullptr) == 0) frame = {};
  return frame;
}

// Where two pictures of the same size differ: how many pixels, and the
// rectangle around them.
std::string describeDifference(const mq::pc::Frame& actual, const mq::pc::Frame& expected) {
  if (actual.width != expected.width || actual.height != expected.height) {
    std::ostringstream out;
    out << actual.width << " x " << actual.height << " where the reference is " << expected.width
        << " x " << expected.height;
    return out.str();
  }
  int count = 0;
  int left = actual.width, top = actual.height, right = -1, bottom = -1;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(actual.width) + x) * 3;
      if (std::equal(&actual.rgb[at], &actual.rgb[at] + 3, &expected.rgb[at])) continue;
      ++count;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (count == 0) return {};
  std::ostringstream out;
  out << count << " pixels differ, within (" << left << ", " << top << ") - (" << right << ", "
      << bottom << ")";
  return out.str();
}

// Runs the demonstration on an adapter with a script, its snapshots taken
// into the folder, until the script is through.
void play(const TempFolder& folder, const char* adapter, const std::string& script) {
  const mq::host::Script parsed = mq::host::parseScript(script);
  EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front().message;
  mq::pc::Machine machine{mq::pc::Profile::named(adapter)};
  mq::pc::Run run{machine};
  mq::pc::RunScope scope{run};
  machine.dos().setCurrentDirectory(folder.path());
  machine.setTimeOfDay(kNoon);
  mq::host::ScriptPlayer player{parsed.commands, folder.path()};
  machine.setHost(&player);
  try {
    mq::demo::DemoMain();
  } catch (const mq::pc::ProgramExit& exit) {
    ADD_FAILURE() << "the program ended with status " << exit.status << ": " << exit.message;
  } catch (const mq::pc::HostStop&) {
  }
  machine.setHost(nullptr);
}

void expectMatchesReference(const fs::path& taken, const std::string& picture) {
  const fs::path reference = kReferences / picture;
  if (std::getenv("MQ_UPDATE_REFERENCES") != nullptr) {
    fs::create_directories(kReferences);
    fs::copy_file(taken, reference, fs::copy_options::overwrite_existing);
  }
  const mq::pc::Frame actual = readPng(taken);
  ASSERT_GT(actual.width, 0) << "no picture was taken: " << taken;
  const mq::pc::Frame expected = readPng(reference);
  ASSERT_GT(expected.width, 0) << "no reference " << reference
                               << " (MQ_UPDATE_REFERENCES=1 writes it)";
  const std::string difference = describeDifference(actual, expected);
  if (difference.empty()) return;
  fs::create_directories(kMismatches);
  fs::copy_file(taken, kMismatches / picture, fs::copy_options::overwrite_existing);
  ADD_FAILURE() << picture << ": " << difference << "; the picture shown is in "
                << (kMismatches / picture).string();
}

struct ReferenceScreen {
  const char* picture;
  const char* adapter;
  const char* script;  // ends with `snap` of the picture
};

// Waits are emulated seconds, each longer than its screen takes to build.
const ReferenceScreen kScreens[] = {
    // The opening on an EGA card: the dissolve without the DAC's ramps.
    {"ega-title.png", "ega", "wait 12\n"},
    // The four quarters of FONTS2.PCX slid in.
    {"pcx-slides.png", "vga", "wait 12\nkey 1\nwait 6\nkey space\nwait 6\n"},
    // The font editor's screen, after the primitives tour's animations
    // are skipped and its menus closed.
    {"primitives-font-editor.png", "vga",
     "wait 12\nkey 2\nwait 1\nkey space\nwait 0.5\nkey space\nwait 3\nkey alt+f\nwait 1\n"
     "key esc\nwait 3\n"},
    // The circle group, in its own mode on a VGA card.
    {"benchmark-circles.png", "vga", "wait 12\nkey 3\nwait 30\nkey space\nwait 20\n"},
    // The Hercules demonstration's text on the graphics screen, then its
    // random pixels.
    {"hercules-text.png", "hercules", "wait 1\nkey space\nwait 2\n"},
    {"hercules-pixels.png", "hercules", "wait 1\nkey space\nwait 2\nkey space\nwait 3\n"},
};

void PrintTo(const ReferenceScreen& screen, std::ostream* out) { *out << screen.picture; }

class ReferenceScreens : public ::testing::TestWithParam<ReferenceScreen> {};

TEST_P(ReferenceScreens, MatchesItsReference) {
  const ReferenceScreen& screen = GetParam();
  TempFolder folder;
  folder.addDemoFiles();
  const std::string script = std::string(screen.script) + "snap " + screen.picture + "\n";
  play(folder, screen.adapter, script);
  expectMatchesReference(folder.path() / screen.picture, screen.picture);
}

std::string nameOf(const ::testing::TestParamInfo<ReferenceScreen>& info) {
  std::string name = fs::path(info.param.picture).stem().string();
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Demo, ReferenceScreens, ::testing::ValuesIn(kScreens), nameOf);

}  // namespace
