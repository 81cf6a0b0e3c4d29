// Module SLIDLEFT: SlideLeft, the rectangle moving in from the right edge
// of its destination area one byte column a step: the leftmost W - c
// columns of the source go to the right part of the area, c from W - 1 down
// to 0. Depends on draw/ (CopyBlockVE, through the shared loop).
#include "image/slides.hpp"
#include "pc/run.hpp"

namespace mq::image {

std::vector<BlockCopy> slideLeftSteps(const SlideRect& r) {
  const int16_t width = detail::slideWidth(r);
  const int16_t height = detail::slideHeight(r);
  std::vector<BlockCopy> copies;
  for (int c = width - 1; c >= 0; --c) {
    copies.push_back({r.left, r.top, static_cast<int16_t>(width - c), height,
                      static_cast<int16_t>(r.destinationColumn + c), r.destinationRow});
  }
  return copies;
}

void SlideLeft(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t destinationColumn,
               int16_t destinationRow) {
  pc::machine().chargeRoutineCall();
  detail::copyBlocks(slideLeftSteps({left, top, right, bottom, destinationColumn, destinationRow}));
}

}  // namespace mq::image
