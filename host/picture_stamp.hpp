// What a monitor picture depends on besides the pixels the machine renders:
// while the stamp stands still, rendering again would give the same picture,
// so a front-end renders only when it moves.
#pragma once

#include <cstdint>

#include "pc/machine.hpp"

namespace mq::host {

struct PictureStamp {
  uint64_t videoChanges = 0;
  bool pointerShown = false;
  int pointerX = 0;
  int pointerY = 0;
  uint64_t blinkPhase = 0;
  bool operator==(const PictureStamp&) const = default;
};

// blinkFrames: the last rendered frame's blink period (0 when nothing blinks).
inline PictureStamp stampOf(const pc::Machine& machine, uint32_t blinkFrames) {
  const pc::MouseDriver& mouse = machine.mouse();
  const bool pointer = mouse.pointerVisible();
  return {machine.videoChanges(), pointer, pointer ? mouse.x() : 0, pointer ? mouse.y() : 0,
          blinkFrames != 0 ? machine.clock().frameNumber() / blinkFrames : 0};
}

}  // namespace mq::host
