// The video BIOS: mode set effects (BIOS data, INT 43h, palette, DAC, the
// keep-memory bit), palette and DAC services, cursor and pages, and the
// answers adapter detection reads on every profile.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "pc/machine.hpp"
#include "pc/video/card.hpp"
#include "pc/video/palettes.hpp"
#include "video_calls.hpp"

namespace {

using mq::pc::Machine;
using mq::pc::Profile;
using mq::pc::Regs;
namespace bda = mq::pc::bda;

// Peeks at the physical address in the BIOS data segment, as the checks want the stored byte and
// not a service's answer.
uint8_t biosByte(const Machine& pc, uint16_t offset) {
  return pc.peek(Machine::physical(mq::pc::kBiosDataSegment, offset));
}
uint16_t biosWord(const Machine& pc, uint16_t offset) {
  return pc.peekWord(Machine::physical(mq::pc::kBiosDataSegment, offset));
}

using mq::pc::testing::call;

// What one profile should leave in the BIOS data after setting one mode. The row count is stored
// less one, so 24 stands for 25 rows.
struct ModeCase {
  const char* profile;
  uint8_t mode;
  uint8_t columns;
  uint8_t rowsMinusOne;
  uint8_t charHeight;
  uint16_t fontOffset;
  uint16_t pageSize;
};

TEST(VideoBios, ModeSetWritesTheBiosDataAndTheFontVector) {
  // The rows follow from picture height and font: 480 / 16 = 30 gives 29, 350 / 14 = 25 gives 24.
  // Mode 13h appears twice because the page size depends on the adapter: 2000h on the VGA, but
  // FA00h = 320 * 200 bytes on the MCGA.
  const ModeCase cases[] = {
      {"vga", 0x10, 80, 24, 14, mq::pc::kFont8x14Offset, 0x8000},
      {"vga", 0x12, 80, 29, 16, mq::pc::kFont8x16Offset, 0xA000},
      {"vga", 0x11, 80, 29, 16, mq::pc::kFont8x16Offset, 0xA000},
      {"vga", 0x13, 40, 24, 8, mq::pc::kFont8x8Offset, 0x2000},  // as the BIOS's table has it
      {"mcga", 0x13, 40, 24, 8, mq::pc::kFont8x8Offset, 0xFA00},
      {"vga", 0x03, 80, 24, 16, mq::pc::kFont8x16Offset, 0x1000},
      {"vga", 0x04, 40, 24, 8, mq::pc::kFont8x8Offset, 0x4000},
      {"vga", 0x06, 80, 24, 8, mq::pc::kFont8x8Offset, 0x4000},
      {"vga", 0x0D, 40, 24, 8, mq::pc::kFont8x8Offset, 0x2000},
      {"vga", 0x0E, 80, 24, 8, mq::pc::kFont8x8Offset, 0x4000},
      {"ega", 0x0D, 40, 24, 8, mq::pc::kFont8x8Offset, 0x2000},
      {"ega", 0x0E, 80, 24, 8, mq::pc::kFont8x8Offset, 0x4000},
      {"ega", 0x0F, 80, 24, 14, mq::pc::kFont8x14Offset, 0x8000},
      {"ega", 0x03, 80, 24, 14, mq::pc::kFont8x14Offset, 0x1000},
      {"mcga", 0x11, 80, 29, 16, mq::pc::kFont8x16Offset, 0xA000},
      {"cga", 0x02, 80, 24, 8, mq::pc::kFont8x8Offset, 0x1000},
      {"hercules", 0x07, 80, 24, 14, mq::pc::kFont8x14Offset, 0x1000},
  };
  for (const ModeCase& c : cases) {
    Machine pc{Profile::named(c.profile)};
    call(pc, 0x0501);  // leave page 0, so the mode set has something to reset
    call(pc, c.mode);
    SCOPED_TRACE(std::string(c.profile) + " mode " + std::to_string(c.mode));
    EXPECT_EQ(biosByte(pc, bda::kVideoMode), c.mode);
    EXPECT_EQ(biosWord(pc, bda::kColumns), c.columns);
    EXPECT_EQ(biosByte(pc, bda::kRowsMinusOne), c.rowsMinusOne);
    EXPECT_EQ(biosWord(pc, bda::kCharHeight), c.charHeight);
    EXPECT_EQ(biosWord(pc, bda::kPageSize), c.pageSize);
    EXPECT_EQ(biosByte(pc, bda::kActivePage), 0);
    EXPECT_EQ(pc.peekWord(mq::pc::kVectorGraphicsFont), c.fontOffset);
    EXPECT_EQ(pc.peekWord(mq::pc::kVectorGraphicsFont + 2), mq::pc::kRomSegment);
    // The profile keeps only the port's low byte; D4h gives 3D4h for colour and B4h gives 3B4h for
    // monochrome.
    EXPECT_EQ(biosWord(pc, bda::kCrtcPort), 0x300 | Profile::named(c.profile).crtcPortByte);
    const Regs r = call(pc, 0x0F00);
    EXPECT_EQ(r.al(), c.mode);
    EXPECT_EQ(r.ah(), c.columns);
  }
}

TEST(VideoBios, ModesAreOnlyWhereTheFamilyHasThem) {
  const std::pair<const char*, std::vector<uint8_t>> missing[] = {
      {"ega", {0x11, 0x12, 0x13}},
      {"mcga", {0x0D, 0x0E, 0x0F, 0x10, 0x12}},
      {"cga", {0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13}},
      {"mda", {0x04, 0x06, 0x0D, 0x10, 0x13}},
      {"vga", {0x01 + 0x20, 0x7F}},
  };
  for (const auto& [name, modes] : missing) {
    for (uint8_t m : modes) {
      // A new machine for every mode, so the byte compared is the power-on mode and one refusal
      // cannot hide behind another.
      Machine pc{Profile::named(name)};
      const uint8_t before = biosByte(pc, bda::kVideoMode);
      const Regs r = call(pc, m);
      EXPECT_EQ(biosByte(pc, bda::kVideoMode), before) << name << " " << int(m);
      // A refused mode set also hands AX back as it came.
      EXPECT_EQ(r.ax, m) << name;
    }
  }
  // Hercules and MDA cards take the colour text modes as their own 07h.
  Machine herc{Profile::named("hercules")};
  call(herc, 0x03);
  EXPECT_EQ(biosByte(herc, bda::kVideoMode), 0x07);
}

TEST(VideoBios, PowerOnIsTextModeWithTheProfilesCrtcByte) {
  for (const std::string& name : Profile::names()) {
    Machine pc{Profile::named(name)};
    const Profile p = Profile::named(name);
    const bool mono =
        p.family == mq::pc::VideoFamily::Hercules || p.family == mq::pc::VideoFamily::Mda;
    EXPECT_EQ(biosByte(pc, bda::kVideoMode), mono ? 0x07 : 0x03) << name;
    EXPECT_EQ(biosByte(pc, bda::kCrtcPort), p.crtcPortByte) << name;
    // The port is a little-endian word, so its high byte, 03h for both 3B4h and 3D4h, comes
    // second.
    EXPECT_EQ(biosByte(pc, bda::kCrtcPort + 1), 0x03) << name;
  }
}

TEST(VideoBios, ModeSetClearsMemoryUnlessBit7AsksToKeepIt) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0010);
  pc.write(0xA000, 0x0100, 0xAA);
  // 90h is mode 10h with bit 7 set. The byte written above must survive in plane 3, and the plain
  // 10h that follows must wipe it.
  call(pc, 0x0090);
  EXPECT_EQ(pc.video().impl().planar.plane(3, 0x0100), 0xAA);
  call(pc, 0x0010);
  EXPECT_EQ(pc.video().impl().planar.plane(3, 0x0100), 0x00);

  call(pc, 0x0003);
  pc.write(0xB800, 0, 'A');
  call(pc, 0x0082);
  // Two keeping mode sets in a row, 02h and then 03h, must both leave the letter alone.
  call(pc, 0x0083);
  EXPECT_EQ(pc.read(0xB800, 0), 'A');
  call(pc, 0x0003);
  // Text memory is cleared to blanks with attribute 07h, not to zeros.
  EXPECT_EQ(pc.read(0xB800, 0), ' ');
  EXPECT_EQ(pc.read(0xB800, 1), 0x07);
}

TEST(VideoBios, ModeSetInstallsTheDefaultPaletteAndDac) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0010);
  // Register 6 holds 20 instead of 6 to get brown, and registers 8 to 15 hold 56 to 63, the bright
  // colours.
  const uint8_t egaPalette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (uint8_t i = 0; i < 16; ++i) EXPECT_EQ(call(pc, 0x1007, i).bh(), egaPalette[i]);
  // The DAC holds the 64 EGA colours: 20 is brown, 56 dark grey.
  Regs brown = call(pc, 0x1015, 20);
  // Function 1015h answers with red in DH, green in CH and blue in CL, each from 0 to 63.
  EXPECT_EQ(brown.dh(), 42);
  EXPECT_EQ(brown.ch(), 21);
  EXPECT_EQ(brown.cl(), 0);

  // Mode 12h: the same palette registers and the 64 EGA colours in the
  // DAC, the other entries black. A palette register set to an EGA colour
  // value shows that colour (08h: dark blue); DAC entry 38h is colour 8's.
  call(pc, 0x0012);
  for (uint8_t i = 0; i < 16; ++i) EXPECT_EQ(call(pc, 0x1007, i).bh(), egaPalette[i]);
  for (const uint8_t value : std::array<uint8_t, 4>{0x08, 0x14, 0x38, 0x3F}) {
    const Regs r = call(pc, 0x1015, value);
    const mq::pc::video::DacColour c = mq::pc::video::egaColour(value);
    EXPECT_EQ((std::array<uint8_t, 3>{r.dh(), r.ch(), r.cl()}),
              (std::array<uint8_t, 3>{c.red, c.green, c.blue}))
        << int{value};
  }
  EXPECT_EQ(call(pc, 0x1015, 0x08).cl(), 21);  // dark blue
  // 40h = 64 is the first entry past the EGA colours; OR-ing the components gives 0 only if all
  // three are black.
  const Regs beyond = call(pc, 0x1015, 0x40);
  EXPECT_EQ(beyond.dh() | beyond.ch() | beyond.cl(), 0);
}

TEST(VideoBios, PaletteAndDacServicesSetAndReadBack) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0010);
  // BL names the register and BH carries the value.
  call(pc, 0x1000, 0x2A06);  // register 6 = 2Ah
  const Regs r = call(pc, 0x1007, 0x0006);
  EXPECT_EQ(r.bh(), 0x2A);
  EXPECT_EQ(r.bx >> 8, 0x2A);
  call(pc, 0x1010, 9, 0x0A0B, 0x3F00);  // red 63, green 10, blue 11
  Regs dac = call(pc, 0x1015, 9);
  EXPECT_EQ(dac.dh(), 63);
  EXPECT_EQ(dac.ch(), 10);
  EXPECT_EQ(dac.cl(), 11);

  // Blocks through ES:DX: 1002h all palette registers, 1012h/1017h DAC entries.
  const uint32_t table = Machine::physical(0x7000, 0);
  // 17 bytes, one for each of the 16 palette registers and the last for the overscan. Byte i holds
  // i + 1, so register 15 becomes 16 and the overscan 17.
  for (uint32_t i = 0; i < 17; ++i) pc.poke(table + i, static_cast<uint8_t>(i + 1));
  Regs all;
  all.ax = 0x1002;
  all.es = 0x7000;
  pc.int86(0x10, all);
  EXPECT_EQ(call(pc, 0x1007, 15).bh(), 16);
  EXPECT_EQ(pc.video().impl().ac.overscan, 17);
  for (uint32_t i = 0; i < 6; ++i) pc.poke(table + i, static_cast<uint8_t>(10 + i));
  Regs block;
  block.ax = 0x1012;
  block.bx = 100;
  // Two entries from 100 on, three bytes each, which is why six bytes are poked.
  block.cx = 2;
  block.es = 0x7000;
  pc.int86(0x10, block);
  block.ax = 0x1017;
  // The entries are read back to offset 100h, away from the source at offset 0, so the bytes just
  // poked cannot pass for the answer.
  block.dx = 0x0100;
  pc.int86(0x10, block);
  for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(pc.peek(table + 0x100 + i), 10 + i);

  // The DAC ports: 3C8h/3C9h write, 3C7h/3C9h read.
  pc.out(0x3C8, 200);
  pc.out(0x3C9, 1);
  pc.out(0x3C9, 2);
  pc.out(0x3C9, 0xFF);
  // Reading needs its own index through 3C7h; the three reads then step through red, green and
  // blue of entry 200.
  pc.out(0x3C7, 200);
  EXPECT_EQ(pc.in(0x3C9), 1);
  EXPECT_EQ(pc.in(0x3C9), 2);
  // A component keeps six bits, so FFh comes back as 63.
  EXPECT_EQ(pc.in(0x3C9), 63);
}

TEST(VideoBios, EgaHasPaletteRegistersButNoDac) {
  Machine pc{Profile::named("ega")};
  call(pc, 0x0010);
  call(pc, 0x1000, 0x3F01);
  EXPECT_EQ(pc.video().impl().ac.palette[1], 0x3F);
  // CX and DX go in with marked values: on the EGA the DAC read is not served, so they must come
  // back as they were.
  const Regs r = call(pc, 0x1015, 1, 0x1234, 0x5678);
  EXPECT_EQ(r.cx, 0x1234);
  EXPECT_EQ(r.dx, 0x5678);
  EXPECT_EQ(pc.in(0x3C9), 0xFF);
}

TEST(VideoBios, FontInformationPointsAtTheRomFonts) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0010);
  Regs r;
  r.ax = 0x1130;
  r.bx = 0x0600;
  pc.int86(0x10, r);
  EXPECT_EQ(r.es, mq::pc::kRomSegment);
  EXPECT_EQ(r.bp, mq::pc::kFont8x16Offset);
  // CX is the character height in use on the screen, 14 in mode 10h, and not that of the 8 x 16
  // font asked for. DL is the last row, 24.
  EXPECT_EQ(r.cx, 14);
  EXPECT_EQ(r.dl(), 24);
  // BH = 1 asks for the font INT 43h points at, which mode 10h has set to the 8 x 14 one. AX is
  // not loaded again, so the first call must have left 1130h in it.
  r.bx = 0x0100;
  pc.int86(0x10, r);
  EXPECT_EQ(r.bp, mq::pc::kFont8x14Offset);
}

TEST(VideoBios, ActivePageMovesTheCrtcStartAddress) {
  Machine pc{Profile::named("ega")};
  call(pc, 0x0010);
  call(pc, 0x0501);
  EXPECT_EQ(biosByte(pc, bda::kActivePage), 1);
  EXPECT_EQ(biosWord(pc, bda::kPageStart), 0x8000);
  pc.out(0x3D4, 0x0C);
  // CRTC register 0Ch is the high byte of the start address: 80h for page 1 at 8000h.
  EXPECT_EQ(pc.in(0x3D5), 0x80);
  call(pc, 0x0502);  // mode 10h has two pages
  // The request for page 2 is ignored and page 1 stays active.
  EXPECT_EQ(biosByte(pc, bda::kActivePage), 1);
  call(pc, 0x0003);
  call(pc, 0x0503);
  pc.out(0x3D4, 0x0C);
  // The CRTC counts text in cells of two bytes, so 12288 bytes become 6144 = 1800h.
  EXPECT_EQ(pc.in(0x3D5), 0x18);  // 3 * 4096 bytes = 1800h cells
}

TEST(VideoBios, UnknownFunctionsLeaveTheRegisters) {
  Machine pc{Profile::named("vga")};
  // Both unknown functions (22h, 4Fh, FEh) and unknown subfunctions of known ones (1199h, 10FFh)
  // are tried.
  for (uint16_t ax : std::initializer_list<uint16_t>{0x2200, 0x1199, 0x10FF, 0x4F00, 0xFE00}) {
    const Regs r = call(pc, ax, 0x1111, 0x2222, 0x3333);
    EXPECT_EQ(r.ax, ax);
    EXPECT_EQ(r.bx, 0x1111);
    EXPECT_EQ(r.cx, 0x2222);
    EXPECT_EQ(r.dx, 0x3333);
  }
}

}  // namespace
