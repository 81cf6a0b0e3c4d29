// One picture of the monitor: the displayed mode in its native size, RGB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mq::pc {

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3 bytes, row by row
  // A text picture changes by itself every this many frames while its
  // cursor or a character blinks; 0 while nothing on it blinks.
  uint32_t blinkFrames = 0;

  void resize(int w, int h) {
    width = w;
    height = h;
    rgb.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 3, 0);
  }
  void set(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    uint8_t* p =
        &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
    p[0] = r;
    p[1] = g;
    p[2] = b;
  }
};

}  // namespace mq::pc
