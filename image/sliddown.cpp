// Module SLIDDOWN: SlideDown, the rectangle descending from the top edge of
// its destination area: the bottom H - k rows of the source go to the top
// of the area, k falling by the row step, then the whole rectangle.
// Depends on draw/ (CopyBlockVE, through the shared copy loop).
#include "image/slides.hpp"
#include "pc/run.hpp"

namespace mq::image {

std::vector<BlockCopy> slideDownSteps(const SlideRect& r) {
  const int16_t width = detail::slideWidth(r);
  const int16_t height = detail::slideHeight(r);
  const int16_t step = detail::slideRowStep(height);
  std::vector<BlockCopy> copies;
  for (int k = height - step; k > 0; k -= step) {
    copies.push_back({r.left, static_cast<int16_t>(r.top + k), width,
                      static_cast<int16_t>(height - k), r.destinationColumn, r.destinationRow});
  }
  copies.push_back({r.left, r.top, width, height, r.destinationColumn, r.destinationRow});
  return copies;
}

void SlideDown(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t destinationColumn,
               int16_t destinationRow) {
  pc::machine().chargeRoutineCall();
  detail::copyBlocks(slideDownSteps({left, top, right, bottom, destinationColumn, destinationRow}));
}

}  // namespace mq::image
