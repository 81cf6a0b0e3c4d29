// The tour's second animation: a rubber band of two lines and a circle that
// grows to the screen's height and shrinks back, twice. Each figure is moved
// by drawing it again where it was (XOR removes it) and then at its new size.
#include "basic/basic.hpp"
#include "demo/primtour.hpp"
#include "draw/draw.hpp"

namespace mq::demo {
namespace {

constexpr int kBandStep = 7;
constexpr int kLargestRadius = 174;
constexpr int kPhases = 4;

void drawBand(int r) {
  DrawBandLines(r);
  DrawBandCircle(r);
}

// One phase from r in steps of dr while 0 <= r <= 174; false on a skip.
bool runPhase(int& r, int dr) {
  while (r >= 0 && r <= kLargestRadius) {
    DrawBandLines(r);
    r += dr;
    DrawBandLines(r);
    DrawBandCircle(r - dr);
    DrawBandCircle(r);
    if (SkipRequested()) return false;
  }
  return true;
}

}  // namespace

void DrawBandLines(int r) {
  const auto end = static_cast<int16_t>(2 * r);
  draw::LineVE(0, 0, end, 99, kXorYellow);
  draw::LineVE(0, 349, end, 100, kXorYellow);
}

void DrawBandCircle(int r) { draw::CircleVE(320, 174, static_cast<int16_t>(r), kXorYellow, 0, 0); }

void RubberBand() {
  draw::FilledBoxVE(0, 0, 639, 80, 0);
  DrawCentredText(20, "Lines and Circles can use an XOR ability to give a rubber band effect.");
  int r = 0;
  int dr = kBandStep;
  drawBand(r);
  for (int phase = 0; phase < kPhases; ++phase) {
    if (!runPhase(r, dr)) return;
    // The band has just left the range: take it back one step and turn.
    drawBand(r);
    dr = -dr;
    r += dr;
    drawBand(r);
  }
}

}  // namespace mq::demo
