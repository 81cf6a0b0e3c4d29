// PaintRegion: the fill's closed pixels as bit rows, pixel x of a row at bit
// x % 64 of word x / 64; bits past the screen's width and outside VIEW's
// rectangle count as closed so every scan stops at the edge.
// Depends on: basic/paint_region, basic/pixels.
#include "basic/paint_region.hpp"

#include <algorithm>
#include <bit>

#include "basic/screen_state.hpp"

namespace mq::basic::detail {
PaintRegion::PaintRegion(PixelPort& port, int border)
    : port_(port),
      border_(border),
      width_(port.mode().width),
      height_(port.mode().height),
      words_((width_ + kWordBits - 1) / kWordBits),
      closed_(static_cast<size_t>(words_) * height_),
      loaded_(static_cast<size_t>(height_)),
      scratch_(static_cast<size_t>(words_)),
      clip_(viewClip()) {}

void PaintRegion::loadBorder(int y) {
  std::fill(scratch_.begin(), scratch_.end(), 0);
  port_.borderBits(y, border_, scratch_);
  const int spare = words_ * kWordBits - width_;
  if (spare > 0) scratch_.back() |= fromBit(kWordBits - spare);
  if (y < clip_.top || y > clip_.bottom) {
    std::fill(scratch_.begin(), scratch_.end(), ~uint64_t{0});
  } else if (clip_.left > 0 || clip_.right < width_ - 1) {
    for (int word = 0; word < words_; ++word) {
      const int first = word * kWordBits;
      for (int bit = 0; bit < kWordBits; ++bit) {
        const int x = first + bit;
        if (x < clip_.left || x > clip_.right) scratch_[word] |= uint64_t{1} << bit;
      }
    }
  }
  std::copy(scratch_.begin(), scratch_.end(), closed_.begin() + static_cast<ptrdiff_t>(y) * words_);
  loaded_[static_cast<size_t>(y)] = 1;
}

}  // namespace mq::basic::detail
