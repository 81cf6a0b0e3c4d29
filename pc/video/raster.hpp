// What the monitor shows of video memory, as the CRT controller's registers
// lay it out: how wide and how tall the picture is, where it starts, how
// far apart its rows lie and which bank each scan line of a character row
// reads. The EGA/VGA controller counts its displayed columns and last line
// minus one, with the high bits of the vertical count in the overflow
// register, doubles scan lines on a VGA and addresses memory in bytes,
// words or double words; a 6845 (CGA, MDA, Hercules) counts its displayed
// columns and character rows as they are, in words.
//
// Offsets here are in the memory as a program sees it in its window
// (B800h, B000h, A000h; a planar row is a row of each plane), in bytes.
#pragma once

#include <cstdint>

#include "pc/video/crtc.hpp"

namespace mq::pc::video {

// A monitor shows at most this many dots and lines; the rest is cut.
constexpr int kMaxRasterWidth = 2048;
constexpr int kMaxRasterLines = 1024;

struct Raster {
  static constexpr uint32_t kBankBytes = 0x2000;

  int columns = 80;          // characters (text) or character clocks (graphics)
  int rows = 25;             // character rows
  int rowScans = 1;          // scan lines of a character row
  int lines = 1;             // pixel rows of the native picture
  uint32_t start = 0;        // offset of the first byte shown
  uint32_t rowBytes = 0;     // from one character row to the next
  uint32_t addressUnit = 2;  // bytes of one controller address (start, cursor)
  // Where the controller puts its row scan counter on the address lines 13
  // and 14 (the CGA's and Hercules card's interleaved banks of 2000h bytes),
  // each of a character row's scan lines is a pixel row of its own bank.
  uint8_t bankScanBits = 0;

  // The offset of pixel row `line` of the picture.
  uint32_t lineStart(int line) const {
    if (bankScanBits == 0) return start + static_cast<uint32_t>(line) * rowBytes;
    const auto scan = static_cast<uint32_t>(line % rowScans);
    const uint32_t row = static_cast<uint32_t>(line / rowScans);
    return start + row * rowBytes + (scan & bankScanBits) * kBankBytes;
  }
};

// The EGA's or VGA's controller; `vga`: it has the VGA's tenth vertical bit,
// scan doubling and double-word addressing.
Raster egaVgaRaster(const Crtc& crtc, bool vga);
// A 6845 of the CGA or a monochrome card, whose row scan counter picks the
// bank by `bankScanBits` (CGA graphics: bit 0; Hercules graphics: bits 0, 1).
Raster crtc6845Raster(const Crtc& crtc, uint8_t bankScanBits);

}  // namespace mq::pc::video
