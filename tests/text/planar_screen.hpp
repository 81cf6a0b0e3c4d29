// Test support for the text tests: a fresh machine with its run, the EGA
// 640 x 350 mode, and reading the planar screen back pixel by pixel through
// the graphics controller's read map select, as a program would.
#pragma once

#include <cstdint>

#include "pc/memory_map.hpp"
#include "pc/run.hpp"

namespace mq::text::testing {

struct MachineRun {
  explicit MachineRun(const char* profile = "vga")
      : machine{pc::Profile::named(profile)}, run{machine}, scope{run} {}
  pc::Machine machine;
  pc::Run run;
  pc::RunScope scope;
};

inline void setBiosMode(pc::Machine& pc, uint8_t mode) {
  pc::Regs r;
  r.ax = mode;
  pc.int86(0x10, r);
}

inline int planarPixel(pc::Machine& pc, int x, int y, uint16_t segment = 0xA000) {
  const auto offset = static_cast<uint16_t>(y * 80 + x / 8);
  const int bit = 7 - x % 8;
  int colour = 0;
  for (int plane = 0; plane < 4; ++plane) {
    pc.outw(0x3CE, static_cast<uint16_t>(plane << 8 | 4));
    colour |= ((pc.read(segment, offset) >> bit) & 1) << plane;
  }
  pc.outw(0x3CE, 0x0004);
  return colour;
}

// Writes one colour into eight pixels (write mode 0, map mask per plane).
inline void fillByte(pc::Machine& pc, uint16_t offset, int colour, uint16_t segment = 0xA000) {
  for (int plane = 0; plane < 4; ++plane) {
    pc.outw(0x3C4, static_cast<uint16_t>(1 << (8 + plane) | 2));
    pc.write(segment, offset, (colour >> plane & 1) ? 0xFF : 0x00);
  }
  pc.outw(0x3C4, 0x0F02);
}

// The glyph byte of the current graphics font behind INT 43h.
inline uint8_t fontByte(pc::Machine& pc, uint8_t code, int line) {
  const uint16_t offset = pc.peekWord(pc::kVectorGraphicsFont);
  const uint16_t segment = pc.peekWord(pc::kVectorGraphicsFont + 2);
  const int height = pc.peek(pc::Machine::physical(pc::kBiosDataSegment, pc::bda::kCharHeight));
  return pc.peek(
      pc::Machine::physical(segment, static_cast<uint16_t>(offset + code * height + line)));
}

}  // namespace mq::text::testing
