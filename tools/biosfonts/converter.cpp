// The BIOS font converter: PCF reading through FreeType, the glyphs drawn
// here, the 8x8 reduction and the generated C++ source.
#include "tools/biosfonts/converter.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace mq::biosfonts {
namespace {

constexpr int kGlyphs = 256;
constexpr int kWidth = 8;

// ---- Glyphs drawn here -------------------------------------------------------

struct DrawnGlyph {
  int code;
  int height;
  int firstRow;
  std::vector<std::string_view> rows;
};

// The two glyphs the source fonts lack, in their style: the bullet as the
// filled form of their white circle (09h), the beamed notes beside their
// single note (0Dh).
const std::vector<DrawnGlyph>& drawnGlyphs() {
  static const std::vector<std::string_view> bullet = {"...##...", "..####..", "..####..",
                                                       "...##..."};
  static const std::vector<std::string_view> notes = {
      "..######", "..#....#", "..######", "..#....#", "..#....#",
      "..#....#", "..#....#", "..#....#", "..#..##.", "##......"};
  static const std::vector<DrawnGlyph> glyphs = {
      {0x07, 14, 5, bullet}, {0x07, 16, 6, bullet}, {0x0E, 14, 2, notes}, {0x0E, 16, 2, notes}};
  return glyphs;
}

// Hand corrections of the 8x8 reduction, where it drops a row that the
// glyph cannot lose: the faces' eyes, the rings of A and a with ring, a row
// of the tildes, the bottom of the degree sign.
const std::vector<DrawnGlyph>& handDrawn8x8() {
  static const std::vector<DrawnGlyph> glyphs = {
      {0x01,
       8,
       0,
       {".#####..", "#.....#.", "#.#.#.#.", "#.....#.", "#.###.#.", "#..#..#.", ".#####.."}},
      {0x02,
       8,
       0,
       {".#####..", "#######.", "##.#.##.", "#######.", "##...##.", "###.###.", ".#####.."}},
      {0x7E, 8, 2, {".##...#.", "#..#..#.", "#...##.."}},
      {0x8F,
       8,
       0,
       {"...##...", "..#..#..", "..####..", ".#....#.", ".######.", ".#....#.", ".#....#."}},
      {0x86,
       8,
       0,
       {"...##...", "..#..#..", "...##...", "..#####.", ".#....#.", ".#....#.", "..#####."}},
      {0xF7, 8, 1, {"..##..#.", ".#..##..", "........", "..##..#.", ".#..##.."}},
      {0xF8, 8, 0, {"...##...", "..#..#..", "..#..#..", "...##..."}},
  };
  return glyphs;
}

uint8_t rowBits(std::string_view row) {
  uint8_t bits = 0;
  for (size_t x = 0; x < row.size() && x < kWidth; ++x) {
    if (row[x] == '#') bits = static_cast<uint8_t>(bits | (0x80 >> x));
  }
  return bits;
}

void draw(Font& font, const DrawnGlyph& drawn) {
  uint8_t* glyph = font.glyph(drawn.code);
  std::fill(glyph, glyph + font.height, 0);
  for (size_t r = 0; r < drawn.rows.size(); ++r)
    glyph[drawn.firstRow + static_cast<int>(r)] = rowBits(drawn.rows[r]);
}

// ---- Reading PCF through FreeType --------------------------------------------

struct FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FreeType() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
  }
  ~FreeType() {
    if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
};

Font readPcf(const std::filesystem::path& file, int height) {
  const std::string name = file.string();
  auto fail = [&](const std::string& problem) { return std::runtime_error(name + ": " + problem); };
  if (!std::filesystem::exists(file)) throw fail("not found (Debian package xfonts-terminus-dos)");
  FreeType ft;
  if (FT_New_Face(ft.library, name.c_str(), 0, &ft.face) != 0)
    throw fail("not a font FreeType reads");
  FT_Face face = ft.face;
  if (face->num_fixed_sizes != 1 || face->available_sizes[0].width != kWidth ||
      face->available_sizes[0].height != height) {
    throw fail("not an 8x" + std::to_string(height) + " bitmap font");
  }
  if (face->num_charmaps < 1 || FT_Set_Charmap(face, face->charmaps[0]) != 0)
    throw fail("has no character map");
  if (FT_Select_Size(face, 0) != 0) throw fail("has no bitmap strike");
  const long ascent = face->size->metrics.ascender >> 6;
  if (ascent - (face->size->metrics.descender >> 6) != height)
    throw fail("has a cell of the wrong height");

  Font font{height, std::vector<uint8_t>(static_cast<size_t>(kGlyphs * height), 0)};
  for (int code = 0; code < kGlyphs; ++code) {
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (index == 0) continue;  // left blank for a glyph drawn here
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
      throw fail("glyph " + std::to_string(code) + " cannot be loaded");
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if ((slot->advance.x >> 6) != kWidth || slot->bitmap_left < 0 ||
        slot->bitmap_left + static_cast<int>(bitmap.width) > kWidth ||
        bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
      throw fail("glyph " + std::to_string(code) + " is not 8 pixels wide");
    }
    uint8_t* glyph = font.glyph(code);
    const int top = static_cast<int>(ascent) - slot->bitmap_top;
    for (unsigned r = 0; r < bitmap.rows; ++r) {
      const int y = top + static_cast<int>(r);
      if (y < 0 || y >= height) throw fail("glyph " + std::to_string(code) + " leaves the cell");
      for (unsigned x = 0; x < bitmap.width; ++x) {
        if ((bitmap.buffer[r * static_cast<unsigned>(bitmap.pitch) + x / 8] >> (7 - x % 8)) & 1) {
          glyph[y] =
              static_cast<uint8_t>(glyph[y] | (0x80 >> (slot->bitmap_left + static_cast<int>(x))));
        }
      }
    }
  }
  return font;
}

// ---- The 8x8 reduction --------------------------------------------------------

constexpr int kShadeFirst = 0xB0, kShadeLast = 0xB2;
constexpr int kBoxFirst = 0xB3, kBoxLast = 0xDF;
constexpr std::array<int, 8> kBoxRows = {1, 4, 6, 7, 8, 10, 12, 14};

// One way of keeping 8 of the 14 rows: for each new row the first and last
// source row it combines.
using Selection = std::array<std::pair<int, int>, 8>;

std::vector<Selection> textSelections() {
  std::vector<Selection> selections;
  for (int r1 : {3, 4}) {
    for (int r3 : {7, 6}) {
      for (int r4 : {8, 7, 9}) {
        for (int r5 : {10, 9}) {
          for (int r7 : {13, 12}) {
            if (r4 <= r3 || r5 <= r4) continue;
            selections.push_back(
                {{{0, 2}, {r1, r1}, {5, 5}, {r3, r3}, {r4, r4}, {r5, r5}, {11, 11}, {r7, r7}}});
          }
        }
      }
    }
  }
  return selections;
}

int popcount(uint8_t bits) {
  int count = 0;
  for (; bits != 0; bits = static_cast<uint8_t>(bits & (bits - 1))) ++count;
  return count;
}

std::array<uint8_t, 8> apply(const uint8_t* source, const Selection& selection) {
  std::array<uint8_t, 8> rows{};
  for (size_t t = 0; t < rows.size(); ++t) {
    for (int s = selection[t].first; s <= selection[t].second; ++s)
      rows[t] = static_cast<uint8_t>(rows[t] | source[s]);
  }
  return rows;
}

// Pixels lost: each source row against the kept row nearest to it.
int loss(const uint8_t* source, int height, const Selection& selection,
         const std::array<uint8_t, 8>& rows) {
  int total = 0;
  for (int s = 0; s < height; ++s) {
    int best = std::numeric_limits<int>::max();
    int bestDistance = std::numeric_limits<int>::max();
    for (size_t t = 0; t < rows.size(); ++t) {
      const int distance = s < selection[t].first
                               ? selection[t].first - s
                               : (s > selection[t].second ? s - selection[t].second : 0);
      const int differing = popcount(static_cast<uint8_t>(source[s] ^ rows[t]));
      if (distance < bestDistance || (distance == bestDistance && differing < best)) {
        bestDistance = distance;
        best = differing;
      }
    }
    total += best;
  }
  return total;
}

int ink(const std::array<uint8_t, 8>& rows) {
  int total = 0;
  for (uint8_t bits : rows) total += popcount(bits);
  return total;
}

// Of two selections that lose as much, the one that keeps more ink wins:
// a comma's tail or an underscore alone on its row must not vanish.
std::array<uint8_t, 8> reduceText(const uint8_t* source, int height) {
  static const std::vector<Selection> selections = textSelections();
  std::array<uint8_t, 8> best{};
  int bestLoss = std::numeric_limits<int>::max();
  int bestInk = 0;
  for (const Selection& selection : selections) {
    const std::array<uint8_t, 8> rows = apply(source, selection);
    const int lost = loss(source, height, selection, rows);
    const int kept = ink(rows);
    if (lost < bestLoss || (lost == bestLoss && kept > bestInk)) {
      bestLoss = lost;
      bestInk = kept;
      best = rows;
    }
  }
  return best;
}

// ---- Output ----------------------------------------------------------------------

void appendTable(std::string& out, const char* name, const Font& font) {
  out += "const std::array<uint8_t, 256 * " + std::to_string(font.height) + "> " + name + "{{\n";
  char buffer[16];
  for (int code = 0; code < kGlyphs; ++code) {
    out += "   ";
    const uint8_t* glyph = font.glyph(code);
    for (int r = 0; r < font.height; ++r) {
      std::snprintf(buffer, sizeof buffer, " 0x%02X,", glyph[r]);
      out += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "  // %02Xh\n", code);
    out += buffer;
  }
  out += "}};\n";
}

}  // namespace

Font reduceTo8x8(const Font& font8x14, const Font& font8x16) {
  Font font{8, std::vector<uint8_t>(static_cast<size_t>(kGlyphs * 8), 0)};
  for (int code = 0; code < kGlyphs; ++code) {
    std::array<uint8_t, 8> rows{};
    if (code >= kShadeFirst && code <= kShadeLast) {
      std::copy_n(font8x16.glyph(code), 8, rows.begin());
    } else if (code >= kBoxFirst && code <= kBoxLast) {
      for (size_t t = 0; t < rows.size(); ++t) rows[t] = font8x16.glyph(code)[kBoxRows[t]];
    } else {
      rows = reduceText(font8x14.glyph(code), font8x14.height);
    }
    std::copy(rows.begin(), rows.end(), font.glyph(code));
  }
  for (const DrawnGlyph& drawn : handDrawn8x8()) draw(font, drawn);
  return font;
}

BiosFonts convert(const std::filesystem::path& fontFolder) {
  BiosFonts fonts;
  fonts.font8x14 = readPcf(fontFolder / kSource14, 14);
  fonts.font8x16 = readPcf(fontFolder / kSource16, 16);
  for (const DrawnGlyph& drawn : drawnGlyphs())
    draw(drawn.height == 14 ? fonts.font8x14 : fonts.font8x16, drawn);
  // Code 0 is a blank cell in a BIOS font; the source has its "unknown" box there.
  std::fill_n(fonts.font8x14.glyph(0), 14, 0);
  std::fill_n(fonts.font8x16.glyph(0), 16, 0);
  fonts.font8x8 = reduceTo8x8(fonts.font8x14, fonts.font8x16);
  return fonts;
}

std::string cppSource(const BiosFonts& fonts) {
  std::string out =
      "// The BIOS's 8x8, 8x14 and 8x16 fonts, all 256 glyphs of code page 437.\n"
      "// Generated by tools/biosfonts from Terminus Font (SIL Open Font License\n"
      "// 1.1; see NOTICE and LICENSES/OFL-1.1.txt): do not edit, run\n"
      "//   biosfonts --output pc/bios_fonts.cpp\n"
      "#include \"pc/bios_fonts.hpp\"\n"
      "\n"
      "namespace mq::pc {\n"
      "\n"
      "// clang-format off\n";
  appendTable(out, "kBiosFont8x8", fonts.font8x8);
  out += "\n";
  appendTable(out, "kBiosFont8x14", fonts.font8x14);
  out += "\n";
  appendTable(out, "kBiosFont8x16", fonts.font8x16);
  out +=
      "// clang-format on\n"
      "\n"
      "}  // namespace mq::pc\n";
  return out;
}

std::string preview(const Font& font) {
  std::string out;
  char label[16];
  for (int band = 0; band < kGlyphs; band += 16) {
    for (int code = band; code < band + 16; ++code) {
      std::snprintf(label, sizeof label, "%02X       ", code);
      out += label;
    }
    out += "\n";
    for (int r = 0; r < font.height; ++r) {
      for (int code = band; code < band + 16; ++code) {
        const uint8_t bits = font.glyph(code)[r];
        for (int x = 0; x < kWidth; ++x) out += (bits & (0x80 >> x)) != 0 ? '#' : '.';
        out += ' ';
      }
      out += "\n";
    }
    out += "\n";
  }
  return out;
}

}  // namespace mq::biosfonts
