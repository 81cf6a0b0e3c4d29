// The test pictures: colour bars, XOR lines, the 256 colours, the character
// set with attributes, CGA and Hercules layouts, all through the bus.
#include "tools/mqpc/patterns.hpp"

#include <cstdlib>

namespace mqpc {
namespace {

using mq::pc::Machine;
using mq::pc::Regs;

// Makes one INT 10h call and drops what it returns. Registers the caller leaves out go in as zero,
// so a bare mode number, with AH=0, sets that mode.
void bios(Machine& pc, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  Regs r;
  r.ax = ax;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  pc.int86(0x10, r);
}

// AH=02h places the cursor, with the row in DH and the column in DL, both from zero: row 24,
// column 1 is 1801h. The teletype call AH=0Eh then writes each character and advances. It uses the
// colour in graphics modes only; in text modes the attributes already on the screen stay.
void print(Machine& pc, uint8_t row, uint8_t column, const std::string& text, uint8_t colour) {
  bios(pc, 0x0200, 0, 0, static_cast<uint16_t>(row << 8 | column));
  // The cast to uint8_t keeps a character above 7Fh from sign-extending into AH and changing the
  // function number.
  for (char ch : text) bios(pc, static_cast<uint16_t>(0x0E00 | static_cast<uint8_t>(ch)), colour);
}

// One word write sets a graphics controller register: the low byte is the index at 3CEh, the high
// byte the value at 3CFh. Index 5 with value 2 goes out as 0205h.
void gc(Machine& pc, uint8_t index, uint8_t value) {
  pc.outw(0x3CE, static_cast<uint16_t>(index | value << 8));
}

// Sixteen vertical bars filled by set/reset, then an XOR diagonal in write
// mode 2 crossing them, on a planar screen of `width` x `height` pixels.
void planarBars(Machine& pc, int width, int height) {
  const int bytesPerRow = width / 8;
  // Enables set/reset on all four planes, so the colour in register 0 is stored and the FFh
  // written below does not choose it.
  gc(pc, 1, 0x0F);
  for (int y = 0; y < height; ++y) {
    for (int b = 0; b < bytesPerRow; ++b) {
      // On a 640-pixel row of 80 bytes each bar is 5 bytes, or 40 pixels. On a 320-pixel row of 40
      // bytes the bars are alternately 3 and 2 bytes wide.
      gc(pc, 0, static_cast<uint8_t>(b * 16 / bytesPerRow));
      pc.write(0xA000, static_cast<uint16_t>(y * bytesPerRow + b), 0xFF);
    }
  }
  gc(pc, 1, 0x00);
  // In write mode 2 the low four bits of the byte written are the colour, one bit per plane.
  gc(pc, 5, 0x02);
  // Function XOR combines that colour with the latches.
  gc(pc, 3, 0x18);
  for (int y = 0; y < height; ++y) {
    // Scales so that the line runs exactly from corner to corner; height must exceed 1. At
    // 640x350, y=100 gives x=183, which is byte 22 with mask 01h.
    const int x = y * (width - 1) / (height - 1);
    const auto offset = static_cast<uint16_t>(y * bytesPerRow + x / 8);
    gc(pc, 8, static_cast<uint8_t>(0x80 >> (x & 7)));
    // The read is for its side effect: it loads the latches that the XOR and the masked-out bits
    // take their data from. Without it the write would use another byte's pixels. Colour 0Fh
    // inverts the bar, so bar 4 becomes 11.
    pc.read(0xA000, offset);
    pc.write(0xA000, offset, 0x0F);
  }
  // Back to replace, write mode 0 and a full bit mask, because planarMode prints its label next.
  gc(pc, 3, 0x00);
  gc(pc, 5, 0x00);
  gc(pc, 8, 0xFF);
}

// The size must be that of the mode, since the row length is computed from it. The label comes
// last so that the bars do not cover it.
void planarMode(Machine& pc, uint8_t mode, int width, int height, const std::string& label) {
  bios(pc, mode);
  planarBars(pc, width, height);
  print(pc, 1, 2, label, 0x0F);
}

void mode13(Machine& pc) {
  bios(pc, 0x0013);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      // A 16 by 16 grid of cells, one byte per pixel, rising from 0 at the top left to 255 at the
      // bottom right. At x=100, y=50 the colour is 4 * 16 + 5 = 69.
      const int colour = (y * 16 / 200) * 16 + x * 16 / 320;
      pc.write(0xA000, static_cast<uint16_t>(y * 320 + x), static_cast<uint8_t>(colour));
    }
  }
  print(pc, 24, 1, "mode 13h: 256 colours", 15);
}

// CGA memory: even rows in the bank at 0000h, odd rows at 2000h.
void cgaMode(Machine& pc, uint8_t mode) {
  bios(pc, mode);
  const bool four = mode == 0x04;
  for (int y = 0; y < 200; ++y) {
    // Row 3 is the second row of the odd bank: 2000h + 80 = 2050h.
    const auto row = static_cast<uint16_t>((y & 1) * 0x2000 + (y >> 1) * 80);
    for (int b = 0; b < 80; ++b) {
      uint8_t value = 0;
      if (four) {
        const int colour = b / 20;
        // Multiplying by 55h copies the 2-bit colour into all four pixels of the byte: 2 becomes
        // AAh. Each colour fills 20 bytes, or 80 pixels.
        value = static_cast<uint8_t>(colour * 0x55);
      } else {
        // One bit per pixel here: a checkerboard of cells 64 pixels wide and 20 rows high.
        value = ((b / 8 + y / 20) & 1) ? 0xFF : 0x00;
      }
      pc.write(0xB800, static_cast<uint16_t>(row + b), value);
    }
  }
  print(pc, 1, 1, four ? "mode 04h: 320x200, 4 colours" : "mode 06h: 640x200, 2 colours",
        four ? 3 : 1);
}

// The 256 characters in 16 rows with 16 attributes, then a BIOS line.
void textMode(Machine& pc, uint8_t mode, uint16_t segment, const std::string& label) {
  bios(pc, mode);
  for (int code = 0; code < 256; ++code) {
    // Thirty-two codes to a row, every second column, fill rows 2 to 9. Code 65 lands at row 4,
    // column 6, byte offset 652.
    const int row = 2 + code / 32;
    const int column = 4 + (code % 32) * 2;
    const auto at = static_cast<uint16_t>((row * 80 + column) * 2);
    pc.write(segment, at, static_cast<uint8_t>(code));
    // The attribute follows its character. The monochrome segment gets 07h throughout; elsewhere
    // each row has its own, from 1 to 8.
    pc.write(segment, static_cast<uint16_t>(at + 1),
             static_cast<uint8_t>(segment == 0xB000 ? 0x07 : 1 + code / 32));
  }
  for (int attribute = 0; attribute < 16; ++attribute) {
    const auto at = static_cast<uint16_t>((12 * 80 + 4 + attribute * 4) * 2);
    for (int i = 0; i < 3; ++i) {
      pc.write(segment, static_cast<uint16_t>(at + 2 * i), 'A');
      // Background and foreground add up to 15, so they never match: attribute 3 is written as
      // 3Ch.
      pc.write(segment, static_cast<uint16_t>(at + 2 * i + 1),
               static_cast<uint8_t>(attribute << 4 | (15 - attribute)));
    }
  }
  print(pc, 0, 4, label, 0x07);
  // Parks the cursor at row 14, column 4, below the samples.
  bios(pc, 0x0200, 0, 0, 0x0E04);
}

// The Hercules graphics mode as a program sets it: configuration, mode
// control, the CRTC table, then page 0 cleared and the video turned on.
void herculesGraphics(Machine& pc) {
  static const uint8_t kCrtc[12] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02,
                                    0x58, 0x58, 0x02, 0x03, 0x00, 0x00};
  // The configuration switch must allow graphics before the mode port accepts its graphics bit.
  pc.out(0x3BF, 0x01);
  // Graphics with the video still off, so neither the CRTC setup nor the clearing shows; 0Ah below
  // adds the video enable bit.
  pc.out(0x3B8, 0x02);
  for (uint8_t i = 0; i < 12; ++i) {
    pc.out(0x3B4, i);
    // Each value goes to the register just selected through 3B4h. Entry 1, 2Dh, is 45 characters
    // of two bytes, the 90-byte row used below.
    pc.out(0x3B5, kCrtc[i]);
  }
  for (uint16_t offset = 0; offset < 0x8000; ++offset) pc.write(0xB000, offset, 0);
  pc.out(0x3B8, 0x0A);
  // Rows y live in bank y mod 4 at 2000h each, 90 bytes a row.
  for (int y = 0; y < 348; ++y) {
    // Row 5 is the second row of bank 1: 2000h + 90 = 205Ah. The last byte, for row 347, is at
    // offset 32405, inside the 8000h cleared.
    const auto row = static_cast<uint16_t>((y & 3) * 0x2000 + (y >> 2) * 90);
    for (int b = 0; b < 90; ++b) {
      const bool frame = y < 4 || y >= 344 || b == 0 || b == 89;
      const bool checker = ((b / 6) + (y / 48)) & 1;
      // The border wins over the checkerboard, whose cells are 48 pixels square. Swapping 55h and
      // AAh on odd rows makes a dotted grey instead of vertical stripes.
      pc.write(0xB000, static_cast<uint16_t>(row + b),
               frame     ? 0xFF
               : checker ? static_cast<uint8_t>(y & 1 ? 0xAA : 0x55)
                         : 0x00);
    }
  }
}

}  // namespace

// The order here is the order of the listing. Names become file names, so a duplicate would
// overwrite an earlier picture.
std::vector<Pattern> patterns() {
  return {
      {"vga", "vga-mode10", "640x350, 16 colours",
       [](Machine& pc) { planarMode(pc, 0x10, 640, 350, "mode 10h: 640x350, 16 colours"); }},
      {"vga", "vga-mode10-page1", "640x350, page 1 shown",
       [](Machine& pc) {
         planarMode(pc, 0x10, 640, 350, "page 0");
         // AH=05h displays page 1; the bars and the first label were drawn in page 0 and do not
         // belong in this picture.
         bios(pc, 0x0501);
         print(pc, 12, 30, "page 1 is shown", 0x0E);
       }},
      {"vga", "vga-mode12", "640x480, 16 colours",
       [](Machine& pc) { planarMode(pc, 0x12, 640, 480, "mode 12h: 640x480, 16 colours"); }},
      {"vga", "vga-mode11", "640x480, 2 colours",
       [](Machine& pc) { planarMode(pc, 0x11, 640, 480, "mode 11h: 640x480, 2 colours"); }},
      {"vga", "vga-mode0D", "320x200, 16 colours",
       [](Machine& pc) { planarMode(pc, 0x0D, 320, 200, "mode 0Dh: 320x200"); }},
      {"vga", "vga-mode0E", "640x200, 16 colours",
       [](Machine& pc) { planarMode(pc, 0x0E, 640, 200, "mode 0Eh: 640x200, 16 colours"); }},
      {"vga", "vga-mode13", "320x200, 256 colours", mode13},
      {"vga", "vga-mode03", "80x25 text, 9-dot cells",
       [](Machine& pc) { textMode(pc, 0x03, 0xB800, "mode 03h on a VGA: 720x400"); }},
      {"vga", "vga-mode04", "320x200, 4 colours", [](Machine& pc) { cgaMode(pc, 0x04); }},
      {"vga", "vga-mode06", "640x200, 2 colours", [](Machine& pc) { cgaMode(pc, 0x06); }},
      {"ega", "ega-mode10", "640x350, 16 colours on an EGA",
       [](Machine& pc) { planarMode(pc, 0x10, 640, 350, "mode 10h on an EGA"); }},
      {"ega", "ega-mode03", "80x25 text on an EGA",
       [](Machine& pc) { textMode(pc, 0x03, 0xB800, "mode 03h on an EGA: 640x350"); }},
      {"ega-mono", "ega-mono-mode0F", "640x350 monochrome",
       [](Machine& pc) { planarMode(pc, 0x0F, 640, 350, "mode 0Fh: 640x350 monochrome"); }},
      {"mcga", "mcga-mode11", "640x480, 2 colours on an MCGA",
       [](Machine& pc) {
         // An MCGA has no planes or graphics controller, so this writes plain one-bit pixels
         // instead of using planarBars.
         bios(pc, 0x0011);
         for (int y = 0; y < 480; ++y) {
           for (int b = 0; b < 80; ++b) {
             // Neighbouring 0Fh and F0h join into runs of eight pixels, and the pattern swaps
             // every eight rows.
             pc.write(0xA000, static_cast<uint16_t>(y * 80 + b),
                      static_cast<uint8_t>(((b + y / 8) & 1) ? 0xF0 : 0x0F));
           }
         }
         print(pc, 1, 2, "mode 11h on an MCGA", 1);
       }},
      {"mcga", "mcga-mode13", "320x200, 256 colours on an MCGA", mode13},
      {"cga", "cga-mode04", "320x200, 4 colours on a CGA", [](Machine& pc) { cgaMode(pc, 0x04); }},
      {"cga", "cga-mode06", "640x200, 2 colours on a CGA", [](Machine& pc) { cgaMode(pc, 0x06); }},
      {"cga", "cga-mode03", "80x25 text on a CGA",
       [](Machine& pc) { textMode(pc, 0x03, 0xB800, "mode 03h on a CGA: 640x200"); }},
      {"mda", "mda-mode07", "80x25 monochrome text",
       [](Machine& pc) { textMode(pc, 0x07, 0xB000, "mode 07h: 720x350"); }},
      {"hercules", "hercules-graphics", "720x348 Hercules graphics", herculesGraphics},
  };
}

}  // namespace mqpc
