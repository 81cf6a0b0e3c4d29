// The bit rows PAINT walks: for each screen row, which pixels are closed to
// the fill (the border colour, or already reached). A border row is read
// from the screen the first time the fill needs it, so a small fill reads
// few rows; the whole region costs two bits per pixel at most.
//
//   PaintRegion region(port, border);
//   if (!region.blocked(x, y)) { int right = region.nextBlocked(y, x) - 1; ... }
// Depends on: basic/pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"

namespace mq::basic::detail {

class PaintRegion {
 public:
  PaintRegion(PixelPort& port, int border);

  bool blocked(int x, int y);
  // The first closed pixel at or after x in row y (the width when none).
  int nextBlocked(int y, int x);
  // The last closed pixel at or before x in row y (-1 when none).
  int previousBlocked(int y, int x);
  // The first open pixel at or after x in row y; past `last` (or the
  // width) when there is none up to `last`.
  int nextOpen(int y, int x, int last);
  // Closes pixels x1 .. x2 of row y: the fill has been there.
  void close(int y, int x1, int x2);

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  // The closed bits of word `word` of row y.
  uint64_t closedWord(int y, int word);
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

}  // namespace mq::basic::detail
