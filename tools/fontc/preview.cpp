// Glyph sheets: each glyph drawn alone on the canvas, read back with all
// four planes and copied into its cell of the sheet.
// Depends on: glyph_canvas.
#include "tools/fontc/preview.hpp"

namespace mq::fontc {

namespace {

constexpr int kColumns = 16;
// The glyph area of 64 plus a pad of 4 on both sides makes 72.
constexpr int kCell = 72;
constexpr int kPad = 4;
constexpr int kGlyphArea = 64;
constexpr uint8_t kFrameGrey = 96;

}  // namespace

pc::Frame previewSheet(GlyphCanvas& canvas, FontKind kind, const std::vector<std::string>& glyphs) {
  // Rounds up to whole rows: 95 glyphs give 110 / 16 = 6.
  const int rows = (static_cast<int>(glyphs.size()) + kColumns - 1) / kColumns;
  pc::Frame sheet;
  // The extra pixel holds the closing frame line on the right and bottom; an empty font still gets
  // one row of cells.
  sheet.resize(kColumns * kCell + 1, std::max(rows, 1) * kCell + 1);
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x)
      if (x % kCell == 0 || y % kCell == 0) sheet.set(x, y, kFrameGrey, kFrameGrey, kFrameGrey);
  if (kind == FontKind::Gfn) {
    canvas.setGfnGlyphs(glyphs);
  } else {
    canvas.setQfnGlyphs(glyphs);
  }
  const Rect area{8, 8, kGlyphArea + 8, kGlyphArea + 8};
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const int code = 32 + static_cast<int>(i);
    // The canvas is reused, so without this the previous glyph would be read back as well.
    canvas.clear(area);
    if (kind == FontKind::Gfn) {
      canvas.drawGfn(code, area.x, area.y, 4.0);
    } else {
      canvas.drawQfn(code, area.x, area.y, 0, 1, 1, true);
    }
    const Raster r = canvas.read(area, true);
    // Glyph 17 falls in column 1 of row 1, so its area starts at 72 + 4 = 76 both ways.
    const int cellX = static_cast<int>(i) % kColumns * kCell + kPad;
    const int cellY = static_cast<int>(i) / kColumns * kCell + kPad;
    for (int y = 0; y < kGlyphArea; ++y)
      for (int x = 0; x < kGlyphArea; ++x) {
        if (r.at(area.x + x, area.y + y) == 0) continue;
        sheet.set(cellX + x, cellY + y, 255, 255, 255);
      }
  }
  return sheet;
}

}  // namespace mq::fontc
