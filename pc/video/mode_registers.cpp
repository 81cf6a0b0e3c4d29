// The parameter tables of the video BIOS: for each mode, the values its
// registers take, as the IBM EGA and VGA BIOSes and the PC BIOS (for the
// CGA's and monochrome card's 6845) load them.
#include "pc/video/mode_registers.hpp"

#include <span>

#include "pc/video/palettes.hpp"

namespace mq::pc::video {
namespace {

using Crtc25 = std::array<uint8_t, kCrtcRegisterCount>;
using Palette = std::array<uint8_t, kAcPaletteRegisters>;

// Mode 04h: the background, then light cyan, light magenta and white as a
// 200-line monitor reads them (bit 4 the intensity); mode 06h: white.
constexpr Palette kCga4Palette = {0x00, 0x13, 0x15, 0x17, 0x02, 0x04, 0x06, 0x07,
                                  0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
// Mode 06h enables colour plane 0 only, so a pixel reaches entry 0 or 1. The other entries repeat
// white.
constexpr Palette kCga2Palette = {0x00, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17,
                                  0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17};
// Mode 0Fh: plane 0 is the video bit (08h), plane 2 the intensity (18h).
constexpr Palette kMonoGraphicsPalette = {0x00, 0x08, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00,
                                          0x00, 0x08, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00};
// Mode 11h: odd pixel values show white.
constexpr Palette kTwoColourPalette = {0x00, 0x3F, 0x00, 0x3F, 0x00, 0x3F, 0x00, 0x3F,
                                       0x00, 0x3F, 0x00, 0x3F, 0x00, 0x3F, 0x00, 0x3F};
// Entry n holds n, so both 4-bit halves of a 256-colour pixel pass the attribute controller
// unchanged and the DAC gets the full pixel value.
constexpr Palette kIdentityPalette = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                      0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};

// Graphics controller 0-8: text (odd/even, B800h), the CGA modes (04h with
// the shift register's 2-bit interleave), the 16-colour modes, mode 0Fh
// (planes 0 and 2 compared) and 256 colours.
constexpr std::array<uint8_t, kGcLoadedCount> kGcText = {0x00, 0x00, 0x00, 0x00, 0x00,
                                                         0x10, 0x0E, 0x00, 0xFF};
// The miscellaneous value 0Fh sets graphics (bit 0), odd/even chaining (bit 1) and the B800h
// window (bits 2-3). Chaining puts even bytes in plane 0 and odd bytes in plane 1, which the
// interleave in the mode register (30h) expects.
constexpr std::array<uint8_t, kGcLoadedCount> kGcCga4 = {0x00, 0x00, 0x00, 0x00, 0x00,
                                                         0x30, 0x0F, 0x00, 0xFF};
// 0Dh keeps graphics and the B800h window but clears the chaining bit: mode 06h has one bit a
// pixel and lies in plane 0 alone.
constexpr std::array<uint8_t, kGcLoadedCount> kGcCga2 = {0x00, 0x00, 0x00, 0x00, 0x00,
                                                         0x00, 0x0D, 0x00, 0xFF};
// 05h selects graphics and the 64 KB window at A000h. The don't-care value 0Fh makes read mode 1
// compare all four planes.
constexpr std::array<uint8_t, kGcLoadedCount> kGcPlanar = {0x00, 0x00, 0x00, 0x00, 0x00,
                                                           0x00, 0x05, 0x0F, 0xFF};
constexpr std::array<uint8_t, kGcLoadedCount> kGcMonoGraphics = {0x00, 0x00, 0x00, 0x00, 0x00,
                                                                 0x00, 0x05, 0x05, 0xFF};
// Bit 6 of the mode register (40h) selects the 256-colour shift. GraphicsController::write() keeps
// it, since its mask for that register is 7Bh.
constexpr std::array<uint8_t, kGcLoadedCount> kGc256 = {0x00, 0x00, 0x00, 0x00, 0x00,
                                                        0x40, 0x05, 0x0F, 0xFF};

// --- VGA: 400-line text and 200-line modes double-scanned, 350 and 480 lines.

constexpr Crtc25 kVgaTextCrtc = {0x5F, 0x4F, 0x50, 0x82, 0x55, 0x81, 0xBF, 0x1F, 0x00,
                                 0x4F, 0x0D, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x9C, 0x8E,
                                 0x8F, 0x28, 0x1F, 0x96, 0xB9, 0xA3, 0xFF};
// 27h + 1 gives 40 columns, and an offset of 14h words gives 40 bytes a row in each plane. The
// last line shown is 8Fh plus bit 8 from the overflow register (1Fh, bit 1), 18Fh = 399. Bit 7 of
// the maximum scan line (C0h) shows each of the 200 rows twice to fill those 400 lines.
constexpr Crtc25 kVga320Crtc = {0x2D, 0x27, 0x28, 0x90, 0x2B, 0x80, 0xBF, 0x1F, 0x00,
                                0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x9C, 0x8E,
                                0x8F, 0x14, 0x00, 0x96, 0xB9, 0xE3, 0xFF};
// The vertical values match the 320-pixel table. Only the horizontal timing and the offset differ:
// 80 columns, and 28h words or 80 bytes a row.
constexpr Crtc25 kVga640x200Crtc = {0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00,
                                    0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x9C, 0x8E,
                                    0x8F, 0x28, 0x00, 0x96, 0xB9, 0xE3, 0xFF};
// The display ends at 15Dh = 349, so 350 lines. The maximum scan line has bit 7 clear, so rows are
// not doubled; its bit 6 is bit 9 of the line compare, which with the overflow register's bit 4
// makes 3FFh, below the last line, so the screen never splits.
constexpr Crtc25 kVga350Crtc = {0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00,
                                0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x83, 0x85,
                                0x5D, 0x28, 0x0F, 0x63, 0xBA, 0xE3, 0xFF};
// Overflow 3Eh has bit 1 set and bit 6 clear, so the display end is 1DFh = 479, giving 480 lines.
// The overflow value and the low bytes of the vertical counts belong together: change one without
// the other and a count jumps by 256 or 512.
constexpr Crtc25 kVga480Crtc = {0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0x0B, 0x3E, 0x00,
                                0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xEA, 0x8C,
                                0xDF, 0x28, 0x00, 0xE7, 0x04, 0xE3, 0xFF};

// The CGA modes: two scan lines a character row, address bit 13 from the
// row scan counter (mode control bit 0 clear), so the rows interleave.
constexpr Crtc25 cgaOnVga(Crtc25 crtc, uint8_t offset, uint8_t modeControl) {
  // The low five bits hold 1, for two scan lines a row, and bit 7 still doubles each line: 100
  // character rows x 2 x 2 = 400 lines. Bit 6 stays set as part of the line compare.
  crtc[CrtcMaximumScanLine] = 0xC1;
  // The offset counts words in one plane. Mode 04h needs 80 bytes a row, split over planes 0 and
  // 1, so 40 bytes or 14h words; mode 06h keeps all 80 bytes in plane 0, so 28h.
  crtc[CrtcOffset] = offset;
  // A2h and C2h both have bit 0 clear for the interleave. They differ in bit 6: mode 04h counts
  // words, matching its chained planes, while mode 06h counts bytes.
  crtc[CrtcModeControl] = modeControl;
  return crtc;
}

// The sequencer values start at its register 1: clocking mode, map mask, character map, memory
// mode. Clocking 00h gives 9-dot cells, and with those a panning of 8, not 0, means no shift. The
// map mask 03h opens planes 0 and 1, for characters and attributes.
constexpr ModeRegisters kVgaText = {.sequencer = {0x00, 0x03, 0x00, 0x02},
                                    .miscOutput = 0x67,
                                    .crtc = kVgaTextCrtc,
                                    .palette = kEgaDefaultPalette,
                                    .acModeControl = 0x0C,
                                    .overscan = 0x00,
                                    .colourPlaneEnable = 0x0F,
                                    .horizontalPanning = 0x08,
                                    .graphics = kGcText};
// Clocking 09h halves the dot clock (bit 3) for 320 pixels and selects 8-dot cells (bit 0). Map
// mask 03h and memory mode 02h, with odd/even addressing, must agree with the chaining in kGcCga4.
// Plane enable 03h limits a pixel to palette entries 0 to 3.
constexpr ModeRegisters kVgaCga4 = {.sequencer = {0x09, 0x03, 0x00, 0x02},
                                    .miscOutput = 0x63,
                                    .crtc = cgaOnVga(kVga320Crtc, 0x14, 0xA2),
                                    .palette = kCga4Palette,
                                    .acModeControl = 0x01,
                                    .overscan = 0x00,
                                    .colourPlaneEnable = 0x03,
                                    .horizontalPanning = 0x00,
                                    .graphics = kGcCga4};
// One plane throughout: map mask 01h, sequential addressing (memory mode bit 2) and plane enable
// 01h.
constexpr ModeRegisters kVgaCga2 = {.sequencer = {0x01, 0x01, 0x00, 0x06},
                                    .miscOutput = 0x63,
                                    .crtc = cgaOnVga(kVga640x200Crtc, 0x28, 0xC2),
                                    .palette = kCga2Palette,
                                    .acModeControl = 0x01,
                                    .overscan = 0x00,
                                    .colourPlaneEnable = 0x01,
                                    .horizontalPanning = 0x00,
                                    .graphics = kGcCga2};
// All four planes are open to writes and to display, so a pixel's four bits pick one of 16 palette
// entries. The halved dot clock in 09h goes with the 40-column CRTC table.
constexpr ModeRegisters kVga0D = {.sequencer = {0x09, 0x0F, 0x00, 0x06},
                                  .miscOutput = 0x63,
                                  .crtc = kVga320Crtc,
                                  .palette = kTwoHundredLinePalette,
                                  .acModeControl = 0x01,
                                  .overscan = 0x00,
                                  .colourPlaneEnable = 0x0F,
                                  .horizontalPanning = 0x00,
                                  .graphics = kGcPlanar};
constexpr ModeRegisters kVga0E = {.sequencer = {0x01, 0x0F, 0x00, 0x06},
                                  .miscOutput = 0x63,
                                  .crtc = kVga640x200Crtc,
                                  .palette = kTwoHundredLinePalette,
                                  .acModeControl = 0x01,
                                  .overscan = 0x00,
                                  .colourPlaneEnable = 0x0F,
                                  .horizontalPanning = 0x00,
                                  .graphics = kGcPlanar};
// Bit 0 of the misc output is clear, which puts the CRT controller at 3B4h as on a monochrome
// card. Plane enable 05h leaves the pixel values 0, 1, 4 and 5, which the palette turns into 00h,
// 08h, 18h and 18h.
constexpr ModeRegisters kVga0F = {.sequencer = {0x01, 0x0F, 0x00, 0x06},
                                  .miscOutput = 0xA2,
                                  .crtc = kVga350Crtc,
                                  .palette = kMonoGraphicsPalette,
                                  .acModeControl = 0x0B,
                                  .overscan = 0x00,
                                  .colourPlaneEnable = 0x05,
                                  .horizontalPanning = 0x00,
                                  .graphics = kGcMonoGraphics};
// The timing of mode 0Fh in colour: misc output A3h against A2h moves the CRT controller back to
// 3D4h.
constexpr ModeRegisters kVga10 = {.sequencer = {0x01, 0x0F, 0x00, 0x06},
                                  .miscOutput = 0xA3,
                                  .crtc = kVga350Crtc,
                                  .palette = kEgaDefaultPalette,
                                  .acModeControl = 0x01,
                                  .overscan = 0x00,
                                  .colourPlaneEnable = 0x0F,
                                  .horizontalPanning = 0x00,
                                  .graphics = kGcPlanar};
// Mode 11h is mode 12h's timing with another mode control value. The lambda changes a copy at
// compile time, so kVga480Crtc stays as mode 12h needs it.
constexpr Crtc25 kVga11Crtc = [] {
  Crtc25 crtc = kVga480Crtc;
  crtc[CrtcModeControl] = 0xC3;
  return crtc;
}();
// All planes stay enabled, but the palette depends on pixel bit 0 alone: value 0Eh shows black and
// 0Fh white. Plane 0 thus decides the picture whatever the others hold.
constexpr ModeRegisters kVga11 = {.sequencer = {0x01, 0x0F, 0x00, 0x06},
                                  .miscOutput = 0xE3,
                                  .crtc = kVga11Crtc,
                                  .palette = kTwoColourPalette,
                                  .acModeControl = 0x01,
                                  .overscan = 0x00,
                                  .colourPlaneEnable = 0x0F,
                                  .horizontalPanning = 0x00,
                                  .graphics = kGcPlanar};
constexpr ModeRegisters kVga12 = {.sequencer = {0x01, 0x0F, 0x00, 0x06},
                                  .miscOutput = 0xE3,
                                  .crtc = kVga480Crtc,
                                  .palette = kEgaDefaultPalette,
                                  .acModeControl = 0x01,
                                  .overscan = 0x00,
                                  .colourPlaneEnable = 0x0F,
                                  .horizontalPanning = 0x00,
                                  .graphics = kGcPlanar};
// Mode 13h: 400 lines, two scan lines a row, addresses counted in double words.
constexpr Crtc25 kVga13Crtc = {0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00,
                               0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x9C, 0x8E,
                               0x8F, 0x28, 0x40, 0x96, 0xB9, 0xA3, 0xFF};
// Memory mode 0Eh has the chain-4 bit (bit 3) set. On an adapter whose linear window is of the
// Chain4 kind, linearWindow() tests that bit, so it is what sends A000h accesses to linearRam
// instead of the planes. An offset of 28h in double words makes 40 x 2 x 4 = 320 bytes a row.
constexpr ModeRegisters kVga13 = {.sequencer = {0x01, 0x0F, 0x00, 0x0E},
                                  .miscOutput = 0x63,
                                  .crtc = kVga13Crtc,
                                  .palette = kIdentityPalette,
                                  .acModeControl = 0x41,
                                  .overscan = 0x00,
                                  .colourPlaneEnable = 0x0F,
                                  .horizontalPanning = 0x00,
                                  .graphics = kGc256};

// The MCGA's text has 8-dot cells; its other modes keep the VGA's timing.
constexpr ModeRegisters kMcgaText = [] {
  // Clocking bit 0 selects 8-dot cells. The panning must change with it, since 8 means no shift
  // only for 9-dot cells.
  ModeRegisters r = kVgaText;
  r.sequencer[0] = 0x01;
  r.horizontalPanning = 0x00;
  return r;
}();

// --- EGA with an enhanced colour display: 350-line text and modes 0Fh,
// 10h; 200 lines for the CGA modes and 0Dh, 0Eh.

constexpr ModeRegisters kEgaText = {
    .sequencer = {0x01, 0x03, 0x00, 0x03},
    .miscOutput = 0xA7,
    .crtc = {0x5B, 0x4F, 0x53, 0x37, 0x51, 0x5B, 0x6C, 0x1F, 0x00, 0x0D, 0x0B, 0x0C, 0x00,
             0x00, 0x00, 0x00, 0x5E, 0x2B, 0x5D, 0x28, 0x0F, 0x5E, 0x0A, 0xA3, 0xFF},
    .palette = kEgaDefaultPalette,
    .acModeControl = 0x08,
    .overscan = 0x00,
    .colourPlaneEnable = 0x0F,
    .horizontalPanning = 0x00,
    .graphics = kGcText};
// Overflow 11h has bit 1 clear, so the display end is C7h = 199. These are 200 real scan lines,
// without the doubling the VGA tables use.
constexpr Crtc25 kEga320Crtc = {0x37, 0x27, 0x2D, 0x37, 0x30, 0x14, 0x04, 0x11, 0x00,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE1, 0x24,
                                0xC7, 0x14, 0x00, 0xE0, 0xF0, 0xE3, 0xFF};
constexpr Crtc25 kEga640x200Crtc = {0x70, 0x4F, 0x59, 0x2D, 0x5E, 0x06, 0x04, 0x11, 0x00,
                                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x23,
                                    0xC7, 0x28, 0x00, 0xDF, 0xEF, 0xE3, 0xFF};
// Two scan lines a row make 100 x 2 = 200 lines, with no doubling bit. The offset needs no
// parameter because the base tables already hold 14h and 28h.
constexpr Crtc25 cgaOnEga(Crtc25 crtc, uint8_t modeControl) {
  crtc[CrtcMaximumScanLine] = 0x01;
  crtc[CrtcModeControl] = modeControl;
  return crtc;
}
// The memory layout matches kVgaCga4. Misc output 23h has bit 7 clear, the sync polarity that
// tells an enhanced display to run at 200 lines; the 350-line colour tables have it set (A7h).
constexpr ModeRegisters kEgaCga4 = {.sequencer = {0x0B, 0x03, 0x00, 0x02},
                                    .miscOutput = 0x23,
                                    .crtc = cgaOnEga(kEga320Crtc, 0xA2),
                                    .palette = kCga4Palette,
                                    .acModeControl = 0x01,
                                    .overscan = 0x00,
                                    .colourPlaneEnable = 0x03,
                                    .horizontalPanning = 0x00,
                                    .graphics = kGcCga4};
constexpr ModeRegisters kEgaCga2 = {.sequencer = {0x01, 0x01, 0x00, 0x06},
                                    .miscOutput = 0x23,
                                    .crtc = cgaOnEga(kEga640x200Crtc, 0xC2),
                                    .palette = kCga2Palette,
                                    .acModeControl = 0x01,
                                    .overscan = 0x00,
                                    .colourPlaneEnable = 0x01,
                                    .horizontalPanning = 0x00,
                                    .graphics = kGcCga2};
constexpr ModeRegisters kEga0D = {.sequencer = {0x0B, 0x0F, 0x00, 0x06},
                                  .miscOutput = 0x23,
                                  .crtc = kEga320Crtc,
                                  .palette = kTwoHundredLinePalette,
                                  .acModeControl = 0x01,
                                  .overscan = 0x00,
                                  .colourPlaneEnable = 0x0F,
                                  .horizontalPanning = 0x00,
                                  .graphics = kGcPlanar};
// Same planes and palette as mode 0Dh. Clocking 01h leaves the dot clock whole, for 640 pixels.
constexpr ModeRegisters kEga0E = {.sequencer = {0x01, 0x0F, 0x00, 0x06},
                                  .miscOutput = 0x23,
                                  .crtc = kEga640x200Crtc,
                                  .palette = kTwoHundredLinePalette,
                                  .acModeControl = 0x01,
                                  .overscan = 0x00,
                                  .colourPlaneEnable = 0x0F,
                                  .horizontalPanning = 0x00,
                                  .graphics = kGcPlanar};
// Mode 0Fh has the monochrome display's timing.
constexpr ModeRegisters kEga0F = {
    .sequencer = {0x01, 0x0F, 0x00, 0x06},
    .miscOutput = 0xA2,
    .crtc = {0x60, 0x4F, 0x56, 0x1A, 0x50, 0xE0, 0x70, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00,
             0x00, 0x00, 0x00, 0x5E, 0x2E, 0x5D, 0x28, 0x0D, 0x5E, 0x6E, 0xE3, 0xFF},
    .palette = kMonoGraphicsPalette,
    .acModeControl = 0x0B,
    .overscan = 0x00,
    .colourPlaneEnable = 0x05,
    .horizontalPanning = 0x00,
    .graphics = kGcMonoGraphics};
// The display end is 15Dh, so 350 lines, and the offset is 80 bytes a row. Bit 0 of A7h keeps the
// CRT controller at 3D4h, unlike mode 0Fh above.
constexpr ModeRegisters kEga10 = {
    .sequencer = {0x01, 0x0F, 0x00, 0x06},
    .miscOutput = 0xA7,
    .crtc = {0x5B, 0x4F, 0x53, 0x37, 0x52, 0x00, 0x6C, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00,
             0x00, 0x00, 0x00, 0x5E, 0x2B, 0x5D, 0x28, 0x0F, 0x5F, 0x0A, 0xE3, 0xFF},
    .palette = kEgaDefaultPalette,
    .acModeControl = 0x01,
    .overscan = 0x00,
    .colourPlaneEnable = 0x0F,
    .horizontalPanning = 0x00,
    .graphics = kGcPlanar};

// --- The 6845 of the CGA and of the monochrome cards (MDA, Hercules text).

constexpr ModeRegisters kCgaText = {.crtc = {0x71, 0x50, 0x5A, 0x0A, 0x1F, 0x06, 0x19, 0x1C, 0x02,
                                             0x07, 0x06, 0x07, 0x00, 0x00, 0x00, 0x00}};
// Serves modes 04h and 06h alike, because both fetch 80 bytes a row: 40 characters (28h) of two
// bytes. A 6845 counts the columns shown without the minus 1 of the EGA/VGA. 64h = 100 rows of two
// scan lines make 200 lines. The table fills registers 0 to 15; the rest of the array is zero.
constexpr ModeRegisters kCgaGraphics = {.crtc = {0x38, 0x28, 0x2D, 0x0A, 0x7F, 0x06, 0x64, 0x70,
                                                 0x02, 0x01, 0x06, 0x07, 0x00, 0x00, 0x00, 0x00}};
// 50h columns by 19h rows is 80 x 25, and 0Dh + 1 gives 14 scan lines a row, 350 in all, matching
// the cell height in kMonoTextMode.
constexpr ModeRegisters kMonoText = {.crtc = {0x61, 0x50, 0x52, 0x0F, 0x19, 0x06, 0x19, 0x19, 0x02,
                                              0x0D, 0x0B, 0x0C, 0x00, 0x00, 0x00, 0x00}};

// The 40-column text modes 00h and 01h: the 80-column mode's registers
// with half the characters a scan line, each dot twice as wide (the
// sequencer's dot clock halved) and half the bytes a row.
constexpr ModeRegisters fortyColumns(ModeRegisters r, std::array<uint8_t, 6> horizontal,
                                     uint8_t clockingMode) {
  // Registers 0 to 5 are the whole horizontal timing and must be replaced as a set. The vertical
  // registers stay, so the line count and the cell height are those of the 80-column mode.
  for (size_t i = 0; i < horizontal.size(); ++i) r.crtc[i] = horizontal[i];
  // 14h words is 40 bytes in each plane, one a column: the characters lie in plane 0 and the
  // attributes in plane 1.
  r.crtc[CrtcOffset] = 0x14;
  r.sequencer[0] = clockingMode;
  return r;
}
// 08h halves the dot clock and leaves bit 0 clear, so the cells keep 9 dots: 40 x 9 = 360 dots a
// line.
constexpr ModeRegisters kVgaText40 =
    fortyColumns(kVgaText, {0x2D, 0x27, 0x28, 0x90, 0x2B, 0xA0}, 0x08);
// 0Bh halves the dot clock too, but has bit 0 set for the EGA's 8-dot cells: 40 x 8 = 320 dots a
// line.
constexpr ModeRegisters kEgaText40 =
    fortyColumns(kEgaText, {0x2D, 0x27, 0x2B, 0x2D, 0x28, 0x6D}, 0x0B);
constexpr ModeRegisters kMcgaText40 =
    fortyColumns(kMcgaText, {0x2D, 0x27, 0x28, 0x90, 0x2B, 0xA0}, 0x08);
// Written out in full, since fortyColumns() works on the sequencer and the offset register, which
// a 6845 card does not have. Only the first three values differ from kCgaText, each half of the
// 80-column one.
constexpr ModeRegisters kCgaText40 = {.crtc = {0x38, 0x28, 0x2D, 0x0A, 0x1F, 0x06, 0x19, 0x1C, 0x02,
                                               0x07, 0x06, 0x07, 0x00, 0x00, 0x00, 0x00}};

// The modes of each BIOS: number, kind, width, height, columns, rows, cell
// height, page size, pages.
constexpr ModeInfo kCga4Mode{0x04, ModeKind::Cga4, 320, 200, 40, 25, 8, 0x4000, 1};
// Both CGA graphics modes need 200 x 80 = 16000 bytes, which fits the single 4000h page.
constexpr ModeInfo kCga2Mode{0x06, ModeKind::Cga2, 640, 200, 80, 25, 8, 0x4000, 1};
// For text, width and height count characters, not pixels. A page takes 80 x 25 x 2 = 4000 bytes,
// so the one 1000h page fills the kMdaMemorySize of a bare monochrome card.
constexpr ModeInfo kMonoTextMode{0x07, ModeKind::MonoText, 80, 25, 80, 25, 14, 0x1000, 1};
// The page count depends on the adapter's memory: 8 pages of 1000h fill the 32 KB from B800h up to
// kWindowEnd, while the CGA passes 4 for 16 KB.
constexpr ModeInfo textMode(uint8_t number, uint8_t charHeight, uint8_t pages) {
  return {number, ModeKind::Text, 80, 25, 80, 25, charHeight, 0x1000, pages};
}
// A page needs 40 x 25 x 2 = 2000 bytes and gets 800h. Eight pages take 16 KB, so the count is the
// same for every adapter that uses this.
constexpr ModeInfo text40Mode(uint8_t number, uint8_t charHeight) {
  return {number, ModeKind::Text, 40, 25, 40, 25, charHeight, 0x0800, 8};
}
// Eight pages of 8 KB in each plane of a 256 KB card.
constexpr ModeInfo kPlanar0D{0x0D, ModeKind::Planar, 320, 200, 40, 25, 8, 0x2000, 8};
// 640 x 200 / 8 = 16000 bytes a plane, so 4000h a page and four pages in a 64 KB plane.
constexpr ModeInfo kPlanar0E{0x0E, ModeKind::Planar, 640, 200, 80, 25, 8, 0x4000, 4};
// 640 x 350 / 8 = 28000 bytes a plane, so pages of 8000h, and two of them fill the 64 KB plane.
constexpr ModeInfo kPlanar0F{0x0F, ModeKind::Planar, 640, 350, 80, 25, 14, 0x8000, 2};
constexpr ModeInfo kPlanar10{0x10, ModeKind::Planar, 640, 350, 80, 25, 14, 0x8000, 2};
// 640 x 480 / 8 = 38400 bytes fit A000h. A second page would end at 14000h, past the 64 KB plane,
// hence one page. The 30 rows come from 480 / 16.
constexpr ModeInfo kPlanar11{0x11, ModeKind::Planar, 640, 480, 80, 30, 16, 0xA000, 1};
constexpr ModeInfo kPlanar12{0x12, ModeKind::Planar, 640, 480, 80, 30, 16, 0xA000, 1};
// Same size and registers as the VGA's mode 11h, but the kind is Linear2, so the pixel code must
// not treat it as planes.
constexpr ModeInfo kMcga11{0x11, ModeKind::Linear2, 640, 480, 80, 30, 16, 0xA000, 1};
// The VGA BIOS's table gives mode 13h a page of 2000h bytes.
constexpr ModeInfo kVga13Mode{0x13, ModeKind::Linear256, 320, 200, 40, 25, 8, 0x2000, 1};
// FA00h is 320 x 200 = 64000, one byte a pixel.
constexpr ModeInfo kMcga13Mode{0x13, ModeKind::Linear256, 320, 200, 40, 25, 8, 0xFA00, 1};

// Each entry joins the number asked for, the mode's description and a pointer to its registers.
// The pointers refer to constants in this file, so they stay valid for the whole run. Modes 00h
// and 01h, like 02h and 03h, share registers but keep their own numbers.
constexpr ModeEntry kVgaModes[] = {{0x00, text40Mode(0x00, 16), &kVgaText40},
                                   {0x01, text40Mode(0x01, 16), &kVgaText40},
                                   {0x02, textMode(0x02, 16, 8), &kVgaText},
                                   {0x03, textMode(0x03, 16, 8), &kVgaText},
                                   {0x04, kCga4Mode, &kVgaCga4},
                                   {0x06, kCga2Mode, &kVgaCga2},
                                   {0x0D, kPlanar0D, &kVga0D},
                                   {0x0E, kPlanar0E, &kVga0E},
                                   {0x0F, kPlanar0F, &kVga0F},
                                   {0x10, kPlanar10, &kVga10},
                                   {0x11, kPlanar11, &kVga11},
                                   {0x12, kPlanar12, &kVga12},
                                   {0x13, kVga13Mode, &kVga13}};
// The 14-line cells give 25 x 14 = 350 lines, as kEgaText sets them; cell height and CRTC table
// must change together.
constexpr ModeEntry kEgaModes[] = {{0x00, text40Mode(0x00, 14), &kEgaText40},
                                   {0x01, text40Mode(0x01, 14), &kEgaText40},
                                   {0x02, textMode(0x02, 14, 8), &kEgaText},
                                   {0x03, textMode(0x03, 14, 8), &kEgaText},
                                   {0x04, kCga4Mode, &kEgaCga4},
                                   {0x06, kCga2Mode, &kEgaCga2},
                                   {0x0D, kPlanar0D, &kEga0D},
                                   {0x0E, kPlanar0E, &kEga0E},
                                   {0x0F, kPlanar0F, &kEga0F},
                                   {0x10, kPlanar10, &kEga10}};
// Modes 04h, 06h, 11h and 13h borrow the VGA's register tables, so an edit to those reaches this
// adapter as well. None of the entries is of the Planar kind.
constexpr ModeEntry kMcgaModes[] = {{0x00, text40Mode(0x00, 16), &kMcgaText40},
                                    {0x01, text40Mode(0x01, 16), &kMcgaText40},
                                    {0x02, textMode(0x02, 16, 8), &kMcgaText},
                                    {0x03, textMode(0x03, 16, 8), &kMcgaText},
                                    {0x04, kCga4Mode, &kVgaCga4},
                                    {0x06, kCga2Mode, &kVgaCga2},
                                    {0x11, kMcga11, &kVga11},
                                    {0x13, kMcga13Mode, &kVga13}};
constexpr ModeEntry kCgaModes[] = {
    {0x00, text40Mode(0x00, 8), &kCgaText40}, {0x01, text40Mode(0x01, 8), &kCgaText40},
    {0x02, textMode(0x02, 8, 4), &kCgaText},  {0x03, textMode(0x03, 8, 4), &kCgaText},
    {0x04, kCga4Mode, &kCgaGraphics},         {0x06, kCga2Mode, &kCgaGraphics}};
// Requests for 02h and 03h also get kMonoTextMode, whose number is 07h: here the entry's number
// and the one in its description differ on purpose.
constexpr ModeEntry kMonoModes[] = {{0x02, kMonoTextMode, &kMonoText},
                                    {0x03, kMonoTextMode, &kMonoText},
                                    {0x07, kMonoTextMode, &kMonoText}};

}  // namespace

// The spans view static arrays, so callers may keep them. They take their length from the array,
// so a new entry needs no count changed.
std::span<const ModeEntry> vgaModes() { return kVgaModes; }
std::span<const ModeEntry> egaModes() { return kEgaModes; }
std::span<const ModeEntry> mcgaModes() { return kMcgaModes; }
std::span<const ModeEntry> cgaModes() { return kCgaModes; }
std::span<const ModeEntry> monoModes() { return kMonoModes; }

}  // namespace mq::pc::video
