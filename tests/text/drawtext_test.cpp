// DRAWTEXT: the GFN loader's record and EOF rules, widths and the height of
// "g", font selection and spacing; the boxes DrawGfnText draws at scales 1
// and 2, bold, the drop shadow, slant, rotation's pen drift, fixed pitch,
// skipped codes and GfnTextWidth.
#include "text/drawtext.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/text/font_fixture.hpp"

namespace mq::text {
namespace {

using namespace std::string_literals;

using testing::Pixels;
using video::VideoData;

constexpr int kG = 72;
constexpr int kW = 56;
constexpr int kA = 34;

// A GFN file: the record length as text in record 1, then one record per
// character index from 1; `glyphs` maps an index to its stroke bytes, other
// records are empty. A record may be given whole with `raw`.
std::string gfnFile(int length, const std::map<int, std::string>& glyphs, int records,
                    const std::map<int, std::string>& raw = {}, const std::string& header = "") {
  std::string file = header.empty() ? std::to_string(length) + "\r\n" : header;
  file.resize(static_cast<size_t>(length), '\0');
  for (int k = 1; k <= records; ++k) {
    std::string record(static_cast<size_t>(length), '\0');
    if (const auto r = raw.find(k); r != raw.end()) {
      record.replace(0, r->second.size(), r->second);
    } else if (const auto g = glyphs.find(k); g != glyphs.end()) {
      record[0] = static_cast<char>(g->second.size());
      record.replace(1, g->second.size(), g->second);
    }
    file += record;
  }
  return file;
}

class DrawText : public testing::FontTest {
 protected:
  DrawText() {
    DimGfnTables(95, 2);
    VideoData[33] = 2;
    VideoData[24] = 90;
    SetGfnSpacing(2, 3);
    SelectGfnFont(1);
  }
  // A font whose "A" is the bar 00h-03h, "W" is 12 wide and "g" 9 high.
  void loadBarFont() {
    writeFile("BAR.GFN", gfnFile(8, {{kA, "\x00\x03"s}, {kW, "\x00\x0C"s}, {kG, "\x00\x90"s}}, 95));
    LoadGfnFont("BAR");
  }
};

TEST_F(DrawText, LoaderKeepsStrokesWidthsAndTheHeightOfG) {
  const std::map<int, std::string> raw = {
      {2, std::string("\x00\x27\x0F", 3)},      // n = 0: the padding byte gives the width
      {3, std::string("\x03\x12\x45\x0F", 4)},  // an odd last byte is kept, not drawn
  };
  writeFile("T.GFN", gfnFile(6, {{kG, "\x00\x3F"s}, {kW, "\x00\x0B"s}}, 95, raw, " 6,\r\n"));
  LoadGfnFont("T");
  EXPECT_EQ(GfnGlyph(2, 0), "");
  EXPECT_EQ(GfnWidth(2, 0), 7);
  EXPECT_EQ(GfnGlyph(3, 0), "\x12\x45\x0F");
  EXPECT_EQ(GfnWidth(3, 0), 15);
  EXPECT_EQ(GfnWidth(kG, 0), 15);  // the largest column, not one more
  EXPECT_EQ(GfnHeight(0), 3);
  EXPECT_EQ(VideoData[34], 0);
  EXPECT_EQ(VideoData[35], 11);
  EXPECT_EQ(VideoData[36], 3 + 3);
  EXPECT_EQ(GfnGlyph(0, 0), "");
}

TEST_F(DrawText, TheSpaceIsAsWideAsTheSpacingAtLoadTime) {
  writeFile("S.GFN", gfnFile(4, {{1, "\x00\x09"s}}, 95));
  LoadGfnFont("S");
  EXPECT_EQ(GfnWidth(1, 0), 3);
  SetGfnSpacing(7, 5);
  EXPECT_EQ(GfnWidth(1, 0), 3);
  EXPECT_EQ(VideoData[47], 7);
  EXPECT_EQ(VideoData[48], 5);
  EXPECT_EQ(VideoData[36], 5);
}

TEST_F(DrawText, AShortFileStopsAtTheRecordThatEndsIt) {
  // Records 1 and 2 whole, record 3 cut after its first two bytes.
  std::string file = gfnFile(4, {{1, "\x11"}, {2, "\x22\x33"}}, 2);
  file += std::string("\x01\x05", 2);
  GfnWidth(4, 0) = 9;
  GfnGlyph(4, 0) = "kept";
  writeFile("CUT.GFN", file);
  LoadGfnFont("CUT");
  EXPECT_EQ(GfnGlyph(2, 0), "\x22\x33");
  EXPECT_EQ(GfnGlyph(3, 0), "\x05");
  EXPECT_EQ(GfnWidth(3, 0), 5);
  EXPECT_EQ(GfnWidth(4, 0), 9);
  EXPECT_EQ(GfnGlyph(4, 0), "kept");
}

TEST_F(DrawText, SelectIgnoresNumbersOutsideTheSlotsAndEmptySlotsHaveNoWidth) {
  loadBarFont();
  SelectGfnFont(0);
  SelectGfnFont(3);
  EXPECT_EQ(VideoData[34], 0);
  EXPECT_EQ(VideoData[35], 12);
  EXPECT_EQ(VideoData[36], 3 + 9);
  SelectGfnFont(2);
  EXPECT_EQ(VideoData[34], 1);
  EXPECT_EQ(VideoData[35], 0);
  EXPECT_EQ(VideoData[36], 3);
}

TEST_F(DrawText, AMissingFileIsBasicsFileNotFound) {
  EXPECT_EQ(errorOf([] { LoadGfnFont("NONE"); }), 53);
  EXPECT_FALSE(fileExists("NONE.GFN"));
}

TEST_F(DrawText, UprightBoxesAtScaleOneAndTwoAndBold) {
  loadBarFont();
  struct Case {
    double scale;
    bool bold;
    int x2, y2;  // the box's far corner from (10, 20)
  } cases[] = {
      {1.0, false, 13, 20}, {0.0, false, 13, 20}, {2.0, false, 17, 21}, {1.0, true, 14, 21}};
  for (const Case& c : cases) {
    basic::Cls();
    VideoData[23] = c.bold ? -1 : 0;
    DrawGfnText(10, 20, "A", 0, 14, c.scale);
    Pixels expected;
    box(expected, 10, 20, c.x2, c.y2, 14);
    EXPECT_EQ(lit(0, 0, 40, 40), expected) << c.scale << " " << c.bold;
  }
}

TEST_F(DrawText, AColourAbove127DrawsTheShadowFirst) {
  loadBarFont();
  VideoData[14] = 4;
  DrawGfnText(10, 20, "A", 0, 143, 1.0);
  Pixels expected;
  box(expected, 12, 21, 15, 21, 4);
  box(expected, 10, 20, 13, 20, 15);
  EXPECT_EQ(lit(0, 0, 40, 40), expected);
  basic::Cls();
  DrawGfnText(10, 20, "A", 0, 143, 2.0);
  expected.clear();
  box(expected, 12, 22, 19, 23, 4);
  box(expected, 10, 20, 17, 21, 15);
  EXPECT_EQ(lit(0, 0, 40, 40), expected);
}

TEST_F(DrawText, CodesBeyondTheTablesAreSkippedWithoutAGap) {
  loadBarFont();
  DrawGfnText(10, 20,
              "A\xC8"
              "A",
              0, 14, 1.0);
  const Pixels skipped = lit(0, 0, 60, 40);
  basic::Cls();
  DrawGfnText(10, 20, "AA", 0, 14, 1.0);
  EXPECT_EQ(skipped, lit(0, 0, 60, 40));
  Pixels expected;
  box(expected, 10, 20, 13, 20, 14);
  box(expected, 16, 20, 19, 20, 14);  // the advance is width 3 + spacing 3
  EXPECT_EQ(skipped, expected);
}

TEST_F(DrawText, TheExtraAdvanceMovesTheTextButNotItsWidth) {
  loadBarFont();
  VideoData[59] = 2;
  DrawGfnText(10, 20, "AA", 0, 14, 1.0);
  EXPECT_EQ(basic::Point(18, 20), 14);
  EXPECT_EQ(basic::Point(17, 20), 0);
  EXPECT_EQ(GfnTextWidth("AA"), 12);
  EXPECT_EQ(GfnTextWidth("A"), 3 + 3);
  EXPECT_EQ(GfnTextWidth(""), 0);
}

TEST_F(DrawText, SlantLeansGlyphsAndKeepsThePenOnItsLine) {
  // "I" is the stroke from row 0 to row 15 in column 0.
  writeFile("I.GFN", gfnFile(4, {{42, "\x00\xF0"s}}, 95));
  LoadGfnFont("I");
  SetGfnSpacing(2, 8);
  VideoData[24] = 80;
  DrawGfnText(100, 20, "II", 45, 14, 1.0);
  // The shear -COS(80 degrees) moves row 15 left by 2.6, rounded to 3.
  for (int pen : {100, 108}) {
    EXPECT_EQ(basic::Point(pen, 20), 14) << pen;
    EXPECT_EQ(basic::Point(pen - 3, 35), 14) << pen;
    EXPECT_EQ(basic::Point(pen, 35), 0) << pen;
  }
}

TEST_F(DrawText, AtNinetyDegreesTheTextRunsUpAndThePenBarelyDrifts) {
  loadBarFont();
  DrawGfnText(100, 100, std::string(10, 'A'), 90, 14, 1.0);
  // Each bar stands upward from its pen; COS(90 degrees) is -0.00063 with
  // 22/7 for pi, which never moves the pen by half a pixel.
  Pixels expected;
  for (int i = 0; i < 10; ++i) box(expected, 100, 100 - 6 * i - 3, 100, 100 - 6 * i, 14);
  EXPECT_EQ(lit(90, 30, 110, 110), expected);
}

TEST_F(DrawText, FixedPitchCentresEachGlyphInItsCell) {
  loadBarFont();
  DrawGfnTextFixed(10, 20, "AA", 0, 14, 1.0);
  // Cells of 12 pixels (the width of "W"); the bar is offset (12 - 3) \ 2.
  Pixels expected;
  box(expected, 14, 20, 17, 20, 14);
  box(expected, 26, 20, 29, 20, 14);
  EXPECT_EQ(lit(0, 0, 60, 40), expected);
}

}  // namespace
}  // namespace mq::text
