// Where the picture sits in the window and how a host mouse position becomes
// the emulated mouse driver's coordinates. Pure functions, no host library.
//
// The picture is shown the way a monitor of the period stretched every mode
// to its 4:3 tube: 640 x 350, 640 x 480, 320 x 200 and 720 x 348 all fill
// the largest 4:3 rectangle that fits the window, centred, with black bars
// beside it. To stay sharp at any size it is drawn in two passes: each
// emulated pixel first becomes a block of whole host pixels, the largest
// blocks the rectangle holds (at least 1 x 1), and that picture is then
// scaled smoothly to the rectangle's exact size.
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

// The first pass: the frame scaled by whole numbers in each direction, the
// largest that fit the target (at least the frame itself).
Size wholeNumberSize(Size frame, Size target);

// A window position as driver coordinates within 0 .. range - 1, given the
// rectangle the picture fills; positions beside the picture go to its edge.
Point driverPosition(Point window, const Rect& picture, Size driverRange);

}  // namespace mq::host
