// Module SLIDUP: SlideUp, the rectangle rising from the bottom edge of its
// destination area: the top H - k rows of the source go to the bottom H - k
// rows of the area, k falling by the row step, then the whole rectangle.
// Also the copy loop the four slides share. Depends on draw/ (CopyBlockVE).
#include "draw/blocks.hpp"
#include "image/slides.hpp"
#include "pc/run.hpp"

namespace mq::image {

namespace detail {

void copyBlocks(const std::vector<BlockCopy>& copies) {
  for (const BlockCopy& c : copies) {
    draw::CopyBlockVE(c.sourceColumn, c.sourceRow, c.width, c.rows, c.destinationColumn,
                      c.destinationRow);
  }
}

}  // namespace detail

std::vector<BlockCopy> slideUpSteps(const SlideRect& r) {
  const int16_t width = detail::slideWidth(r);
  const int16_t height = detail::slideHeight(r);
  const int16_t step = detail::slideRowStep(height);
  std::vector<BlockCopy> copies;
  for (int k = height - step; k > 0; k -= step) {
    copies.push_back({r.left, r.top, width, static_cast<int16_t>(height - k), r.destinationColumn,
                      static_cast<int16_t>(r.destinationRow + k)});
  }
  copies.push_back({r.left, r.top, width, height, r.destinationColumn, r.destinationRow});
  return copies;
}

void SlideUp(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t destinationColumn,
             int16_t destinationRow) {
  pc::machine().chargeRoutineCall();
  detail::copyBlocks(slideUpSteps({left, top, right, bottom, destinationColumn, destinationRow}));
}

}  // namespace mq::image
