// The 4:3 picture in the window and mouse positions through its scaling.
#include "host/coordinate_mapping.hpp"

#include <gtest/gtest.h>

namespace mq::host {
namespace {

TEST(CoordinateMapping, EveryModeFillsTheLargest4By3RectangleCentred) {
  struct Case {
    Size window;
    Rect monitor;
  };
  const Case cases[] = {
      {{960, 720}, {0, 0, 960, 720}},
      {{1280, 720}, {160, 0, 960, 720}},
      {{800, 800}, {0, 100, 800, 600}},
      {{641, 480}, {0, 0, 640, 480}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(monitorRect(c.window), c.monitor) << c.window.width << "x" << c.window.height;
    for (Size frame :
         {Size{640, 350}, Size{640, 480}, Size{320, 200}, Size{720, 348}, Size{640, 200}}) {
      EXPECT_EQ(pictureRect(c.window, frame, false), c.monitor);
    }
  }
}

TEST(CoordinateMapping, WholeNumberScalingUsesTheLargestBlocksThatFit) {
  struct Case {
    Size window;
    Size frame;
    Rect picture;
  };
  const Case cases[] = {
      {{1280, 960}, {640, 480}, {0, 0, 1280, 960}},
      {{1280, 960}, {640, 350}, {0, 130, 1280, 700}},
      {{1280, 960}, {320, 200}, {0, 80, 1280, 800}},
      {{1920, 1440}, {640, 350}, {0, 20, 1920, 1400}},
      // Never below one host pixel a pixel, even when that overflows.
      {{640, 480}, {720, 348}, {-40, 66, 720, 348}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pictureRect(c.window, c.frame, true), c.picture)
        << c.frame.width << "x" << c.frame.height;
  }
}

struct MouseCase {
  Size window;
  Size frame;
  Size range;
  bool whole;
  Point at;
  Point expected;
};

TEST(CoordinateMapping, MousePositionsMapThroughTheScalingForEachMode) {
  const MouseCase cases[] = {
      // 640 x 350 stretched over a 960 x 720 window.
      {{960, 720}, {640, 350}, {640, 350}, false, {0, 0}, {0, 0}},
      {{960, 720}, {640, 350}, {640, 350}, false, {959, 719}, {639, 349}},
      {{960, 720}, {640, 350}, {640, 350}, false, {480, 360}, {320, 175}},
      {{960, 720}, {640, 350}, {640, 350}, false, {3, 3}, {2, 1}},
      // 640 x 480 and the same window: 1.5 host pixels a pixel.
      {{960, 720}, {640, 480}, {640, 480}, false, {481, 719}, {320, 479}},
      // 320 x 200 with the driver's 640-wide range.
      {{960, 720}, {320, 200}, {640, 200}, false, {480, 360}, {320, 100}},
      // Hercules 720 x 348.
      {{960, 720}, {720, 348}, {720, 348}, false, {959, 0}, {719, 0}},
      // A wide window: bars left and right go to the picture's edges.
      {{1280, 720}, {640, 350}, {640, 350}, false, {100, 360}, {0, 175}},
      {{1280, 720}, {640, 350}, {640, 350}, false, {1200, 360}, {639, 175}},
      {{1280, 720}, {640, 350}, {640, 350}, false, {160, 0}, {0, 0}},
      // Whole-number scaling: 640 x 350 at 2 x 2 in a 1280 x 960 window.
      {{1280, 960}, {640, 350}, {640, 350}, true, {2, 130}, {1, 0}},
      {{1280, 960}, {640, 350}, {640, 350}, true, {1279, 829}, {639, 349}},
      {{1280, 960}, {640, 350}, {640, 350}, true, {640, 50}, {320, 0}},
  };
  for (const MouseCase& c : cases) {
    EXPECT_EQ(driverPosition(c.at, c.window, c.frame, c.range, c.whole), c.expected)
        << c.frame.width << "x" << c.frame.height << " at " << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace mq::host
