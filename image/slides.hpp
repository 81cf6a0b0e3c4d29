// Modules SLIDUP, SLIDDOWN, SLIDRGHT and SLIDLEFT: a rectangle of the
// other page (usually a picture DisplayPcx drew on the hidden page 1) slides
// onto the drawing page from one side, in repeated latch copies of a growing
// part of it. There is no delay between steps: the effect runs as fast as
// CopyBlockVE copies.
//
//   SelectPagesVE(1, 0);                  // from page 1 onto page 0
//   SlideUp(1, 0, 40, 174, 1, 0);         // the top left quarter rises
//   SlideRight(41, 0, 80, 174, 41, 0);    // the top right comes in from the left
//   SlideLeft(1, 175, 40, 349, 1, 175);   // the bottom left from the right
//   SlideDown(41, 175, 80, 349, 41, 175); // the bottom right descends
//
// Arguments: the source rectangle's left byte column (from 1), top row
// (from 0), right column and bottom row, both edges included, then the
// destination's left column and top row. The page selection is not changed.
//
// Depends on draw/ (CopyBlockVE).
#pragma once

#include <cstdint>
#include <vector>

namespace mq::image {

// slidup.cpp, sliddown.cpp, slidrght.cpp, slidleft.cpp

// Steps of 10 rows (5 for rectangles under 100 rows), then the whole.
void SlideUp(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t destinationColumn,
             int16_t destinationRow);
void SlideDown(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t destinationColumn,
               int16_t destinationRow);
// Steps of one byte column; the last step copies the whole rectangle.
void SlideRight(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t destinationColumn,
                int16_t destinationRow);
void SlideLeft(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t destinationColumn,
               int16_t destinationRow);

// One CopyBlockVE call of a slide, with CopyBlockVE's arguments.
struct BlockCopy {
  int16_t sourceColumn, sourceRow, width, rows, destinationColumn, destinationRow;
  bool operator==(const BlockCopy&) const = default;
};

// The rectangle of a slide, and the copies each slide makes of it, in order.
struct SlideRect {
  int16_t left, top, right, bottom, destinationColumn, destinationRow;
};
std::vector<BlockCopy> slideUpSteps(const SlideRect& r);
std::vector<BlockCopy> slideDownSteps(const SlideRect& r);
std::vector<BlockCopy> slideRightSteps(const SlideRect& r);
std::vector<BlockCopy> slideLeftSteps(const SlideRect& r);

namespace detail {
// Width and height of a slide's rectangle in BASIC's 16-bit integers.
inline int16_t slideWidth(const SlideRect& r) { return static_cast<int16_t>(r.right - r.left + 1); }
inline int16_t slideHeight(const SlideRect& r) {
  return static_cast<int16_t>(r.bottom - r.top + 1);
}
// The row step of the vertical slides.
inline int16_t slideRowStep(int16_t height) { return height < 100 ? 5 : 10; }
// Runs the copies of a slide.
void copyBlocks(const std::vector<BlockCopy>& copies);
}  // namespace detail

}  // namespace mq::image
