// Rows compared whole, then the changed rows narrowed from both ends, as far
// as the rectangle so far does not reach.
#include "host/frame_changes.hpp"

#include <algorithm>
#include <cstring>

namespace mq::host {
namespace {

constexpr size_t kChannels = 3;

}  // namespace

Rect changedPixels(const pc::Frame& before, const pc::Frame& after) {
  if (before.width != after.width || before.height != after.height ||
      before.rgb.size() != after.rgb.size()) {
    return {0, 0, after.width, after.height};
  }
  const size_t row = static_cast<size_t>(after.width) * kChannels;
  int top = after.height, bottom = -1;
  size_t left = row, right = 0;  // in bytes, right one past the last
  for (int y = 0; y < after.height; ++y) {
    const uint8_t* a = before.rgb.data() + static_cast<size_t>(y) * row;
    const uint8_t* b = after.rgb.data() + static_cast<size_t>(y) * row;
    if (std::memcmp(a, b, row) == 0) continue;
    top = std::min(top, y);
    bottom = y;
    // Only as far as the rows before have not reached already.
    size_t first = 0;
    while (first < left && a[first] == b[first]) ++first;
    size_t last = row;
    while (last > right && a[last - 1] == b[last - 1]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (bottom < 0) return {};
  const int x0 = static_cast<int>(left / kChannels);
  const int x1 = static_cast<int>((right + kChannels - 1) / kChannels);
  return {x0, top, x1 - x0, bottom - top + 1};
}

}  // namespace mq::host
