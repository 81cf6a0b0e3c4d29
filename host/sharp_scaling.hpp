// A frame scaled as the window shows it, in software: each pixel first
// becomes a block of whole pixels (the largest that fit the target), then
// one linear pass reaches the exact size. So edges stay crisp and the
// picture keeps the shape it is given. Screenshots use it, and a window
// drawn by the processor, which rescales only the part of a frame that
// changed (a blinking cursor, say) with the same pixels a whole pass gives.
// Depends on pc/frame only.
//
//   const pc::Frame shot = mq::host::scaleSharp(frame, mq::host::monitorSize(frame));
//
//   mq::host::SharpScaler scaler({frame.width, frame.height}, target);
//   const mq::host::Rect part = scaler.affected(changedPixels);
//   scaler.scale(frame, part, pixels, pitch);  // 0xFFRRGGBB, the part only
#pragma once

#include <cstdint>
#include <vector>

#include "host/coordinate_mapping.hpp"
#include "pc/frame.hpp"

namespace mq::host {

// The 4:3 size a screenshot shows a frame at, as the monitor stretched it:
// twice the frame's width (640 x 350 and 640 x 480 become 1280 x 960,
// 320 x 200 becomes 640 x 480, 720 x 400 becomes 1440 x 1080).
Size monitorSize(const pc::Frame& frame);

// The frame at the target size (an empty frame stays empty).
pc::Frame scaleSharp(const pc::Frame& frame, Size target);

// The scaling of one frame size to one target size, its sampling worked out
// once. Each target pixel blends two pixels of a row (the width's pass),
// then two such blends of neighbouring rows (the height's), each rounded.
class SharpScaler {
 public:
  SharpScaler() = default;
  SharpScaler(Size frame, Size target);

  Size frame() const { return frame_; }
  Size target() const { return target_; }

  // The part of the target whose pixels depend on the frame's pixels in
  // `changed` (the whole target for the whole frame, empty for nothing).
  Rect affected(const Rect& changed) const;

  // The target's pixels inside `part` as 0xFFRRGGBB: the pixel (part.x,
  // part.y) at pixels[0], rows `pitch` bytes apart.
  void scale(const pc::Frame& frame, const Rect& part, uint32_t* pixels, int pitch) const;
  // The whole target as RGB bytes, row by row.
  void scale(const pc::Frame& frame, uint8_t* rgb) const;

  // Where one target column or row samples the frame: two of its columns
  // or rows and the weight of the second, in 1/256.
  struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
  };

 private:
  template <typename RowOut, typename RowDone>
  void scaleRows(const pc::Frame& frame, const Rect& part, RowOut rowOut, RowDone rowDone) const;

  Size frame_;
  Size target_;
  std::vector<Tap> columns_;  // one for each target column
  std::vector<Tap> rows_;     // one for each target row
};

}  // namespace mq::host
