// Where the picture sits in the window and how a host mouse position becomes
// the emulated mouse driver's coordinates. Pure functions, no host library.
//
// The picture is shown the way a monitor of the period stretched every mode
// to its 4:3 tube: 640 x 350, 640 x 480, 320 x 200 and 720 x 348 all fill
// the largest 4:3 rectangle that fits the window, centred. With whole-number
// scaling each emulated pixel becomes a block of fx x fy host pixels, the
// largest blocks that fit that rectangle (at least 1 x 1).
#pragma once

namespace mq::host {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// The largest 4:3 rectangle that fits the window, centred.
Rect monitorRect(Size window);

// The rectangle the frame is drawn into.
Rect pictureRect(Size window, Size frame, bool wholeNumberScaling);

// A window position as driver coordinates within 0 .. range - 1, given the
// rectangle the picture fills; positions beside the picture go to its edge.
Point driverPosition(Point window, const Rect& picture, Size driverRange);

// Both steps in one: window size, frame size and the driver's range.
Point driverPosition(Point window, Size windowSize, Size frame, Size driverRange,
                     bool wholeNumberScaling);

}  // namespace mq::host
