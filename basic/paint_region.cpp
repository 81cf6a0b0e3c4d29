// PaintRegion: the fill's closed pixels as bit rows, pixel x of a row at bit
// x % 64 of word x / 64; bits past the screen's width and outside VIEW's
// rectangle count as closed so every scan stops at the edge.
// Depends on: basic/paint_region, basic/pixels.
#include "basic/paint_region.hpp"

#include <algorithm>
#include <bit>

#include "basic/screen_state.hpp"

namespace mq::basic::detail {
namespace {

constexpr int kWordBits = 64;

// The bits at and above position `bit` of a word.
uint64_t fromBit(int bit) { return ~uint64_t{0} << bit; }
// The bits at and below position `bit`.
uint64_t upToBit(int bit) { return bit == kWordBits - 1 ? ~uint64_t{0} : (uint64_t{2} << bit) - 1; }

}  // namespace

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

uint64_t PaintRegion::closedWord(int y, int word) {
  if (!loaded_[static_cast<size_t>(y)]) loadBorder(y);
  return closed_[static_cast<size_t>(y) * words_ + word];
}

bool PaintRegion::blocked(int x, int y) {
  return (closedWord(y, x / kWordBits) >> (x % kWordBits)) & 1;
}

int PaintRegion::nextBlocked(int y, int x) {
  if (x >= width_) return width_;
  int word = x / kWordBits;
  uint64_t bits = closedWord(y, word) & fromBit(x % kWordBits);
  while (bits == 0) {
    if (++word == words_) return width_;
    bits = closedWord(y, word);
  }
  return word * kWordBits + std::countr_zero(bits);
}

int PaintRegion::nextOpen(int y, int x, int last) {
  if (x >= width_) return width_;
  int word = x / kWordBits;
  const int lastWord = std::min(last, width_ - 1) / kWordBits;
  uint64_t bits = ~closedWord(y, word) & fromBit(x % kWordBits);
  while (bits == 0) {
    if (++word > lastWord) return std::max(last + 1, width_);
    bits = ~closedWord(y, word);
  }
  const int open = word * kWordBits + std::countr_zero(bits);
  return open < width_ ? open : width_;
}

int PaintRegion::previousBlocked(int y, int x) {
  if (x < 0) return -1;
  int word = x / kWordBits;
  uint64_t bits = closedWord(y, word) & upToBit(x % kWordBits);
  while (bits == 0) {
    if (--word < 0) return -1;
    bits = closedWord(y, word);
  }
  return word * kWordBits + (kWordBits - 1 - std::countl_zero(bits));
}

void PaintRegion::close(int y, int x1, int x2) {
  if (!loaded_[static_cast<size_t>(y)]) loadBorder(y);
  uint64_t* row = closed_.data() + static_cast<size_t>(y) * words_;
  const int first = x1 / kWordBits;
  const int last = x2 / kWordBits;
  for (int word = first; word <= last; ++word) {
    uint64_t mask = ~uint64_t{0};
    if (word == first) mask &= fromBit(x1 % kWordBits);
    if (word == last) mask &= upToBit(x2 % kWordBits);
    row[word] |= mask;
  }
}

}  // namespace mq::basic::detail
