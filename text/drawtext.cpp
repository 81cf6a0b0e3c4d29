// Module DRAWTEXT: loading GFN box fonts into GfnGlyph / GfnWidth /
// GfnHeight, choosing the font and spacing, and drawing text upright,
// rotated, slanted and fixed-pitch with BASIC's LINE. The arithmetic is the
// period run time's: single-precision constants, CINT halves to even, INT
// floors, \ truncates.
// Depends on: the BASIC run time (files, LINE, numbers), VideoData (video/).
#include "text/drawtext.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "basic/files.hpp"
#include "basic/graphics.hpp"
#include "basic/numbers.hpp"
#include "basic/strings.hpp"
#include "video/video_data.hpp"

namespace mq::text {

namespace {

using video::VideoData;

constexpr int kUpright = 90;
constexpr int kIndexOfG = 72;  // code 103
constexpr int kIndexOfW = 56;  // code 87
constexpr int kShadowBit = 128;

// Pi as 22/7 in single precision, and the degree divisor.
constexpr float kPi = 22.0f / 7.0f;
constexpr float kHalfTurnDegrees = 180.0f;

// With 22/7 a quarter turn is slightly too long, so the cosine of 90 degrees comes out near
// -0.0006 instead of 0. Callers therefore test the angle or the slant slot for upright text, not
// the sine or cosine.
float radians(int degrees) { return static_cast<float>(degrees) * kPi / kHalfTurnDegrees; }
float singleSin(float r) { return static_cast<float>(std::sin(static_cast<double>(r))); }
float singleCos(float r) { return static_cast<float>(std::cos(static_cast<double>(r))); }

// An integer operand in single-precision arithmetic.
float single(int v) { return static_cast<float>(v); }

// Zero, negative and tiny scales all mean normal size.
double effectiveScale(double scale) { return scale < 0.001 ? 1.0 : scale; }

struct ShadowOffset {
  int dx = 0;
  int dy = 0;
};

// At scale 1 the sums are 1.6 and 1.3, which gives a shadow 2 pixels right and 1 down.
ShadowOffset shadowOffset(double s) {
  return {basic::Cint(s * static_cast<double>(0.6f) + 1.0),
          basic::Cint(s * static_cast<double>(0.3f) + 1.0)};
}

using basic::byteAt;

int currentFont() { return VideoData[video::kSlotGfnCurrentFont]; }

// The character index of a code, or -1 when the current tables hold none.
int indexInRange(uint8_t code) {
  const int k = code - 31;
  // Before the tables are dimensioned the upper bound is -1, so no index passes and the text loops
  // skip every character instead of raising an error.
  return k >= 0 && k <= GfnWidth.table().upperBound() ? k : -1;
}

// A stroke pair's corners scaled to pixels, untransformed.
struct Corners {
  int x1, y1, x2, y2;
};

// Each byte packs one corner, column in the low four bits and row in the high four: 0x3A is column
// 10, row 3. At scale 1.5 that becomes (15, 4), since 4.5 rounds to even. An odd byte at the end
// has no partner and is ignored.
template <class Draw>
void forEachStrokePair(const std::string& strokes, double scale, Draw draw) {
  auto grid = [scale](int units) { return basic::Cint(units * scale); };
  for (size_t i = 0; i + 1 < strokes.size(); i += 2) {
    const uint8_t b1 = byteAt(strokes, i);
    const uint8_t b2 = byteAt(strokes, i + 1);
    draw(Corners{grid(b1 & 15), grid(b1 / 16), grid(b2 & 15), grid(b2 / 16)});
  }
}

void storeGlyph(const std::string& record, int k, int font) {
  // The record's first byte counts the stroke bytes after it. A count larger than the record is
  // cut by substr to what is there.
  const int n = record.empty() ? 0 : byteAt(record, 0);
  std::string strokes = record.size() > 1 ? record.substr(1, static_cast<size_t>(n)) : "";
  // The first stroke byte always takes part, even in an empty glyph, where
  // it is padding; bytes past the end of the record do not exist.
  const size_t considered = std::max<size_t>(strokes.size(), record.size() > 1 ? 1 : 0);
  int width = 0;
  int height = 0;
  for (size_t i = 0; i < considered; ++i) {
    const uint8_t b = byteAt(record, i + 1);
    width = std::max(width, b & 15);
    height = std::max(height, b >> 4);
  }
  GfnGlyph(k, font) = std::move(strokes);
  GfnWidth(k, font) = static_cast<int16_t>(width);
  // The line height of a font rests on its "g" alone, so a file that ends before that record
  // leaves the slot's height as it was.
  if (k == kIndexOfG) GfnHeight(font) = static_cast<int16_t>(height);
}

}  // namespace

void DimGfnTables(int upperBound, int slots) {
  GfnGlyph.table().dim(upperBound, slots);
  GfnWidth.table().dim(upperBound, slots);
  GfnHeight.table().dim(slots);
}

void LoadGfnFont(std::string_view name) {
  pc::machine().chargeRoutineCall();
  const std::string fileName = std::string(name) + ".GFN";
  const int file = basic::FreeFile();
  // The file is opened twice: first as text, to read the record length from its start, then for
  // random access with that length.
  basic::Open(fileName, basic::FileMode::Input, file);
  const int recordLength = basic::Cint(basic::InputNumber(file));
  basic::Close(file);

  basic::Open(fileName, basic::FileMode::Random, file, recordLength);
  std::string record;
  basic::Field(file, {{recordLength, &record}});
  basic::Get(file);  // the header record
  const int font = currentFont();
  const int last = GfnGlyph.table().upperBound();
  // The header was the first record, so record k + 1 holds index k, starting with the space at 1.
  // Loading stops at the table's bound or at the end of the file; entries beyond the last record
  // keep their contents.
  for (int k = 1; k <= last; ++k) {
    basic::Get(file);
    storeGlyph(record, k, font);
    if (basic::Eof(file)) break;
  }
  // The space takes its width from the spacing in force at load time. A later SetGfnSpacing does
  // not change it, so spacing is best set before loading.
  GfnWidth(1, font) = VideoData[video::kSlotGfnSpacing];
  basic::Close(file);
  // Selecting takes a number from 1 and recomputes line height and cell width from the new glyphs.
  // It does nothing if the font slot count has not been set high enough beforehand.
  SelectGfnFont(font + 1);
}

void SelectGfnFont(int number) {
  pc::machine().chargeRoutineCall();
  if (number < 1 || number > VideoData[video::kSlotGfnFontSlots]) return;
  const int font = number - 1;
  VideoData[video::kSlotGfnCurrentFont] = static_cast<int16_t>(font);
  VideoData[video::kSlotGfnLineHeight] =
      basic::Wrap16(VideoData[video::kSlotGfnSpacing] + GfnHeight(font));
  VideoData[video::kSlotGfnCellWidth] = GfnWidth(kIndexOfW, font);
}

void SetGfnSpacing(int first, int spacing) {
  pc::machine().chargeRoutineCall();
  VideoData[video::kSlotGfnFirstSpacing] = basic::Wrap16(first);
  VideoData[video::kSlotGfnSpacing] = basic::Wrap16(spacing);
  // This reads the current font's height, so the tables must be dimensioned first; otherwise the
  // lookup raises "Subscript out of range" after the two spacing slots have already changed.
  VideoData[video::kSlotGfnLineHeight] = basic::Wrap16(spacing + GfnHeight(currentFont()));
}

void DrawGfnGlyph(int x, int y, int k, int colour, double scale, int /*flag*/) {
  pc::machine().chargeRoutineCall();
  // The extra thickness lets boxes fill their enlarged grid cells: 0 at scale 1, 1 at scale 2.
  // Bold adds a third of the scale plus one, so scale 3 goes from 2 to 4.
  int t = static_cast<int>(basic::Int(scale - static_cast<double>(0.1f)));
  if (VideoData[video::kSlotGfnBold] != 0) t += basic::IntDiv(basic::Int(scale), 3) + 1;
  forEachStrokePair(GfnGlyph(k, currentFont()), scale, [&](const Corners& c) {
    basic::Line(basic::Coord(x + c.x1, y + c.y1), basic::Coord(x + c.x2 + t, y + c.y2 + t), colour,
                basic::LineShape::FilledBox);
  });
}

void DrawGfnGlyphTurned(int x, int y, float S, float C, int k, int colour, double scale,
                        int heavy) {
  pc::machine().chargeRoutineCall();
  float T = static_cast<float>(basic::Int(scale - static_cast<double>(0.5f)));
  if (VideoData[video::kSlotGfnBold] != 0)
    T = static_cast<float>(basic::IntDiv(basic::Int(scale), 3)) + T + 1;
  if (heavy != 0) T = T + 1 + static_cast<float>(basic::Int(scale / 10));
  const int n = basic::Cint(T);
  const float ST = S * T;
  const bool rotation = VideoData[video::kSlotGfnSlant] == kUpright;
  forEachStrokePair(GfnGlyph(k, currentFont()), scale, [&](const Corners& c) {
    int X1, Y1, X2, Y2;
    if (rotation) {
      // Screen rows grow downward, so a positive angle turns the glyph anticlockwise: at 90
      // degrees the corner (10, 0) lands about 10 pixels above the origin.
      X1 = basic::Cint(single(c.x1) * C + single(c.y1) * S + single(x));
      Y1 = basic::Cint(single(c.y1) * C - single(c.x1) * S + single(y));
      X2 = basic::Cint(single(c.x2) * C + single(c.y2) * S + single(x));
      Y2 = basic::Cint(single(c.y2) * C - single(c.x2) * S + single(y));
    } else {
      // In a slant, C is the sideways shift per row and rows keep their height. With the slant
      // slot at 60, C is about -0.5, so row 10 moves 5 pixels left and the glyph leans right.
      X1 = basic::Cint(single(c.x1) + single(c.y1) * C + single(x));
      Y1 = y + c.y1;
      X2 = basic::Cint(single(c.x2) + single(c.y2) * C + single(x));
      Y2 = y + c.y2;
    }
    // A box with no width is thickened by stepping its lines sideways; the others, single points
    // included, are stepped downward.
    const bool vertical = c.x1 == c.x2 && c.y1 != c.y2;
    for (int l = 0; l <= n; ++l) {
      const int m = basic::Cint(static_cast<float>(l) * S);
      const float fl = single(l);
      const float fm = single(m);
      if (vertical) {
        basic::Line(basic::Coord(X1 + l + m, Y1 - m),
                    basic::Coord(single(X2) + fl + fm + ST, single(Y2) - fm + T - ST), colour);
      } else {
        basic::Line(basic::Coord(X1 + m, Y1 + l - m),
                    basic::Coord(single(X2) + fm + ST + T, single(Y2) + fl - ST - fm), colour);
      }
    }
  });
}

void DrawGfnText(int x, int y, std::string_view text, int angle, int colour, double scale) {
  pc::machine().chargeRoutineCall();
  const int shadow = VideoData[video::kSlotGfnShadowColour];
  const double s = effectiveScale(scale);
  int X = x;
  int Y = y;
  float S = singleSin(radians(angle));
  float C = singleCos(radians(angle));
  const bool withShadow = colour >= kShadowBit;
  const ShadowOffset offset = withShadow ? shadowOffset(s) : ShadowOffset{};
  const bool slant = VideoData[video::kSlotGfnSlant] != kUpright;
  if (slant) {
    S = 0.0f;
    // A slant replaces the rotation entirely: the angle argument no longer matters, and C changes
    // meaning from cosine to shear.
    C = -singleCos(radians(VideoData[video::kSlotGfnSlant]));
  }
  const bool upright = !slant && angle == 0;
  auto glyph = [&](int gx, int gy, int k, int c) {
    if (upright) {
      DrawGfnGlyph(gx, gy, k, c, s);
    } else {
      DrawGfnGlyphTurned(gx, gy, S, C, k, c, s, 0);
    }
  };
  const int font = currentFont();
  for (const char ch : text) {
    const int k = indexInRange(static_cast<uint8_t>(ch));
    if (k < 0) continue;
    // The shadow goes first so that the glyph covers it where they overlap. Colour 143 asks for
    // one and draws the glyph itself in 143 & 127 = 15.
    if (withShadow) glyph(X + offset.dx, Y + offset.dy, k, shadow);
    glyph(X, Y, k, colour & 127);
    const auto advance =
        static_cast<float>(basic::Wrap16(GfnWidth(k, font) + VideoData[video::kSlotGfnSpacing] +
                                         VideoData[video::kSlotGfnExtraAdvance]));
    if (slant || upright) {
      // The position is rounded after every character and the next one starts from the rounded
      // value. From 0, two advances of 5 at scale 1.5 reach 8 and then 16, not 15.
      X = basic::Cint(X + static_cast<double>(advance) * s);
    } else {
      X = basic::Cint(X + static_cast<double>(advance * C) * s);
      Y = basic::Cint(Y - static_cast<double>(advance * S) * s);
    }
  }
}

void DrawGfnTextFixed(int x, int y, std::string_view text, int angle, int colour, double scale) {
  pc::machine().chargeRoutineCall();
  const double s = effectiveScale(scale);
  int X = x;
  int Y = y;
  const auto cell = static_cast<float>(VideoData[video::kSlotGfnCellWidth]);
  // The step between cells is fixed once and leaves the scale out, so larger glyphs keep the same
  // pitch. The angle turns only the line of cells, not the glyphs.
  const int ddy = basic::Cint(singleSin(radians(angle)) * cell);
  const int ddx = basic::Cint(singleCos(radians(angle)) * cell);
  const int c = colour & 255;
  const bool withShadow = c >= kShadowBit;
  const ShadowOffset offset = withShadow ? shadowOffset(s) : ShadowOffset{};
  const int heavy = basic::Int(s * 1000) > 1000 ? -1 : 0;
  const int font = currentFont();
  for (const char ch : text) {
    const int k = indexInRange(static_cast<uint8_t>(ch));
    if (k < 0) continue;
    // Centring uses unscaled widths and truncates: a glyph of 5 in a cell of 10 moves right by 2,
    // and one of 13 moves left by 1.
    const int o = basic::IntDiv(VideoData[video::kSlotGfnCellWidth] - GfnWidth(k, font), 2);
    if (withShadow) {
      DrawGfnGlyph(X + o + offset.dx, Y + offset.dy, k, VideoData[video::kSlotGfnShadowColour], s,
                   heavy);
    }
    DrawGfnGlyph(X + o, Y, k, c % 128, s, heavy);
    X += ddx;
    Y -= ddy;
  }
}

int16_t GfnTextWidth(std::string_view text) {
  pc::machine().chargeRoutineCall();
  const int font = currentFont();
  int width = 0;
  for (const char ch : text) {
    // Unlike the drawing loops, this does not skip characters the tables lack; their index raises
    // "Subscript out of range". Widths 7 and 6 with spacing 1 add up to 15, the spacing after the
    // last character included.
    width = basic::Wrap16(width + GfnWidth(static_cast<uint8_t>(ch) - 31, font) +
                          VideoData[video::kSlotGfnSpacing]);
  }
  return static_cast<int16_t>(width);
}

}  // namespace mq::text
