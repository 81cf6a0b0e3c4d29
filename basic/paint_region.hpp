// The bit rows PAINT walks: for each screen row, which pixels are closed to
// the fill (the border colour, or already reached). A border row is read
// from the screen the first time the fill needs it, so a small fill reads
// few rows; the whole region costs two bits per pixel at most.
//
//   PaintRegion region(port, border);
//   if (!region.blocked(x, y)) { int right = region.nextBlocked(y, x) - 1; ... }
// Depends on: basic/pixels.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"

namespace mq::basic::detail {

class PaintRegion {
 public:
  PaintRegion(PixelPort& port, int border);

  bool blocked(int x, int y) { return (closedWord(y, x / kWordBits) >> (x % kWordBits)) & 1; }
  // The first closed pixel at or after x in row y (the width when none).
  int nextBlocked(int y, int x);
  // The last closed pixel at or before x in row y (-1 when none).
  int previousBlocked(int y, int x);
  // The first open pixel at or after x in row y; past `last` (or the
  // width) when there is none up to `last`.
  int nextOpen(int y, int x, int last);
  // Closes pixels x1 .. x2 of row y: the fill has been there.
  void close(int y, int x1, int x2);
  // found(x, end) for each run of open pixels of row y that starts at or
  // after `left` and at or before `right`, left to right: x its first
  // pixel, end the closed one after its last (or the width). The same as
  // nextOpen and nextBlocked in turn, in one pass.
  template <class Found>
  void openRuns(int y, int left, int right, Found found);

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  static constexpr int kWordBits = 64;
  // The bits at and above position `bit` of a word, and at and below it.
  static uint64_t fromBit(int bit) { return ~uint64_t{0} << bit; }
  static uint64_t upToBit(int bit) { return ~uint64_t{0} >> (kWordBits - 1 - bit); }

  // Row y's words, its border read first if it has not been.
  uint64_t* row(int y) {
    if (!loaded_[static_cast<size_t>(y)]) [[unlikely]]
      loadBorder(y);
    return closed_.data() + static_cast<size_t>(y) * words_;
  }
  // The closed bits of word `word` of row y.
  uint64_t closedWord(int y, int word) { return row(y)[word]; }
  void loadBorder(int y);

  PixelPort& port_;
  int border_;
  int width_;
  int height_;
  int words_;  // 64-bit words per row
  // A row's border bits once read, with the reached pixels added; the
  // fill reaches only rows already read.
  std::vector<uint64_t> closed_;
  std::vector<uint8_t> loaded_;
  std::vector<uint64_t> scratch_;
  Clip clip_;  // VIEW's rectangle: the fill stays inside it
};

// Inline: the fill asks these several times for every span.

inline int PaintRegion::nextBlocked(int y, int x) {
  if (x >= width_) return width_;
  const uint64_t* words = row(y);
  int word = x / kWordBits;
  uint64_t bits = words[word] & fromBit(x % kWordBits);
  while (bits == 0) {
    if (++word == words_) return width_;
    bits = words[word];
  }
  return word * kWordBits + std::countr_zero(bits);
}

inline int PaintRegion::nextOpen(int y, int x, int last) {
  if (x >= width_) return width_;
  const uint64_t* words = row(y);
  int word = x / kWordBits;
  const int lastWord = std::min(last, width_ - 1) / kWordBits;
  uint64_t bits = ~words[word] & fromBit(x % kWordBits);
  while (bits == 0) {
    if (++word > lastWord) return std::max(last + 1, width_);
    bits = ~words[word];
  }
  const int open = word * kWordBits + std::countr_zero(bits);
  return open < width_ ? open : width_;
}

inline int PaintRegion::previousBlocked(int y, int x) {
  if (x < 0) return -1;
  const uint64_t* words = row(y);
  int word = x / kWordBits;
  uint64_t bits = words[word] & upToBit(x % kWordBits);
  while (bits == 0) {
    if (--word < 0) return -1;
    bits = words[word];
  }
  return word * kWordBits + (kWordBits - 1 - std::countl_zero(bits));
}

inline void PaintRegion::close(int y, int x1, int x2) {
  uint64_t* words = row(y);
  const int first = x1 / kWordBits;
  const int last = x2 / kWordBits;
  if (first == last) {
    words[first] |= fromBit(x1 % kWordBits) & upToBit(x2 % kWordBits);
    return;
  }
  words[first] |= fromBit(x1 % kWordBits);
  for (int word = first + 1; word < last; ++word) words[word] = ~uint64_t{0};
  words[last] |= upToBit(x2 % kWordBits);
}

template <class Found>
inline void PaintRegion::openRuns(int y, int left, int right, Found found) {
  const uint64_t* words = row(y);
  const int lastWord = right / kWordBits;
  int x = left;
  while (x <= right) {
    int word = x / kWordBits;
    uint64_t open = ~words[word] & fromBit(x % kWordBits);
    while (open == 0) {
      if (++word > lastWord) return;
      open = ~words[word];
    }
    x = word * kWordBits + std::countr_zero(open);
    if (x > right) return;
    // The run's end: the first closed bit above x, in this word or later.
    uint64_t closed = words[word] & fromBit(x % kWordBits);
    while (closed == 0) {
      if (++word == words_) break;
      closed = words[word];
    }
    const int end = word == words_ ? width_ : word * kWordBits + std::countr_zero(closed);
    found(x, end);
    x = end;
  }
}

}  // namespace mq::basic::detail
