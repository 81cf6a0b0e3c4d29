// VideoData: a slot outside 0..87 is BASIC's "Subscript out of range", as an
// array subscript is.
#include "video/video_data.hpp"

#include <gtest/gtest.h>

#include "tests/video/machine_run.hpp"

namespace {

using mq::video::VideoData;
using mq::video::testing::MachineRun;

int errorOf(size_t slot) {
  try {
    VideoData[slot] = 1;
  } catch (const mq::basic::BasicError& e) {
    return e.code;
  }
  return 0;
}

TEST(VideoData, ASlotOutsideTheTableIsSubscriptOutOfRange) {
  MachineRun m;
  EXPECT_EQ(errorOf(0), 0);
  EXPECT_EQ(errorOf(87), 0);
  EXPECT_EQ(VideoData.table()[87], 1);
  EXPECT_EQ(errorOf(88), mq::basic::kErrSubscriptOutOfRange);
  EXPECT_EQ(errorOf(static_cast<size_t>(-1)), mq::basic::kErrSubscriptOutOfRange);
}

}  // namespace
