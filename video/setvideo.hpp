// SETVIDEO: SetVideo turns the display code in VideoData into a screen mode
// of the BASIC run time and publishes the mode's geometry in VideoData
// (width, height, aspect, colours, the highest colour on CGA and Hercules,
// character height), then resets the mouse when kSlotMousePresent says one
// is present.
//
//   VideoData[kSlotDisplayCode] = kDisplayEga640;
//   SetVideo();  // VideoData[kSlotScreenWidth] == 640, height 350, aspect 729
#pragma once

#include "video/video_data.hpp"

namespace mq::video {

// Requires a display code from 1 to 9. kDisplayEgaMono becomes
// kDisplayEga640 and kDisplayVgaMono kDisplayVga640; kDisplayNone clears the screen, prints
// "Graphics adapter required." and ends the program.
void SetVideo();

}  // namespace mq::video
