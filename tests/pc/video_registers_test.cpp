// The registers a mode set leaves, read back through the ports as a program
// reads them: every sequencer, graphics controller, CRT controller and
// attribute controller register and the Misc output register of the VGA's
// modes, against the register dumps of a VGA whose BIOS loads the standard
// parameter tables; the cursor shapes the BIOS emulates in tall cells; the
// 256-colour DAC table; the detection bytes of the BIOS data area and the
// equipment word on every profile.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "pc/machine.hpp"
#include "video_calls.hpp"

namespace {

using mq::pc::Machine;
using mq::pc::Profile;
using mq::pc::Regs;
using mq::pc::testing::call;

// "5F 4F ..." as bytes.
std::vector<uint8_t> bytesOf(const std::string& dump) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < dump.size(); i += 3) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(dump.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// The registers behind an index port, read one by one from `first`.
std::vector<uint8_t> readIndexed(Machine& pc, uint16_t indexPort, uint8_t first, size_t count) {
  std::vector<uint8_t> values;
  for (size_t i = 0; i < count; ++i) {
    pc.out(indexPort, static_cast<uint8_t>(first + i));
    values.push_back(pc.in(static_cast<uint16_t>(indexPort + 1)));
  }
  return values;
}

// The attribute controller: a status read to expect an index, then the
// index with the palette kept on show (bit 5) and the register at 3C1h.
std::vector<uint8_t> readAttributes(Machine& pc) {
  std::vector<uint8_t> values;
  for (uint8_t i = 0; i < 0x14; ++i) {
    pc.in(0x3DA);
    pc.out(0x3C0, static_cast<uint8_t>(0x20 | i));
    values.push_back(pc.in(0x3C1));
  }
  return values;
}

struct RegisterDump {
  uint8_t mode;
  const char* sequencer;  // registers 1-4
  uint8_t misc;
  const char* crtc;        // registers 0-18h
  const char* attributes;  // registers 0-13h
  const char* graphics;    // registers 0-8
};

TEST(VideoRegisters, EachVgaModeLoadsTheStandardParameterTable) {
  const RegisterDump dumps[] = {
      {0x03, "00 03 00 02", 0x67,
       "5F 4F 50 82 55 81 BF 1F 00 4F 0D 0E 00 00 00 00 9C 8E 8F 28 1F 96 B9 A3 FF",
       "00 01 02 03 04 05 14 07 38 39 3A 3B 3C 3D 3E 3F 0C 00 0F 08", "00 00 00 00 00 10 0E 00 FF"},
      {0x04, "09 03 00 02", 0x63,
       "2D 27 28 90 2B 80 BF 1F 00 C1 00 00 00 00 00 00 9C 8E 8F 14 00 96 B9 A2 FF",
       "00 13 15 17 02 04 06 07 10 11 12 13 14 15 16 17 01 00 03 00", "00 00 00 00 00 30 0F 00 FF"},
      {0x06, "01 01 00 06", 0x63,
       "5F 4F 50 82 54 80 BF 1F 00 C1 00 00 00 00 00 00 9C 8E 8F 28 00 96 B9 C2 FF",
       "00 17 17 17 17 17 17 17 17 17 17 17 17 17 17 17 01 00 01 00", "00 00 00 00 00 00 0D 00 FF"},
      {0x0D, "09 0F 00 06", 0x63,
       "2D 27 28 90 2B 80 BF 1F 00 C0 00 00 00 00 00 00 9C 8E 8F 14 00 96 B9 E3 FF",
       "00 01 02 03 04 05 06 07 10 11 12 13 14 15 16 17 01 00 0F 00", "00 00 00 00 00 00 05 0F FF"},
      {0x0E, "01 0F 00 06", 0x63,
       "5F 4F 50 82 54 80 BF 1F 00 C0 00 00 00 00 00 00 9C 8E 8F 28 00 96 B9 E3 FF",
       "00 01 02 03 04 05 06 07 10 11 12 13 14 15 16 17 01 00 0F 00", "00 00 00 00 00 00 05 0F FF"},
      {0x10, "01 0F 00 06", 0xA3,
       "5F 4F 50 82 54 80 BF 1F 00 40 00 00 00 00 00 00 83 85 5D 28 0F 63 BA E3 FF",
       "00 01 02 03 04 05 14 07 38 39 3A 3B 3C 3D 3E 3F 01 00 0F 00", "00 00 00 00 00 00 05 0F FF"},
      {0x12, "01 0F 00 06", 0xE3,
       "5F 4F 50 82 54 80 0B 3E 00 40 00 00 00 00 00 00 EA 8C DF 28 00 E7 04 E3 FF",
       "00 01 02 03 04 05 14 07 38 39 3A 3B 3C 3D 3E 3F 01 00 0F 00", "00 00 00 00 00 00 05 0F FF"},
      {0x13, "01 0F 00 0E", 0x63,
       "5F 4F 50 82 54 80 BF 1F 00 41 00 00 00 00 00 00 9C 8E 8F 28 40 96 B9 A3 FF",
       "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 41 00 0F 00", "00 00 00 00 00 40 05 0F FF"},
  };
  for (const RegisterDump& d : dumps) {
    Machine pc{Profile::named("vga")};
    call(pc, d.mode);
    SCOPED_TRACE(std::to_string(d.mode));
    EXPECT_EQ(readIndexed(pc, 0x3C4, 1, 4), bytesOf(d.sequencer));
    EXPECT_EQ(pc.in(0x3CC), d.misc);
    EXPECT_EQ(readIndexed(pc, 0x3D4, 0, 0x19), bytesOf(d.crtc));
    EXPECT_EQ(readAttributes(pc), bytesOf(d.attributes));
    EXPECT_EQ(readIndexed(pc, 0x3CE, 0, 9), bytesOf(d.graphics));
  }
}

}  // namespace

TEST(VideoRegisters, TheMiscOutputRegisterReadsBackWhatWasWritten) {
  Machine vga{Profile::named("vga")};
  vga.out(0x3C2, 0xE3);
  EXPECT_EQ(vga.in(0x3CC), 0xE3);
  // A BIOS that runs the monochrome controller clears the I/O address bit.
  Machine mono{Profile::named("vga-mono")};
  call(mono, 0x0012);
  EXPECT_EQ(mono.in(0x3CC), 0xE2);
  // The EGA's register cannot be read.
  Machine ega{Profile::named("ega")};
  EXPECT_EQ(ega.in(0x3CC), 0xFF);
}

// AH=01h shapes of an 8-line cell as the CRT controller shows them in the
// 16-line cells of the VGA's text mode and the 14-line ones of the EGA's.
TEST(VideoRegisters, TallTextCellsShowTheCgaCursorShapesTheBiosEmulates) {
  const struct {
    uint16_t shape;
    uint16_t vga, ega;
  } cases[] = {
      {0x0607, 0x0D0E, 0x0B0C},  // the underline cursor, one line up from the bottom on the VGA
      {0x0007, 0x000F, 0x000D},  // the full block
      {0x0407, 0x080F, 0x070D},  // the lower half
      {0x0602, 0x020F, 0x020D},  // end above start: from the end to the bottom
      {0x0103, 0x0103, 0x0103},  // above line 4: as it is
      {0x000E, 0x000E, 0x000E},  // not a CGA shape
      {0x2000, 0x2000, 0x2000},  // hidden
  };
  for (const char* profile : {"vga", "ega"}) {
    Machine pc{Profile::named(profile)};
    const bool vga = std::string(profile) == "vga";
    for (const auto& c : cases) {
      call(pc, 0x0100, 0, c.shape);
      SCOPED_TRACE(std::string(profile) + " " + std::to_string(c.shape));
      const std::vector<uint8_t> shown = readIndexed(pc, 0x3D4, 0x0A, 2);
      const uint16_t expected = vga ? c.vga : c.ega;
      EXPECT_EQ(shown[0], expected >> 8);
      EXPECT_EQ(shown[1], expected & 0xFF);
      EXPECT_EQ(call(pc, 0x0300).cx, c.shape);  // the BIOS keeps the asked shape
    }
  }
  // The CGA and the monochrome card show the shape as asked.
  Machine cga{Profile::named("cga")};
  EXPECT_EQ(readIndexed(cga, 0x3D4, 0x0A, 2), (std::vector<uint8_t>{0x06, 0x07}));
  Machine mda{Profile::named("mda")};
  EXPECT_EQ(readIndexed(mda, 0x3B4, 0x0A, 2), (std::vector<uint8_t>{0x0B, 0x0C}));
}

TEST(VideoRegisters, Mode13LoadsTheStandard256ColourTable) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0013);
  auto dac = [&](uint16_t entry) {
    const Regs r = call(pc, 0x1015, entry);
    return std::array<int, 3>{r.dh(), r.ch(), r.cl()};
  };
  EXPECT_EQ(dac(6), (std::array<int, 3>{42, 21, 0}));
  const int grey[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  for (uint16_t i = 0; i < 16; ++i)
    EXPECT_EQ(dac(16 + i), (std::array<int, 3>{grey[i], grey[i], grey[i]}));
  // The hue wheels: strong, then pale and paler, at three strengths.
  const struct {
    uint16_t entry;
    std::array<int, 3> colour;
  } wheel[] = {{32, {0, 0, 63}},   {33, {16, 0, 63}},   {47, {16, 63, 0}},   {55, {0, 16, 63}},
               {57, {39, 31, 63}}, {80, {45, 45, 63}},  {81, {49, 45, 63}},  {105, {7, 0, 28}},
               {176, {0, 0, 16}},  {224, {11, 11, 16}}, {227, {15, 11, 16}}, {247, {11, 12, 16}},
               {248, {0, 0, 0}},   {255, {0, 0, 0}}};
  for (const auto& w : wheel) EXPECT_EQ(dac(w.entry), w.colour) << w.entry;
}

struct DetectionBytes {
  const char* profile;
  uint8_t egaInfo, switches, vgaFlags;  // 0040:0087, 0088, 0089
  uint16_t equipmentVideo;              // INT 11h, bits 4-5
};

TEST(VideoRegisters, TheBiosDataAreaAndInt11hNameTheAdapter) {
  const DetectionBytes cases[] = {
      {"vga", 0x60, 0x09, 0x11, 0x20},          {"vga-mono", 0x62, 0x0B, 0x17, 0x30},
      {"vga-monocrtc", 0x62, 0x09, 0x11, 0x30}, {"vga+hercules", 0x60, 0x09, 0x11, 0x20},
      {"ega", 0x60, 0x09, 0x00, 0x20},          {"ega-sw6", 0x60, 0x06, 0x00, 0x20},
      {"ega-mono", 0x62, 0x0B, 0x00, 0x30},     {"mcga", 0x00, 0x00, 0x00, 0x20},
      {"cga", 0x00, 0x00, 0x00, 0x20},          {"hercules", 0x00, 0x00, 0x00, 0x30},
      {"mda", 0x00, 0x00, 0x00, 0x30},
  };
  for (const DetectionBytes& c : cases) {
    Machine pc{Profile::named(c.profile)};
    SCOPED_TRACE(c.profile);
    auto biosByte = [&](uint16_t offset) { return pc.peek(Machine::physical(0x40, offset)); };
    EXPECT_EQ(biosByte(0x87), c.egaInfo);
    EXPECT_EQ(biosByte(0x88), c.switches);
    EXPECT_EQ(biosByte(0x89), c.vgaFlags);
    Regs r;
    pc.int86(0x11, r);
    EXPECT_EQ(r.ax & 0x30, c.equipmentVideo);
  }
  // Bit 7 of 0040:0087 tells whether the last mode set kept video memory.
  Machine pc{Profile::named("vga")};
  call(pc, 0x0090);
  EXPECT_EQ(pc.peek(Machine::physical(0x40, 0x87)), 0xE0);
  call(pc, 0x0012);
  EXPECT_EQ(pc.peek(Machine::physical(0x40, 0x87)), 0x60);
}
