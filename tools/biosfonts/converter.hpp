// The converter behind biosfonts: reads the two Terminus console fonts in
// code page 437 (8x14 and 8x16, PCF, gzipped or not) through FreeType,
// fills in what they lack, derives the 8x8 set, and writes the C++ source
// of the machine's ROM fonts (pc/bios_fonts.cpp).
//
//   mq::biosfonts::BiosFonts fonts = mq::biosfonts::convert("/usr/share/fonts/X11/misc");
//   std::string source = mq::biosfonts::cppSource(fonts);
//
// How the 8x8 set is made, glyph by glyph:
// - Shades (B0h..B2h): the first 8 rows of the 8x16 glyph; their patterns
//   repeat every 2 rows, so the cells still tile.
// - Box drawing and blocks (B3h..DFh): rows 1, 4, 6, 7, 8, 10, 12 and 14 of
//   the 8x16 glyph. The single line (row 7) and both lines of a double one
//   (rows 6 and 8) survive with the gap between them, the half blocks stay
//   halves, and the lines of neighbouring cells still meet.
// - Every other glyph: 8 of the 14 rows of the 8x14 glyph. Row 0 of the new
//   glyph is rows 0..2 combined (accents and the cap top), row 2 is row 5
//   (the x-height), row 6 row 11 (the baseline); rows 1, 3, 4, 5 and 7 take
//   one of 3|4, 6|7, 7|8|9, 9|10 and 12|13, the choice that loses the
//   least: each source row is compared with the kept row nearest to it and
//   the differing pixels are counted. Of equal losses the choice that keeps
//   more ink wins (a comma's tail, an underscore); then 3, 7, 8, 10, 13.
// - Then the hand corrections of kHandDrawn8x8 replace the few glyphs the
//   reduction spoils.
// The source fonts lack two glyphs, 07h (bullet) and 0Eh (two beamed
// notes), drawn here for all three sizes; 00h is blank, as a BIOS has it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mq::biosfonts {

// 256 glyphs of one height, one byte a row, bit 7 the leftmost pixel.
struct Font {
  int height = 0;
  std::vector<uint8_t> rows;  // 256 * height

  uint8_t* glyph(int code) { return &rows[static_cast<size_t>(code * height)]; }
  const uint8_t* glyph(int code) const { return &rows[static_cast<size_t>(code * height)]; }
};

struct BiosFonts {
  Font font8x8;
  Font font8x14;
  Font font8x16;
};

// The source fonts' file names in the folder given to convert().
inline constexpr const char* kSource14 = "ter-u14n_ibm437.pcf.gz";
inline constexpr const char* kSource16 = "ter-u16n_ibm437.pcf.gz";
inline constexpr const char* kDefaultFontFolder = "/usr/share/fonts/X11/misc";

// Converts the fonts; throws std::runtime_error naming the file and the
// problem (missing, unreadable, not 8 pixels wide, wrong height).
BiosFonts convert(const std::filesystem::path& fontFolder);

// The 8x8 set derived from the other two, as described above.
Font reduceTo8x8(const Font& font8x14, const Font& font8x16);

// The C++ source of pc/bios_fonts.cpp.
std::string cppSource(const BiosFonts& fonts);

// The glyphs as text ('#' ink, '.' paper), 16 glyphs a band, for checking by eye.
std::string preview(const Font& font);

}  // namespace mq::biosfonts
