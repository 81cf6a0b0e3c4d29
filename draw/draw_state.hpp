// The drawing routines' own state for the run: the one-byte pixel cache of
// GetCacheVE and ReDrawVE, and the working values X, Y, E of the current
// circle. Depends on pc/run.
#pragma once

#include <array>
#include <cstdint>

#include "pc/run.hpp"

namespace mq::draw {

// The screen byte that GetCacheVE read last, all four planes of it.
struct PixelCache {
  uint8_t valid = 0;  // FFh while the fields below describe a byte read from the screen
  uint16_t row = 0;
  uint16_t column = 0;  // x / 8
  std::array<uint8_t, 4> planes{};
  uint16_t offset = 0;  // in the drawing page, page offset included
  uint8_t mask = 0;     // bit of the pixel returned last
};

constexpr uint8_t kCacheValid = 0xFF;

struct DrawState {
  PixelCache cache;
  // CircleVE's recurrence in half-pixel units.
  int16_t circleX = 0;
  int16_t circleY = 0;
  int16_t circleE = 0;
};

inline DrawState& drawState() { return pc::currentRun().state<DrawState>(); }

}  // namespace mq::draw
