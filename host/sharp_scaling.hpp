// A frame scaled as the window shows it, in software, for screenshots: each
// pixel first becomes a block of whole pixels (the largest that fit the
// target), then one linear pass reaches the exact size. So edges stay crisp
// and the picture keeps the shape it is given. Depends on pc/frame only.
//
//   const pc::Frame shot = mq::host::scaleSharp(frame, mq::host::monitorSize(frame));
#pragma once

#include "host/coordinate_mapping.hpp"
#include "pc/frame.hpp"

namespace mq::host {

// The 4:3 size a screenshot shows a frame at, as the monitor stretched it:
// twice the frame's width (640 x 350 and 640 x 480 become 1280 x 960,
// 320 x 200 becomes 640 x 480, 720 x 400 becomes 1440 x 1080).
Size monitorSize(const pc::Frame& frame);

// The frame at the target size (an empty frame stays empty).
pc::Frame scaleSharp(const pc::Frame& frame, Size target);

}  // namespace mq::host
