// FillPoly (module FILLPOLY): two Bresenham edge walkers in step, row by
// row. The walkers are the module's state for the run, set up afresh by
// every call. Depends on basic/ (PSET), draw/lines, video/video_data.
#include "draw/fillpoly.hpp"

#include <cstdlib>

#include "basic/graphics.hpp"
#include "draw/lines.hpp"
#include "pc/run.hpp"
#include "video/video_data.hpp"

namespace mq::draw {
namespace {

constexpr int16_t kDisplayHercules = 2;
constexpr int16_t kDisplayCga640 = 6;
constexpr int16_t kEdgeColour = 15;

struct EdgeWalker {
  int16_t x = 0;
  int16_t y = 0;
  int16_t diagonalX = 0;  // the diagonal step (sx, sy)
  int16_t diagonalY = 0;
  int16_t straightX = 0;  // (0, sy) for y-major edges, else (sx, 0)
  int16_t straightY = 0;
  int32_t error = 0;
  int32_t straightIncrement = 0;
  int32_t diagonalIncrement = 0;
  int32_t count = 0;  // pixels of the edge not yet walked past
  bool rowChanged = false;
  bool switched = false;

  void setUp(int16_t xs, int16_t ys, int16_t xe, int16_t ye) {
    x = xs;
    y = ys;
    diagonalX = xe < xs ? -1 : 1;
    diagonalY = ye < ys ? -1 : 1;
    const int32_t adx = std::abs(int32_t{xe} - xs);
    const int32_t ady = std::abs(int32_t{ye} - ys);
    const bool yMajor = ady >= adx;
    straightX = yMajor ? 0 : diagonalX;
    straightY = yMajor ? diagonalY : 0;
    const int32_t major = yMajor ? ady : adx;
    const int32_t minor = yMajor ? adx : ady;
    error = 2 * minor - major;
    straightIncrement = 2 * minor;
    diagonalIncrement = 2 * minor - 2 * major;
    count = major + 1;
  }

  // Plots pixels along the edge until the walker arrives on a new row
  // (rowChanged) or its edge is used up. Each step uses up one pixel, so a
  // walk ends even on a horizontal edge.
  void walkRow(int16_t edgeColour) {
    for (;;) {
      basic::Pset(basic::Coord(x, y), edgeColour);
      if (rowChanged || count == 0) return;
      if (--count == 0) return;
      if (error < 0) {
        x = static_cast<int16_t>(x + straightX);
        y = static_cast<int16_t>(y + straightY);
        error += straightIncrement;
        rowChanged = straightY != 0;
      } else {
        x = static_cast<int16_t>(x + diagonalX);
        y = static_cast<int16_t>(y + diagonalY);
        error += diagonalIncrement;
        rowChanged = true;
      }
    }
  }
};

struct FillPolyState {
  EdgeWalker a;
  EdgeWalker b;
};

}  // namespace

void FillPoly(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2, int16_t& x3, int16_t& y3,
              int16_t& x4, int16_t& y4, int16_t& colour) {
  pc::machine().chargeRoutineCall();
  FillPolyState& walkers = pc::currentRun().state<FillPolyState>();
  EdgeWalker& a = walkers.a;
  EdgeWalker& b = walkers.b;
  a.setUp(x2, y2, x1, y1);
  b.setUp(x2, y2, x4, y4);
  a.switched = false;
  b.switched = false;

  const int16_t displayCode = video::VideoData[video::kSlotDisplayCode];
  const bool monochrome = displayCode == kDisplayHercules || displayCode == kDisplayCga640;
  int16_t fill = static_cast<int16_t>(colour % 16);
  int16_t edge = kEdgeColour;
  if (video::VideoData[video::kSlotPolyOutlineInFill] != 0 && !monochrome) edge = fill;
  if (monochrome) fill = 0;

  for (;;) {
    for (;;) {
      a.rowChanged = false;
      a.walkRow(edge);
      if (a.rowChanged || a.switched) break;
      a.setUp(x1, y1, x3, y3);
      a.switched = true;
    }
    for (;;) {
      b.rowChanged = false;
      b.walkRow(edge);
      if (b.rowChanged) break;
      if (b.switched) return;
      b.setUp(x4, y4, x3, y3);
      b.switched = true;
    }
    LineVE(a.x, a.y, b.x, b.y, fill);
  }
}

}  // namespace mq::draw
