// Hercules text: each glyph plotted pixel by pixel through the pixel port,
// the scroll copied line by line through the card's four banks.
// Depends on: basic/herc_text, basic/pixels, basic/screen_state, pc/machine.
#include "basic/herc_text.hpp"

#include <algorithm>

#include "basic/pixels.hpp"

namespace mq::basic::detail {
namespace {

constexpr int kCellWidth = 9;
constexpr int kGlyphWidth = 8;
constexpr uint16_t kGraphicsFontVector = 0x43 * 4;
constexpr uint16_t kBankBytes = 0x2000;
constexpr int kBanks = 4;

// The glyphs are read over the bus, as a program reads the ROM.
struct Font {
  uint16_t segment;
  uint16_t offset;
};

Font graphicsFont() {
  pc::Machine& m = pc::machine();
  auto word = [&m](uint16_t at) {
    return static_cast<uint16_t>(m.read(0, at) | (m.read(0, static_cast<uint16_t>(at + 1)) << 8));
  };
  return {word(kGraphicsFontVector + 2), word(kGraphicsFontVector)};
}

uint16_t lineOffset(const ModeInfo& mode, int y) {
  return static_cast<uint16_t>(kBankBytes * (y % kBanks) + mode.bytesPerRow * (y / kBanks));
}

}  // namespace

void hercPutCharacter(const ScreenState& s, int row, int column, char c) {
  PixelPort& port = pixelPort();
  const ModeInfo& mode = *s.mode;
  const Font font = graphicsFont();
  const auto glyph = static_cast<uint16_t>(font.offset + static_cast<uint8_t>(c) * mode.cellHeight);
  const int left = (column - 1) * kCellWidth;
  const int top = (row - 1) * mode.cellHeight;
  for (int line = 0; line < mode.cellHeight && top + line < mode.height; ++line) {
    const uint8_t bits = pc::machine().read(font.segment, static_cast<uint16_t>(glyph + line));
    for (int x = 0; x < kCellWidth; ++x) {
      const bool on = x < kGlyphWidth && (bits & (0x80 >> x)) != 0;
      port.plot(left + x, top + line, on ? s.foreground & 1 : 0);
    }
  }
}

void hercScrollUp(const ScreenState& s) {
  const ModeInfo& mode = *s.mode;
  const uint16_t segment = s.activeSegment();
  pc::Machine& m = pc::machine();
  const int kept = mode.height - mode.cellHeight;
  for (int y = 0; y < mode.height; ++y) {
    const uint16_t to = lineOffset(mode, y);
    const uint16_t from = lineOffset(mode, std::min(y + mode.cellHeight, mode.height - 1));
    for (int i = 0; i < mode.bytesPerRow; ++i) {
      const uint8_t value = y < kept ? m.read(segment, static_cast<uint16_t>(from + i)) : 0;
      m.write(segment, static_cast<uint16_t>(to + i), value);
    }
  }
}

}  // namespace mq::basic::detail
