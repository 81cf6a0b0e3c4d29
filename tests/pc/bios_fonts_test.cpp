// The ROM fonts: every code page 437 glyph drawn and told apart from the
// others in all three sizes, the cells of lines and blocks joining, the
// tables the same as a fresh conversion of their source fonts, and the
// machine's ROM holding them where the font services point.
#include "pc/bios_fonts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>

#include "pc/machine.hpp"
#include "tools/biosfonts/converter.hpp"

namespace {

struct FontCase {
  int height;
  std::span<const uint8_t> rows;
  uint16_t romOffset;
};

const FontCase kFonts[] = {
    {8, mq::pc::kBiosFont8x8, mq::pc::kFont8x8Offset},
    {14, mq::pc::kBiosFont8x14, mq::pc::kFont8x14Offset},
    {16, mq::pc::kBiosFont8x16, mq::pc::kFont8x16Offset},
};

std::span<const uint8_t> glyph(const FontCase& font, int code) {
  return font.rows.subspan(static_cast<size_t>(code * font.height),
                           static_cast<size_t>(font.height));
}

bool isBlankCode(int code) { return code == 0x00 || code == 0x20 || code == 0xFF; }

TEST(BiosFonts, EveryGlyphHasInkAndDiffersFromEveryOther) {
  for (const FontCase& font : kFonts) {
    SCOPED_TRACE("8x" + std::to_string(font.height));
    for (int code = 0; code < 256; ++code) {
      const auto rows = glyph(font, code);
      const bool blank = std::all_of(rows.begin(), rows.end(), [](uint8_t r) { return r == 0; });
      EXPECT_EQ(blank, isBlankCode(code)) << "code " << code;
      if (blank) continue;
      for (int other = code + 1; other < 256; ++other) {
        EXPECT_FALSE(std::ranges::equal(rows, glyph(font, other)))
            << "codes " << code << " and " << other << " look the same";
      }
    }
  }
}

TEST(BiosFonts, LinesAndBlocksMeetTheNeighbouringCells) {
  for (const FontCase& font : kFonts) {
    SCOPED_TRACE("8x" + std::to_string(font.height));
    const auto full = glyph(font, 0xDB);
    EXPECT_TRUE(std::all_of(full.begin(), full.end(), [](uint8_t r) { return r == 0xFF; }));
    // Vertical lines (single, double, with branches) reach the top and
    // bottom rows at the same columns.
    for (int code : {0xB3, 0xBA, 0xC5, 0xCE, 0xB4, 0xC3}) {
      const auto rows = glyph(font, code);
      EXPECT_NE(rows.front(), 0) << "code " << code;
      EXPECT_EQ(rows.front(), rows.back()) << "code " << code;
    }
    // Horizontal lines run the whole width of the cell.
    for (int code : {0xC4, 0xCD, 0xC5, 0xC2}) {
      const auto rows = glyph(font, code);
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](uint8_t r) { return r == 0xFF; }))
          << "code " << code;
    }
  }
}

TEST(BiosFonts, TheTablesAreAFreshConversionOfTheirSources) {
  const std::filesystem::path folder = mq::biosfonts::kDefaultFontFolder;
  if (!std::filesystem::exists(folder / mq::biosfonts::kSource16)) {
    GTEST_SKIP() << "the source fonts are not installed (Debian package xfonts-terminus-dos)";
  }
  const mq::biosfonts::BiosFonts fresh = mq::biosfonts::convert(folder);
  EXPECT_TRUE(std::ranges::equal(fresh.font8x8.rows, mq::pc::kBiosFont8x8));
  EXPECT_TRUE(std::ranges::equal(fresh.font8x14.rows, mq::pc::kBiosFont8x14));
  EXPECT_TRUE(std::ranges::equal(fresh.font8x16.rows, mq::pc::kBiosFont8x16));
}

TEST(BiosFonts, TheRomHoldsTheTables) {
  const mq::pc::Machine pc{mq::pc::Profile::named("vga")};
  for (const FontCase& font : kFonts) {
    SCOPED_TRACE("8x" + std::to_string(font.height));
    for (size_t i = 0; i < font.rows.size(); ++i) {
      const auto offset = static_cast<uint16_t>(font.romOffset + i);
      ASSERT_EQ(pc.peek(mq::pc::Machine::physical(mq::pc::kRomSegment, offset)), font.rows[i]);
    }
  }
}

}  // namespace
