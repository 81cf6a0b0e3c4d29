// Module SLIDRGHT: SlideRight, the rectangle moving in from the left edge
// of its destination area one byte column (8 pixels) a step: the rightmost
// W - c columns of the source go to the left part of the area, c from
// W - 1 down to 0. Depends on draw/ (CopyBlockVE, through the shared loop).
#include "image/slides.hpp"
#include "pc/run.hpp"

namespace mq::image {

std::vector<BlockCopy> slideRightSteps(const SlideRect& r) {
  const int16_t width = detail::slideWidth(r);
  const int16_t height = detail::slideHeight(r);
  std::vector<BlockCopy> copies;
  for (int c = width - 1; c >= 0; --c) {
    copies.push_back({static_cast<int16_t>(r.left + c), r.top, static_cast<int16_t>(width - c),
                      height, r.destinationColumn, r.destinationRow});
  }
  return copies;
}

void SlideRight(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t destinationColumn,
                int16_t destinationRow) {
  pc::machine().chargeRoutineCall();
  detail::copyBlocks(
      slideRightSteps({left, top, right, bottom, destinationColumn, destinationRow}));
}

}  // namespace mq::image
