// The QFN side of the font tool: the glyph model against the toolkit's own
// drawing on the emulated machine, the check's verdicts on hand-made
// glyphs, the seed search, and the demonstration's outline font at the
// scales and angles where fills used to flood the screen or stay hollow.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "text/outltext.hpp"
#include "tools/fontc/font_files.hpp"
#include "tools/fontc/glyph_canvas.hpp"
#include "tools/fontc/outline_source.hpp"
#include "tools/fontc/qfn_builder.hpp"
#include "tools/fontc/qfn_check.hpp"
#include "tools/fontc/qfn_model.hpp"
#include "tools/fontc/tests/liberation_sans.hpp"

namespace mq::fontc {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;
using testing::kLiberationSans;

const fs::path kSourceDir = MQ_SOURCE_DIR;

// The toolkit's drawing of one glyph over the model's box and a margin of
// one pixel around it, outline only and filled.
struct Drawing {
  Raster outline;
  Raster filled;
};

constexpr int kBoxLeft = 17;
constexpr int kBoxTop = 9;

Drawing drawOnMachine(GlyphCanvas& canvas, int code, const GlyphModel& model, const Config& c) {
  const Rect window{kBoxLeft - 1, kBoxTop - 1, model.width() + 2, model.height() + 2};
  const int x = kBoxLeft - model.corner().x, y = kBoxTop - model.corner().y;
  Drawing d;
  canvas.clear(window);
  canvas.drawQfn(code, x, y, c.angle, c.num, c.den, false);
  d.outline = canvas.read(window);
  canvas.clear(window);
  canvas.drawQfn(code, x, y, c.angle, c.num, c.den, true);
  d.filled = canvas.read(window);
  return d;
}

// How the machine's drawing differs from the model's: "" when it does not.
std::string compare(GlyphCanvas& canvas, int code, const std::string& glyph, const Config& c) {
  const GlyphShape shape(glyph);
  GlyphModel model;
  model.draw(shape, c);
  const Drawing d = drawOnMachine(canvas, code, model, c);
  std::set<int> reached;
  for (const GridPoint& s : shape.seeds()) {
    const Landing l = model.land(s.u, s.v);
    if (l.kind != Landing::Outside) reached.insert(l.region);
  }
  for (int y = -1; y <= model.height(); ++y)
    for (int x = -1; x <= model.width(); ++x) {
      const int px = kBoxLeft + x, py = kBoxTop + y;
      const std::string where = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      if (x < 0 || y < 0 || x == model.width() || y == model.height()) {
        if (d.outline.at(px, py) != 0 || d.filled.at(px, py) != 0) return "beyond the box" + where;
        continue;
      }
      if ((d.outline.at(px, py) != 0) != model.outlineAt(x, y)) return "outline" + where;
      const bool painted = model.outlineAt(x, y) || reached.count(model.regionAt(x, y)) > 0;
      if ((d.filled.at(px, py) != 0) != painted) return "fill" + where;
    }
  return "";
}

std::vector<std::string> committedHelv() {
  return splitQfnRecords(readFileBytes(kSourceDir / "data/HELV.QFN"));
}

// Each glyph listed at each configuration listed, drawn by the toolkit on
// the machine, matches the model and fills right.
void expectRightFills(const std::vector<std::string>& glyphs, const std::string& codes,
                      const std::vector<Config>& configs) {
  GlyphCanvas canvas;
  canvas.setQfnGlyphs(glyphs);
  for (const char ch : codes) {
    const std::string& glyph = glyphs[static_cast<size_t>(ch - 32)];
    for (const Config& c : configs) {
      EXPECT_EQ(compare(canvas, ch, glyph, c), "") << "'" << ch << "' at " << describe(c);
      for (const CheckFailure& f : checkQfnGlyph(ch, glyph, {c})) ADD_FAILURE() << describe(f);
    }
  }
}

// A glyph's outline with seeds on a lattice all over the grid, so that they
// land on the outline, outside it, in holes and in ink.
std::string withLattice(const std::string& glyph) {
  size_t end = 2;
  while (end + 1 < glyph.size() && text::qfn::isOutline(static_cast<uint8_t>(glyph[end]))) end += 2;
  std::string g = glyph.substr(0, end);
  for (int v = 1; v < 64; v += 5)
    for (int u = 2; u < 64; u += 5) {
      g.push_back(static_cast<char>(text::qfn::kSeedBase + u));
      g.push_back(static_cast<char>(text::qfn::kSeedBase + v));
    }
  return g;
}

TEST(QfnModel, DrawsAndFillsAsTheToolkitDoes) {
  std::vector<std::string> glyphs = committedHelv();
  for (std::string& g : glyphs) g = withLattice(g);
  GlyphCanvas canvas;
  canvas.setQfnGlyphs(glyphs);
  const std::vector<Config> configs = {{1, 4, 0},   {1, 3, 45},  {5, 8, 0},  {2, 3, 90},
                                       {1, 1, 15},  {7, 8, 27},  {3, 2, 30}, {2, 1, 270},
                                       {4, 1, 333}, {1, 5, 200}, {1, 1, 131}};
  for (const char ch : "AgQ@&%w9Ju#s~i"s) {
    const std::string& glyph = glyphs[static_cast<size_t>(ch - 32)];
    for (const Config& c : configs)
      EXPECT_EQ(compare(canvas, ch, glyph, c), "") << "'" << ch << "' at " << describe(c);
  }
}

// Hand-made glyphs: a square of 40 units, with a square hole of 20 inside
// when `hole`, or an L (the square less its lower right quarter), and the
// given fill entries.
const std::string kSquare = "\x30\x00\x80\x80\x28\x00\x28\x28\x00\x28\x00\x00"s;
const std::string kHole = "\x8A\x8A\x1E\x0A\x1E\x1E\x0A\x1E\x0A\x0A"s;
const std::string kEll = "\x30\x00\x80\x80\x28\x00\x28\x14\x14\x14\x14\x28\x00\x28\x00\x00"s;

TEST(QfnCheck, JudgesHolesAndUnfilledInk) {
  const std::vector<Config> configs = {{1, 1, 0}, {2, 1, 30}, {1, 2, 45}};
  struct Case {
    std::string glyph;
    bool unfilled;
    bool hole;
  } cases[] = {
      {kSquare + "\x54\x54", false, false},
      {kSquare + kHole + "\x45\x45", false, false},
      {kSquare, true, false},
      {kSquare + kHole + "\x54\x54", true, true},  // the ring stays empty, its hole is painted
      {kEll + "\x62\x62", true, false},            // outside the L: paints nothing
  };
  for (const Case& c : cases) {
    const auto failures = checkQfnGlyph(33, c.glyph, configs);
    ASSERT_EQ(failures.size(), c.unfilled || c.hole ? configs.size() : 0u);
    for (const CheckFailure& f : failures) {
      EXPECT_EQ(f.unfilledPixels > 0, c.unfilled) << describe(f);
      EXPECT_EQ(f.holePixels > 0, c.hole) << describe(f);
    }
  }
}

// The grid at every `step` degrees: the tests' samples of the tool's grid.
std::vector<Config> sampledGrid(int step) {
  std::vector<Config> sample;
  for (const Config& c : fullGrid())
    if (c.angle % step == 0) sample.push_back(c);
  return sample;
}

TEST(QfnSeeds, TheSearchFillsARingAndTheLButNeitherHoleNorNotch) {
  const std::vector<Config> grid = sampledGrid(30);
  for (const std::string& shape : {kSquare + kHole, kEll}) {
    const std::string seeded = withSeeds(shape, grid);
    ASSERT_GT(seeded.size(), shape.size());
    for (const CheckFailure& f : checkQfnGlyph(33, seeded, grid)) ADD_FAILURE() << describe(f);
  }
}

using HelvFont = testing::WithLiberationSans;

// The outline parts are rebuilt byte for byte; the seeds after them are
// the tool's choice over the full grid, which takes minutes: here they are
// checked on a sample of it.
TEST_F(HelvFont, OutlinesAreRebuiltAndOnlySeedsFollow) {
  const OutlineSource font(kLiberationSans.string());
  const auto glyphs = committedHelv();
  ASSERT_EQ(glyphs.size(), 95u);
  for (int code = 32; code <= 126; ++code) {
    const std::string outline = qfnOutline(font, code, QfnOptions{});
    const std::string& glyph = glyphs[static_cast<size_t>(code - 32)];
    ASSERT_EQ(glyph.substr(0, outline.size()), outline) << code;
    const std::string seeds = glyph.substr(outline.size());
    EXPECT_EQ(seeds.size() % 2, 0u) << code;
    for (const char b : seeds)
      EXPECT_TRUE(static_cast<uint8_t>(b) >= text::qfn::kSeedBase &&
                  static_cast<uint8_t>(b) < text::qfn::kColourSeedBase)
          << code;
  }
}

// Over the sample, no drawing leaves ink unfilled, and the few seeds that
// paint a hole paint a small one, in small text.
TEST_F(HelvFont, SeedsHoldOverASampleOfTheGrid) {
  for (const CheckFailure& f : checkQfnFont(committedHelv(), sampledGrid(15))) {
    EXPECT_EQ(f.unfilledPixels, 0) << describe(f);
    EXPECT_LE(f.holePixels, 16) << describe(f);
    EXPECT_LT(f.config.num, f.config.den) << describe(f);
  }
}

// Where the fills used to flood the screen or leave glyphs hollow: turned
// text at 1/3 to 3/2, upright text at 2/3 and 5/8, and every glyph at 90
// and 270 degrees.
TEST_F(HelvFont, FillsHoldWhereTheyFloodedOrStayedHollow) {
  const auto glyphs = committedHelv();
  expectRightFills(glyphs, "Year 1989", {{1, 1, 15}});
  expectRightFills(glyphs, "9", {{1, 1, 15}});
  expectRightFills(glyphs, "J", {{3, 2, 30}});
  expectRightFills(glyphs, "u", {{1, 3, 45}});
  std::string all;
  for (char ch = 33; ch < 127; ++ch) all += ch;
  expectRightFills(glyphs, all,
                   {{2, 3, 0}, {5, 8, 0}, {1, 2, 90}, {1, 1, 90}, {2, 1, 270}, {1, 1, 270}});
}

// The line that painted the screen yellow stays within its glyphs.
TEST_F(HelvFont, TurnedTextDoesNotFloodTheScreen) {
  GlyphCanvas canvas;
  canvas.setQfnGlyphs(committedHelv());
  text::DrawQfnText(100, 200, "Year 1989", 15, 14, 1, 1);
  const Raster screen = canvas.read({0, 0, GlyphCanvas::kWidth, GlyphCanvas::kHeight}, true);
  const auto lit =
      std::count_if(screen.colour.begin(), screen.colour.end(), [](uint8_t c) { return c != 0; });
  // Nine glyphs of about 25 x 40 pixels each at most.
  EXPECT_LT(lit, 9 * 25 * 40);
  EXPECT_GT(lit, 9 * 60);
}

}  // namespace
}  // namespace mq::fontc
