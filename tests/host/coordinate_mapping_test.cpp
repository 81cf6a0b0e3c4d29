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
      {{960, 720}, {0, 0, 960, 720}},       {{1280, 720}, {160, 0, 960, 720}},
      {{800, 800}, {0, 100, 800, 600}},     {{641, 480}, {0, 0, 640, 480}},
      {{1920, 1080}, {240, 0, 1440, 1080}},  // full screen on a 16:9 display: bars beside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(monitorRect(c.window), c.monitor) << c.window.width << "x" << c.window.height;
  }
}

TEST(CoordinateMapping, TheFirstPassTakesTheLargestWholeNumbersThatFit) {
  struct Case {
    Size frame;
    Size target;
    Size first;
  };
  const Case cases[] = {
      {{640, 480}, {1280, 960}, {1280, 960}},
      {{640, 350}, {1280, 960}, {1280, 700}},
      {{320, 200}, {1280, 960}, {1280, 800}},
      {{640, 200}, {960, 720}, {640, 600}},
      {{720, 400}, {1440, 1080}, {1440, 800}},
      // Never below the frame itself: the second pass shrinks it.
      {{720, 348}, {640, 480}, {720, 348}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wholeNumberSize(c.frame, c.target), c.first)
        << c.frame.width << "x" << c.frame.height;
  }
}

TEST(CoordinateMapping, MousePositionsMapThroughThePictureForEachMode) {
  struct Case {
    Size window;
    Size range;
    Point at;
    Point expected;
  };
  const Case cases[] = {
      // 640 x 350 stretched over a 960 x 720 window.
      {{960, 720}, {640, 350}, {0, 0}, {0, 0}},
      {{960, 720}, {640, 350}, {959, 719}, {639, 349}},
      {{960, 720}, {640, 350}, {480, 360}, {320, 175}},
      {{960, 720}, {640, 350}, {3, 3}, {2, 1}},
      // 640 x 480 and the same window: 1.5 host pixels a pixel.
      {{960, 720}, {640, 480}, {481, 719}, {320, 479}},
      // 320 x 200 with the driver's 640-wide range.
      {{960, 720}, {640, 200}, {480, 360}, {320, 100}},
      // Hercules 720 x 348.
      {{960, 720}, {720, 348}, {959, 0}, {719, 0}},
      // A wide window: bars left and right go to the picture's edges.
      {{1280, 720}, {640, 350}, {100, 360}, {0, 175}},
      {{1280, 720}, {640, 350}, {1200, 360}, {639, 175}},
      {{1280, 720}, {640, 350}, {160, 0}, {0, 0}},
      // --scale 2: the window opens at 1280 x 960 and 640 x 350 keeps 4:3.
      {{1280, 960}, {640, 350}, {1, 2}, {0, 0}},
      {{1280, 960}, {640, 350}, {1279, 959}, {639, 349}},
      {{1280, 960}, {640, 350}, {640, 480}, {320, 175}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(driverPosition(c.at, monitorRect(c.window), c.range), c.expected)
        << c.window.width << "x" << c.window.height << " at " << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace mq::host
