/*
 * Reads screen-font text back from rendered frames or raw plane bytes, and runs tours whose keys
 * are typed by rules. Both text readers pass a pixel callback to one cell matcher, which compares
 * packed RGB for frames and attribute numbers for page cells. A TourRun adds the data files,
 * starts the demonstration up and then sees to the fonts. During play, WatchingHost renders frames
 * and tests its rules against them; at the frame limit it throws HostStop, which play reports as
 * false.
 */
#include "tests/demo/tour_support.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "demo/mqdemo.hpp"
#include "pc/bios_fonts.hpp"
#include "pc/memory_map.hpp"
#include "pc/program_exit.hpp"
#include "pc/video/card.hpp"
#include "pc/video/palettes.hpp"
#include "text/drawtext.hpp"
#include "text/outltext.hpp"

namespace mq::demo::testing {
namespace {

// What a pixel shows, comparable with the expected colours.
using PixelKey = std::function<uint32_t(int x, int y)>;

uint32_t defaultRgb(int attribute) {
  const auto dac = pc::video::egaColour(pc::video::kEgaDefaultPalette[attribute & 15]);
  return static_cast<uint32_t>(pc::video::expand6(dac.red)) << 16 |
         static_cast<uint32_t>(pc::video::expand6(dac.green)) << 8 | pc::video::expand6(dac.blue);
}

// Heights other than 8 and 16 get the 8 x 14 font.
const uint8_t* fontOf(int cellHeight) {
  if (cellHeight == 8) return pc::kBiosFont8x8.data();
  if (cellHeight == 16) return pc::kBiosFont8x16.data();
  return pc::kBiosFont8x14.data();
}

// The code whose glyph the cell shows in these colours, or 1.
char cellCode(const PixelKey& pixel, int x0, int y0, uint32_t fg, uint32_t bg, int cellHeight) {
  uint8_t rows[16] = {};
  for (int line = 0; line < cellHeight; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      const uint32_t c = pixel(x0 + bit, y0 + line);
      // With equal colours no bit is set, so a cell filled with that colour reads as a blank.
      if (c == fg && fg != bg) {
        rows[line] = static_cast<uint8_t>(rows[line] | (0x80 >> bit));
      } else if (c != bg) {
        return '\x01';
      }
    }
  }
  const uint8_t* font = fontOf(cellHeight);
  // A blank cell is a blank, not one of the other empty glyphs.
  if (std::equal(rows, rows + cellHeight, font + ' ' * cellHeight)) return ' ';
  for (int code = 0; code < 256; ++code) {
    if (std::equal(rows, rows + cellHeight, font + code * cellHeight)) {
      return static_cast<char>(code);
    }
  }
  return '\x01';
}

// Rows and columns count from 1: row 2, column 3 in 14-line cells starts at pixel (16, 14).
// Reading stops at the first cell that would cross the edge, so the result can be shorter than
// length.
std::string readText(const PixelKey& pixel, int width, int height, int row, int column,
                     size_t length, uint32_t fg, uint32_t bg, int cellHeight) {
  std::string text;
  for (size_t k = 0; k < length; ++k) {
    const int x0 = (column - 1 + static_cast<int>(k)) * 8;
    const int y0 = (row - 1) * cellHeight;
    if (x0 + 8 > width || y0 + cellHeight > height) break;
    text.push_back(cellCode(pixel, x0, y0, fg, bg, cellHeight));
  }
  return text;
}

// The fonts as the demonstration loads them, or empty tables while the
// data files are stand-ins, so text calls run and draw nothing.
void ensureFontTables(const std::filesystem::path& folder) {
  if (text::GfnGlyph.table().upperBound() < 0) {
    text::DimGfnTables(95, 1);
    text::SelectGfnFont(1);
    if (std::filesystem::file_size(folder / "HELV12.GFN") > 100) text::LoadGfnFont("HELV12");
  }
  if (text::QfnGlyph.table().upperBound() < 0) {
    text::DimQfnTables(95, 1);
    text::SelectQfnFont(1);
    if (std::filesystem::file_size(folder / "HELV.QFN") > 100) text::LoadQfnFont("HELV");
  }
}

}  // namespace

std::string textAt(const pc::Frame& frame, int row, int column, size_t length, int colourWord,
                   int cellHeight) {
  const PixelKey rgb = [&frame](int x, int y) {
    const uint8_t* p =
        &frame.rgb[(static_cast<size_t>(y) * static_cast<size_t>(frame.width) + x) * 3];
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
  };
  return readText(rgb, frame.width, frame.height, row, column, length,
                  defaultRgb(colourWord & 0xFF), defaultRgb(colourWord >> 8), cellHeight);
}

// Each cell holds plane p in bits 8p to 8p + 7, leftmost pixel highest. Pixel (10, 1) is bit 5 of
// byte 81, and plane p gives bit p of the colour.
int pagePixel(const std::vector<uint32_t>& cells, int x, int y) {
  const uint32_t cell = cells[static_cast<size_t>(y * 80 + x / 8)];
  const int bit = 7 - x % 8;
  int colour = 0;
  for (int plane = 0; plane < 4; ++plane) colour |= ((cell >> (8 * plane + bit)) & 1) << plane;
  return colour;
}

std::string pageTextAt(const std::vector<uint32_t>& cells, int row, int column, size_t length,
                       int colourWord) {
  const PixelKey attribute = [&cells](int x, int y) {
    return static_cast<uint32_t>(pagePixel(cells, x, y));
  };
  return readText(attribute, 640, 350, row, column, length, colourWord & 15, (colourWord >> 8) & 15,
                  14);
}

bool showsText(const pc::Frame& frame, int row, int column, const std::string& text, int colourWord,
               int cellHeight) {
  return textAt(frame, row, column, text.size(), colourWord, cellHeight) == text;
}

// Pages lie 0x8000 bytes apart, so page 1 is read from 0x8000 to 0xED5F.
std::vector<uint32_t> pageCells(pc::Machine& machine, int page) {
  constexpr uint16_t kPageBytes = 28000;
  constexpr uint16_t kPageStride = 0x8000;
  const auto& planar = machine.video().impl().planar;
  std::vector<uint32_t> cells(kPageBytes);
  for (uint16_t k = 0; k < kPageBytes; ++k) {
    cells[k] = planar.cell(static_cast<uint16_t>(page * kPageStride + k));
  }
  return cells;
}

void WatchingHost::onFrame(pc::Machine& machine) {
  ++frames;
  if (frames >= maxFrames) throw pc::HostStop{};
  machine.render(frame);
  // Equal head and tail mean an empty keyboard buffer. Both are read before the rules run, so a
  // key typed by one rule does not hold back another's repeat in the same frame.
  const uint16_t head =
      machine.peekWord(pc::Machine::physical(pc::kBiosDataSegment, pc::bda::kKeyboardHead));
  const uint16_t tail =
      machine.peekWord(pc::Machine::physical(pc::kBiosDataSegment, pc::bda::kKeyboardTail));
  for (FrameRule& rule : rules) {
    const bool now = rule.when(frame);
    ++rule.framesSinceFired;
    // The count has already risen here: with repeatFrames 3, a rule that fired at frame 10 can
    // fire again at frame 13.
    const bool again =
        rule.repeatFrames > 0 && rule.framesSinceFired >= rule.repeatFrames && head == tail;
    if (now && (!rule.wasTrue || again)) {
      if (rule.key != 0) machine.keyboard().type(rule.key);
      if (rule.then && (!rule.wasTrue || rule.thenOnRepeat)) rule.then(frame);
      rule.framesSinceFired = 0;
    }
    // Stored even when nothing fired, so a condition that lapses arms the rule for its next rise.
    rule.wasTrue = now;
  }
}

// Members are built in the order of their declaration: folder first, because demo takes its path,
// then demo, then scope, which takes demo's state.
TourRun::TourRun(const char* profile, const char* speed)
    : demo{pc::Profile::named(profile), folder.path(), "", pc::SpeedProfile::named(speed)},
      scope{demo.state} {
  folder.addDemoFiles();
  StartUp();
  ensureFontTables(folder.path());
}

// The host keeps its frame count and rule states between calls, so a second play continues towards
// the same maxFrames.
bool TourRun::play(const std::function<void()>& tour) {
  demo.machine.setHost(&host);
  bool finished = true;
  try {
    tour();
  } catch (const pc::HostStop&) {
    finished = false;
  }
  demo.machine.setHost(nullptr);
  return finished;
}

pc::Frame TourRun::screen() {
  pc::Frame frame;
  demo.machine.render(frame);
  return frame;
}

}  // namespace mq::demo::testing
