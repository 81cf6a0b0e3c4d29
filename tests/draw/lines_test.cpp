// LineVE, FilledBoxVE and BoxVE: Bresenham pixel sets against a reference
// walk, the gathered writes, the whole bus traffic (picture, latches, time,
// frames) against the walk's steps taken one by one on the machine, XOR
// restoring, and the controller left behind.
#include "draw/lines.hpp"

#include <cstdlib>
#include <vector>

#include "draw/pixels.hpp"
#include "pc/video/card.hpp"
#include "tests/draw/draw_fixture.hpp"
#include "tests/pc/planes_watch.hpp"
#include "video/vga_ports.hpp"

namespace mq::draw {
namespace {

using testing::DrawTest;
using testing::PixelSet;
using testing::Traffic;

// The plain Bresenham walk from the first point: a step along the major
// axis each time, along the minor one too when the error is >= 0; x-major
// when |dx| >= |dy|. pixel() at each pixel, then move(sx, sy) with the
// step's signs (0 where it does not move).
template <class Pixel, class Move>
void bresenham(int x1, int y1, int x2, int y2, Pixel pixel, Move move) {
  const int sx = x2 < x1 ? -1 : 1;
  const int sy = y2 < y1 ? -1 : 1;
  const int adx = std::abs(x2 - x1);
  const int ady = std::abs(y2 - y1);
  const bool xMajor = adx >= ady;
  const int major = xMajor ? adx : ady;
  const int minor = xMajor ? ady : adx;
  int error = 2 * minor - major;
  for (int i = 0; i <= major; ++i) {
    pixel();
    const bool diagonal = error >= 0;
    error += diagonal ? 2 * minor - 2 * major : 2 * minor;
    move(diagonal || xMajor ? sx : 0, diagonal || !xMajor ? sy : 0);
  }
}

PixelSet referenceLine(int x1, int y1, int x2, int y2) {
  PixelSet pixels;
  int x = x1;
  int y = y1;
  bresenham(
      x1, y1, x2, y2,
      [&] {
        pixels.insert({x, y});
      },
      [&](int sx, int sy) {
        x += sx;
        y += sy;
      });
  return pixels;
}

class LinesTest : public DrawTest {};

// LineVE's pixel steps as the period routine takes them: the Bresenham walk
// pixel by pixel from the first point (a horizontal line from its left
// end), the byte offset following the pixel with 16-bit wrap, the pixels
// of one byte in a row gathered into one step.
struct Step {
  uint16_t offset;
  uint8_t mask;
};
std::vector<Step> referenceSteps(int x1, int y1, int x2, int y2) {
  if (y1 == y2 && x2 < x1) std::swap(x1, x2);
  auto offset =
      static_cast<uint16_t>(static_cast<uint16_t>(y1) * 80 + (static_cast<uint16_t>(x1) >> 3));
  auto bit = static_cast<uint8_t>(0x80 >> (x1 & 7));
  std::vector<Step> steps;
  auto pixel = [&] {
    if (!steps.empty() && steps.back().offset == offset) {
      steps.back().mask |= bit;
    } else {
      steps.push_back({offset, bit});
    }
  };
  auto move = [&](int sx, int sy) {
    if (sx > 0) {
      bit = bit == 0x01 ? 0x80 : static_cast<uint8_t>(bit >> 1);
      if (bit == 0x80) ++offset;
    } else if (sx < 0) {
      bit = bit == 0x80 ? 0x01 : static_cast<uint8_t>(bit << 1);
      if (bit == 0x01) --offset;
    }
    offset = static_cast<uint16_t>(offset + 80 * sy);
  };
  bresenham(x1, y1, x2, y2, pixel, move);
  return steps;
}

// The steps on the machine, access by access, between LineVE's set-up and
// its restore.
void referenceLine(pc::Machine& m, uint16_t segment, int x1, int y1, int x2, int y2,
                   int16_t colour) {
  using namespace video;
  m.chargeRoutineCall();
  gcWrite(m, GcMode, 0);
  gcWrite(m, GcSetReset, static_cast<uint8_t>(colour));
  gcWrite(m, GcDataRotate, static_cast<uint8_t>(colour >> 8));
  gcWrite(m, GcEnableSetReset, 0x0F);
  m.out(kGcIndexPort, GcBitMask);
  for (const Step& s : referenceSteps(x1, y1, x2, y2)) {
    m.out(kGcDataPort, s.mask);
    (void)m.read(segment, s.offset);
    m.write(segment, s.offset, 0xFF);
  }
  gcWrite(m, GcEnableSetReset, 0);
  gcWrite(m, GcDataRotate, 0);
  gcWrite(m, GcBitMask, 0xFF);
}

using pc::testing::FrameLog;

// A machine in the 640 x 350 mode with a random picture in all 64 KB.
struct LineRig {
  pc::Machine machine{pc::Profile::named("vga")};
  FrameLog frames;
  LineRig() {
    pc::Regs regs;
    regs.ax = 0x0010;
    machine.int86(0x10, regs);
    std::mt19937 random(11);
    for (uint32_t i = 0; i < 0x10000; ++i)
      machine.video().impl().planar.setCell(static_cast<uint16_t>(i),
                                            static_cast<uint32_t>(random()));
    machine.setHost(&frames);
  }
};

TEST(LineSteps, EveryLineMatchesItsStepsTakenOneByOneOnTheMachine) {
  struct Line {
    int16_t x1, y1, x2, y2;
  };
  std::vector<Line> lines = {
      {0, 0, 639, 120},  {639, 5, 0, 125},   {0, 349, 639, 0}, {639, 349, 0, 200},
      {10, 0, 100, 349}, {100, 349, 10, 0},  {0, 0, 639, 349}, {320, 0, 321, 349},
      {-14, 3, 700, 40}, {700, 0, -20, 349}, {3, -5, 9, 360},  {600, 340, 650, 420},
      {0, 10, 639, 10},  {639, 11, 0, 11},   {5, 0, 5, 349},   {7, 7, 7, 7},
      {0, 0, 16, 8},     {16, 9, 0, 17},     {2, 30, 30, 2},   {30, 60, 2, 32},
  };
  std::mt19937 random(5);
  std::uniform_int_distribution<int> x(-20, 660), y(-10, 360), near(-40, 40);
  for (int i = 0; i < 600; ++i) {
    const auto x1 = static_cast<int16_t>(x(random)), y1 = static_cast<int16_t>(y(random));
    if (i % 3 == 0) {  // short ones, where one byte or row holds several steps
      lines.push_back({x1, y1, static_cast<int16_t>(x1 + near(random)),
                       static_cast<int16_t>(y1 + near(random))});
    } else {
      lines.push_back({x1, y1, static_cast<int16_t>(x(random)), static_cast<int16_t>(y(random))});
    }
  }
  LineRig ours, reference;
  pc::Run run{ours.machine};
  pc::RunScope scope{run};
  const auto& a = ours.machine.video().impl().planar;
  const auto& b = reference.machine.video().impl().planar;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    // Every function; page 1 now and then, whose window ends at row 409.
    const auto colour = static_cast<int16_t>((i % 4) << 11 | (i * 7) % 16);
    const uint16_t segment = i % 5 == 4 ? 0xA800 : 0xA000;
    video::lowLevel().DrawSegVE = segment;
    LineVE(l.x1, l.y1, l.x2, l.y2, colour);
    referenceLine(reference.machine, segment, l.x1, l.y1, l.x2, l.y2, colour);
    ASSERT_EQ(ours.machine.clock().nowNs(), reference.machine.clock().nowNs())
        << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
    ASSERT_EQ(a.latches(), b.latches()) << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
  }
  EXPECT_EQ(ours.frames.at, reference.frames.at);
  EXPECT_GT(ours.frames.at.size(), 10u);
  EXPECT_EQ(pc::testing::differingCells(ours.machine, reference.machine), 0);
  for (uint8_t index = 0; index < 9; ++index) {
    ours.machine.out(0x3CE, index);
    reference.machine.out(0x3CE, index);
    EXPECT_EQ(ours.machine.in(0x3CF), reference.machine.in(0x3CF)) << int{index};
  }
}

TEST_F(LinesTest, GivenLinesSetTheirBresenhamPixels) {
  struct Case {
    int16_t x1, y1, x2, y2;
    PixelSet pixels;
  };
  const Case cases[] = {
      {5, 5, 5, 5, {{5, 5}}},
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {0, 0, 2, 1, {{0, 0}, {1, 1}, {2, 1}}},
      {2, 1, 0, 0, {{2, 1}, {1, 0}, {0, 0}}},
      {6, 2, 9, 5, {{6, 2}, {7, 3}, {8, 4}, {9, 5}}},
      {9, 2, 6, 5, {{9, 2}, {8, 3}, {7, 4}, {6, 5}}},
      {4, 7, 4, 3, {{4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}}},
      {10, 3, 6, 3, {{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}},
  };
  for (const Case& c : cases) {
    FilledBoxVE(0, 0, 15, 10, 0);
    LineVE(c.x1, c.y1, c.x2, c.y2, 9);
    EXPECT_EQ(litPixels(12), c.pixels) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
  }
}

TEST_F(LinesTest, EveryOctantMatchesTheReferenceWalk) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(0, 60);
  for (int i = 0; i < 300; ++i) {
    const int x1 = coordinate(random), y1 = coordinate(random);
    const int x2 = coordinate(random), y2 = coordinate(random);
    LineVE(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
           static_cast<int16_t>(y2), 0x180E);
    ASSERT_EQ(litPixels(61), referenceLine(x1, y1, x2, y2))
        << x1 << "," << y1 << " - " << x2 << "," << y2;
    LineVE(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
           static_cast<int16_t>(y2), 0x180E);
  }
}

TEST_F(LinesTest, RunsGatherOneWritePerByte) {
  // A horizontal line from x 3 to 20: 1Fh at byte 0, FFh at byte 1, F8h at
  // byte 2. Four set-up writes, the index, three masks, three restores.
  EXPECT_EQ(traffic([] { LineVE(3, 0, 20, 0, 1); }), (Traffic{1, 6, 11}));
  EXPECT_EQ(planeBytes(0)[0], 0x1F);
  EXPECT_EQ(planeBytes(1)[0], 0xFF);
  EXPECT_EQ(planeBytes(2)[0], 0xF8);
  EXPECT_EQ(planeBytes(3)[0], 0x00);
  EXPECT_EQ(traffic([] { LineVE(20, 2, 3, 2, 1); }).videoBytes, 6u);
  EXPECT_EQ(traffic([] { LineVE(9, 4, 14, 4, 1); }).videoBytes, 2u) << "one byte, one write";
  // x-major: (0, 10)-(15, 12) changes row after x 3 and x 10 and byte after
  // x 7: the pieces 0-3, 4-7, 8-10, 11-15 are one write each.
  EXPECT_EQ(traffic([] { LineVE(0, 10, 15, 12, 1); }).videoBytes, 8u);
  EXPECT_EQ(traffic([] { LineVE(15, 20, 0, 22, 1); }).videoBytes, 8u);
  // y-major and vertical: one write per pixel.
  EXPECT_EQ(traffic([] { LineVE(0, 30, 3, 40, 1); }).videoBytes, 22u);
  EXPECT_EQ(traffic([] { LineVE(50, 30, 50, 40, 1); }).videoBytes, 22u);
}

TEST_F(LinesTest, XorTwiceRestoresTheScreenOnAndJustOffIt) {
  fillRandom(3);
  const Snapshot before = snapshot();
  struct Case {
    int16_t x1, y1, x2, y2;
  };
  // The last ones reach x = 640, y = -1, y = 350 and x = -14.
  const Case cases[] = {{0, 0, 639, 349},   {639, 0, 0, 349},    {100, 5, 101, 300},
                        {300, 10, 20, 12},  {440, 75, 640, 275}, {0, 0, -14, 99},
                        {0, 349, 350, 350}, {10, -1, 600, -1},   {320, 174, 320, -1}};
  for (const Case& c : cases) {
    LineVE(c.x1, c.y1, c.x2, c.y2, 0x180F);
    LineVE(c.x1, c.y1, c.x2, c.y2, 0x180F);
  }
  EXPECT_EQ(snapshot(), before);
}

TEST_F(LinesTest, OffScreenPixelsLandWhereTheAddressWraps) {
  LineVE(640, 10, 640, 10, 3);  // the byte after row 10: row 11, x 0
  EXPECT_EQ(colourAt(0, 11), 3);
  LineVE(0, -1, 7, -1, 5);  // the row before 0: offset FFB0h
  EXPECT_EQ(planeBytes(0xFFB0)[0], 0xFF);
  LineVE(8, 350, 15, 350, 6);  // below the page, above page 1
  EXPECT_EQ(planeBytes(350 * 80 + 1)[1], 0xFF);
}

TEST_F(LinesTest, OnPageOneTheWindowEndsAtRow409) {
  // Page 1 starts at offset 8000h: its row 410 lies past the window, where
  // the writes reach nothing; the top of page 0 stays as it was.
  video::lowLevel().DrawSegVE = kPage1;
  const Snapshot before = snapshot();
  EXPECT_EQ(traffic([] { LineVE(0, 400, 0, 420, 4); }).videoBytes, 2u * 21u);
  LineVE(8, 400, 11, 420, 4);     // y-major
  LineVE(200, 400, 350, 420, 4);  // x-major
  LineVE(100, 420, 300, 420, 4);  // horizontal, all of it past the window
  auto litInRow409 = [&](int from, int to) {
    int lit = 0;
    for (int x = from; x <= to; ++x) lit += colourAt(x, 409, kPage1) == 4;
    return lit;
  };
  EXPECT_EQ(litInRow409(0, 0), 1);
  EXPECT_EQ(litInRow409(8, 11), 1);
  EXPECT_GT(litInRow409(200, 350), 3);
  LineVE(0, 409, 639, 409, 4);  // from x 384 on past the window
  int changed = 0;
  const Snapshot after = snapshot();
  for (uint32_t offset = 0; offset < 0x8000; ++offset) changed += after[offset] != before[offset];
  EXPECT_EQ(changed, 0);
}

TEST_F(LinesTest, BoxUnderXorLeavesTheCornersAsTheyWere) {
  FilledBoxVE(10, 10, 30, 20, 5);
  BoxVE(12, 12, 25, 18, 0x1803);
  for (auto [x, y] : {std::pair{12, 12}, {25, 12}, {12, 18}, {25, 18}}) {
    EXPECT_EQ(colourAt(x, y), 5) << x << "," << y;
  }
  EXPECT_EQ(colourAt(13, 12), 6);
  EXPECT_EQ(colourAt(25, 17), 6);
  EXPECT_EQ(colourAt(13, 13), 5);
}

TEST_F(LinesTest, FilledBoxTakesItsRowsInEitherOrder) {
  FilledBoxVE(5, 9, 20, 3, 7);
  const PixelSet swappedCorners = litPixels(20);
  FilledBoxVE(5, 3, 20, 9, 0);
  EXPECT_TRUE(litPixels(20).empty());
  FilledBoxVE(20, 3, 5, 9, 7);
  EXPECT_EQ(litPixels(20), swappedCorners);
  EXPECT_EQ(swappedCorners.size(), 16u * 7u);
  EXPECT_EQ(*swappedCorners.begin(), (std::pair{5, 3}));
}

TEST_F(LinesTest, TheFunctionsCombineWithTheScreen) {
  struct Case {
    int16_t colour;
    int expected;  // on a pixel of colour 6
  };
  for (const Case c :
       {Case{0x0009, 9}, Case{0x080A, 2}, Case{0x1009, 15}, Case{0x180F, 9}, Case{-1, 9}}) {
    DrawPointVE(50, 50, 6);
    LineVE(50, 50, 50, 50, c.colour);
    EXPECT_EQ(colourAt(50, 50), c.expected) << std::hex << c.colour;
  }
}

TEST_F(LinesTest, LeavesTheRestingStateWithSetResetAtItsColour) {
  LineVE(0, 0, 100, 37, 0x180D);
  EXPECT_EQ(controller(), (Controller{0x0D, 0, 0, 0, 0, 0xFF, 0x0F}));
  DrawPointVE(200, 200, 4);
  EXPECT_EQ(colourAt(200, 200), 4) << "replace again after LineVE";
  FilledBoxVE(0, 0, 10, 10, 0x1002);
  EXPECT_EQ(controller(), (Controller{0x02, 0, 0, 0, 0, 0xFF, 0x0F}));
  BoxVE(0, 0, 10, 10, 0x0801);
  EXPECT_EQ(controller(), (Controller{0x01, 0, 0, 0, 0, 0xFF, 0x0F}));
}

}  // namespace
}  // namespace mq::draw
