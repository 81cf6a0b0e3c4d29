// Whole-number blocks, then a linear pass, one axis at a time.
#include "host/sharp_scaling.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mq::host {
namespace {

constexpr int kChannels = 3;
constexpr int kWeightBits = 8;
constexpr int kWeightOne = 1 << kWeightBits;

// Where each target position samples the source: the lower source index
// and the weight of the one after it, in 1/256.
struct Tap {
  int index = 0;
  int weight = 0;
};

// Pixel centres line up: target x + 1/2 sits at source (x + 1/2) * from / to.
std::vector<Tap> linearTaps(int from, int to) {
  std::vector<Tap> taps(static_cast<size_t>(to));
  for (int x = 0; x < to; ++x) {
    const int64_t centre =
        ((2 * static_cast<int64_t>(x) + 1) * from * kWeightOne) / (2 * to) - kWeightOne / 2;
    const int64_t clamped = std::clamp<int64_t>(centre, 0, (from - 1) * int64_t{kWeightOne});
    taps[static_cast<size_t>(x)] = {static_cast<int>(clamped >> kWeightBits),
                                    static_cast<int>(clamped & (kWeightOne - 1))};
  }
  return taps;
}

uint8_t blend(uint8_t a, uint8_t b, int weight) {
  return static_cast<uint8_t>((a * (kWeightOne - weight) + b * weight + kWeightOne / 2) >>
                              kWeightBits);
}

size_t at(int x, int y, int width) {
  return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * kChannels;
}

pc::Frame wholeBlocks(const pc::Frame& frame, Size size) {
  pc::Frame out;
  out.resize(size.width, size.height);
  const int fx = size.width / frame.width;
  const int fy = size.height / frame.height;
  for (int y = 0; y < size.height; ++y) {
    const int sy = y / fy;
    for (int x = 0; x < size.width; ++x) {
      const uint8_t* in = &frame.rgb[at(x / fx, sy, frame.width)];
      std::copy(in, in + kChannels, &out.rgb[at(x, y, size.width)]);
    }
  }
  return out;
}

pc::Frame linearWidth(const pc::Frame& frame, int width) {
  pc::Frame out;
  out.resize(width, frame.height);
  const std::vector<Tap> taps = linearTaps(frame.width, width);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Tap t = taps[static_cast<size_t>(x)];
      const int next = std::min(t.index + 1, frame.width - 1);
      for (int c = 0; c < kChannels; ++c) {
        out.rgb[at(x, y, width) + static_cast<size_t>(c)] =
            blend(frame.rgb[at(t.index, y, frame.width) + static_cast<size_t>(c)],
                  frame.rgb[at(next, y, frame.width) + static_cast<size_t>(c)], t.weight);
      }
    }
  }
  return out;
}

pc::Frame linearHeight(const pc::Frame& frame, int height) {
  pc::Frame out;
  out.resize(frame.width, height);
  const std::vector<Tap> taps = linearTaps(frame.height, height);
  const size_t row = static_cast<size_t>(frame.width) * kChannels;
  for (int y = 0; y < height; ++y) {
    const Tap t = taps[static_cast<size_t>(y)];
    const uint8_t* upper = &frame.rgb[at(0, t.index, frame.width)];
    const uint8_t* lower = &frame.rgb[at(0, std::min(t.index + 1, frame.height - 1), frame.width)];
    uint8_t* target = &out.rgb[at(0, y, frame.width)];
    for (size_t i = 0; i < row; ++i) target[i] = blend(upper[i], lower[i], t.weight);
  }
  return out;
}

}  // namespace

Size monitorSize(const pc::Frame& frame) {
  const int width = 2 * frame.width;
  return {width, width * 3 / 4};
}

pc::Frame scaleSharp(const pc::Frame& frame, Size target) {
  if (frame.width <= 0 || frame.height <= 0 || target.width <= 0 || target.height <= 0) return {};
  pc::Frame scaled = wholeBlocks(frame, wholeNumberSize({frame.width, frame.height}, target));
  if (scaled.width != target.width) scaled = linearWidth(scaled, target.width);
  if (scaled.height != target.height) scaled = linearHeight(scaled, target.height);
  return scaled;
}

}  // namespace mq::host
