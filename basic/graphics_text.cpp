// Graphics text drawn by the run time: glyphs plotted pixel by pixel through
// the pixel port, the scroll copied row by row through it.
// Depends on: basic/graphics_text, basic/pixels, basic/screen_state, pc/machine.
#include "basic/graphics_text.hpp"

#include "basic/pixels.hpp"

namespace mq::basic::detail {
namespace {

constexpr int kGlyphWidth = 8;
constexpr uint16_t kGraphicsFontVector = 0x43 * 4;
constexpr uint16_t kBiosDataSegment = 0x40;
constexpr uint16_t kShownPage = 0x62;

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

}  // namespace

bool drawsOwnText(const ScreenState& s) {
  if (s.mode->layout == Layout::Text) return false;
  if (s.mode->layout == Layout::Hercules) return true;
  return s.activePage != pc::machine().read(kBiosDataSegment, kShownPage);
}

void putGlyph(const ScreenState& s, int row, int column, char c) {
  PixelPort& port = pixelPort();
  const ModeInfo& mode = *s.mode;
  const int cellWidth = mode.width / mode.columns;
  const int colour = s.foreground & (mode.colours - 1);
  const Font font = graphicsFont();
  const auto glyph = static_cast<uint16_t>(font.offset + static_cast<uint8_t>(c) * mode.cellHeight);
  const int left = (column - 1) * cellWidth;
  const int top = (row - 1) * mode.cellHeight;
  port.begin();
  for (int line = 0; line < mode.cellHeight && top + line < mode.height; ++line) {
    const uint8_t bits = pc::machine().read(font.segment, static_cast<uint16_t>(glyph + line));
    for (int x = 0; x < cellWidth; ++x) {
      const bool on = x < kGlyphWidth && (bits & (0x80 >> x)) != 0;
      port.plot(left + x, top + line, on ? colour : 0);
    }
  }
  port.end();
}

void scrollGraphicsUp(const ScreenState& s) {
  PixelPort& port = pixelPort();
  const ModeInfo& mode = *s.mode;
  const int kept = mode.height - mode.cellHeight;
  port.begin();
  for (int y = 0; y < kept; ++y) port.copyRow(y + mode.cellHeight, y);
  for (int y = kept; y < mode.height; ++y) port.span(y, 0, mode.width - 1, 0);
  port.end();
}

}  // namespace mq::basic::detail
