// The table of SCREEN modes: geometry, pages and colours of each.
// Depends on: basic/screen_modes.
#include "basic/screen_modes.hpp"

namespace mq::basic::detail {
namespace {

// Each aspect below is kShape * height / width, the height-to-width ratio a circle needs to look
// round: 320x200 gives 0.833, 640x350 gives 0.729. At 640x480 it works out to exactly 1, so those
// modes state 1.0.
constexpr double kShape = 4.0 / 3.0;  // a period monitor's picture is 4:3

// A SCREEN 0 text mode at B800h in 16 colours: its BIOS mode, cells,
// character height, pages and the paragraphs from one page to the next.
constexpr ModeInfo colourText(uint8_t bios, int columns, int rows, int cellHeight, int pages,
                              uint16_t pageParagraphs) {
  // Width, height and aspect keep ModeInfo's defaults, since text has no pixels to address. A cell
  // takes two bytes, character and attribute, so 80 columns make rows of 160 bytes.
  return {.screen = 0,
          .biosMode = bios,
          .layout = Layout::Text,
          .columns = columns,
          .rows = rows,
          .cellHeight = cellHeight,
          .pages = pages,
          .baseSegment = 0xB800,
          .pageParagraphs = pageParagraphs,
          .bytesPerRow = columns * 2,
          .colours = 16,
          .defaultForeground = 7};
}

// Order matters among entries that share a screen number: findMode(screen) takes the first, so
// 80x25 must lead SCREEN 0, and it is also the mode a new ScreenState starts in. Callers keep
// pointers to these entries and Screen compares them to detect a change, so they must stay in
// static storage. Fields left out take ModeInfo's defaults, such as 80 columns, 25 rows, one page
// and segment A000h. With several pages, pageParagraphs * 16 must cover a whole page, or pages
// would overlap: 0x100 gives 4096 bytes for the 4000 of 80x25.
constexpr ModeInfo kModes[] = {
    colourText(0x03, 80, 25, 16, 8, 0x100),
    // WIDTH 40 in SCREEN 0: the 40-column colour text mode; WIDTH , 43 and
    // WIDTH , 50: the text modes with the 8x8 characters, the page a row of
    // cells longer.
    colourText(0x01, 40, 25, 16, 8, 0x80),
    colourText(0x03, 80, 43, 8, 4, 0x1B0),
    colourText(0x03, 80, 50, 8, 4, 0x200),
    colourText(0x01, 40, 43, 8, 8, 0xE0),
    colourText(0x01, 40, 50, 8, 8, 0x100),
    {.screen = 1,
     .biosMode = 0x04,
     .layout = Layout::Cga4,
     .width = 320,
     .height = 200,
     .columns = 40,
     .cellHeight = 8,
     .baseSegment = 0xB800,
     .bytesPerRow = 80,
     .colours = 4,
     .defaultForeground = 3,
     .aspect = kShape * 200 / 320},
    {.screen = 2,
     .biosMode = 0x06,
     .layout = Layout::Cga2,
     .width = 640,
     .height = 200,
     .cellHeight = 8,
     .baseSegment = 0xB800,
     .bytesPerRow = 80,
     .colours = 2,
     .defaultForeground = 1,
     .aspect = kShape * 200 / 640},
    {.screen = 3,
     .biosMode = 0,
     .layout = Layout::Hercules,
     .width = 720,
     .height = 348,
     .cellHeight = 14,
     .pages = 2,
     .baseSegment = 0xB000,
     .pageParagraphs = 0x800,
     .bytesPerRow = 90,
     .colours = 2,
     .defaultForeground = 1,
     .aspect = kShape * 348 / 720},
    {.screen = 7,
     .biosMode = 0x0D,
     .layout = Layout::Planar16,
     .width = 320,
     .height = 200,
     .columns = 40,
     .cellHeight = 8,
     .pages = 8,
     .pageParagraphs = 0x200,
     .bytesPerRow = 40,
     .colours = 16,
     .aspect = kShape * 200 / 320},
    {.screen = 8,
     .biosMode = 0x0E,
     .layout = Layout::Planar16,
     .width = 640,
     .height = 200,
     .cellHeight = 8,
     .pages = 4,
     .pageParagraphs = 0x400,
     .bytesPerRow = 80,
     .colours = 16,
     .aspect = kShape * 200 / 640},
    {.screen = 9,
     .biosMode = 0x10,
     .layout = Layout::Planar16,
     .width = 640,
     .height = 350,
     .cellHeight = 14,
     .pages = 2,
     .pageParagraphs = 0x800,
     .bytesPerRow = 80,
     .colours = 16,
     .aspect = kShape * 350 / 640},
    {.screen = 10,
     .biosMode = 0x0F,
     .layout = Layout::PlanarMono,
     .width = 640,
     .height = 350,
     .cellHeight = 14,
     .pages = 2,
     .pageParagraphs = 0x800,
     .bytesPerRow = 80,
     .colours = 4,
     .defaultForeground = 3,
     .aspect = kShape * 350 / 640},
    {.screen = 11,
     .biosMode = 0x11,
     .layout = Layout::PlanarTwo,
     .width = 640,
     .height = 480,
     .rows = 30,
     .cellHeight = 16,
     .bytesPerRow = 80,
     .colours = 2,
     .defaultForeground = 1,
     .aspect = 1.0},
    {.screen = 12,
     .biosMode = 0x12,
     .layout = Layout::Planar16,
     .width = 640,
     .height = 480,
     .rows = 30,
     .cellHeight = 16,
     .bytesPerRow = 80,
     .colours = 16,
     .aspect = 1.0},
    {.screen = 13,
     .biosMode = 0x13,
     .layout = Layout::Linear256,
     .width = 320,
     .height = 200,
     .columns = 40,
     .cellHeight = 8,
     .bytesPerRow = 320,
     .colours = 256,
     .aspect = kShape * 200 / 320},
};

}  // namespace

// All three values must match exactly; there is no nearest fit.
const ModeInfo* findMode(int screen, int columns, int rows) {
  for (const ModeInfo& mode : kModes) {
    if (mode.screen == screen && mode.columns == columns && mode.rows == rows) return &mode;
  }
  return nullptr;
}

// Modes with 30 rows are not found this way: findMode(12, 80) is nullptr although findMode(12)
// succeeds. ScreenRows dereferences the result for the current text width directly, so SCREEN 0
// needs a 25-row entry for each width it offers.
const ModeInfo* findMode(int screen, int columns) { return findMode(screen, columns, 25); }

// A number not in the table, such as 4 or -1, gives nullptr, which Screen turns into "Illegal
// function call".
const ModeInfo* findMode(int screen) {
  for (const ModeInfo& mode : kModes) {
    if (mode.screen == screen) return &mode;
  }
  return nullptr;
}

}  // namespace mq::basic::detail
