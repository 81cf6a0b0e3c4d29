// The video modes the BIOS sets (INT 10h AH=00h) and what each one is:
// geometry, memory layout, text cell, page size. Which modes each kind of
// BIOS has lies in mode_registers.cpp.
#pragma once

#include <cstdint>

namespace mq::pc::video {

// How a mode keeps its picture in video memory.
enum class ModeKind : uint8_t {
  Text,       // character and attribute words at B800h
  MonoText,   // the same at B000h (MDA, Hercules)
  Cga4,       // 2 bits a pixel, two interleaved banks at B800h
  Cga2,       // 1 bit a pixel, two interleaved banks at B800h
  Planar,     // four planes at A000h (0Dh, 0Eh, 0Fh, 10h, 11h and 12h on EGA/VGA)
  Linear256,  // a byte a pixel at A000h
  Linear2,    // 1 bit a pixel at A000h (MCGA mode 11h)
};

struct ModeInfo {
  uint8_t number = 0;
  ModeKind kind = ModeKind::Text;
  int width = 0;  // pixels (graphics) or columns (text)
  int height = 0;
  uint8_t columns = 80;
  uint8_t rows = 25;
  uint8_t charHeight = 8;
  uint16_t pageSize = 0;  // bytes per page, as the BIOS data area gives it
  uint8_t pages = 1;

  bool text() const { return kind == ModeKind::Text || kind == ModeKind::MonoText; }
  bool graphics() const { return !text(); }
  // The 200-line graphics modes, which an EGA or VGA shows as a CGA monitor
  // would: a palette value's bits 0-2 are blue, green and red, bit 4 the
  // intensity, and colour 6 is brown.
  bool twoHundredLines() const {
    return graphics() && height == 200 && kind != ModeKind::Linear256;
  }
  int bytesPerRow() const;
};

}  // namespace mq::pc::video
