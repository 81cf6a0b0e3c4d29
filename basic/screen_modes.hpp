// The SCREEN modes of the run time: for each BASIC mode number the BIOS mode
// it sets, the pixel and text geometry, the pages and where they lie, the
// colours and the memory layout that the pixel routines address.
// Depends on: nothing but the standard library.
#pragma once

#include <cstdint>

namespace mq::basic::detail {

// How a mode lays its pixels out in video memory.
enum class Layout {
  Text,        // character and attribute cells
  Planar16,    // four EGA/VGA planes, one bit per pixel each
  PlanarMono,  // EGA monochrome: planes 0 and 2 hold the two colour bits
  PlanarTwo,   // one plane, two colours (640x480)
  Cga4,        // B800h, two bits per pixel, even and odd rows in two banks
  Cga2,        // B800h, one bit per pixel, two banks
  Linear256,   // A000h, one byte per pixel
  Hercules,    // B000h, one bit per pixel, four banks of 2000h
};

struct ModeInfo {
  int screen = 0;        // the BASIC mode number
  uint8_t biosMode = 0;  // INT 10h AH=00h mode; unused for Hercules
  Layout layout = Layout::Text;
  int width = 0;  // pixels (text modes: 0)
  int height = 0;
  int columns = 80;  // text cells
  int rows = 25;
  int cellHeight = 8;  // scan lines of a text cell
  int pages = 1;
  uint16_t baseSegment = 0xA000;
  uint16_t pageParagraphs = 0;  // segment step from one page to the next
  int bytesPerRow = 0;
  int colours = 2;  // pixel values 0 .. colours - 1
  int defaultForeground = 15;
  double aspect = 1.0;  // CIRCLE's default aspect: 4/3 x height / width
};

// The mode of a SCREEN number, or nullptr when BASIC has no such mode.
const ModeInfo* findMode(int screen);
// The mode of that number with that many text columns (SCREEN 0 has 80
// and 40) and 25 rows, or that many rows (also 43 and 50), or nullptr.
const ModeInfo* findMode(int screen, int columns);
const ModeInfo* findMode(int screen, int columns, int rows);

}  // namespace mq::basic::detail
