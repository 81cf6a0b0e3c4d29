// SETVIDEO: SetVideo turns the display code in VideoData slot 31 into a
// screen mode of the BASIC run time and publishes the mode's geometry in
// VideoData (width 43, height 44, aspect 49, colours 50, highest colour 56
// on CGA and Hercules, character height 71), then resets the mouse when
// slot 73 says one is present.
//
//   VideoData[31] = 5;   // EGA/VGA 640x350, 16 colours
//   SetVideo();          // VideoData[43] == 640, [44] == 350, [49] == 729
#pragma once

namespace mq::video {

// VideoData slots this module reads and writes.
constexpr int kSlotDisplayCode = 31;
constexpr int kSlotScreenWidth = 43;
constexpr int kSlotScreenHeight = 44;
constexpr int kSlotAspect = 49;
constexpr int kSlotColours = 50;
constexpr int kSlotHighestColour = 56;
constexpr int kSlotCharHeight = 71;
constexpr int kSlotMouse = 73;

// Display codes (slot 31).
constexpr int kDisplayEgaMono = 1;
constexpr int kDisplayHercules = 2;
constexpr int kDisplayNone = 3;
constexpr int kDisplayCga320 = 4;
constexpr int kDisplayEga640 = 5;
constexpr int kDisplayCga640 = 6;
constexpr int kDisplayVgaMono = 7;
constexpr int kDisplayVga640 = 8;
constexpr int kDisplayVga256 = 9;

// Requires slot 31 to hold 1 to 9. Code 1 becomes 5 and code 7 becomes 8;
// code 3 clears the screen, prints "Graphics adapter required." and ends
// the program.
void SetVideo();

}  // namespace mq::video
