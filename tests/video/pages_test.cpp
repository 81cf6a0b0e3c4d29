// SelectPagesVE's segments, ResetControllerVE's registers and the resting
// state that a pixel write then finds.
#include "video/pages.hpp"

#include <gtest/gtest.h>

#include "tests/video/machine_run.hpp"
#include "video/low_level_state.hpp"
#include "video/modes.hpp"
#include "video/vga_ports.hpp"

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

uint8_t gcRegister(MachineRun& m, uint8_t index) {
  m.machine.out(kGcIndexPort, index);
  return m.machine.in(kGcDataPort);
}

uint8_t mapMask(MachineRun& m) {
  m.machine.out(kSeqIndexPort, SeqMapMask);
  return m.machine.in(kSeqDataPort);
}

// Leaves the controller in a state far from the resting one.
void disturbController(MachineRun& m) {
  m.machine.outw(kSeqIndexPort, registerWord(SeqMapMask, 0x03));
  m.machine.outw(kGcIndexPort, registerWord(GcEnableSetReset, 0x0A));
  m.machine.outw(kGcIndexPort, registerWord(GcColourCompare, 0x0C));
  m.machine.outw(kGcIndexPort, registerWord(GcDataRotate, kFunctionXor | 3));
  m.machine.outw(kGcIndexPort, registerWord(GcBitMask, 0x0F));
  m.machine.outw(kGcIndexPort, registerWord(GcColourDontCare, 0x00));
  m.machine.outw(kGcIndexPort, registerWord(GcMode, 0x01));
}

TEST(ResetControllerVE, WritesTheRestingState) {
  MachineRun m;
  int16_t clear = 0;
  SetEga640Mode(clear);
  disturbController(m);
  ResetControllerVE();
  EXPECT_EQ(mapMask(m), 0x0F);
  const struct {
    uint8_t index, value;
  } expected[] = {{GcEnableSetReset, 0x00}, {GcColourCompare, 0x00},  {GcDataRotate, 0x00},
                  {GcBitMask, 0xFF},        {GcColourDontCare, 0x0F}, {GcMode, 0x00}};
  for (const auto& e : expected) EXPECT_EQ(gcRegister(m, e.index), e.value) << int{e.index};
}

// A pixel write as the point routine does it: colour by set/reset, one bit
// by the bit mask, the latches loaded by a read first.
void drawPoint(MachineRun& m, uint16_t offset, uint8_t mask, uint8_t colour) {
  m.machine.outw(kGcIndexPort, registerWord(GcSetReset, colour));
  m.machine.outw(kGcIndexPort, registerWord(GcEnableSetReset, 0x0F));
  m.machine.outw(kGcIndexPort, registerWord(GcBitMask, mask));
  const uint8_t latch = m.machine.read(lowLevel().DrawSegVE, offset);
  m.machine.write(lowLevel().DrawSegVE, offset, latch);
}

uint8_t planeByte(MachineRun& m, uint8_t plane, uint16_t offset) {
  m.machine.outw(kGcIndexPort, registerWord(GcReadMapSelect, plane));
  return m.machine.read(0xA000, offset);
}

TEST(ResetControllerVE, LetsAColourFivePixelSetPlanesZeroAndTwo) {
  MachineRun m;
  int16_t clear = 0;
  SetEga640Mode(clear);
  // Bit 7 clear in planes 0 and 2 and set in planes 1 and 3 before the pixel.
  m.machine.outw(kSeqIndexPort, registerWord(SeqMapMask, 0x05));
  m.machine.write(0xA000, 0x0000, 0x7F);
  m.machine.outw(kSeqIndexPort, registerWord(SeqMapMask, 0x0A));
  m.machine.write(0xA000, 0x0000, 0xFF);
  disturbController(m);
  ResetControllerVE();
  drawPoint(m, 0x0000, 0x80, 5);
  ResetControllerVE();
  EXPECT_EQ(planeByte(m, 0, 0), 0xFF);
  EXPECT_EQ(planeByte(m, 1, 0), 0x7F);
  EXPECT_EQ(planeByte(m, 2, 0), 0xFF);
  EXPECT_EQ(planeByte(m, 3, 0), 0x7F);
}

}  // namespace
