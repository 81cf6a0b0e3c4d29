// The rectangle of a picture that changed, which the window sends again.
#include "host/frame_changes.hpp"

#include <gtest/gtest.h>

namespace mq::host {
namespace {

// Changes single colour bytes in a copy of a 720 x 400 picture and checks the rectangle that
// changedPixels returns, which is empty when nothing differs.
TEST(FrameChanges, TheSmallestRectangleHoldingEveryChangedPixel) {
  struct Change {
    int x, y, channel;
  };
  struct Case {
    const char* name;
    std::vector<Change> changes;
    Rect expected;
  };
  // Both edges count: x 5 to 700 is 696 wide, and y 3 to 390 is 388 high.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"the first pixel's red", {{0, 0, 0}}, {0, 0, 1, 1}},
      {"the last pixel's blue", {{719, 399, 2}}, {719, 399, 1, 1}},
      {"a cursor cell's corners", {{351, 222, 1}, {359, 223, 0}}, {351, 222, 9, 2}},
      {"far apart", {{700, 3, 2}, {5, 390, 0}}, {5, 3, 696, 388}},
  };
  pc::Frame before;
  before.resize(720, 400);
  for (const Case& c : cases) {
    pc::Frame after = before;
    for (const Change& change : c.changes) {
      after.rgb[(static_cast<size_t>(change.y) * 720 + static_cast<size_t>(change.x)) * 3 +
                static_cast<size_t>(change.channel)] = 0x80;
    }
    EXPECT_EQ(changedPixels(before, after), c.expected) << c.name;
  }
  pc::Frame other;
  other.resize(640, 350);
  // Pictures of different sizes cannot be compared pixel by pixel, so the whole new one counts as
  // changed.
  EXPECT_EQ(changedPixels(before, other), (Rect{0, 0, 640, 350})) << "another size";
  EXPECT_EQ(changedPixels({}, other), (Rect{0, 0, 640, 350})) << "the first picture";
}

}  // namespace
}  // namespace mq::host
