// Module OUTLTEXT: outline fonts from QFN files. A glyph is a list of pen
// moves and lines on a grid of font units, followed by seed points from
// which BASIC's PAINT fills its inside, bounded by the text colour and kept
// inside the glyph's box: a seed that the outline fails to enclose at some
// scale or angle paints nothing (text/glyph_fill). Text is drawn at a
// rational scale num/den and any whole angle in degrees.
//
//   DimQfnTables(95, 1);        // codes 32 to 126, one font slot
//   VideoData[video::kSlotQfnFontSlots] = 1;          // the number of slots
//   SelectQfnFont(1);
//   LoadQfnFont("HELV");        // reads "HELV.QFN"
//   DrawQfnText(60, 70, "Introducing", 20, 12, 4, 5);
//   int units = QfnTextWidth("Introducing");
//
// VideoData slots: kSlotQfnFontSlots, kSlotQfnCurrentFont, kSlotQfnSpacing
// (character spacing), kSlotQfnLineSpacing, kSlotQfnLineHeight (the line
// spacing + the font's height), kSlotQfnOutlineOnly (nonzero skips every
// PAINT). Errors are BASIC's own: a missing file
// is "File not found", den = 0 "Division by zero".
#pragma once

#include <string>
#include <string_view>

#include "text/font_tables.hpp"

namespace mq::text {

struct QfnFontTables {
  CharTable<std::string> glyph;  // the glyph data of code 31 + k
  CharTable<int16_t> width;      // the advance width, font units
  SlotTable<int16_t> height;     // the lowest outline point of "g"
};

inline constexpr RunTable<QfnFontTables, CharTable<std::string>, &QfnFontTables::glyph> QfnGlyph{};
inline constexpr RunTable<QfnFontTables, CharTable<int16_t>, &QfnFontTables::width> QfnWidth{};
inline constexpr RunTable<QfnFontTables, SlotTable<int16_t>, &QfnFontTables::height> QfnHeight{};

// Dimensions QfnGlyph and QfnWidth (0 TO upperBound, 0 TO slots - 1) and
// QfnHeight (0 TO slots - 1) afresh.
void DimQfnTables(int upperBound, int slots);

// Loads name + ".QFN" into the current outline slot and selects it.
void LoadQfnFont(std::string_view name);
// Makes outline font `number` (1 to VideoData[video::kSlotQfnFontSlots]) current; others are
// ignored.
void SelectQfnFont(int number);
// kSlotQfnSpacing := spacing, kSlotQfnLineSpacing := lineSpacing,
// kSlotQfnLineHeight := lineSpacing + height.
void SetQfnSpacing(int spacing, int lineSpacing);

// Text from (x, y), the grid origin of the first glyph; angle 0 is upright.
// Codes the current tables do not hold are skipped.
void DrawQfnText(int x, int y, std::string_view text, int angle, int colour, int num, int den);
// The sum of every character's advance plus kSlotQfnSpacing, in font units.
int16_t QfnTextWidth(std::string_view text);
void DrawQfnGlyph(int x, int y, int code, int colour, int num, int den);
void DrawQfnGlyphTurned(int x, int y, int code, int colour, int num, int den, float C, float S);

// The outline parts of glyph data, for tools that read QFN glyphs.
namespace qfn {
constexpr uint8_t kMoveBase = 0x80;
constexpr uint8_t kSeedBase = 0x40;
constexpr uint8_t kColourSeedBase = 0xC0;
constexpr bool isLine(uint8_t a) { return a < 0x40; }
constexpr bool isMove(uint8_t a) { return a >= 0x80 && a < 0xC0; }
constexpr bool isOutline(uint8_t a) { return isLine(a) || isMove(a); }

// Where DrawQfnGlyph and DrawQfnGlyphTurned put the grid point (u, v) of a
// glyph whose origin is (x, y), and the C and S that DrawQfnText turns by.
struct Pixel {
  int32_t x = 0;
  int32_t y = 0;
};
struct Turn {
  float C = 1.0f;
  float S = 0.0f;
};
Turn turnOf(int angle);
Pixel uprightPixel(int x, int y, int u, int v, int num, int den);
Pixel turnedPixel(int x, int y, int u, int v, int num, int den, Turn turn);
}  // namespace qfn

}  // namespace mq::text
