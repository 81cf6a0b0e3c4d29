// The 4:3 picture rectangle and the mapping of mouse positions through it.
#include "host/coordinate_mapping.hpp"

#include <algorithm>
#include <cstdint>

namespace mq::host {

Rect monitorRect(Size window) {
  Rect rect;
  // Wider than 4:3: full height; otherwise full width.
  if (static_cast<int64_t>(window.width) * 3 >= static_cast<int64_t>(window.height) * 4) {
    rect.height = window.height;
    // Rounds to the nearest pixel: a height of 350 gives 1401 / 3 = 467 for the exact 466.67. The
    // 2 added in the other branch does the same for a division by 4.
    rect.width = (window.height * 4 + 1) / 3;
  } else {
    rect.width = window.width;
    rect.height = (window.width * 3 + 2) / 4;
  }
  rect.width = std::min(rect.width, window.width);
  rect.height = std::min(rect.height, window.height);
  rect.x = (window.width - rect.width) / 2;
  rect.y = (window.height - rect.height) / 2;
  return rect;
}

Size wholeNumberSize(Size frame, Size target) {
  // An empty frame would divide by zero below.
  if (frame.width <= 0 || frame.height <= 0) return frame;
  // Each direction has its own factor: 640 x 350 in 960 x 720 gives factors 1 and 2, so 640 x 700.
  return {frame.width * std::max(1, target.width / frame.width),
          frame.height * std::max(1, target.height / frame.height)};
}

namespace {

int scaleAxis(int position, int start, int length, int range) {
  if (length <= 0 || range <= 0) return 0;
  // Widened before multiplying so the product cannot overflow int. With start 80, length 800 and
  // range 640, position 480 gives 320, and 880 gives 640, which the clamp brings to 639.
  const int64_t scaled = static_cast<int64_t>(position - start) * range / length;
  return static_cast<int>(std::clamp<int64_t>(scaled, 0, range - 1));
}

}  // namespace

Point driverPosition(Point window, const Rect& picture, Size driverRange) {
  return {scaleAxis(window.x, picture.x, picture.width, driverRange.width),
          scaleAxis(window.y, picture.y, picture.height, driverRange.height)};
}

}  // namespace mq::host
