// PAINT: the region a border closes, seeds on the border and off the
// screen, leaks through gaps and past diagonals, random mazes checked
// against a plain 4-neighbour flood fill in every graphics mode, tiles in
// the layouts that take them, the graphics controller left at rest, and
// the whole bus traffic of a large fill against the plain span fill.
#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "basic/paint_region.hpp"
#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"
#include "basic_machine.hpp"
#include "pc/video/card.hpp"
#include "tests/pc/planes_watch.hpp"

namespace {

using namespace mq::basic;
namespace pc = mq::pc;

class Paint : public mq::basic::testing::BasicMachine {
 protected:
  void SetUp() override { Screen(12); }

  int count(int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += Point(x, y) == colour;
    }
    return n;
  }
};

TEST_F(Paint, FillsTheInsideOfABorderAndNothingElse) {
  Line({10, 10}, {30, 20}, 15, LineShape::Box);
  Pset({20, 15}, 6);  // not the border: painted over
  mq::basic::Paint(Coord(15, 15), 4, 15);
  EXPECT_EQ(count(11, 11, 29, 19, 4), 19 * 9);
  EXPECT_EQ(count(10, 10, 30, 20, 15), 2 * 21 + 2 * 9);
  EXPECT_EQ(Point(9, 15), 0);
  EXPECT_EQ(Point(31, 15), 0);
  // The border defaults to the paint colour.
  Line({40, 10}, {50, 20}, 2, LineShape::Box);
  mq::basic::Paint(Coord(45, 15), 2);
  EXPECT_EQ(count(40, 10, 50, 20, 2), 11 * 11);
  EXPECT_EQ(Point(39, 15), 0);
}

TEST_F(Paint, SeedsOnTheBorderOrOffTheScreenPaintNothing) {
  Line({10, 10}, {30, 20}, 15, LineShape::Box);
  mq::basic::Paint(Coord(10, 15), 4, 15);
  mq::basic::Paint(Coord(-1, 15), 4, 15);
  mq::basic::Paint(Coord(100, 480), 4, 15);
  EXPECT_EQ(count(0, 0, 40, 30, 4), 0);
  Pset({5, 5}, 1);  // the last point is the seed, even off the screen
  mq::basic::Paint(Coord(700, 10), 4, 15);
  Pset(Step(-100, 0), 3);
  EXPECT_EQ(Point(600, 10), 3);
}

TEST_F(Paint, LeaksThroughAGapButNotPastADiagonal) {
  Line({10, 10}, {30, 20}, 15, LineShape::Box);
  Pset({30, 15}, 0);  // a gap in the right side
  mq::basic::Paint(Coord(15, 15), 4, 15);
  EXPECT_EQ(Point(639, 479), 4);
  EXPECT_EQ(Point(0, 0), 4);
  Cls();
  // An 8-connected diagonal closes the corner: the fill spreads to the
  // four neighbours only.
  Line({0, 100}, {100, 0}, 15);
  mq::basic::Paint(Coord(10, 10), 2, 15);
  EXPECT_EQ(Point(10, 10), 2);
  EXPECT_EQ(Point(49, 49), 2);
  EXPECT_EQ(Point(52, 52), 0);
  EXPECT_EQ(Point(639, 479), 0);
}

TEST_F(Paint, FillsTheWholeScreen) {
  mq::basic::Paint(Coord(320, 240), 9, 15);
  for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}, {333, 222}}) {
    EXPECT_EQ(planarPixel(0xA000, x, y), 9);
  }
  EXPECT_EQ(count(0, 0, 639, 0, 9), 640);
}

// Random walls in a band at the top of each mode's screen, closed below
// by a full-width wall, so the fill meets the left, right and top edges
// and runs into many dead ends.
struct MazeCase {
  const char* profile;
  int mode;
  int width;
  int height;  // of the band
  int wall;
  int paint;
};

class PaintMaze : public mq::basic::testing::BasicMachine,
                  public ::testing::WithParamInterface<MazeCase> {
 protected:
  PaintMaze() : BasicMachine(GetParam().profile) {}
};

TEST_P(PaintMaze, MatchesAFourNeighbourFloodFill) {
  const MazeCase c = GetParam();
  ASSERT_EQ(errorOf([&] { Screen(c.mode); }), 0) << "SCREEN " << c.mode;
  uint32_t seed = 12345;
  auto random = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  const int w = c.width;
  const int h = c.height;
  std::vector<uint8_t> wall(static_cast<size_t>(w * (h + 1)));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (random() % 100 < 38) {
        wall[y * w + x] = 1;
        Pset(Coord(x, y), c.wall);
      }
    }
  }
  Line(Coord(0, h), Coord(w - 1, h), c.wall);
  for (int x = 0; x < w; ++x) wall[h * w + x] = 1;
  const int sx = w / 2, sy = h / 2;
  Pset(Coord(sx, sy), 0);
  wall[sy * w + sx] = 0;

  std::vector<uint8_t> reached(wall.size());
  std::deque<std::pair<int, int>> open{{sx, sy}};
  reached[sy * w + sx] = 1;
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop_front();
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
      const int nx = x + s[0], ny = y + s[1];
      if (nx < 0 || ny < 0 || nx >= w || ny > h) continue;
      const size_t at = static_cast<size_t>(ny * w + nx);
      if (wall[at] || reached[at]) continue;
      reached[at] = 1;
      open.push_back({nx, ny});
    }
  }

  mq::basic::Paint(Coord(sx, sy), c.paint, c.wall);
  int wrong = 0;
  for (int y = 0; y <= h; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t at = static_cast<size_t>(y * w + x);
      const int expected = wall[at] ? c.wall : reached[at] ? c.paint : 0;
      if (Point(x, y) != expected && ++wrong < 5) ADD_FAILURE() << x << "," << y;
    }
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PaintMaze,
    ::testing::Values(MazeCase{"vga", 1, 320, 120, 3, 1}, MazeCase{"vga", 2, 640, 40, 1, 0},
                      MazeCase{"hercules", 3, 720, 40, 1, 0}, MazeCase{"vga", 7, 320, 60, 14, 5},
                      MazeCase{"vga", 8, 640, 40, 15, 4}, MazeCase{"ega", 9, 640, 40, 15, 4},
                      MazeCase{"vga", 10, 640, 40, 3, 2}, MazeCase{"vga", 11, 640, 40, 1, 0},
                      MazeCase{"vga", 12, 640, 40, 15, 1}, MazeCase{"vga", 13, 320, 60, 40, 200}));

// A tile's colour at (x, y) in the 16-colour modes: row y MOD rows, bit
// x MOD 8 (bit 7 leftmost) of each plane's byte.
int planarTileColour(const std::string& tile, int x, int y) {
  const int rows = static_cast<int>((tile.size() + 3) / 4);
  int colour = 0;
  for (int k = 0; k < 4; ++k) {
    const size_t at = static_cast<size_t>((y % rows) * 4 + k);
    const int byte = at < tile.size() ? static_cast<uint8_t>(tile[at]) : 0;
    colour |= ((byte >> (7 - x % 8)) & 1) << k;
  }
  return colour;
}

TEST_F(Paint, APlanarTileLaysItsPlaneBytesInScreenCoordinates) {
  const std::string tile{'\xAA', '\x55', '\x0F', '\x00', '\xFF', '\x00', '\x33'};  // 2 rows
  Line({13, 10}, {43, 21}, 4, LineShape::Box);
  mq::basic::Paint(Coord(20, 15), tile, 4);
  for (int y = 11; y <= 20; ++y) {
    for (int x = 14; x <= 42; ++x) {
      ASSERT_EQ(Point(x, y), planarTileColour(tile, x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(Point(13, 15), 4);
  EXPECT_EQ(Point(44, 15), 0);
  EXPECT_EQ(gcRegister(0x05) & 0x0B, 0);
  EXPECT_EQ(gcRegister(0x08), 0xFF);
  EXPECT_EQ(gcRegister(0x07), 0x0F);
  pc.out(0x3C4, 0x02);
  EXPECT_EQ(pc.in(0x3C5) & 0x0F, 0x0F);
}

// The background row (CHR$(0) unless background$ names another) never
// counts as painted, so a tile with an empty row fills a blank box row by
// row; a span that already shows another row of its tile stops the fill.
struct EmptyRowCase {
  int mode;
  std::string tile;        // a full row, then an empty one
  std::string background;  // "" for the default
  int fullColour;          // the colour of the full row's pixels
};

void PrintTo(const EmptyRowCase& c, std::ostream* out) {
  *out << "SCREEN " << c.mode << (c.background.empty() ? "" : " with background$");
}

class TileWithAnEmptyRow : public mq::basic::testing::BasicMachine,
                           public ::testing::WithParamInterface<EmptyRowCase> {};

TEST_P(TileWithAnEmptyRow, FillsEveryRowOfABlankBox) {
  const EmptyRowCase& c = GetParam();
  Screen(c.mode);
  // 39 rows inside the box, 11 to 49.
  Line({10, 10}, {60, 50}, 1, LineShape::Box);
  if (c.background.empty()) {
    mq::basic::Paint(Coord(30, 20), c.tile, 1);
  } else {
    mq::basic::Paint(Coord(30, 20), c.tile, 1, c.background);
  }
  for (int y = 11; y <= 49; ++y) {
    EXPECT_EQ(Point(30, y), y % 2 == 0 ? c.fullColour : 0) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, TileWithAnEmptyRow,
                         ::testing::Values(EmptyRowCase{1, std::string("\xFF\0", 2), "", 3},
                                           EmptyRowCase{2, std::string("\xFF\0", 2), "", 1},
                                           EmptyRowCase{9, std::string("\0\xFF\0\0\0\0\0\0", 8), "",
                                                        2},
                                           EmptyRowCase{9, std::string("\0\xFF\0\0\0\0\0\0", 8),
                                                        std::string(4, '\0'), 2}));

TEST_F(Paint, ASpanThatAlreadyShowsItsTileRowStopsTheFill) {
  // Blue rows and green rows; the box's middle row already blue.
  const std::string blueThenGreen{'\xFF', '\0', '\0', '\0', '\0', '\xFF', '\0', '\0'};
  Line({10, 10}, {30, 20}, 15, LineShape::Box);
  Line({11, 16}, {29, 16}, 1);
  mq::basic::Paint(Coord(20, 12), blueThenGreen, 15);
  EXPECT_EQ(count(11, 11, 29, 15, 0), 0);
  EXPECT_EQ(count(11, 17, 29, 19, 0), 19 * 3);
  // A background$ that names the blue row lets the fill through it.
  Cls();
  Line({10, 10}, {30, 20}, 15, LineShape::Box);
  Line({11, 16}, {29, 16}, 1);
  mq::basic::Paint(Coord(20, 12), blueThenGreen, 15, std::string("\xFF\0\0\0", 4));
  EXPECT_EQ(count(11, 11, 29, 19, 0), 0);
}

// Whether a row counts as the background is a matter of the tile's row, not
// of the pixels: in a channel one pixel wide, a row whose pixel there is 0
// but which is not the background row stops the fill.
TEST_F(Paint, OnlyATileRowEqualToTheBackgroundRowLetsTheFillThrough) {
  const std::string blueThenOnePixel{'\xFF', '\0', '\0', '\0', '\x80', '\0', '\0', '\0'};
  Line({8, 10}, {8, 30}, 15);
  Line({10, 10}, {10, 30}, 15);
  mq::basic::Paint(Coord(9, 20), blueThenOnePixel, 15);
  EXPECT_EQ(count(9, 11, 9, 29, 1), 1);  // the seed's row only
}

// The seed's own span is painted and spreads even where it shows its tile
// row already: painting over a box whose seed row is blue fills the box.
TEST_F(Paint, TheSeedsSpanAlwaysSpreads) {
  const std::string blue{'\xFF', '\0', '\0', '\0'};
  Line({10, 10}, {30, 20}, 15, LineShape::Box);
  Line({11, 15}, {29, 15}, 1);
  mq::basic::Paint(Coord(20, 15), blue, 15);
  EXPECT_EQ(count(11, 11, 29, 19, 1), 19 * 9);
}

TEST_F(Paint, BadArgumentsAreIllegalFunctionCalls) {
  EXPECT_EQ(errorOf([] { mq::basic::Paint(Coord(1, 1), std::string()); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { mq::basic::Paint(Coord(1, 1), std::string(65, 'x')); }),
            kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { mq::basic::Paint(Coord(1, 1), -1); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { mq::basic::Paint(Coord(1, 1), 1, -2); }), kErrIllegalFunctionCall);
  // Every row of the tile equal to the background row.
  EXPECT_EQ(errorOf([] { mq::basic::Paint(Coord(1, 1), std::string(8, '\0')); }),
            kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { mq::basic::Paint(Coord(1, 1), std::string("\x0F", 1), 15, "\x0F"); }),
            kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { mq::basic::Paint(Coord(1, 1), std::string("\x0F", 1), 15, "\x0E"); }), 0);
  Screen(0);
  EXPECT_EQ(errorOf([] { mq::basic::Paint(Coord(1, 1), 1); }), kErrIllegalFunctionCall);
}

// The packed layouts take one byte per tile row: four two-bit pixels in
// SCREEN 1, eight one-bit pixels in SCREEN 2, one colour in SCREEN 13.
struct PackedTileCase {
  int mode;
  std::string tile;
  int (*colour)(int x, int y);
};

class PackedTile : public mq::basic::testing::BasicMachine,
                   public ::testing::WithParamInterface<PackedTileCase> {};

TEST_P(PackedTile, LaysTheRowBytesOfTheMode) {
  const auto& c = GetParam();
  Screen(c.mode);
  Line({5, 5}, {30, 14}, 1, LineShape::Box);
  mq::basic::Paint(Coord(10, 10), c.tile, 1);
  for (int y = 6; y <= 13; ++y) {
    for (int x = 6; x <= 29; ++x) ASSERT_EQ(Point(x, y), c.colour(x, y)) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PackedTile,
    ::testing::Values(PackedTileCase{1, "\x1B\xE4",
                                     [](int x, int y) {
                                       return (y % 2 ? 0xE4 : 0x1B) >> (6 - 2 * (x % 4)) & 3;
                                     }},
                      PackedTileCase{2, "\x0F", [](int x, int) { return x % 8 >= 4 ? 1 : 0; }},
                      PackedTileCase{13, "\x07\x08\x09", [](int, int y) { return 7 + y % 3; }}));

// The span fill in its plain form: every seed through the stack, checked
// and scanned afresh, each row's border read when the fill first needs it.
void plainSpanFill(detail::Pixel seed, int colour, int border) {
  pc::machine().chargeStatement();
  detail::PixelPort& port = detail::pixelPort();
  detail::PaintRegion region(port, border);
  port.begin();
  std::vector<detail::Pixel> seeds{seed};
  while (!seeds.empty()) {
    const detail::Pixel p = seeds.back();
    seeds.pop_back();
    if (region.blocked(p.x, p.y)) continue;
    const int left = region.previousBlocked(p.y, p.x) + 1;
    const int right = region.nextBlocked(p.y, p.x) - 1;
    region.close(p.y, left, right);
    port.span(p.y, left, right, colour);
    for (const int row : {p.y + 1, p.y - 1}) {
      if (row < 0 || row >= region.height()) continue;
      for (int x = region.nextOpen(row, left, right); x <= right;
           x = region.nextOpen(row, x, right)) {
        seeds.push_back({x, row});
        x = region.nextBlocked(row, x);
      }
    }
  }
  port.end();
}

using pc::testing::FrameLog;

// SCREEN 9 with a serpentine maze of corridors 3 pixels wide and some
// noise in it, drawn the same way on every machine.
void drawMazeWithNoise() {
  Screen(9);
  for (int x = 0; x < 640; x += 4) {
    const bool openBelow = (x / 4) % 2 == 0;
    Line(Coord(x, openBelow ? 0 : 2), Coord(x, openBelow ? 347 : 349), 15);
  }
  uint32_t seed = 99;
  for (int i = 0; i < 3000; ++i) {
    seed = seed * 1103515245u + 12345u;
    Pset(Coord(static_cast<int>(seed >> 8) % 640, static_cast<int>(seed >> 20) % 350), 15);
  }
}

TEST(PaintTraffic, ALargeFillMakesThePlainSpanFillsAccessesInPictureTimeAndFrames) {
  struct Rig {
    pc::Machine machine{pc::Profile::named("vga")};
    pc::Run run{machine};
    FrameLog frames;
  };
  Rig ours, plain;
  for (Rig* rig : {&ours, &plain}) {
    pc::RunScope scope{rig->run};
    rig->machine.setHost(&rig->frames);
    drawMazeWithNoise();
    if (rig == &ours) {
      mq::basic::Paint(Coord(1, 1), 4, 15);
      mq::basic::Paint(Coord(2, 200), 9, 4);  // the walls' colour is not the border now
    } else {
      plainSpanFill({1, 1}, 4, 15);
      plainSpanFill({2, 200}, 9, 4);
    }
  }
  EXPECT_EQ(ours.machine.clock().nowNs(), plain.machine.clock().nowNs());
  EXPECT_EQ(ours.frames.at, plain.frames.at);
  EXPECT_GT(ours.frames.at.size(), 10u);
  const auto& a = ours.machine.video().impl().planar;
  const auto& b = plain.machine.video().impl().planar;
  EXPECT_EQ(a.latches(), b.latches());
  EXPECT_EQ(pc::testing::differingCells(ours.machine, plain.machine), 0);
}

}  // namespace
