// Module DRAWTEXT: bitmap-box fonts from GFN files. A glyph is a list of
// boxes on a 16 x 16 grid, each given by two opposite corners, so text can
// be drawn at any scale, rotated, slanted, bold or with a drop shadow; every
// box is drawn with BASIC's LINE, so the text works in any graphics mode.
//
//   DimGfnTables(95, 1);        // codes 32 to 126, one font slot
//   VideoData[video::kSlotGfnFontSlots] = 1;          // the number of slots
//   SelectGfnFont(1);
//   LoadGfnFont("HELV12");      // reads "HELV12.GFN"
//   DrawGfnText(220, 220, "PCX files", 0, 15, 1.0);
//   int w = GfnTextWidth("PCX files");
//
// VideoData slots: kSlotGfnShadowColour, kSlotGfnBold, kSlotGfnSlant (90 =
// upright), kSlotGfnFontSlots, kSlotGfnCurrentFont, kSlotGfnCellWidth (the
// width of "W"), kSlotGfnLineHeight, kSlotGfnFirstSpacing and kSlotGfnSpacing
// (the values of SetGfnSpacing), kSlotGfnExtraAdvance (DrawGfnText only). A
// colour above 127 asks for a shadow in kSlotGfnShadowColour. Errors are BASIC's
// own: a missing file is "File not found", an index outside the tables
// "Subscript out of range".
#pragma once

#include <string>
#include <string_view>

#include "text/font_tables.hpp"

namespace mq::text {

struct GfnFontTables {
  CharTable<std::string> glyph;  // the stroke bytes of code 31 + k
  CharTable<int16_t> width;      // the largest column used, grid units
  SlotTable<int16_t> height;     // the largest row of "g"
};

inline constexpr RunTable<GfnFontTables, CharTable<std::string>, &GfnFontTables::glyph> GfnGlyph{};
inline constexpr RunTable<GfnFontTables, CharTable<int16_t>, &GfnFontTables::width> GfnWidth{};
inline constexpr RunTable<GfnFontTables, SlotTable<int16_t>, &GfnFontTables::height> GfnHeight{};

// Dimensions GfnGlyph and GfnWidth (0 TO upperBound, 0 TO slots - 1) and
// GfnHeight (0 TO slots - 1) afresh, as the program does before loading.
void DimGfnTables(int upperBound, int slots);

// Loads name + ".GFN" into the current font slot and selects it.
void LoadGfnFont(std::string_view name);
// Makes font `number` (1 to VideoData[video::kSlotGfnFontSlots]) current; other numbers are
// ignored.
void SelectGfnFont(int number);
// kSlotGfnFirstSpacing := first, kSlotGfnSpacing := spacing,
// kSlotGfnLineHeight := spacing + the font's height.
void SetGfnSpacing(int first, int spacing);

// Proportional text from (x, y), the top left of the first glyph's grid.
void DrawGfnText(int x, int y, std::string_view text, int angle, int colour, double scale);
// One glyph per cell of VideoData[video::kSlotGfnCellWidth] pixels, each upright and centred.
void DrawGfnTextFixed(int x, int y, std::string_view text, int angle, int colour, double scale);
// The sum of every character's width plus kSlotGfnSpacing, at scale 1.
int16_t GfnTextWidth(std::string_view text);
// One upright glyph of character index k as filled boxes; `flag` is unused.
void DrawGfnGlyph(int x, int y, int k, int colour, double scale, int flag = 0);
// One glyph with its corners turned by S and C (rotation) or sheared by C
// (slant, when kSlotGfnSlant is not 90), drawn as bundles of lines.
void DrawGfnGlyphTurned(int x, int y, float S, float C, int k, int colour, double scale, int heavy);

}  // namespace mq::text
