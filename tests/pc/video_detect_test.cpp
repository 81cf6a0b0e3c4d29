// What every profile answers to the calls adapter detection makes: INT 10h
// AX=1A00h, AH=12h BL=10h, AH=EFh, the CRTC byte at 0040:0063 and whether
// bit 7 of port 3BAh changes within 32768 reads.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pc/machine.hpp"
#include "pc/video/card.hpp"

namespace {

using mq::pc::Machine;
using mq::pc::Profile;
using mq::pc::Regs;

struct DetectCase {
  const char* profile;
  std::optional<uint8_t> displayCode;  // BL of 1A00h, none when AL stays 00h
  std::optional<uint8_t> egaMono;      // BH of 12h/10h, none when BL stays 10h
  uint8_t switches;                    // CL of 12h/10h
  uint8_t crtcByte;
  bool retraceToggles;
  bool hercDriver;
};

const DetectCase kCases[] = {
    {"vga", 0x08, 0, 0x09, 0xD4, false, false},
    {"vga-mono", 0x07, 1, 0x0B, 0xB4, false, false},
    {"vga-monocrtc", 0x08, 1, 0x09, 0xB4, false, false},
    {"mcga", 0x0C, std::nullopt, 0, 0xD4, false, false},
    {"mcga-mono", 0x0B, std::nullopt, 0, 0xD4, false, false},
    {"ega", std::nullopt, 0, 0x09, 0xD4, false, false},
    {"ega-sw6", std::nullopt, 0, 0x06, 0xD4, false, false},
    {"ega-mono", std::nullopt, 1, 0x0B, 0xB4, false, false},
    {"cga", std::nullopt, std::nullopt, 0, 0xD4, false, false},
    {"hercules", std::nullopt, std::nullopt, 0, 0xB4, true, true},
    {"hercules-nodriver", std::nullopt, std::nullopt, 0, 0xB4, true, false},
    {"mda", std::nullopt, std::nullopt, 0, 0xB4, false, false},
    {"vga+hercules", 0x08, 0, 0x09, 0xD4, true, false},
};

bool bit7Toggles(Machine& pc) {
  const uint8_t first = pc.in(0x3BA) & 0x80;
  for (int i = 0; i < 0x8000; ++i) {
    if ((pc.in(0x3BA) & 0x80) != first) return true;
  }
  return false;
}

TEST(VideoDetect, EveryProfileAnswersAsItsAdapter) {
  EXPECT_EQ(std::size(kCases), Profile::names().size());
  for (const DetectCase& c : kCases) {
    SCOPED_TRACE(c.profile);
    Machine pc{Profile::named(c.profile)};

    Regs dcc;
    dcc.ax = 0x1A00;
    dcc.bx = 0x5555;
    pc.int86(0x10, dcc);
    if (c.displayCode) {
      EXPECT_EQ(dcc.al(), 0x1A);
      EXPECT_EQ(dcc.bl(), *c.displayCode);
    } else {
      EXPECT_EQ(dcc.ax, 0x1A00);
      EXPECT_EQ(dcc.bx, 0x5555);
    }

    Regs ega;
    ega.ax = 0x1200;
    ega.bx = 0xFF10;
    ega.cx = 0xABCD;
    pc.int86(0x10, ega);
    if (c.egaMono) {
      EXPECT_EQ(ega.bh(), *c.egaMono);
      EXPECT_EQ(ega.bl(), 0x03);
      EXPECT_EQ(ega.cl(), c.switches);
    } else {
      EXPECT_EQ(ega.bx, 0xFF10);
      EXPECT_EQ(ega.cx, 0xABCD);
    }

    Regs herc;
    herc.ax = 0xEF00;
    herc.dx = 0x00FF;
    pc.int86(0x10, herc);
    EXPECT_EQ(herc.dl() != 0xFF, c.hercDriver);

    EXPECT_EQ(pc.peek(Machine::physical(0x40, 0x63)), c.crtcByte);
    EXPECT_EQ(bit7Toggles(pc), c.retraceToggles);
  }
}

TEST(VideoDetect, AVgaWithAHerculesCardNamesItAsTheAlternateDisplay) {
  Machine pc{Profile::named("vga+hercules")};
  Regs r;
  r.ax = 0x1A00;
  pc.int86(0x10, r);
  EXPECT_EQ(r.bh(), 0x01);
  // Both cards' memories are there: the Hercules at B000h, colour text at B800h.
  pc.write(0xB000, 0, 0x12);
  pc.write(0xB800, 0, 0x34);
  EXPECT_EQ(pc.read(0xB000, 0), 0x12);
  EXPECT_EQ(pc.read(0xB800, 0), 0x34);
  // Mapping the Hercules page 1 takes B800h over.
  pc.out(0x3BF, 0x03);
  EXPECT_EQ(pc.read(0xB800, 0), 0x00);
  pc.write(0xB800, 0, 0x56);
  EXPECT_EQ(pc.video().impl().herc.memory.read(0x8000), 0x56);
}

}  // namespace
