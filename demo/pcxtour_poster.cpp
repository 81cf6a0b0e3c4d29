// The tour's first screen: a fonts poster of outline and bitmap-font text
// over lines and a painted band, composed on the hidden page 1 and brought
// onto page 0 by copying its tiles in a scattered order.
#include "basic/basic.hpp"
#include "demo/pcxtour.hpp"
#include "draw/blocks.hpp"
#include "draw/lines.hpp"
#include "input/input.hpp"
#include "text/drawtext.hpp"
#include "text/outltext.hpp"
#include "video/pages.hpp"
#include "video/video_data.hpp"

namespace mq::demo::pcxtour {
namespace {

constexpr int kTileStep = 277;
constexpr int kTilesAcross = 40;
constexpr int16_t kTileBytes = 2;
constexpr int16_t kTileLines = 20;
constexpr int kDissolveRounds = 50;
constexpr int kTilesPerRound = 16;

// Filled text in one colour, then its outline alone in another.
void outlinedText(int x, int y, const char* text, int angle, int fill, int outline, int num,
                  int den) {
  text::DrawQfnText(x, y, text, angle, fill, num, den);
  video::VideoData[video::kSlotQfnOutlineOnly] = -1;
  text::DrawQfnText(x, y, text, angle, outline, num, den);
  video::VideoData[video::kSlotQfnOutlineOnly] = 0;
}

}  // namespace

Tile dissolveTile(int j) {
  return {static_cast<int16_t>((j % kTilesAcross) * kTileBytes + 1),
          static_cast<int16_t>((j / kTilesAcross) * kTileLines)};
}

int nextTile(int j) { return (j + kTileStep) % kTiles; }

void composePoster() {
  // The toolkit's routines and BASIC's statements both draw on page 1.
  video::SelectPagesVE(0, 1);
  basic::Screen({}, {}, 1, 0);
  draw::FilledBoxVE(0, 0, 639, 349, 1);
  draw::FilledBoxVE(10, 10, 200, 209, 7);
  text::SetQfnSpacing(3, 3);
  outlinedText(30, 20, "M", 0, 15, 0, 4, 1);
  outlinedText(210, 10, "orvalen Quistrel", 0, 0, 15, 1, 1);
  text::SetQfnSpacing(4, 4);
  text::DrawQfnText(225, 90, "has  large", 0, 14, 7, 8);
  // The band between the two lines is painted red.
  draw::LineVE(0, 279, 639, 70, 14);
  draw::LineVE(165, 349, 639, 190, 14);
  basic::Paint({0, 349}, 4, 14);
  outlinedText(225, 220, "Vector", 27, 1, 14, 9, 4);
  text::DrawQfnText(500, 253, "fonts", 0, 14, 7, 8);
  text::DrawGfnText(320, 325, "Press Any Key to Continue", 0, 15, 1.0);
}

void dissolvePoster(int16_t useDelays) {
  video::SelectPagesVE(1, 0);
  basic::Screen({}, {}, 0, 0);
  int j = 0;
  for (int round = 0; round < kDissolveRounds; ++round) {
    const int32_t start = input::BiosTicks();
    for (int k = 0; k < kTilesPerRound; ++k) {
      const Tile t = dissolveTile(j);
      draw::CopyBlockVE(t.column, t.line, kTileBytes, kTileLines, t.column, t.line);
      j = nextTile(j);
    }
    if (useDelays != 0) waitNextTick(start);
  }
}

}  // namespace mq::demo::pcxtour
