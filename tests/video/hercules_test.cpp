// SetHercGraphics: page 0 of the Hercules card cleared and shown in
// graphics, the second page left alone, and the card's registers as it
// programs them, which the picture follows.
#include <gtest/gtest.h>

#include <array>

#include "pc/video/card.hpp"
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
  // 45 character clocks of 16 dots, 88 rows of 4 scan lines.
  EXPECT_EQ(frame.width, 720);
  EXPECT_EQ(frame.height, 352);
  for (uint8_t byte : frame.rgb) ASSERT_EQ(byte, 0);
}

TEST(SetHercGraphics, ProgramsTheCardsTwelveCrtcValuesAndItsSwitches) {
  MachineRun m{"hercules"};
  SetHercGraphics();
  const auto& card = m.machine.video().impl();
  for (uint8_t i = 0; i < HercCrtcTable.size(); ++i) {
    EXPECT_EQ(card.monoCrtc.registers[i], HercCrtcTable[i]) << int{i};
  }
  EXPECT_EQ(HercCrtcTable, (std::array<uint8_t, 12>{0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x58, 0x58,
                                                    0x02, 0x03, 0x00, 0x00}));
  EXPECT_EQ(card.herc.configuration, 0x01);  // graphics allowed, page 1 not mapped
  EXPECT_EQ(card.herc.modeControl, 0x0A);    // graphics, video on, page 0
}

// The picture starts where the CRTC's start address says: a start moved by
// one character row (45 words, 4 scan lines) shows each scan line 4 higher.
TEST(SetHercGraphics, AStartAddressMovedByOneRowScrollsThePicture) {
  MachineRun m{"hercules"};
  SetHercGraphics();
  for (uint16_t line = 0; line < 12; ++line) {
    const auto offset = static_cast<uint16_t>((line % 4) * 0x2000 + (line / 4) * 90);
    m.machine.write(0xB000, offset, static_cast<uint8_t>(0x80 >> (line % 8)));
  }
  pc::Frame before;
  m.machine.render(before);
  m.machine.out(0x3B4, 0x0D);
  m.machine.out(0x3B5, 45);
  pc::Frame after;
  m.machine.render(after);
  const auto lit = [](const pc::Frame& f, int x, int y) {
    return f.rgb[(static_cast<size_t>(y) * static_cast<size_t>(f.width) + static_cast<size_t>(x)) *
                 3] != 0;
  };
  for (int line = 0; line < 12; ++line) {
    EXPECT_TRUE(lit(before, line % 8, line)) << line;
    if (line >= 4) {
      EXPECT_TRUE(lit(after, line % 8, line - 4)) << line;
    }
  }
  EXPECT_FALSE(lit(after, 0, 8));
}

}  // namespace
