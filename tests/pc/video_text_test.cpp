// The BIOS text services in text and graphics modes: cursor, teletype with
// scrolling, character writes from the mode's font, reading back, the text
// screen dump.
#include <gtest/gtest.h>

#include <string>

#include "pc/machine.hpp"
#include "pc/video/card.hpp"
#include "video_calls.hpp"

namespace {

using mq::pc::Machine;
using mq::pc::Profile;
using mq::pc::Regs;

using mq::pc::testing::call;

void type(Machine& pc, const std::string& text, uint8_t colour = 0x0F) {
  for (char ch : text) call(pc, static_cast<uint16_t>(0x0E00 | static_cast<uint8_t>(ch)), colour);
}

// Puts a glyph of distinct rows into the ROM font, so the test does not
// depend on the font's design.
void setGlyph(Machine& pc, uint16_t fontOffset, int height, uint8_t code) {
  for (int row = 0; row < height; ++row) {
    pc.poke(Machine::physical(mq::pc::kRomSegment,
                              static_cast<uint16_t>(fontOffset + code * height + row)),
            static_cast<uint8_t>(0x81 + row * 3));
  }
}
uint8_t glyphRow(const Machine& pc, uint16_t fontOffset, int height, uint8_t code, int row) {
  return pc.peek(Machine::physical(mq::pc::kRomSegment,
                                   static_cast<uint16_t>(fontOffset + code * height + row)));
}

TEST(VideoText, TeletypeWritesMovesTheCursorAndScrolls) {
  for (uint8_t mode : std::initializer_list<uint8_t>{0x03, 0x10, 0x12, 0x13, 0x04}) {
    Machine pc{Profile::named("vga")};
    call(pc, mode);
    SCOPED_TRACE(int(mode));
    type(pc, "Hello\r\nWorld");
    const Regs at = call(pc, 0x0300);
    EXPECT_EQ(at.dh(), 1);
    EXPECT_EQ(at.dl(), 5);
    EXPECT_EQ(pc.textScreen(), "Hello\nWorld");
    // Past the last row the screen moves up by one.
    const int rows = pc.peek(Machine::physical(0x40, 0x84)) + 1;
    for (int i = 0; i < rows - 1; ++i) type(pc, "\r\n");
    type(pc, "end");
    EXPECT_EQ(call(pc, 0x0300).dh(), rows - 1);
    const std::string screen = pc.textScreen();
    EXPECT_EQ(screen.substr(0, 6), "World\n") << screen;
    EXPECT_EQ(screen.substr(screen.size() - 4), "\nend");
  }
}

TEST(VideoText, TextModeCellsHoldCharacterAndAttribute) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0003);
  call(pc, 0x0200, 0, 0, 0x0205);  // row 2, column 5
  call(pc, 0x0900 | 'x', 0x001E, 3);
  for (uint16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(pc.read(0xB800, static_cast<uint16_t>((2 * 80 + 5 + i) * 2)), 'x');
    EXPECT_EQ(pc.read(0xB800, static_cast<uint16_t>((2 * 80 + 5 + i) * 2 + 1)), 0x1E);
  }
  const Regs r = call(pc, 0x0800);
  EXPECT_EQ(r.al(), 'x');
  EXPECT_EQ(r.ah(), 0x1E);
  // The hardware cursor follows the BIOS cursor.
  pc.out(0x3D4, 0x0F);
  EXPECT_EQ(pc.in(0x3D5), 2 * 80 + 5);
  // Scrolling a window down one line fills the top with the given attribute.
  call(pc, 0x0701, 0x4700, 0x0200, 0x0310);
  EXPECT_EQ(pc.read(0xB800, static_cast<uint16_t>((3 * 80 + 5) * 2)), 'x');
  EXPECT_EQ(pc.read(0xB800, static_cast<uint16_t>((2 * 80 + 5) * 2)), ' ');
  EXPECT_EQ(pc.read(0xB800, static_cast<uint16_t>((2 * 80 + 5) * 2 + 1)), 0x47);
}

TEST(VideoText, MonochromeTextLivesAtB000) {
  for (const char* name : {"mda", "hercules"}) {
    Machine pc{Profile::named(name)};
    type(pc, "Mono");
    EXPECT_EQ(pc.read(0xB000, 0), 'M') << name;
    EXPECT_EQ(pc.read(0xB000, 1), 0x07) << name;
    EXPECT_EQ(pc.textScreen(), "Mono") << name;
    pc.out(0x3B4, 0x0F);
    EXPECT_EQ(pc.in(0x3B5), 4) << name;
  }
}

TEST(VideoText, GraphicsCharactersComeFromTheModesFont) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0010);
  setGlyph(pc, mq::pc::kFont8x14Offset, 14, 'A');
  call(pc, 0x0200, 0, 0, 0x0103);  // row 1, column 3
  call(pc, 0x0900 | 'A', 0x000C, 1);
  auto& planar = pc.video().impl().planar;
  for (int line = 0; line < 14; ++line) {
    const uint8_t bits = glyphRow(pc, mq::pc::kFont8x14Offset, 14, 'A', line);
    const auto offset = static_cast<uint16_t>((14 + line) * 80 + 3);
    // Colour 12: planes 2 and 3 hold the glyph, planes 0 and 1 stay clear.
    EXPECT_EQ(planar.plane(0, offset), 0);
    EXPECT_EQ(planar.plane(2, offset), bits);
    EXPECT_EQ(planar.plane(3, offset), bits);
  }
  // Bit 7 of the colour XORs the glyph onto what is there: twice clears it.
  call(pc, 0x0900 | 'A', 0x008C, 1);
  for (int line = 0; line < 14; ++line) {
    EXPECT_EQ(planar.plane(2, static_cast<uint16_t>((14 + line) * 80 + 3)), 0);
  }
  EXPECT_EQ(call(pc, 0x0800).al(), 'A');
}

TEST(VideoText, BiosPixelsInEveryGraphicsMode) {
  const std::pair<const char*, uint8_t> modes[] = {{"vga", 0x10}, {"vga", 0x12}, {"vga", 0x13},
                                                   {"vga", 0x04}, {"vga", 0x06}, {"mcga", 0x11},
                                                   {"cga", 0x04}, {"ega", 0x0F}};
  for (const auto& [name, mode] : modes) {
    Machine pc{Profile::named(name)};
    call(pc, mode);
    SCOPED_TRACE(std::string(name) + " " + std::to_string(mode));
    const uint8_t colour = mode == 0x13 ? 0xC5 : mode == 0x06 || mode == 0x11 ? 1 : 3;
    call(pc, static_cast<uint16_t>(0x0C00 | colour), 0, 13, 7);
    EXPECT_EQ(call(pc, 0x0D00, 0, 13, 7).al(), colour);
    EXPECT_EQ(call(pc, 0x0D00, 0, 12, 7).al(), 0);
    EXPECT_EQ(call(pc, 0x0D00, 0, 13, 8).al(), 0);
    if (mode != 0x13) {
      call(pc, static_cast<uint16_t>(0x0C80 | colour), 0, 13, 7);
      EXPECT_EQ(call(pc, 0x0D00, 0, 13, 7).al(), 0);
    }
  }
}

TEST(VideoText, BiosWritesKeepTheProgramsRegisters) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0012);
  pc.outw(0x3CE, 0x0304);  // read map select 3, as GetPointVE leaves it
  pc.outw(0x3CE, 0x0F08);
  type(pc, "ab");
  call(pc, 0x0C05, 0, 100, 100);
  pc.out(0x3CE, 0x04);
  EXPECT_EQ(pc.in(0x3CF), 3);
  pc.out(0x3CE, 0x08);
  EXPECT_EQ(pc.in(0x3CF), 0x0F);
}

TEST(VideoText, CursorShapeAndPagesPerPage) {
  Machine pc{Profile::named("vga")};
  call(pc, 0x0003);
  call(pc, 0x0100, 0, 0x2000);  // hidden cursor
  EXPECT_EQ(call(pc, 0x0300).cx, 0x2000);
  call(pc, 0x0200, 0x0200, 0, 0x0A0B);  // page 2 cursor
  EXPECT_EQ(call(pc, 0x0300, 0x0200).dx, 0x0A0B);
  EXPECT_EQ(call(pc, 0x0300, 0x0000).dx, 0x0000);
  call(pc, 0x0502);
  type(pc, "P2");
  EXPECT_EQ(pc.read(0xB800, static_cast<uint16_t>(0x2000 + (10 * 80 + 11) * 2)), 'P');
  EXPECT_EQ(call(pc, 0x0F00).bh(), 2);
}

// A graphics-mode character costs the service and the bus work of drawing
// its cell byte by byte: ports at 1000 ns, video bytes at 1 ns, nothing else.
// Each pixel row also fetches the BIOS's 16 bytes of loop from the adapter's
// ROM at the cost of a video byte.
TEST(VideoText, GraphicsCharactersCostTheBusWorkOfTheirCells) {
  mq::pc::SpeedProfile speed = mq::pc::SpeedProfile::named("at");
  speed.portNs = 1000;
  speed.videoByteNs = 1;
  speed.memoryByteNs = speed.serviceNs = speed.statementNs = speed.routineCallNs = 0;
  constexpr uint64_t kRomBytesPerRow = 16;
  const struct {
    uint8_t mode;
    uint8_t colour;
    uint64_t ports, bytesPerRow, rows;  // per character
  } cases[] = {
      {0x10, 0x0E, 3, 2, 14},  // map mask, clear and glyph per line
      {0x10, 0x8E, 4, 2, 14},  // XOR: function and planes, read and write per line
      {0x12, 0x0E, 3, 2, 16}, {0x04, 0x03, 0, 2, 8},  // two bytes a line
      {0x04, 0x83, 0, 4, 8},  {0x06, 0x01, 0, 1, 8},
      {0x13, 0x8E, 0, 8, 8},  // 256 colours: no XOR, eight bytes a line
      {0x03, 0x0E, 0, 0, 0},  // text modes: the service alone
  };
  for (const auto& c : cases) {
    Machine pc{Profile::named("vga"), speed};
    call(pc, c.mode);
    const uint64_t before = pc.clock().nowNs();
    call(pc, 0x0941, c.colour, 3);  // three 'A's
    const uint64_t videoBytes = (c.bytesPerRow + kRomBytesPerRow) * c.rows;
    EXPECT_EQ(pc.clock().nowNs() - before, 3 * (c.ports * 1000 + videoBytes))
        << std::hex << int{c.mode} << " " << int{c.colour};
  }
}

}  // namespace
