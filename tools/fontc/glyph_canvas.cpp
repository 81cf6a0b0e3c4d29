// The font tool's drawing surface: a machine, its run, SCREEN 9, one font
// slot of each kind, and pixel read-back through the read map select.
// Depends on: pc/, basic/ (SCREEN), text/ (DRAWTEXT, OUTLTEXT), video/.
#include "tools/fontc/glyph_canvas.hpp"

#include "basic/graphics.hpp"
#include "text/drawtext.hpp"
#include "text/outltext.hpp"
#include "video/vga_ports.hpp"
#include "video/video_data.hpp"

namespace mq::fontc {

namespace {

// Prepares an emulated screen and font tables once, then lets callers load glyphs, clear a
// rectangle, draw one character and read the rectangle back. Drawing goes through the toolkit's
// own routines, while clearing and reading use the machine's ports and video memory directly.
// Glyphs must be loaded before they are drawn, and a rectangle should start on a byte boundary
// because memory is walked 8 pixels at a time.
constexpr int kExtendedUpperBound = 223;
constexpr uint16_t kScreenSegment = 0xA000;
constexpr int kBytesPerRow = 80;

using video::VideoData;

}  // namespace

// run_ takes machine_ and scope_ takes run_, so the members' declaration order in the class
// matters.
GlyphCanvas::GlyphCanvas() : machine_{pc::Profile::named("vga")}, run_{machine_}, scope_{run_} {
  basic::Screen(9);
  text::DimQfnTables(kExtendedUpperBound, 1);
  text::DimGfnTables(kExtendedUpperBound, 1);
  VideoData[video::kSlotQfnFontSlots] = 1;
  VideoData[video::kSlotGfnFontSlots] = 1;
  VideoData[video::kSlotGfnSlant] = 90;
  text::SelectQfnFont(1);
  text::SelectGfnFont(1);
}

void GlyphCanvas::setQfnGlyphs(const std::vector<std::string>& glyphs) {
  // Index i stands for code 32 + i and goes to table entry i + 1; entries past 223 (code 254) are
  // dropped.
  for (size_t i = 0; i < glyphs.size() && i < kExtendedUpperBound; ++i) {
    const int k = static_cast<int>(i) + 1;
    text::QfnGlyph(k, 0) = glyphs[i];
    // The first byte of a glyph's data is its width; an empty record has none and gets 0.
    text::QfnWidth(k, 0) = glyphs[i].empty() ? 0 : static_cast<uint8_t>(glyphs[i][0]);
  }
}

void GlyphCanvas::setGfnGlyphs(const std::vector<std::string>& glyphs) {
  for (size_t i = 0; i < glyphs.size() && i < kExtendedUpperBound; ++i) {
    text::GfnGlyph(static_cast<int>(i) + 1, 0) = glyphs[i];
  }
}

void GlyphCanvas::clear(const Rect& rect) {
  using namespace video;
  // These settings make a written byte reach all four planes unaltered, so one zero clears 8
  // pixels whatever their colour and whatever mode the drawing left behind.
  machine_.outw(kSeqIndexPort, registerWord(SeqMapMask, 0x0F));
  machine_.outw(kGcIndexPort, registerWord(GcEnableSetReset, 0));
  machine_.outw(kGcIndexPort, registerWord(GcMode, 0));
  machine_.outw(kGcIndexPort, registerWord(GcDataRotate, 0));
  machine_.outw(kGcIndexPort, registerWord(GcBitMask, 0xFF));
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    // Whole bytes are cleared: a width of 12 clears 16 columns.
    for (int x = rect.x; x < rect.x + rect.width; x += 8) {
      machine_.write(kScreenSegment, static_cast<uint16_t>(y * kBytesPerRow + x / 8), 0);
    }
  }
}

void GlyphCanvas::drawQfn(int code, int x, int y, int angle, int num, int den, bool fill) {
  // Set on every call, so the choice of one drawing does not carry over to the next.
  VideoData[video::kSlotQfnOutlineOnly] = fill ? 0 : -1;
  text::DrawQfnText(x, y, std::string(1, static_cast<char>(code)), angle, kInk, num, den);
}

void GlyphCanvas::drawGfn(int code, int x, int y, double scale) {
  // Code 32 is entry 1, matching setGfnGlyphs.
  text::DrawGfnGlyph(x, y, code - 31, kInk, scale);
}

Raster GlyphCanvas::read(const Rect& rect, bool allPlanes) {
  using namespace video;
  Raster raster{rect, std::vector<uint8_t>(static_cast<size_t>(rect.width * rect.height), 0)};
  const int planes = allPlanes ? 4 : 1;
  for (int plane = 0; plane < planes; ++plane) {
    // A read returns the bits of one plane, so full colours take four passes over the rectangle.
    machine_.outw(kGcIndexPort, registerWord(GcReadMapSelect, static_cast<uint8_t>(plane)));
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      for (int x = rect.x; x < rect.x + rect.width; x += 8) {
        const uint8_t bits =
            machine_.read(kScreenSegment, static_cast<uint16_t>(y * kBytesPerRow + x / 8));
        // The second condition drops the bits of the last byte that lie beyond the rectangle,
        // which would otherwise spill into the raster's next row.
        for (int bit = 0; bit < 8 && x + bit < rect.x + rect.width; ++bit) {
          if ((bits >> (7 - bit) & 1) == 0) continue;
          auto& c =
              raster.colour[static_cast<size_t>((y - rect.y) * rect.width + (x + bit - rect.x))];
          // Plane p adds bit p: a pixel set in planes 0 and 2 reads as 1 + 4 = 5. With one plane,
          // a set pixel is reported as colour 15.
          c = static_cast<uint8_t>(c | (allPlanes ? 1 << plane : kInk));
        }
      }
    }
  }
  machine_.outw(kGcIndexPort, registerWord(GcReadMapSelect, 0));
  return raster;
}

}  // namespace mq::fontc
