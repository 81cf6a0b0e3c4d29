// The pixels of a LINE from a to b, both ends included, in the order LINE
// draws them: Bresenham's steps along the major axis from a. Tools that
// model what LINE draws walk the same pixels.
//
//   walkLine({0, 0}, {5, 2}, [](int x, int y) { plot(x, y); });
// Depends on: basic/screen_state (Pixel).
#pragma once

#include <cstdlib>

#include "basic/screen_state.hpp"

namespace mq::basic::detail {

template <class Visit>
void walkLine(Pixel a, Pixel b, Visit visit) {
  const int dx = std::abs(b.x - a.x);
  const int dy = std::abs(b.y - a.y);
  const int sx = b.x >= a.x ? 1 : -1;
  const int sy = b.y >= a.y ? 1 : -1;
  const bool xMajor = dx >= dy;
  const int major = xMajor ? dx : dy;
  const int minor = xMajor ? dy : dx;
  int error = 2 * minor - major;
  int x = a.x;
  int y = a.y;
  for (int i = 0; i <= major; ++i) {
    visit(x, y);
    if (error > 0) {
      if (xMajor) {
        y += sy;
      } else {
        x += sx;
      }
      error -= 2 * major;
    }
    error += 2 * minor;
    if (xMajor) {
      x += sx;
    } else {
      y += sy;
    }
  }
}

}  // namespace mq::basic::detail
