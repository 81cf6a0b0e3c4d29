// The EGA/VGA planar hardware through the bus: the write path in write modes
// 0, 1, 2 and 3 checked against the step-by-step reference beside it
// (pc/video/write_reference.hpp), the latches, read map select, colour compare.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "pc/bus.hpp"
#include "pc/machine.hpp"
#include "pc/video/card.hpp"
#include "pc/video/write_reference.hpp"
#include "video_calls.hpp"

namespace {

using mq::pc::Machine;
using mq::pc::Profile;
using mq::pc::testing::call;

constexpr uint16_t kSeg = 0xA000;

using mq::pc::video::GraphicsController;
using mq::pc::video::Sequencer;

struct Gc {
  uint8_t setReset = 0, enable = 0, rotate = 0, function = 0, mode = 0, bitMask = 0xFF;
  uint8_t mapMask = 0x0F;
};

void program(Machine& pc, const Gc& g) {
  pc.outw(0x3CE, static_cast<uint16_t>(0x00 | g.setReset << 8));
  pc.outw(0x3CE, static_cast<uint16_t>(0x01 | g.enable << 8));
  pc.outw(0x3CE, static_cast<uint16_t>(0x03 | (g.rotate | g.function) << 8));
  pc.outw(0x3CE, static_cast<uint16_t>(0x05 | g.mode << 8));
  pc.outw(0x3CE, static_cast<uint16_t>(0x08 | g.bitMask << 8));
  pc.outw(0x3C4, static_cast<uint16_t>(0x02 | g.mapMask << 8));
}

// The same settings as the reference reads them.
GraphicsController controllerOf(const Gc& g) {
  GraphicsController gc;
  gc.write(mq::pc::video::GcSetReset, g.setReset);
  gc.write(mq::pc::video::GcEnableSetReset, g.enable);
  gc.write(mq::pc::video::GcDataRotate, static_cast<uint8_t>(g.rotate | g.function));
  gc.write(mq::pc::video::GcMode, g.mode);
  gc.write(mq::pc::video::GcBitMask, g.bitMask);
  return gc;
}
Sequencer sequencerOf(const Gc& g) {
  Sequencer seq;
  seq.write(mq::pc::video::SeqMapMask, g.mapMask);
  return seq;
}

void fillPlanes(Machine& pc, uint16_t offset, std::array<uint8_t, 4> bytes) {
  for (int p = 0; p < 4; ++p) pc.video().impl().planar.setPlane(p, offset, bytes[p]);
}

uint8_t planeByte(Machine& pc, int p, uint16_t offset) {
  return pc.video().impl().planar.plane(p, offset);
}

// The fast write path against the step-by-step reference, on a VGA and on
// an EGA (no write mode 3): every write mode, function and rotation, the
// set/reset and enable bits in each of their four combinations per plane
// (and all planes enabled, the constant write of lines), bit masks and map
// masks, a single write and a string store.
TEST(VideoPlanar, WritePathMatchesTheReferenceOverModesFunctionsAndMasks) {
  const std::array<uint8_t, 4> latchBytes = {0x5A, 0xC3, 0x0F, 0xF0};
  const std::array<uint8_t, 4> oldBytes = {0x11, 0x22, 0x44, 0x88};
  // One write, and a string store of two bytes.
  const std::array<uint16_t, 3> kWritten = {0x200, 0x300, 0x301};
  using Bytes = std::initializer_list<uint8_t>;
  using Pair = std::pair<uint8_t, uint8_t>;
  int cases = 0;
  for (const char* profile : {"vga", "ega"}) {
    Machine pc{Profile::named(profile)};
    const bool hasWriteMode3 = std::string(profile) == "vga";
    for (uint8_t mode : Bytes{0, 1, 2, 3}) {
      for (uint8_t function : Bytes{0x00, 0x08, 0x10, 0x18}) {
        for (uint8_t rotate = 0; rotate < 8; ++rotate) {
          for (auto [setReset, enable] :
               {Pair{0x0, 0x0}, Pair{0xA, 0xC}, Pair{0x5, 0xF}, Pair{0xA, 0xF}, Pair{0x6, 0x3}}) {
            for (uint8_t bitMask : Bytes{0xFF, 0x81, 0x00, 0x3C, 0x5A}) {
              for (uint8_t mapMask = 0; mapMask < 16; ++mapMask) {
                for (uint8_t cpu : Bytes{0x00, 0xB5, 0xFF, 0x0C, 0x5A, 0x81, 0x7E, 0x33}) {
                  const Gc g{setReset, enable, rotate, function, mode, bitMask, mapMask};
                  fillPlanes(pc, 0x100, latchBytes);
                  for (uint16_t at : kWritten) fillPlanes(pc, at, oldBytes);
                  program(pc, Gc{});
                  pc.read(kSeg, 0x100);  // latches from offset 100h
                  program(pc, g);
                  pc.write(kSeg, 0x200, cpu);
                  {
                    mq::pc::Bus bus{pc};
                    bus.storeBytes(kSeg, 0x300, 2, cpu);
                  }
                  const GraphicsController gc = controllerOf(g);
                  const Sequencer seq = sequencerOf(g);
                  for (int p = 0; p < 4; ++p) {
                    const uint8_t expected = mq::pc::video::reference::writtenByte(
                        gc, seq, hasWriteMode3, p, latchBytes[p], cpu, oldBytes[p]);
                    for (uint16_t at : kWritten) {
                      ASSERT_EQ(planeByte(pc, p, at), expected)
                          << profile << " mode " << int(mode) << " function " << int(function)
                          << " mask " << int(bitMask) << " map " << int(mapMask) << " sr "
                          << int(setReset) << "/" << int(enable) << " rotate " << int(rotate)
                          << " cpu " << int(cpu) << " plane " << p << " at " << at;
                    }
                  }
                  ++cases;
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(cases, 2 * 4 * 4 * 8 * 5 * 5 * 16 * 8);
}

TEST(VideoPlanar, EgaHasNoWriteMode3) {
  Machine pc{Profile::named("ega")};
  fillPlanes(pc, 0, {0x12, 0x34, 0x56, 0x78});
  program(pc, Gc{.setReset = 0xF, .mode = 3});
  pc.write(kSeg, 0, 0xFF);
  EXPECT_EQ(planeByte(pc, 0, 0), 0x12);
  EXPECT_EQ(planeByte(pc, 3, 0), 0x78);
}

TEST(VideoPlanar, ReadLoadsTheLatchesAndAnswersTheSelectedPlane) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0012);  // a 16-colour mode: the map mask reaches every plane
  fillPlanes(pc, 0x1234, {0x01, 0x02, 0x04, 0x08});
  for (uint8_t plane = 0; plane < 4; ++plane) {
    pc.outw(0x3CE, static_cast<uint16_t>(0x04 | plane << 8));
    EXPECT_EQ(pc.read(kSeg, 0x1234), 1 << plane);
  }
  const auto& card = pc.video().impl().planar;
  EXPECT_EQ(card.latches(), 0x08040201u);
  // Write mode 1 copies the four latches to another offset in one write.
  pc.outw(0x3CE, 0x0105);
  pc.write(kSeg, 0x0010, 0x00);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(planeByte(pc, p, 0x0010), 1 << p);
}

TEST(VideoPlanar, ColourCompareFindsThePixelsOfOneColour) {
  Machine pc{Profile::named("vga")};
  // Pixels (left to right) of colours 5, 5, 3, 0, 15, 5, 4, 1.
  fillPlanes(pc, 0, {0xED, 0x28, 0xCE, 0x08});
  pc.outw(0x3CE, 0x0805);  // read mode 1
  pc.outw(0x3CE, 0x0502);  // colour compare 5
  pc.outw(0x3CE, 0x0F07);
  EXPECT_EQ(pc.read(kSeg, 0), 0xC4);
  // Ignoring plane 2 also matches colour 1 (and 4 differs in plane 0).
  pc.outw(0x3CE, 0x0B07);
  EXPECT_EQ(pc.read(kSeg, 0), 0xC5);
  // With no plane compared every pixel matches.
  pc.outw(0x3CE, 0x0007);
  EXPECT_EQ(pc.read(kSeg, 0), 0xFF);
}

TEST(VideoPlanar, ResetStateThenPointOfColour5SetsPlanes0And2) {
  Machine pc{Profile::named("ega")};
  call(pc, 0x0010);
  pc.out(0x3CE, 0x08);  // bit mask by index then data byte, as LineVE does
  pc.out(0x3CF, 0x80);
  pc.outw(0x3CE, 0x0205);
  pc.read(kSeg, 0);
  pc.write(kSeg, 0, 0x05);
  EXPECT_EQ(planeByte(pc, 0, 0), 0x80);
  EXPECT_EQ(planeByte(pc, 1, 0), 0x00);
  EXPECT_EQ(planeByte(pc, 2, 0), 0x80);
  EXPECT_EQ(planeByte(pc, 3, 0), 0x00);
}

TEST(VideoPlanar, RegistersReadBackOnVgaButNotOnEga) {
  Machine vga{Profile::named("vga")};
  vga.outw(0x3CE, 0x5A08);
  vga.out(0x3CE, 0x08);
  EXPECT_EQ(vga.in(0x3CF), 0x5A);
  vga.outw(0x3C4, 0x0302);
  vga.out(0x3C4, 0x02);
  EXPECT_EQ(vga.in(0x3C5), 0x03);
  Machine ega{Profile::named("ega")};
  ega.out(0x3CE, 0x08);
  EXPECT_EQ(ega.in(0x3CF), 0xFF);
}

TEST(VideoPlanar, AdaptersWithoutPlanesLeaveA000AnOpenBus) {
  for (const char* name : {"cga", "hercules", "mda"}) {
    Machine pc{Profile::named(name)};
    pc.write(kSeg, 0, 0x12);
    EXPECT_EQ(pc.read(kSeg, 0), 0xFF) << name;
    EXPECT_EQ(pc.in(0x3CF), 0xFF) << name;
  }
  Machine pc{Profile::named("vga")};
  EXPECT_EQ(pc.in(0x3F0), 0xFF);
}

}  // namespace
