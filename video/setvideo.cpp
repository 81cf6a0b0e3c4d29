// SetVideo (module SETVIDEO): the BASIC screen mode for the display code,
// the geometry slots of VideoData, and the mouse reset after the mode
// change so that the driver takes up the new mode. Depends on basic/ for
// SCREEN, CLS, PRINT and END, and on input/ for MouseReset.
#include "video/setvideo.hpp"

#include <cmath>

#include "basic/basic.hpp"
#include "input/input.hpp"
#include "video/video_data.hpp"

namespace mq::video {
namespace {

void setGeometry(int16_t width, int16_t height, int16_t colours, int16_t charHeight) {
  VideoData[kSlotScreenWidth] = width;
  VideoData[kSlotScreenHeight] = height;
  VideoData[kSlotColours] = colours;
  VideoData[kSlotCharHeight] = charHeight;
}

// The BASIC screen mode, and the geometry of the modes other than the two
// 16-colour planar ones.
void setScreenMode() {
  switch (VideoData[kSlotDisplayCode]) {
    case kDisplayEgaMono:
      basic::Screen(10);
      VideoData[kSlotDisplayCode] = kDisplayEga640;
      break;
    case kDisplayHercules:
      basic::Screen(3, 0);
      setGeometry(720, 350, 2, 14);
      VideoData[kSlotHighestColour] = 1;
      break;
    case kDisplayNone:
      basic::Cls();
      basic::Print("Graphics adapter required.");
      basic::End();
    case kDisplayCga320:
      basic::Screen(1, 0);
      setGeometry(320, 200, 4, 8);
      VideoData[kSlotHighestColour] = 3;
      break;
    case kDisplayEga640:
      basic::Screen(9);
      break;
    case kDisplayCga640:
      basic::Screen(2, 0);
      setGeometry(640, 200, 2, 8);
      VideoData[kSlotHighestColour] = 1;
      break;
    case kDisplayVgaMono:
      basic::Screen(11);
      VideoData[kSlotDisplayCode] = kDisplayVga640;
      break;
    case kDisplayVga640:
      basic::Screen(12);
      break;
    case kDisplayVga256:
      basic::Screen(13);
      setGeometry(320, 200, 255, 8);
      break;
    default:
      break;
  }
}

// The geometry of the two 16-colour planar modes.
void setPlanarGeometry() {
  if (VideoData[kSlotDisplayCode] == kDisplayEga640) setGeometry(640, 350, 16, 14);
  if (VideoData[kSlotDisplayCode] == kDisplayVga640) setGeometry(640, 480, 16, 16);
}

// The aspect ratio: INT(height / (width * 3) * 4000) in single precision. As in
// BASIC, the integer product overflows past 32767 and a zero width divides
// by zero; both are run-time errors.
int16_t aspectRatio() {
  const int widthTimesThree = VideoData[kSlotScreenWidth] * 3;
  if (widthTimesThree > INT16_MAX || widthTimesThree < INT16_MIN)
    basic::RaiseError(basic::kErrOverflow);
  if (widthTimesThree == 0) basic::RaiseError(basic::kErrDivisionByZero);
  const float ratio =
      static_cast<float>(VideoData[kSlotScreenHeight]) / static_cast<float>(widthTimesThree);
  return static_cast<int16_t>(std::floor(ratio * 4000.0f));
}

}  // namespace

void SetVideo() {
  pc::machine().chargeRoutineCall();
  setScreenMode();
  setPlanarGeometry();
  VideoData[kSlotAspect] = aspectRatio();
  if (VideoData[kSlotMousePresent] != 0) {
    int16_t present = VideoData[kSlotMousePresent];
    input::MouseReset(present);
    VideoData[kSlotMousePresent] = present;
  }
}

}  // namespace mq::video
