// DrawPointVE, GetPointVE, GetCacheVE, ReDrawVE, ClearCacheVE, PaintByte,
// PaintBits, PixelAddressVE, WriteMaskedVE, DrawPointHerc and
// HercPixelAddress: the one-pixel and one-byte routines. They reach the
// card through the machine's bus only. Depends on pc/, video/low_level_state.
#include "draw/pixels.hpp"

#include "draw/controller.hpp"
#include "draw/draw_state.hpp"
#include "video/low_level_state.hpp"

namespace mq::draw {
namespace {

// These three are compared with the high byte of the colour in DrawPointHerc; a high byte that
// matches none of them takes the AND branch.
constexpr uint8_t kHercReplace = 0x00;
constexpr uint8_t kHercXor = 0x18;
constexpr uint8_t kHercOr = 0x08;
constexpr uint16_t kHercBankSize = 0x2000;  // four interleaved banks of rows

// With 80 bytes per row, pixel (10, 20) gives 20 * 80 + 1 = 1601 plus the page offset. A negative
// x is not clipped: -1 counts as 65535 and adds 8191 bytes.
uint16_t offsetVE(const video::LowLevelState& s, int16_t x, int16_t y) {
  return static_cast<uint16_t>(static_cast<uint16_t>(y) * s.BytesPerRowVE +
                               (static_cast<uint16_t>(x) >> 3) + s.PageOffsetVE);
}

uint16_t offsetHerc(const video::LowLevelState& s, int16_t x, int16_t y) {
  const auto row = static_cast<uint16_t>(y);
  return static_cast<uint16_t>(kHercBankSize * (row & 3u) + (row >> 2) * s.BytesPerRowHerc +
                               (static_cast<uint16_t>(x) >> 3));
}

// Write mode 2 under a bit mask: the read loads the latches, the written
// byte is the colour, and the bits outside the mask keep the latches.
void writeColourMasked(pc::Bus& m, uint16_t segment, uint16_t offset, uint8_t mask,
                       int16_t colour) {
  // The controller is still in write mode 2 when this function returns, so each caller sets mode 0
  // after it.
  gcWrite(m, GcMode, kWriteMode2);
  gcWrite(m, GcBitMask, mask);
  (void)m.read(segment, offset);
  m.write(segment, offset, lowByte(colour));
  // Later writes would change only the masked pixels if the bit mask stayed narrowed.
  gcWrite(m, GcBitMask, kAllBits);
}

// Reads the four planes of a byte in plane order; bit k of the result is
// set when plane k has the mask bit. Leaves the read map at plane 3.
int16_t readColour(pc::Bus& m, uint16_t segment, uint16_t offset, uint8_t mask,
                   uint8_t* planesOut) {
  int16_t colour = 0;
  for (int plane = 0; plane < kPlanes; ++plane) {
    gcWrite(m, GcReadMapSelect, static_cast<uint8_t>(plane));
    const uint8_t value = m.read(segment, offset);
    // The whole plane byte is kept, not just the masked bit, so that GetCacheVE can answer for all
    // eight pixels from one round of reads.
    if (planesOut != nullptr) planesOut[plane] = value;
    if ((value & mask) != 0) colour = static_cast<int16_t>(colour | (1 << plane));
  }
  return colour;
}

// The pixels of a byte whose colour equals oldColour, among those of startMask.
uint8_t matchColour(pc::Bus& m, uint16_t segment, uint16_t offset, uint8_t startMask,
                    int16_t oldColour) {
  uint8_t match = startMask;
  for (int plane = 0; plane < kPlanes; ++plane) {
    gcWrite(m, GcReadMapSelect, static_cast<uint8_t>(plane));
    uint8_t value = m.read(segment, offset);
    // A plane where oldColour has a 0 is inverted, so a 1 bit means agreement in every plane. For
    // oldColour 7, planes 0 to 2 are taken as read and plane 3 is inverted; a pixel stays in the
    // match only if all four agree.
    if (((oldColour >> plane) & 1) == 0) value = static_cast<uint8_t>(~value);
    match &= value;
  }
  return match;
}

void paintMatching(int16_t column, int16_t row, uint8_t startMask, int16_t oldColour,
                   int16_t newColour) {
  pc::Bus m{pc::machine()};
  const video::LowLevelState& s = video::lowLevel();
  // Columns count from 1, so column 43 is byte 42 of the row, which holds x 336 to 343.
  const auto offset =
      static_cast<uint16_t>(static_cast<uint16_t>(column - 1) +
                            static_cast<uint16_t>(row) * s.BytesPerRowVE + s.PageOffsetVE);
  const uint8_t match = matchColour(m, s.DrawSegVE, offset, startMask, oldColour);
  // When no pixel matches, the mask is 0 and the write puts the latches back, leaving the byte as
  // it was.
  writeColourMasked(m, s.DrawSegVE, offset, match, newColour);
  gcWrite(m, GcMode, kWriteMode0);
}

}  // namespace

namespace detail {

void plotPointVE(int16_t x, int16_t y, int16_t colour) {
  // The plotted pixel may lie in the cached byte, whose stored planes would then be out of date.
  drawState().cache.valid = 0;
  pc::Bus m{pc::machine()};
  const video::LowLevelState& s = video::lowLevel();
  writeColourMasked(m, s.DrawSegVE, offsetVE(s, x, y), pixelBit(static_cast<uint16_t>(x)), colour);
  gcWrite(m, GcMode, kWriteMode0);
}

}  // namespace detail

void DrawPointVE(int16_t x, int16_t y, int16_t colour) {
  pc::machine().chargeRoutineCall();
  detail::plotPointVE(x, y, colour);
}

int16_t GetPointVE(int16_t x, int16_t y) {
  pc::machine().chargeRoutineCall();
  pc::Bus m{pc::machine()};
  const video::LowLevelState& s = video::lowLevel();
  return readColour(m, s.DrawSegVE, offsetVE(s, x, y), pixelBit(static_cast<uint16_t>(x)), nullptr);
}

int16_t GetCacheVE(int16_t x, int16_t y) {
  pc::machine().chargeRoutineCall();
  pc::Bus m{pc::machine()};
  PixelCache& cache = drawState().cache;
  const auto column = static_cast<uint16_t>(static_cast<uint16_t>(x) >> 3);
  const uint8_t mask = pixelBit(static_cast<uint16_t>(x));
  // Stored before the hit test, because ReDrawVE needs the mask of this pixel even when the planes
  // come from the cache.
  cache.mask = mask;
  // Only row and column are compared, so a cached byte goes on answering until another byte is
  // read or the cache is emptied.
  if (cache.valid == kCacheValid && cache.row == static_cast<uint16_t>(y) &&
      cache.column == column) {
    int16_t colour = 0;
    for (int plane = 0; plane < kPlanes; ++plane) {
      if ((cache.planes[plane] & mask) != 0) colour = static_cast<int16_t>(colour | (1 << plane));
    }
    return colour;
  }
  const video::LowLevelState& s = video::lowLevel();
  cache.row = static_cast<uint16_t>(y);
  cache.column = column;
  cache.offset =
      static_cast<uint16_t>(static_cast<uint16_t>(y) * s.BytesPerRowVE + column + s.PageOffsetVE);
  const int16_t colour = readColour(m, s.DrawSegVE, cache.offset, mask, cache.planes.data());
  // Marked valid only once row, column, offset and all four planes belong to the same byte.
  cache.valid = kCacheValid;
  return colour;
}

// Takes the place from the cache's offset and mask, so a GetCacheVE call must come first. The
// valid flag is not consulted.
void ReDrawVE(int16_t colour) {
  pc::machine().chargeRoutineCall();
  pc::Bus m{pc::machine()};
  const PixelCache& cache = drawState().cache;
  writeColourMasked(m, video::lowLevel().DrawSegVE, cache.offset, cache.mask, colour);
  gcWrite(m, GcMode, kWriteMode0);
}

void ClearCacheVE() {
  pc::machine().chargeRoutineCall();
  drawState().cache.valid = 0;
}

void PaintByte(int16_t column, int16_t row, int16_t oldColour, int16_t newColour) {
  pc::machine().chargeRoutineCall();
  paintMatching(column, row, kAllBits, oldColour, newColour);
}

void PaintBits(int16_t column, int16_t row, int16_t bits, int16_t oldColour, int16_t newColour) {
  pc::machine().chargeRoutineCall();
  paintMatching(column, row, lowByte(bits), oldColour, newColour);
}

// The offset comes back as a signed word: 40000 is returned as -25536. WriteMaskedVE casts it back
// to unsigned, so the result can be passed on unchanged.
int16_t PixelAddressVE(int16_t x, int16_t y, int16_t& mask) {
  pc::machine().chargeRoutineCall();
  mask = pixelBit(static_cast<uint16_t>(x));
  return static_cast<int16_t>(offsetVE(video::lowLevel(), x, y));
}

void WriteMaskedVE(int16_t offset, int16_t bits, int16_t colour) {
  pc::machine().chargeRoutineCall();
  pc::Bus m{pc::machine()};
  drawState().cache.valid = 0;
  writeColourMasked(m, video::lowLevel().DrawSegVE, static_cast<uint16_t>(offset), lowByte(bits),
                    colour);
  // Write mode 2 ignores this register, but in mode 0 an enabled plane would take the set/reset
  // value instead of the written byte.
  gcWrite(m, GcEnableSetReset, 0);
  gcWrite(m, GcMode, kWriteMode0);
}

// The pixel is combined in software: the byte is read, one bit is changed according to the high
// byte of the colour, and the whole byte is written back. Colour 1801h, for example, inverts the
// pixel.
void DrawPointHerc(int16_t x, int16_t y, int16_t colour) {
  pc::Machine& m = pc::machine();
  m.chargeRoutineCall();
  drawState().cache.valid = 0;
  const video::LowLevelState& s = video::lowLevel();
  const uint16_t offset = offsetHerc(s, x, y);
  const uint8_t bit = pixelBit(static_cast<uint16_t>(x));
  // Any nonzero low byte lights the pixel, so 1 and 255 act alike. With 0, XOR and OR leave the
  // byte unchanged.
  const uint8_t on = lowByte(colour) != 0 ? bit : 0;
  const uint8_t value = m.read(s.DrawSegHerc, offset);
  uint8_t result = 0;
  switch (highByte(colour)) {
    case kHercReplace:
      result = static_cast<uint8_t>((value & ~bit) | on);
      break;
    case kHercXor:
      result = static_cast<uint8_t>(value ^ on);
      break;
    case kHercOr:
      result = static_cast<uint8_t>(value | on);
      break;
    default:
      // AND keeps the seven neighbours through ~bit. A nonzero colour adds the pixel's own bit and
      // changes nothing; colour 0 clears the pixel.
      result = static_cast<uint8_t>(value & (~bit | on));
      break;
  }
  m.write(s.DrawSegHerc, offset, result);
}

// With 90 bytes per row, the last pixel (719, 347) gives 3 * 8192 + 86 * 90 + 89 = 32405, so
// offsets on the 720 x 348 screen stay positive in the signed result.
int16_t HercPixelAddress(int16_t x, int16_t y, int16_t& mask) {
  pc::machine().chargeRoutineCall();
  mask = pixelBit(static_cast<uint16_t>(x));
  return static_cast<int16_t>(offsetHerc(video::lowLevel(), x, y));
}

}  // namespace mq::draw
