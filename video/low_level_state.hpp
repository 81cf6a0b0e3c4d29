// The low-level routines' screen addressing state: the drawing-page and
// other-page segments, bytes per row and page offset of the EGA/VGA planar
// screen, the CGA and Hercules bases, and the adapter flags that detection
// keeps. One block per run, with the values a program starts with.
#pragma once

#include <cstdint>

#include "pc/run.hpp"

namespace mq::video {

struct LowLevelState {
  uint16_t BaseSegVE = 0xA000;
  uint16_t DrawSegVE = 0xA000;
  uint16_t OtherSegVE = 0xA800;
  uint16_t BytesPerRowVE = 80;
  uint16_t PageOffsetVE = 0;
  uint16_t BaseSegCga = 0xB800;
  uint16_t BaseSegHerc = 0xB000;
  uint16_t DrawSegHerc = 0xB000;
  uint16_t BytesPerRowHerc = 90;
  uint16_t AdapterFlags = 0;
};

inline LowLevelState& lowLevel() { return pc::currentRun().state<LowLevelState>(); }

// EGA/VGA page layout: page n starts at the base plus n page steps.
constexpr uint16_t kPageStepVE = 0x800;
constexpr uint16_t kPageStepCga = 0x400;
constexpr uint16_t kPageStepHerc = 0x800;

}  // namespace mq::video
