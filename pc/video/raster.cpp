// The picture's layout from the CRT controller's registers.
#include "pc/video/raster.hpp"

#include <algorithm>

namespace mq::pc::video {
namespace {

// Overflow register (07h) bits of the vertical display end.
constexpr uint8_t kOverflowDisplayEnd8 = 0x02;
constexpr uint8_t kOverflowDisplayEnd9 = 0x40;  // VGA
constexpr uint8_t kMaxScanDoubleScan = 0x80;    // VGA: each scan line twice
constexpr uint8_t kMaxScanLineMask = 0x1F;
constexpr uint8_t kUnderlineDoubleWord = 0x40;  // VGA
// Mode control (17h): clear bits 0 and 1 put the row scan counter's bits 0
// and 1 on address lines 13 and 14; bit 6 counts in bytes, else in words.
constexpr uint8_t kModeControlNoBank0 = 0x01;
constexpr uint8_t kModeControlNoBank1 = 0x02;
constexpr uint8_t kModeControlByteMode = 0x40;
// The 6845's register 6 holds the character rows shown.
constexpr uint8_t k6845VerticalDisplayed = 0x06;
constexpr uint8_t k6845RowsMask = 0x7F;
constexpr uint16_t k6845StartMask = 0x3FFF;

int scanLinesOf(const Crtc& crtc, bool vga) {
  const uint8_t overflow = crtc.registers[CrtcOverflow];
  int last = crtc.registers[CrtcVerticalDisplayEnd];
  if (overflow & kOverflowDisplayEnd8) last |= 0x100;
  if (vga && (overflow & kOverflowDisplayEnd9)) last |= 0x200;
  int lines = last + 1;
  if (vga && (crtc.registers[CrtcMaximumScanLine] & kMaxScanDoubleScan)) lines /= 2;
  return lines;
}

// Rows repeated over their scan lines show once in the native picture;
// rows whose scan lines read banks of their own show every scan line.
void finishLines(Raster& r, int scanLines) {
  r.rows = std::max(1, scanLines / r.rowScans);
  r.lines = r.bankScanBits ? scanLines : r.rows;
  r.lines = std::clamp(r.lines, 1, kMaxRasterLines);
}

}  // namespace

Raster egaVgaRaster(const Crtc& crtc, bool vga) {
  const uint8_t modeControl = crtc.registers[CrtcModeControl];
  const uint32_t unit = vga && (crtc.registers[CrtcUnderlineLocation] & kUnderlineDoubleWord) ? 4
                        : (modeControl & kModeControlByteMode)                                ? 1
                                                                                              : 2;
  Raster r;
  r.columns = crtc.registers[CrtcHorizontalDisplayed] + 1;
  r.rowScans = (crtc.registers[CrtcMaximumScanLine] & kMaxScanLineMask) + 1;
  r.addressUnit = unit;
  r.start = crtc.startAddress() * unit;
  r.rowBytes = 2u * crtc.offset() * unit;
  r.bankScanBits = static_cast<uint8_t>(((modeControl & kModeControlNoBank0) ? 0 : 1) |
                                        ((modeControl & kModeControlNoBank1) ? 0 : 2));
  // A single scan line a row has no bank to pick.
  if (r.rowScans == 1) r.bankScanBits = 0;
  finishLines(r, scanLinesOf(crtc, vga));
  return r;
}

Raster crtc6845Raster(const Crtc& crtc, uint8_t bankScanBits) {
  Raster r;
  r.columns = std::max<int>(1, crtc.registers[CrtcHorizontalDisplayed]);
  r.rowScans = (crtc.registers[CrtcMaximumScanLine] & kMaxScanLineMask) + 1;
  r.start = 2u * (crtc.startAddress() & k6845StartMask);
  r.rowBytes = 2u * static_cast<uint32_t>(r.columns);
  r.bankScanBits = r.rowScans == 1 ? 0 : bankScanBits;
  const int rows = std::max<int>(1, crtc.registers[k6845VerticalDisplayed] & k6845RowsMask);
  finishLines(r, rows * r.rowScans);
  return r;
}

}  // namespace mq::pc::video
