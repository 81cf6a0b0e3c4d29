// What the video tests share: a video BIOS call, the rendered picture and
// one of its pixels, and a planar pixel put the way drawing code puts one.
#pragma once

#include <array>
#include <cstdint>

#include "pc/machine.hpp"

namespace mq::pc::testing {

using Rgb = std::array<uint8_t, 3>;

inline Regs call(Machine& pc, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  Regs r;
  r.ax = ax;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  pc.int86(0x10, r);
  return r;
}

inline Frame render(const Machine& pc) {
  Frame f;
  pc.video().render(f);
  return f;
}

inline Rgb at(const Frame& f, int x, int y) {
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(f.width) + static_cast<size_t>(x)) * 3;
  return {f.rgb[i], f.rgb[i + 1], f.rgb[i + 2]};
}

// A pixel of colour `c` at (x, y) of a planar page whose rows are
// `bytesPerRow` long, through write mode 2 and the bit mask.
inline void planarPixel(Machine& pc, int x, int y, uint8_t c, uint16_t base = 0,
                        int bytesPerRow = 80) {
  const auto offset = static_cast<uint16_t>(base + y * bytesPerRow + x / 8);
  pc.outw(0x3CE, 0x0205);
  pc.outw(0x3CE, static_cast<uint16_t>(0x08 | (0x80 >> (x & 7)) << 8));
  pc.read(0xA000, offset);
  pc.write(0xA000, offset, c);
  pc.outw(0x3CE, 0x0005);
  pc.outw(0x3CE, 0xFF08);
}

}  // namespace mq::pc::testing
