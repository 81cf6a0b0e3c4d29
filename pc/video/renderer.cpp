// The picture the monitor shows, in the mode's native size: the planar,
// CGA, 256-colour and text modes of the colour card through its attribute
// palette and DAC as the adapter applies them; the Hercules card's text or
// graphics page; the text cursor and blinking characters timed by the frame
// count. Its width, height, row length and start come from the CRT
// controller's registers (raster.hpp), as a monitor's picture does: the
// BIOS's modes show 640 x 350, 640 x 480, 320 x 200 and so on, and a
// program that changes the registers sees the picture change.
//
// Text cells are 9 dots wide on a VGA whose sequencer says so and on the
// monochrome and Hercules cards, 8 elsewhere; their height is the
// controller's scan lines a row, drawn from the BIOS font of that height.
#include <algorithm>
#include <array>
#include <cstring>

#include "pc/machine.hpp"
#include "pc/video/card.hpp"
#include "pc/video/palettes.hpp"
#include "pc/video/raster.hpp"

namespace mq::pc {

using namespace video;

namespace {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kMonoNormal{0xC0, 0xC0, 0xC0};
constexpr Rgb kMonoBright{0xFF, 0xFF, 0xFF};
// The 6845's character clock: 16 dots in the Hercules graphics mode and the
// CGA's 640-dot one, 8 in the CGA's 320-dot mode.
constexpr int kWideCharacterDots = 16;
constexpr int kCharacterDots = 8;
// The 6845's banks: the CGA's graphics modes read two, the Hercules card's four.
constexpr uint8_t kCgaBankBits = 0x01;
constexpr uint8_t kHerculesBankBits = 0x03;
// The cursor blinks every 8 frames, blinking characters every 16.
constexpr uint32_t kCursorBlinkFrames = 8;
constexpr uint32_t kCharBlinkFrames = 16;
constexpr uint8_t kLineGraphicsFirst = 0xC0;
constexpr uint8_t kLineGraphicsLast = 0xDF;

Rgb fromDac(const DacColour& c) { return {expand6(c.red), expand6(c.green), expand6(c.blue)}; }

Rgb grey(Rgb c) {
  const auto y = static_cast<uint8_t>((c.r * 30 + c.g * 59 + c.b * 11 + 50) / 100);
  return {y, y, y};
}

void prepare(Frame& frame, int width, int height) {
  if (frame.width != width || frame.height != height ||
      frame.rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
    frame.resize(width, height);
  }
}

inline void put(uint8_t*& out, Rgb c) {
  out[0] = c.r;
  out[1] = c.g;
  out[2] = c.b;
  out += 3;
}

// For each byte of one plane: its eight pixels as one bit in each of eight
// nibbles, the leftmost pixel in the lowest nibble.
constexpr std::array<uint32_t, 256> makeNibbleSpread() {
  std::array<uint32_t, 256> table{};
  for (uint32_t b = 0; b < 256; ++b) {
    uint32_t spread = 0;
    for (uint32_t i = 0; i < 8; ++i) {
      if (b & (0x80u >> i)) spread |= 1u << (4 * i);
    }
    table[b] = spread;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kNibbleSpread = makeNibbleSpread();

// The dots of a row, whole bytes of pixels up to the monitor's limit.
int dotsOf(int columns, int dotsPerColumn) {
  return std::clamp(columns * dotsPerColumn, 1, kMaxRasterWidth);
}

// The BIOS font for a cell of this height, and the height of its glyphs.
struct CellFont {
  uint16_t offset;
  int height;
};
CellFont fontFor(int cellHeight) {
  if (cellHeight >= 16) return {kFont8x16Offset, 16};
  if (cellHeight >= 14) return {kFont8x14Offset, 14};
  return {kFont8x8Offset, 8};
}

}  // namespace

namespace {

// The colour of an EGA palette value.
Rgb egaPaletteColour(const VideoCard::Impl& card, uint8_t value, bool egaLevels) {
  if (card.mode.twoHundredLines()) return fromDac(kCgaColours[cgaColourOfPalette(value)]);
  if (egaLevels && card.mode.number == 0x0F) {
    // The monochrome display reads bit 3 as video and bit 4 as intensity.
    const auto level =
        static_cast<uint8_t>(((value & 0x08) ? 0xAA : 0) + ((value & 0x10) ? 0x55 : 0));
    return {level, level, level};
  }
  return fromDac(egaColour(value));
}

// The colours of pixel values 0-15 as the colour card shows them.
std::array<Rgb, 16> attributeColours(const VideoCard::Impl& card) {
  std::array<Rgb, 16> colours{};
  const bool mono = card.profile.monochromeDisplay;
  const bool egaLevels = mono && card.kind.monoMonitor == MonoMonitor::EgaLevels;
  const bool greyed = mono && card.kind.monoMonitor == MonoMonitor::Grey;
  for (uint8_t i = 0; i < 16; ++i) {
    const uint8_t value = card.ac.palette[i & card.ac.colourPlaneEnable];
    Rgb c;
    switch (card.kind.palette) {
      case PaletteKind::AttributeDac:
        c = fromDac(card.dac.colours[value & card.dac.pelMask]);
        break;
      case PaletteKind::AttributeEga:
        c = egaPaletteColour(card, value, egaLevels);
        break;
      case PaletteKind::Dac:
        c = fromDac(card.dac.colours[i]);
        break;
      case PaletteKind::Cga:
      case PaletteKind::Monochrome:
        c = fromDac(kCgaColours[i]);
        break;
    }
    colours[i] = greyed ? grey(c) : c;
  }
  return colours;
}

// The colour card's controller: a 6845 on the CGA (its graphics modes read
// two banks), the EGA/VGA controller on the others.
Raster colourRaster(const VideoCard::Impl& card) {
  if (card.kind.crtc == CrtcKind::Mc6845) {
    return crtc6845Raster(card.crtc, card.mode.graphics() ? kCgaBankBits : 0);
  }
  return egaVgaRaster(card.crtc, card.kind.crtc == CrtcKind::Vga);
}

// Each row shows 8 pixels of the planes for each character clock.
void renderPlanar(const VideoCard::Impl& card, Frame& frame) {
  const Raster raster = colourRaster(card);
  const int width = dotsOf(raster.columns, kCharacterDots);
  prepare(frame, width, raster.lines);
  const std::array<Rgb, 16> colours = attributeColours(card);
  const uint32_t* cells = card.planar.cells();
  uint8_t* out = frame.rgb.data();
  const auto columns = static_cast<uint32_t>(width / kCharacterDots);
  for (int y = 0; y < raster.lines; ++y) {
    const uint32_t rowStart = raster.lineStart(y);
    for (uint32_t column = 0; column < columns; ++column) {
      const uint32_t cell = cells[(rowStart + column) & 0xFFFF];
      const uint32_t pixels =
          kNibbleSpread[cell & 0xFF] | (kNibbleSpread[(cell >> 8) & 0xFF] << 1) |
          (kNibbleSpread[(cell >> 16) & 0xFF] << 2) | (kNibbleSpread[cell >> 24] << 3);
      for (int i = 0; i < 8; ++i) put(out, colours[(pixels >> (4 * i)) & 0x0F]);
    }
  }
}

// A byte a pixel, two dots each: four pixels a character clock.
void renderLinear256(const VideoCard::Impl& card, Frame& frame) {
  const Raster raster = colourRaster(card);
  const int width = dotsOf(raster.columns, kCharacterDots / 2);
  prepare(frame, width, raster.lines);
  std::array<Rgb, 256> colours{};
  for (size_t i = 0; i < 256; ++i) {
    const Rgb c = fromDac(card.dac.colours[i & card.dac.pelMask]);
    colours[i] = card.profile.monochromeDisplay ? grey(c) : c;
  }
  uint8_t* out = frame.rgb.data();
  for (int y = 0; y < raster.lines; ++y) {
    const uint32_t rowStart = raster.lineStart(y);
    for (int x = 0; x < width; ++x) {
      put(out, colours[card.linearRam.read(rowStart + static_cast<uint32_t>(x))]);
    }
  }
}

void renderLinear2(const VideoCard::Impl& card, Frame& frame) {
  const Raster raster = colourRaster(card);
  const int width = dotsOf(raster.columns, kCharacterDots);
  prepare(frame, width, raster.lines);
  const std::array<Rgb, 16> colours = attributeColours(card);
  uint8_t* out = frame.rgb.data();
  for (int y = 0; y < raster.lines; ++y) {
    const uint32_t rowStart = raster.lineStart(y);
    for (uint32_t x = 0; x < static_cast<uint32_t>(width); ++x) {
      const bool on = (card.linearRam.read(rowStart + x / 8) >> (7 - (x & 7))) & 1;
      put(out, colours[on ? 15 : 0]);
    }
  }
}

// The CGA modes: two banks, even rows at 0000h and odd rows at 2000h.
void renderCga(const VideoCard::Impl& card, Frame& frame) {
  const bool fourColour = card.mode.kind == ModeKind::Cga4;
  const Raster raster = colourRaster(card);
  // The 6845's 640-dot mode clocks 16 dots a character; the EGA and VGA
  // halve their dot clock for the 320-dot one instead.
  const bool mc6845 = card.kind.crtc == CrtcKind::Mc6845;
  const int width =
      dotsOf(raster.columns, mc6845 && !fourColour ? kWideCharacterDots : kCharacterDots);
  prepare(frame, width, raster.lines);
  const std::array<Rgb, 16> colours = attributeColours(card);
  std::array<Rgb, 4> pixelColours{};
  if (card.kind.attributeController) {
    // The EGA/VGA BIOS put the CGA colours into the attribute palette.
    for (size_t i = 0; i < 4; ++i) pixelColours[i] = colours[i];
  } else {
    const uint8_t select = card.cgaColourSelect;
    const uint8_t bright = (select & kCgaColourSelectBright) ? 8 : 0;
    const bool palette1 = (select & kCgaColourSelectPalette1) != 0;
    pixelColours[0] = fourColour ? colours[select & 0x0F] : colours[0];
    for (uint8_t i = 1; i < 4; ++i) {
      pixelColours[i] = colours[(palette1 ? 2 * i + 1 : 2 * i) | bright];
    }
    if (!fourColour) pixelColours[1] = colours[select & 0x0F];
  }
  const int pixelsPerByte = fourColour ? 4 : 8;
  uint8_t* out = frame.rgb.data();
  for (int y = 0; y < raster.lines; ++y) {
    const uint32_t row = raster.lineStart(y);
    for (int x = 0; x < width; x += pixelsPerByte) {
      const uint8_t byte = card.colourRam.read(row + static_cast<uint32_t>(x / pixelsPerByte));
      for (int i = 0; i < pixelsPerByte; ++i) {
        const int index = fourColour ? (byte >> (6 - 2 * i)) & 3 : (byte >> (7 - i)) & 1;
        put(out, pixelColours[static_cast<size_t>(index)]);
      }
    }
  }
}

// A glyph row's eight dots in a cell's two colours, four dots at a time
// from a table made again only when the colours change (runs of cells
// mostly share theirs).
class GlyphDots {
 public:
  void colour(Rgb fg, Rgb bg) {
    if (made_ && same(fg, fg_) && same(bg, bg_)) return;
    made_ = true;
    fg_ = fg;
    bg_ = bg;
    for (uint8_t nibble = 0; nibble < 16; ++nibble) {
      uint8_t* out = quads_[nibble].data();
      for (int bit = 3; bit >= 0; --bit) put(out, (nibble >> bit) & 1 ? fg : bg);
    }
  }
  void put8(uint8_t*& out, uint8_t bits) const {
    std::memcpy(out, quads_[bits >> 4].data(), kQuadBytes);
    std::memcpy(out + kQuadBytes, quads_[bits & 0x0F].data(), kQuadBytes);
    out += 2 * kQuadBytes;
  }

 private:
  static constexpr size_t kQuadBytes = 4 * 3;
  static bool same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
  bool made_ = false;
  Rgb fg_, bg_;
  std::array<std::array<uint8_t, kQuadBytes>, 16> quads_{};
};

// One text screen from `ram`, its cells as the controller's raster lays
// them out, with `colourOf` turning an attribute and a foreground flag into
// a colour.
template <typename ColourOf>
void renderTextCells(const VideoCard::Impl& card, const VideoRam& ram, const Crtc& crtc,
                     const Raster& raster, int cellWidth, bool mono, ColourOf colourOf,
                     Frame& frame) {
  const int cellHeight = raster.rowScans;
  const int columns = std::max(1, std::min(raster.columns, kMaxRasterWidth / cellWidth));
  const int rows = std::max(1, std::min(raster.rows, kMaxRasterLines / cellHeight));
  const CellFont font = fontFor(cellHeight);
  prepare(frame, columns * cellWidth, rows * cellHeight);
  const uint64_t frameNumber = card.machine.clock().frameNumber();
  const bool cursorPhase = (frameNumber / kCursorBlinkFrames) % 2 == 0;
  const bool blinkPhase = (frameNumber / kCharBlinkFrames) % 2 == 0;
  const bool blinkEnabled = card.ac.blinkEnabled() || !card.kind.attributeController;
  const uint32_t cursorAt = crtc.cursorAddress() * raster.addressUnit;
  const bool cursorShown = !(crtc.cursorStart() & kCursorOff) && cursorPhase;
  const int cursorFirst = crtc.cursorStart() & 0x1F;
  const int cursorLast = crtc.cursorEnd() & 0x1F;
  const bool cursorBlinks =
      !(crtc.cursorStart() & kCursorOff) && cursorFirst <= cursorLast && cursorFirst < cellHeight;
  bool cursorOnScreen = false;
  bool anyBlinking = false;
  const int width = frame.width;
  GlyphDots dots;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const uint32_t at = raster.start + static_cast<uint32_t>(row) * raster.rowBytes +
                          2u * static_cast<uint32_t>(column);
      const uint8_t code = ram.read(at);
      const uint8_t attribute = ram.read(at + 1);
      const bool blinking = blinkEnabled && (attribute & 0x80);
      anyBlinking = anyBlinking || blinking;
      const bool hidden = blinking && !blinkPhase;
      const uint8_t shownAttribute =
          blinkEnabled ? static_cast<uint8_t>(attribute & 0x7F) : attribute;
      const Rgb fg = colourOf(shownAttribute, true);
      const Rgb bg = colourOf(shownAttribute, false);
      dots.colour(fg, bg);
      const bool underline = mono && (attribute & 0x77) == 0x01;
      const bool atCursor = ((at ^ cursorAt) & ram.mask()) == 0;
      cursorOnScreen = cursorOnScreen || atCursor;
      const bool cursorCell = cursorShown && atCursor;
      for (int line = 0; line < cellHeight; ++line) {
        uint8_t bits = 0;
        if (line < font.height) {
          bits = card.machine.peek(Machine::physical(
              kRomSegment, static_cast<uint16_t>(font.offset + code * font.height + line)));
        }
        if (hidden) bits = 0;
        if (underline && line == cellHeight - 1) bits = 0xFF;
        const bool cursorLine = cursorCell && line >= cursorFirst && line <= cursorLast;
        if (cursorLine) bits = 0xFF;
        // The ninth dot repeats the eighth for the line-drawing characters.
        const bool ninth =
            cellWidth == 9 &&
            (cursorLine || (code >= kLineGraphicsFirst && code <= kLineGraphicsLast && (bits & 1)));
        uint8_t* out = &frame.rgb[(static_cast<size_t>(row * cellHeight + line) * width +
                                   static_cast<size_t>(column * cellWidth)) *
                                  3];
        dots.put8(out, bits);
        if (cellWidth == 9) put(out, ninth ? fg : bg);
      }
    }
  }
  frame.blinkFrames = cursorBlinks && cursorOnScreen ? kCursorBlinkFrames
                      : anyBlinking                  ? kCharBlinkFrames
                                                     : 0;
}

Rgb monoColour(uint8_t attribute, bool foreground) {
  const uint8_t fore = attribute & 0x07;
  const uint8_t back = (attribute >> 4) & 0x07;
  if (back == 0x07 && fore == 0) return foreground ? kBlack : kMonoNormal;  // reverse video
  if (!foreground || fore == 0) return kBlack;
  return (attribute & 0x08) ? kMonoBright : kMonoNormal;
}

void renderMonoText(const VideoCard::Impl& card, const VideoRam& ram, Frame& frame) {
  const Raster raster = crtc6845Raster(card.monoCrtc, 0);
  renderTextCells(card, ram, card.monoCrtc, raster, 9, true, monoColour, frame);
}

void renderColourText(const VideoCard::Impl& card, Frame& frame) {
  const bool nineDots = card.kind.sequencerChoosesDots && !(card.seq.clockingMode & kSeqEightDots);
  const std::array<Rgb, 16> colours = attributeColours(card);
  // Mode 02h turns the colour burst off: a CGA monitor shows grey shades.
  const bool burstOff = card.kind.burstOffInMode02 && card.mode.number == 0x02;
  auto colourOf = [&](uint8_t attribute, bool foreground) {
    const Rgb c = colours[foreground ? attribute & 0x0F : (attribute >> 4) & 0x0F];
    return burstOff ? grey(c) : c;
  };
  renderTextCells(card, card.colourRam, card.crtc, colourRaster(card), nineDots ? 9 : 8, false,
                  colourOf, frame);
}

void renderHercules(const VideoCard::Impl& card, Frame& frame) {
  const HerculesCard& herc = card.herc;
  if (!herc.graphics()) {
    renderMonoText(card, herc.memory, frame);
  } else {
    // Each scan line of a character row reads its own bank of 2000h bytes.
    const Raster raster = crtc6845Raster(card.monoCrtc, kHerculesBankBits);
    const int width = dotsOf(raster.columns, kWideCharacterDots);
    prepare(frame, width, raster.lines);
    uint8_t* out = frame.rgb.data();
    const uint32_t page = herc.displayedPageOffset();
    for (int y = 0; y < raster.lines; ++y) {
      const uint32_t row = page + raster.lineStart(y);
      for (int x = 0; x < width; x += 8) {
        const uint8_t byte = herc.memory.read(row + static_cast<uint32_t>(x / 8));
        for (int bit = 7; bit >= 0; --bit) put(out, (byte >> bit) & 1 ? kMonoNormal : kBlack);
      }
    }
  }
  if (!herc.videoOn()) std::fill(frame.rgb.begin(), frame.rgb.end(), uint8_t{0});
}

}  // namespace

// A Hercules card beside a VGA shows its picture once a program turns its
// graphics on; the colour card's is shown otherwise.
bool VideoCard::Impl::showsHercules() const {
  return kind.monoCard == MonoCard::Hercules ||
         (profile.hasHercules && herc.graphics() && herc.videoOn());
}

bool VideoCard::Impl::showsText() const {
  if (showsHercules()) return !herc.graphics();
  return kind.monoCard == MonoCard::Mda || mode.text();
}

void VideoCard::Impl::render(Frame& frame) const {
  frame.blinkFrames = 0;
  if (showsHercules()) {
    renderHercules(*this, frame);
    return;
  }
  if (kind.monoCard == MonoCard::Mda) {
    renderMonoText(*this, mdaRam, frame);
    return;
  }
  switch (mode.kind) {
    case ModeKind::Planar:
      renderPlanar(*this, frame);
      break;
    case ModeKind::Linear256:
      renderLinear256(*this, frame);
      break;
    case ModeKind::Linear2:
      renderLinear2(*this, frame);
      break;
    case ModeKind::Cga4:
    case ModeKind::Cga2:
      renderCga(*this, frame);
      break;
    case ModeKind::Text:
    case ModeKind::MonoText:
      renderColourText(*this, frame);
      break;
  }
}

}  // namespace mq::pc
