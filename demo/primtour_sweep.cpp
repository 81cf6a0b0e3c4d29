// The tour's first animation: a line turning about a point that sweeps
// across the screen and a circle bouncing against it, both drawn by XOR over
// a square, a disc and a triangle, which they pass without damage. Each step
// draws the new pair and then draws the previous pair again, which removes it.
#include <cmath>

#include "basic/basic.hpp"
#include "demo/primtour.hpp"
#include "draw/draw.hpp"

namespace mq::demo {
namespace {

// The figures the pair passes over.
void drawObjects() {
  draw::FilledBoxVE(100, 100, 200, 200, 2);
  draw::BoxVE(100, 100, 200, 200, 15);
  draw::CircleVE(320, 200, 100, 15, 0, 0);
  basic::Paint({320, 200}, 1, 15);
  draw::LineVE(450, 200, 550, 200, 15);
  draw::LineVE(550, 200, 500, 120, 15);
  draw::LineVE(500, 120, 450, 200, 15);
  basic::Paint({500, 150}, 4, 15);
}

// The sweep runs while the turning point stays inside 100 .. 540.
constexpr int kSweepLow = 99;
constexpr int kSweepHigh = 541;
constexpr int kLineHalfLength = 100;
constexpr int kBounceFloor = 250;
constexpr int kBounceGravity = 2;
constexpr float kTurnStep = 0.1f;

struct Sweep {
  int x = 100;
  int dx = 1;
  int h = 50;
  int dh = 10;
};

// One sweep from the current x until it leaves the range; false when it
// was skipped. The last pair drawn is erased either way.
bool runSweep(Sweep& s) {
  SweepPair last;
  bool first = true;
  float a = 0.0f;
  while (s.x > kSweepLow && s.x < kSweepHigh) {
    const SweepPair now{s.x, basic::Cint(std::cos(a) * kLineHalfLength),
                        basic::Cint(std::sin(a) * kLineHalfLength), s.h};
    DrawSweepPair(now);
    if (!first) DrawSweepPair(last);
    first = false;
    last = now;
    // The circle falls faster each step and bounces off the floor.
    const int old = s.h;
    s.h += s.dh;
    if (s.h > kBounceFloor) {
      s.dh = -s.dh;
      s.h = old;
    }
    s.dh += kBounceGravity;
    a += kTurnStep;
    s.x += s.dx;
    if (SkipRequested()) {
      DrawSweepPair(last);
      return false;
    }
  }
  if (!first) DrawSweepPair(last);
  return true;
}

}  // namespace

void DrawSweepPair(const SweepPair& p) {
  draw::CircleVE(static_cast<int16_t>(590 - p.x), static_cast<int16_t>(p.h + 50), 50, kXorWhite, 0,
                 0);
  draw::LineVE(static_cast<int16_t>(p.x - p.cx), static_cast<int16_t>(p.sy + 175),
               static_cast<int16_t>(p.x + p.cx), static_cast<int16_t>(175 - p.sy), kXorWhite);
}

void PassOverObjects() {
  basic::Cls();
  drawObjects();
  DrawCentredText(20, "Lines and Circles can use an XOR ability to pass over existing objects.");
  DrawCentredText(320, "Press any key to skip");
  Sweep s;
  for (int sweep = 0; sweep < 2; ++sweep) {
    if (!runSweep(s)) return;
    // Back inside the range, heading the other way.
    s.dx = -s.dx;
    s.x += s.dx;
  }
}

}  // namespace mq::demo
