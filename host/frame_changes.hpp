// Where two pictures differ: the smallest rectangle holding every pixel
// that changed, so that a window redraws a blinking cursor and not the
// whole screen. Depends on pc/frame only.
#pragma once

#include "host/coordinate_mapping.hpp"
#include "pc/frame.hpp"

namespace mq::host {

// The rectangle of `after` whose pixels differ from `before`'s: empty when
// none does, the whole of `after` when their sizes differ.
Rect changedPixels(const pc::Frame& before, const pc::Frame& after);

}  // namespace mq::host
