// OUTLTEXT: the QFN loader's 512-byte blocks with records across a boundary,
// widths, the space's width and the height of "g"; DrawQfnText's scaled
// points, fills and the outline-only switch, 2-byte glyphs, the pen at 90
// degrees, skipped codes and QfnTextWidth.
#include "text/outltext.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text/font_fixture.hpp"

namespace mq::text {
namespace {

using namespace std::string_literals;

using testing::Pixels;
using video::VideoData;

constexpr int kG = 72;

std::string record(const std::string& data) {
  return std::string{static_cast<char>(data.size() & 0xFF), static_cast<char>(data.size() >> 8)} +
         data;
}

std::string qfnFile(const std::vector<std::string>& glyphs) {
  std::string file;
  for (const std::string& g : glyphs) file += record(g);
  return file;
}

// Glyph data: width, the unused byte, then the outline and fill bytes.
std::string glyph(int width, const std::string& body = "") {
  return std::string{static_cast<char>(width), '\0'} + body;
}

// A square of 8 units from (0, 0) with a seed in the middle.
const std::string kSquare = "\x80\x80\x08\x00\x08\x08\x00\x08\x00\x00"s;
const std::string kSeed = "\x44\x44";
const std::string kDot = "\x80\x80";  // one PSET at the pen

class OutlText : public testing::FontTest {
 protected:
  OutlText() {
    DimQfnTables(95, 1);
    VideoData[81] = 1;
    SetQfnSpacing(6, 5);
    SelectQfnFont(1);
  }
  // Codes 32 to 32 + n - 1 from `glyphs`, the rest of 95 as 2-byte glyphs.
  void load(std::vector<std::string> glyphs) {
    while (glyphs.size() < 95) glyphs.push_back(glyph(4));
    writeFile("T.QFN", qfnFile(glyphs));
    LoadQfnFont("T");
  }
};

TEST_F(OutlText, RecordsKeepTheirDataAndWidth) {
  load({glyph(9), std::string("\x05\x01\x02\x03\x04", 5), glyph(12, kSquare)});
  EXPECT_EQ(QfnGlyph(2, 0), std::string("\x05\x01\x02\x03\x04", 5));
  EXPECT_EQ(QfnWidth(2, 0), 5);
  EXPECT_EQ(QfnGlyph(3, 0), glyph(12, kSquare));
  EXPECT_EQ(QfnWidth(3, 0), 12);
  EXPECT_EQ(QfnWidth(1, 0), 6);  // the spacing at load, not the record's 9
  SetQfnSpacing(2, 1);
  EXPECT_EQ(QfnWidth(1, 0), 6);
}

TEST_F(OutlText, RecordsCrossBlockBoundaries) {
  struct Case {
    int firstLength;  // the data of record 1, so that record 2 starts at firstLength + 3
    int start;
  } cases[] = {{508, 511}, {506, 509}, {507, 510}, {509, 512}};
  for (const Case& c : cases) {
    const std::string second = glyph(7, "0123456789").substr(0, 10);
    load({glyph(3, std::string(static_cast<size_t>(c.firstLength - 2), 'x')), second,
          glyph(11, kDot)});
    EXPECT_EQ(QfnGlyph(2, 0), second) << c.start;
    EXPECT_EQ(QfnWidth(2, 0), 7) << c.start;
    EXPECT_EQ(QfnGlyph(3, 0), glyph(11, kDot)) << c.start;
    EXPECT_EQ(QfnGlyph(95, 0), glyph(4)) << c.start;
  }
}

TEST_F(OutlText, TheLowestOutlinePointOfGSetsTheHeight) {
  std::vector<std::string> glyphs(kG - 1, glyph(4));
  glyphs.push_back(glyph(20, "\x81\x80\x05\x0A\x03\x12\x50\x7F"));
  load(glyphs);
  EXPECT_EQ(QfnHeight(0), 18);
  EXPECT_EQ(VideoData[85], 5 + 18);
  SelectQfnFont(0);
  SelectQfnFont(2);
  EXPECT_EQ(VideoData[82], 0);
  EXPECT_EQ(VideoData[85], 5 + 18);
}

TEST_F(OutlText, AFileEndingInsideARecordLeavesItShortAndTheRestAlone) {
  QfnGlyph(3, 0) = "kept";
  writeFile("CUT.QFN", record(glyph(9)) + std::string("\x0A\x00\x07\x00\x80", 5));
  LoadQfnFont("CUT");
  EXPECT_EQ(QfnGlyph(2, 0), std::string("\x07\x00\x80", 3));
  EXPECT_EQ(QfnWidth(2, 0), 7);
  EXPECT_EQ(QfnGlyph(3, 0), "kept");
}

TEST_F(OutlText, AMissingFileIsFileNotFoundAnEmptyRecordIllegal) {
  EXPECT_EQ(errorOf([] { LoadQfnFont("NONE"); }), 53);
  EXPECT_FALSE(fileExists("NONE.QFN"));
  writeFile("EMPTY.QFN", "");
  EXPECT_EQ(errorOf([] { LoadQfnFont("EMPTY"); }), 5);
  writeFile("ZERO.QFN", record(glyph(9)) + "\x00\x00"s);
  EXPECT_EQ(errorOf([] { LoadQfnFont("ZERO"); }), 5);
}

TEST_F(OutlText, SevenEighthsPutsGridNineSevenPixelsRight) {
  load({glyph(4), glyph(10, "\x89\x80\x09\x10")});
  DrawQfnText(50, 60, "!", 0, 15, 7, 8);
  Pixels expected;
  box(expected, 57, 60, 57, 74, 15);  // (7 x 16) \ 8 = 14
  EXPECT_EQ(lit(40, 50, 80, 90), expected);
}

TEST_F(OutlText, SeedsFillInsideTheTextColourAndTheSwitchLeavesOutlines) {
  load({glyph(4), glyph(8, kSquare + kSeed), glyph(8, kSquare + "\xC4\xC4\x02")});
  DrawQfnText(10, 10, "!\"", 0, 15, 1, 1);
  Pixels expected;
  box(expected, 10, 10, 18, 18, 15);
  box(expected, 24, 10, 32, 18, 15);  // the pen moves on by 8 + 6
  box(expected, 25, 11, 31, 17, 2);
  EXPECT_EQ(lit(0, 0, 50, 30), expected);

  basic::Cls();
  VideoData[86] = -1;
  DrawQfnText(10, 10, "!\"", 0, 15, 1, 1);
  for (auto& [at, colour] : expected) {
    const bool border = at.first == 10 || at.first == 18 || at.first == 24 || at.first == 32 ||
                        at.second == 10 || at.second == 18;
    colour = border ? 15 : 0;
  }
  std::erase_if(expected, [](const auto& p) { return p.second == 0; });
  EXPECT_EQ(lit(0, 0, 50, 30), expected);
}

// A seed that the outline does not enclose, as at a scale too small for the
// glyph, once flooded the whole screen: its fill reaches the edge of the
// glyph's box and paints nothing. A glyph cut by the screen's edge still
// fills up to that edge.
TEST_F(OutlText, FillsNeverPaintBeyondTheGlyph) {
  // An L: the notch at (6, 6) lies inside the glyph's box but outside it.
  const std::string ell = "\x80\x80\x08\x00\x08\x04\x04\x04\x04\x08\x00\x08\x00\x00"s;
  load({glyph(4), glyph(8, ell + "\x46\x46"), glyph(8, kSquare + "\x60\x60"),
        glyph(8, kSquare + kSeed)});
  struct Case {
    int x, code;
    int lit;  // the pixels lit, outline and fill
  } cases[] = {
      {10, '!', 32},     // the L's outline alone: 8 + 4 + 4 + 4 + 4 + 8 around
      {10, '"', 32},     // a seed outside the box: the square's outline alone
      {-4, '#', 5 * 9},  // cut by the screen's left edge: columns 0 to 4 filled
      {10, '#', 81},
  };
  for (const Case& c : cases) {
    basic::Cls();
    DrawQfnText(c.x, 10, std::string(1, static_cast<char>(c.code)), 0, 15, 1, 1);
    EXPECT_EQ(lit(0, 0, 639, 349).size(), static_cast<size_t>(c.lit)) << c.code << " at " << c.x;
  }
}

TEST_F(OutlText, ATwoByteGlyphDrawsNothingButAdvances) {
  load({glyph(4), glyph(10), glyph(3, kDot)});
  DrawQfnText(10, 10, "!\"", 0, 15, 1, 1);
  Pixels expected{{{26, 10}, 15}};
  EXPECT_EQ(lit(0, 0, 50, 30), expected);
}

TEST_F(OutlText, AFirstLineStartsAtBasicsLastPoint) {
  load({glyph(4), glyph(10, "\x05\x00"s)});
  basic::Pset(basic::Coord(20, 30), 15);
  DrawQfnGlyph(20, 20, '!', 15, 1, 1);
  EXPECT_EQ(basic::Point(25, 20), 15);
  EXPECT_EQ(basic::Point(20, 30), 15);
}

TEST_F(OutlText, AtNinetyDegreesEachStepRisesSevenTenthsOfTheAdvance) {
  load({glyph(4), glyph(10, kDot)});
  DrawQfnText(100, 100, "!!!", 90, 15, 1, 1);
  // a = 16: Y moves by 16 x 0.7 = 11.2, X by 16 x -0.0006.
  Pixels expected{{{100, 100}, 15}, {{100, 89}, 15}, {{100, 78}, 15}};
  EXPECT_EQ(lit(80, 60, 120, 110), expected);
}

TEST_F(OutlText, CodesOutsideTheTablesAreSkippedAndWidthsAreUnscaled) {
  load({glyph(4), glyph(10, kDot)});
  DrawQfnText(10, 10, "!\xC8!", 0, 15, 5, 4);
  Pixels expected{{{10, 10}, 15}, {{30, 10}, 15}};  // 16 x 5 / 4 = 20
  EXPECT_EQ(lit(0, 0, 50, 30), expected);
  EXPECT_EQ(QfnTextWidth("!!"), 32);
  EXPECT_EQ(QfnTextWidth(""), 0);
}

}  // namespace
}  // namespace mq::text
