// GPaintBox (module GPAINTBX): PaintByte over every byte of a rectangle,
// with the pointer hidden. Depends on draw/pixels, input/ (the mouse
// pointer), video/video_data.
#include "draw/gpaintbx.hpp"

#include "draw/pixels.hpp"
#include "input/input.hpp"
#include "video/video_data.hpp"

namespace mq::draw {
namespace {}  // namespace

void GPaintBox(int16_t& firstColumn, int16_t& firstRow, int16_t& lastColumn, int16_t& lastRow,
               int16_t& oldColour, int16_t& newColour) {
  pc::machine().chargeRoutineCall();
  int16_t old = oldColour;
  if (old == -1) {
    old = video::VideoData[video::kSlotBackground];
    if (old == 0) old = GetPointVE(static_cast<int16_t>(8 * firstColumn), 0);
  }
  input::MouseHide();
  for (int32_t row = firstRow; row <= lastRow; ++row) {
    for (int32_t column = firstColumn; column <= lastColumn; ++column) {
      PaintByte(static_cast<int16_t>(column), static_cast<int16_t>(row), old, newColour);
    }
  }
  input::MouseShow();
}

}  // namespace mq::draw
