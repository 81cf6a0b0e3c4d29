// The font tool: box decomposition, file framing and its errors, the
// Hercules font source, and the demonstration's box font rebuilt byte for
// byte from Liberation Sans, its "0" without nubs. The QFN side has its own
// file, qfn_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "pc/bios_fonts.hpp"
#include "tests/temp_folder.hpp"
#include "tools/fontc/font_files.hpp"
#include "tools/fontc/gfn_builder.hpp"
#include "tools/fontc/glyph_canvas.hpp"
#include "tools/fontc/herc_font.hpp"
#include "tools/fontc/qfn_builder.hpp"
#include "tools/fontc/qfn_check.hpp"
#include "tools/fontc/tests/liberation_sans.hpp"

namespace mq::fontc {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;
using testing::kLiberationSans;

// Root of the source tree, under which the tests find the committed table and font they compare
// with.
const fs::path kSourceDir = MQ_SOURCE_DIR;

using Grid = std::vector<std::vector<bool>>;

// Short or absent rows stay empty; no row, nor the list, may exceed kGfnGrid.
Grid gridOf(const std::vector<std::string>& rows) {
  Grid g(kGfnGrid, std::vector<bool>(kGfnGrid, false));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) g[y][x] = rows[y][x] == '#';
  return g;
}

// Each pair of bytes is a box's two corners, both inclusive, with the row in the high four bits
// and the column in the low: 0x12, 0x34 fills rows 1 to 3 and columns 2 to 4. Boxes may overlap.
Grid paint(const std::vector<uint8_t>& strokes) {
  Grid g(kGfnGrid, std::vector<bool>(kGfnGrid, false));
  for (size_t i = 0; i + 1 < strokes.size(); i += 2)
    for (int y = strokes[i] >> 4; y <= strokes[i + 1] >> 4; ++y)
      for (int x = strokes[i] & 15; x <= (strokes[i + 1] & 15); ++x) g[y][x] = true;
  return g;
}

TEST(FontcBoxes, CoverExactlyTheInkWithFewBoxes) {
  // The count catches a wasteful split that would still paint correctly. The fourth shape needs
  // three boxes: its two uprights and the bar.
  struct Case {
    std::vector<std::string> rows;
    size_t boxes;
  } cases[] = {
      {{}, 0},
      {{"#"}, 1},
      {{"####", "#...", "#..."}, 2},
      {{"#..#", "#..#", "####", "#..#"}, 3},
      {std::vector<std::string>(16, std::string(16, '#')), 1},
  };
  for (const Case& c : cases) {
    const Grid ink = gridOf(c.rows);
    const auto strokes = boxesOf(ink);
    // Two bytes per box. The row count printed on failure differs for each case, so it tells which
    // one failed.
    EXPECT_EQ(strokes.size(), 2 * c.boxes) << c.rows.size();
    EXPECT_EQ(paint(strokes), ink) << c.rows.size();
  }
}

TEST(FontcFiles, QfnRecordsRoundTripAndTruncationIsReported) {
  // The s suffix keeps the zero byte inside the string. The 300-byte glyph needs both bytes of its
  // length.
  const std::vector<std::string> glyphs = {"\x06\x00"s, std::string(300, '\x41'), "\x09"s};
  const auto file = joinQfnRecords(glyphs);
  EXPECT_EQ(file.size(), 2 + 2 + 2 + 300 + 2 + 1u);
  // The first record takes bytes 0 to 3, so the second one's length starts here, low byte first:
  // 0x012C is 300.
  EXPECT_EQ(file[4], 0x2C);
  EXPECT_EQ(file[5], 0x01);
  EXPECT_EQ(splitQfnRecords(file), glyphs);
  auto cut = file;
  // The last record now promises one byte and has none.
  cut.pop_back();
  EXPECT_THROW(splitQfnRecords(cut), FontError);
  // Half a length field.
  EXPECT_THROW(splitQfnRecords({0x05}), FontError);
}

TEST(FontcFiles, GfnGlyphsNeedARecordLength) {
  // The leading text gives the record length, 4; the padding must not show up in the glyphs, and
  // an empty glyph must still keep its place.
  std::vector<uint8_t> file = {'4', '\r', '\n', 0, 2, 0x12, 0x34, 0, 0, 0, 0, 0};
  EXPECT_EQ(readGfnGlyphs(file), (std::vector<std::string>{"\x12\x34"s, ""s}));
  EXPECT_THROW(readGfnGlyphs({'x', '1'}), FontError);
  EXPECT_THROW(readGfnGlyphs({}), FontError);
}

TEST(FontcFiles, AFailedWriteLeavesNothingBehind) {
  const mq::testing::TempFolder temp{"mq-fontc-"};
  const fs::path folder = temp.path() / "missing-folder";
  // The writer must fail rather than create the folder.
  EXPECT_THROW(writeFileAtomically(folder / "X.GFN", {1, 2, 3}), FontError);
  EXPECT_FALSE(fs::exists(folder));
  const fs::path file = temp.path() / "written.bin";
  writeFileAtomically(file, {1, 2, 3});
  EXPECT_EQ(fs::file_size(file), 3u);
  // The temporary name beside the target must be gone once the write succeeds.
  EXPECT_FALSE(fs::exists(file.string() + ".partial"));
}

TEST(FontcFiles, AMissingOrBadOutlineFontIsAFontError) {
  EXPECT_THROW(OutlineSource("no-such-font.ttf"), FontError);
  const mq::testing::TempFolder temp{"mq-fontc-"};
  const fs::path notAFont = temp.path() / "not-a-font.ttf";
  writeFileAtomically(notAFont, {'n', 'o', 't'});
  EXPECT_THROW(OutlineSource(notAFont.string()), FontError);
}

// Compares the source text itself, so a change to the generator or to the BIOS font fails here
// until the table is generated again.
TEST(FontcHerc, TheCommittedTableIsTheDerivedOne) {
  const auto bytes = readFileBytes(kSourceDir / "text/hercfont.cpp");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            hercFontSource(deriveHercFont(pc::kBiosFont8x14)));
}

using FontcDemoFonts = testing::WithLiberationSans;

TEST_F(FontcDemoFonts, GlyphsOffTheGridAndShortRecordsAreRefused) {
  const OutlineSource font(kLiberationSans.string());
  // Each set of options departs from the defaults in one field, so each refusal has a single
  // cause.
  GfnOptions large;
  large.pixelSize = 20;
  EXPECT_THROW(buildGfn(font, large), FontError);
  GfnOptions shortRecords;
  shortRecords.recordLength = 8;
  EXPECT_THROW(buildGfn(font, shortRecords), FontError);
  QfnOptions low;
  // The "g" hangs below its baseline, and one at 60 leaves it too little of the 64-unit grid.
  low.baseline = 60;
  EXPECT_THROW(qfnOutline(font, 'g', low), FontError);
}

// The largest column of a glyph's boxes: its width as the loader takes it.
int widthOf(const std::string& strokes) {
  // Both corners' columns are examined; a glyph without boxes has width 0.
  int width = 0;
  for (const char b : strokes) width = std::max(width, static_cast<uint8_t>(b) & 15);
  return width;
}

// Turned text showed "0" as "8": hinting had pushed one row of each side a
// pixel outward. No row of the oval may reach past both rows around it.
TEST_F(FontcDemoFonts, Helv12ZeroHasStraightSidesAndTheDigitsWidth) {
  const OutlineSource font(kLiberationSans.string());
  const auto glyphs = readGfnGlyphs(buildGfn(font, GfnOptions{}));
  // Glyphs are stored from the space, code 32, so "0" is at index 16.
  const std::string& zero = glyphs['0' - 32];
  const Grid ink = paint(std::vector<uint8_t>(zero.begin(), zero.end()));
  // An empty row gives kGfnGrid, which the loop below uses to recognise it.
  const auto first = [](const std::vector<bool>& row) {
    return std::find(row.begin(), row.end(), true) - row.begin();
  };
  // base() points one past the last pixel, hence the 1 taken off: ink in columns 3 to 9 gives 9.
  const auto last = [](const std::vector<bool>& row) {
    return std::find(row.rbegin(), row.rend(), true).base() - row.begin() - 1;
  };
  for (size_t y = 1; y + 1 < ink.size(); ++y) {
    // Rows beside an empty one, such as the oval's top and bottom, lack a neighbour to compare
    // with.
    if (first(ink[y]) == kGfnGrid || first(ink[y - 1]) == kGfnGrid || first(ink[y + 1]) == kGfnGrid)
      continue;
    // Only a row that passes both neighbours is a nub: first columns 3, 2, 3 fail, while 4, 3, 3
    // is an ordinary curve.
    EXPECT_FALSE(first(ink[y]) < first(ink[y - 1]) && first(ink[y]) < first(ink[y + 1]))
        << "row " << y;
    EXPECT_FALSE(last(ink[y]) > last(ink[y - 1]) && last(ink[y]) > last(ink[y + 1])) << "row " << y;
  }
  EXPECT_EQ(widthOf(zero), widthOf(glyphs['8' - 32]));
}

TEST_F(FontcDemoFonts, Helv12IsRebuiltByteForByte) {
  const OutlineSource font(kLiberationSans.string());
  // This pins the default options as well: changing one that alters the output means regenerating
  // the committed font.
  EXPECT_EQ(buildGfn(font, GfnOptions{}), readFileBytes(kSourceDir / "data/HELV12.GFN"));
}

}  // namespace
}  // namespace mq::fontc
