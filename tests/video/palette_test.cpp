// The palette routines over the video BIOS: what is set reads back.
#include "video/palette.hpp"

#include <gtest/gtest.h>

#include "tests/video/machine_run.hpp"
#include "video/modes.hpp"

namespace {

using namespace mq::video;
using mq::video::testing::MachineRun;

TEST(Palette, RegistersAndDacColoursReadBackAsSet) {
  MachineRun m;
  int16_t clear = 0;
  SetEga640Mode(clear);
  SetPaletteVE(0x0105, 0x2A);  // only the low byte of the register number counts
  EXPECT_EQ(GetPaletteVE(5), 0x2A);
  SetDacVE(9, 63, 32, 1);
  int16_t red = -1, green = -1, blue = -1;
  GetDacVE(9, red, green, blue);
  EXPECT_EQ(red, 63);
  EXPECT_EQ(green, 32);
  EXPECT_EQ(blue, 1);
}

}  // namespace
