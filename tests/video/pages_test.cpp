// SelectPagesVE's segments, ResetControllerVE's registers and the resting
// state that a pixel write then finds.
#include "video/pages.hpp"

#include <gtest/gtest.h>

#include "tests/video/machine_run.hpp"
#include "video/low_level_state.hpp"

namespace {

using namespace mq::video;
using mq::video::testing::MachineRun;

TEST(LowLevelState, StartsWithThePageZeroLayout) {
  MachineRun m;
  const LowLevelState& s = lowLevel();
  EXPECT_EQ(s.BaseSegVE, 0xA000);
  EXPECT_EQ(s.DrawSegVE, 0xA000);
  EXPECT_EQ(s.OtherSegVE, 0xA800);
  EXPECT_EQ(s.BytesPerRowVE, 80);
  EXPECT_EQ(s.PageOffsetVE, 0);
  EXPECT_EQ(s.BaseSegCga, 0xB800);
  EXPECT_EQ(s.BaseSegHerc, 0xB000);
  EXPECT_EQ(s.DrawSegHerc, 0xB000);
  EXPECT_EQ(s.BytesPerRowHerc, 90);
  EXPECT_EQ(s.AdapterFlags, 0);
}

TEST(SelectPagesVE, SetsBothSegmentsFromTheBase) {
  MachineRun m;
  const struct {
    int16_t other, draw;
    uint16_t otherSeg, drawSeg;
  } cases[] = {
      {1, 0, 0xA000 + 0x800, 0xA000}, {0, 1, 0xA000, 0xA800},
      {0, 0, 0xA000, 0xA000},  // a block copy then copies within the displayed page
      {1, 1, 0xA800, 0xA800},         {2, 3, 0xB000, 0xB800},
      {12, -1, 0x0000, 0x9800},  // 16-bit arithmetic: the low word is kept
  };
  for (const auto& c : cases) {
    SelectPagesVE(c.other, c.draw);
    EXPECT_EQ(lowLevel().OtherSegVE, c.otherSeg) << c.other << "," << c.draw;
    EXPECT_EQ(lowLevel().DrawSegVE, c.drawSeg) << c.other << "," << c.draw;
  }
  EXPECT_EQ(lowLevel().BaseSegVE, 0xA000);
}

}  // namespace
