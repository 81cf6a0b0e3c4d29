// Test support for the font modules: a fresh VGA machine in SCREEN 9 whose
// DOS current directory is an empty folder in memory, font files written
// into it, and the pixels of a rectangle as POINT reports them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "basic/errors.hpp"
#include "basic/graphics.hpp"
#include "pc/memory_folder.hpp"
#include "tests/text/planar_screen.hpp"
#include "video/video_data.hpp"

namespace mq::text::testing {

// (x, y) -> colour of every pixel that is not 0.
using Pixels = std::map<std::pair<int, int>, int>;

class FontTest : public ::testing::Test {
 protected:
  FontTest() {
    run_.machine.dos().setFolder(folder_);
    basic::Screen(9);
  }

  void writeFile(const std::string& name, const std::string& bytes) {
    folder_->addFile(name, bytes);
  }
  bool fileExists(const std::string& name) const { return folder_->file(name).has_value(); }

  static Pixels lit(int x1, int y1, int x2, int y2) {
    Pixels pixels;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        if (const int c = basic::Point(x, y); c > 0) pixels[{x, y}] = c;
      }
    }
    return pixels;
  }
  // A filled rectangle's pixels in one colour, added to `into`.
  static void box(Pixels& into, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) into[{x, y}] = colour;
    }
  }

  static int errorOf(auto&& call) {
    try {
      call();
    } catch (const basic::BasicError& e) {
      return e.code;
    }
    return 0;
  }

  MachineRun run_;
  std::shared_ptr<pc::MemoryFolder> folder_ = std::make_shared<pc::MemoryFolder>();
};

}  // namespace mq::text::testing
