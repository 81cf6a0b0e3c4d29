// Test support for the tours: a machine started up as the demonstration
// starts (data files in a scratch folder, fonts, the 640 x 350 mode), a host
// that watches each frame and types a key when a rule says so, and reading
// screen-font text back from a frame, cell by cell against the BIOS font.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pc/frame.hpp"
#include "pc/host.hpp"
#include "pc/run.hpp"
#include "tests/demo/demo_run.hpp"

namespace mq::demo::testing {

// The characters of screen-font text at (row, column) drawn in colourWord
// (background * 256 + foreground) under the default palette; a cell that
// does not hold a glyph in those colours reads as '\x01'.
std::string textAt(const pc::Frame& frame, int row, int column, size_t length, int colourWord,
                   int cellHeight = 14);
bool showsText(const pc::Frame& frame, int row, int column, const std::string& text, int colourWord,
               int cellHeight = 14);

// The four plane bytes of each of the 28000 bytes of a 640 x 350 page,
// read without going through the bus.
std::vector<uint32_t> pageCells(pc::Machine& machine, int page);

// The colour of pixel (x, y) of such a page.
int pagePixel(const std::vector<uint32_t>& cells, int x, int y);
// Screen-font text on such a page, 14-line cells, by attribute numbers: the
// same as textAt whatever the palette.
std::string pageTextAt(const std::vector<uint32_t>& cells, int row, int column, size_t length,
                       int colourWord);

// A rule of the watching host: at each frame, once `when` turns true (after
// being false, or at the first frame), the host types `key` (when not 0) and
// calls `then` with the frame. With `repeatFrames` set, a key is typed again
// each time that many frames pass with `when` still true and no key waiting,
// as a viewer presses again when nothing happens.
struct FrameRule {
  std::function<bool(const pc::Frame&)> when;
  char key = ' ';
  std::function<void(const pc::Frame&)> then = {};
  int repeatFrames = 0;
  bool thenOnRepeat = false;  // calls `then` at every key, not only the first
  bool wasTrue = false;
  int framesSinceFired = 0;
};

class WatchingHost : public pc::Host {
 public:
  void onFrame(pc::Machine& machine) override;
  std::vector<FrameRule> rules;
  int maxFrames = 70 * 600;
  int frames = 0;
  pc::Frame frame;
};

// A fresh run of the demonstration's start-up on a profile, ready for a tour.
class TourRun {
 public:
  explicit TourRun(const char* profile, const char* speed = "at");
  // Runs the tour with the host attached; false when the host stopped it.
  bool play(const std::function<void()>& tour);
  pc::Frame screen();
  TempFolder folder;
  DemoRun demo;
  pc::RunScope scope;
  WatchingHost host;
};

}  // namespace mq::demo::testing
