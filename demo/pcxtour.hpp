// The PCX and effects tour's pieces, in the order the tour runs them: the
// fonts poster composed on the hidden page 1 and dissolved onto page 0 in
// 800 tiles, the four slides of "FONTS2.PCX", the pan and zoom over
// "MOUNTAIN.PCX" closed by a message box, and the palette put back.
//
//   composePoster();            // page 1 holds the poster, page 0 unchanged
//   dissolvePoster(useDelays);  // page 0 shows it
//
// While UseDelays is true each animation step lasts until the BIOS tick
// count has moved on from the value read at the step's start.
#pragma once

#include <cstdint>

namespace mq::demo {

// EGA palette registers 0 to 15 := 0, 1, 2, 3, 4, 5, 18, 7, 56 to 63.
void ResetPalette();

namespace pcxtour {

// A block of the dissolve: byte column (from 1) and first line.
struct Tile {
  int16_t column;
  int16_t line;
};
constexpr int kTiles = 800;
// Tile j (0 to 799) of the 40 x 20 grid of 2-byte by 20-line tiles.
Tile dissolveTile(int j);
// The tile after j: steps of 277, prime to 800, visit every tile once.
int nextTile(int j);

// pcxtour_poster.cpp
void composePoster();
void dissolvePoster(int16_t useDelays);

// pcxtour.cpp
// Waits until the tick count has moved on from start (at midnight it goes
// back to 0, which ends the wait too).
void waitNextTick(int32_t start);
void slideFonts();
void panMountain(int16_t useDelays);
// The message box over the whole picture and the wait for the viewer.
void showClosingMessage();

}  // namespace pcxtour
}  // namespace mq::demo
