// SetHercGraphics: page 0 of the Hercules card cleared and shown in
// graphics, the second page left alone.
#include <gtest/gtest.h>

#include "tests/video/machine_run.hpp"
#include "video/adapter.hpp"

namespace {

using namespace mq::video;
using mq::video::testing::MachineRun;
namespace pc = mq::pc;

TEST(SetHercGraphics, ShowsABlackPageZeroAndLeavesPageOneAlone) {
  MachineRun m{"hercules"};
  constexpr uint16_t kHercConfigPort = 0x3BF;
  // Map both pages, then mark the last byte of page 0 and the first of page 1.
  m.machine.out(kHercConfigPort, 0x03);
  m.machine.write(0xB000, 0x7FFF, 0xA5);
  m.machine.write(0xB000, 0x8000, 0x5A);
  m.machine.write(0xB000, 0x0000, 0xFF);

  SetHercGraphics();

  m.machine.out(kHercConfigPort, 0x03);
  EXPECT_EQ(m.machine.read(0xB000, 0x0000), 0);
  EXPECT_EQ(m.machine.read(0xB000, 0x7FFF), 0);
  EXPECT_EQ(m.machine.read(0xB000, 0x8000), 0x5A);
  pc::Frame frame;
  m.machine.render(frame);
  EXPECT_EQ(frame.width, 720);
  EXPECT_EQ(frame.height, 348);
  for (uint8_t byte : frame.rgb) ASSERT_EQ(byte, 0);
}

}  // namespace
