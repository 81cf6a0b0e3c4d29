// DrawPointVE, GetPointVE, the pixel cache, PaintByte and PaintBits,
// WriteMaskedVE and the Hercules pixel.
#include "draw/pixels.hpp"

#include "draw/draw_state.hpp"
#include "draw/gpaintbx.hpp"
#include "tests/draw/draw_fixture.hpp"

namespace mq::draw {
namespace {

using testing::DrawTest;
using testing::Traffic;

// Runs the planar and Hercules pixel routines on the fixture's emulated machine and checks their
// results from several sides: the bytes left in the planes, the colour of single pixels, the
// traffic of a call and the controller registers it leaves. The pixel cache is state shared
// between calls, so the cache tests depend on the order of their reads and writes. A colour's low
// four bits choose the planes, and the pixel's place in its byte chooses the bit, 80h being the
// leftmost.
class PixelsTest : public DrawTest {};

TEST_F(PixelsTest, DrawPointSetsTheColourBitsOfThePixelInEachPlane) {
  DrawPointVE(0, 0, 5);
  // Colour 5 is 0101b, so bit 80h is set in planes 0 and 2 and stays clear in planes 1 and 3.
  EXPECT_EQ(planeBytes(0), (std::array<uint8_t, 4>{0x80, 0x00, 0x80, 0x00}));
  struct Case {
    int16_t x, y, colour;
  };
  // Colour 31 reads back as 15, because only the low four bits reach the planes.
  for (const Case c : {Case{639, 349, 15}, Case{7, 1, 9}, Case{321, 200, 6}, Case{8, 0, 31}}) {
    DrawPointVE(c.x, c.y, c.colour);
    EXPECT_EQ(GetPointVE(c.x, c.y), c.colour & 15) << c.x << "," << c.y;
    EXPECT_EQ(colourAt(c.x, c.y), c.colour & 15);
  }
  EXPECT_EQ(colourAt(1, 0), 0);
}

TEST_F(PixelsTest, DrawPointUsesTheFunctionInRegisterThreeNotTheHighByte) {
  DrawPointVE(3, 3, 0x0C);
  // With 18h taken as xor, 0Ch and 0Fh would give 3. The expected 15 shows that the high byte is
  // ignored.
  DrawPointVE(3, 3, 0x180F);  // register 3 is replace
  EXPECT_EQ(colourAt(3, 3), 15);
  // Now register 3 itself holds 18h, the xor function: 15 xor 0Ah is 5.
  pc_.outw(0x3CE, 0x1803);
  DrawPointVE(3, 3, 0x0A);
  pc_.outw(0x3CE, 0x0003);
  EXPECT_EQ(colourAt(3, 3), 5);
}

TEST_F(PixelsTest, PointWritesAndReadsMakeTheStatedTraffic) {
  // Five register writes, a latch read and a write; four register writes and
  // four plane reads.
  EXPECT_EQ(traffic([] { DrawPointVE(10, 10, 3); }), (Traffic{1, 2, 4}));
  EXPECT_EQ(traffic([] { (void)GetPointVE(10, 10); }), (Traffic{1, 4, 4}));
}

TEST_F(PixelsTest, CacheAnswersFromTheByteReadLast) {
  DrawPointVE(9, 0, 6);
  EXPECT_EQ(traffic([] { EXPECT_EQ(GetCacheVE(8, 0), 0); }), (Traffic{1, 4, 4}));
  // Pixels 8 and 9 share byte 1 of row 0, so the second read costs no traffic. Pixel 16 lies in
  // the next byte and row 1 in another row, so both read the planes again.
  EXPECT_EQ(traffic([] { EXPECT_EQ(GetCacheVE(9, 0), 6); }), (Traffic{1, 0, 0}));
  EXPECT_EQ(traffic([] { (void)GetCacheVE(16, 0); }), (Traffic{1, 4, 4}));
  EXPECT_EQ(traffic([] { (void)GetCacheVE(16, 1); }), (Traffic{1, 4, 4}));
}

TEST_F(PixelsTest, ReDrawWritesTheCachedPixelAndLeavesTheCacheStale) {
  DrawPointVE(12, 5, 2);
  EXPECT_EQ(GetCacheVE(12, 5), 2);
  ReDrawVE(7);
  // The cache still says 2 although memory holds 7. Code that needs the new colour must call
  // ClearCacheVE first or read with GetPointVE.
  EXPECT_EQ(GetCacheVE(12, 5), 2);
  EXPECT_EQ(GetPointVE(12, 5), 7);
  EXPECT_EQ(colourAt(13, 5), 0);
  ClearCacheVE();
  EXPECT_EQ(GetCacheVE(12, 5), 7);
}

TEST_F(PixelsTest, ReDrawWritesThePixelOfTheLastReadAlsoWhenTheCacheAnswered) {
  (void)GetCacheVE(8, 0);
  (void)GetCacheVE(9, 0);  // from the cache
  // A read answered by the cache must still record its pixel, or this call would paint pixel 8.
  ReDrawVE(5);
  EXPECT_EQ(colourAt(8, 0), 0);
  EXPECT_EQ(colourAt(9, 0), 5);
}

TEST_F(PixelsTest, OnlyPixelWritesEmptyTheCache) {
  EXPECT_EQ(GetCacheVE(0, 0), 0);
  PaintByte(1, 0, 0, 4);
  EXPECT_EQ(GetCacheVE(1, 0), 0) << "PaintByte keeps the cache";
  // A write to a distant pixel empties the cache too, so the next read finds the 4 that PaintByte
  // left.
  DrawPointVE(100, 100, 1);
  EXPECT_EQ(GetCacheVE(1, 0), 4);
  int16_t mask = 0;
  const int16_t offset = PixelAddressVE(2, 0, mask);
  WriteMaskedVE(offset, mask, 9);
  EXPECT_EQ(GetCacheVE(2, 0), 9);
}

TEST_F(PixelsTest, ReDrawBeforeAnyCacheReadChangesNothing) {
  // Random bytes come first, so that a stray write at offset 0 can show.
  fillRandom(1, 0, 16);
  const auto before = planeBytes(0);
  ReDrawVE(15);
  EXPECT_EQ(planeBytes(0), before);
}

TEST_F(PixelsTest, PaintByteReplacesOneColourInAllEightPixels) {
  const int16_t colours[8] = {3, 4, 3, 3, 0, 3, 15, 3};
  for (int i = 0; i < 8; ++i) DrawPointVE(static_cast<int16_t>(80 + i), 20, colours[i]);
  // PaintByte counts byte columns from 1: column 11 covers x 80 to 87.
  EXPECT_EQ(traffic([] { PaintByte(11, 20, 3, 12); }), (Traffic{1, 6, 8}));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(colourAt(80 + i, 20), colours[i] == 3 ? 12 : colours[i]);
}

TEST_F(PixelsTest, PaintBitsChangesOnlyTheChosenPixelsOfTheOldColour) {
  // Byte column 43 is x 336 to 343; bits 7 (= 07h) are pixels 341 to 343.
  const int y = 201;
  const int c = 2;
  for (int x = 330; x < 350; ++x) {
    DrawPointVE(static_cast<int16_t>(x), y, x == 342 ? 5 : c);
  }
  PaintBits(43, y, 7, c, c + 1);
  for (int x = 330; x < 350; ++x) {
    // Pixel 342 is chosen by the bits but has another colour, and 336 to 340 have the old colour
    // but are not chosen, so both kinds must stay.
    const int expected = x == 342 ? 5 : (x == 341 || x == 343) ? c + 1 : c;
    EXPECT_EQ(colourAt(x, y), expected) << x;
  }
}

TEST_F(PixelsTest, ByteRoutinesHonourRowWidthAndPageOffset) {
  video::lowLevel().BytesPerRowVE = 40;
  video::lowLevel().PageOffsetVE = 0x100;
  DrawPointVE(17, 2, 9);  // 2 * 40 + 2 + 100h
  EXPECT_EQ(planeBytes(0x152)[0], 0x40);
  int16_t mask = 0;
  EXPECT_EQ(PixelAddressVE(17, 2, mask), 0x152);
  EXPECT_EQ(mask, 0x40);
  PaintByte(3, 2, 9, 6);
  // Colour 9 used planes 0 and 3, colour 6 uses planes 1 and 2, so bit 40h moves between the
  // pairs. The other seven pixels are 0, not 9, and stay clear.
  EXPECT_EQ(planeBytes(0x152), (std::array<uint8_t, 4>{0x00, 0x40, 0x40, 0x00}));
}

TEST_F(PixelsTest, OffsetsWrapInsideTheSegment) {
  int16_t mask = 0;
  // Row 820 lies beyond 64 KB: 820 * 80 = 65600, which wraps to 64.
  EXPECT_EQ(PixelAddressVE(8, 820, mask), 65);
  DrawPointVE(8, 820, 1);
  EXPECT_EQ(planeBytes(65)[0], 0x80);
  // As an unsigned number -8 is 65528, and 65528 / 8 is 8191, or 1FFFh.
  EXPECT_EQ(PixelAddressVE(-8, 0, mask), static_cast<int16_t>(0x1FFF));  // x unsigned
}

TEST_F(PixelsTest, EachRoutineLeavesTheRestingStateOrItsListedExceptions) {
  using Body = void (*)();
  struct Case {
    const char* name;
    Body body;
    Controller expected;
  };
  const Controller resting{0, 0, 0, 0, 0, 0xFF, 0x0F};
  // The routines that read colours plane by plane leave the read map on plane 3.
  Controller readMap3 = resting;
  readMap3.readMap = 3;
  // ReDrawVE has to stand after GetCacheVE, since it has no pixel to write before a cache read.
  const Case cases[] = {
      {"DrawPointVE", [] { DrawPointVE(1, 1, 0x180F); }, resting},
      {"GetPointVE", [] { (void)GetPointVE(1, 1); }, readMap3},
      {"GetCacheVE", [] { (void)GetCacheVE(1, 1); }, readMap3},
      {"ReDrawVE", [] { ReDrawVE(3); }, resting},
      {"PaintByte", [] { PaintByte(1, 1, 0, 1); }, readMap3},
      {"PaintBits", [] { PaintBits(1, 1, 0x0F, 0, 1); }, readMap3},
      {"WriteMaskedVE", [] { WriteMaskedVE(0, 0x0F, 2); }, resting},
      {"GPaintBox",
       [] {
         int16_t first = 1, top = 1, last = 3, bottom = 2, oldColour = 0, newColour = 5;
         GPaintBox(first, top, last, bottom, oldColour, newColour);
       },
       readMap3},
  };
  for (const Case& c : cases) {
    // Puts the read map back to 0, or the 3 left by one row would fail the next row that expects
    // the resting state.
    pc_.outw(0x3CE, 0x0004);
    c.body();
    EXPECT_EQ(controller(), c.expected) << c.name;
  }
}

// A caller that left enable set/reset on (DissolveTileVE leaves it at 0Fh)
// gets it cleared by WriteMaskedVE; the pixels take the colour either way.
TEST_F(PixelsTest, WriteMaskedClearsEnableSetResetLeftOnByAnotherRoutine) {
  pc_.outw(0x3CE, 0x0F01);
  // Set/reset holds 5 and the call writes 6, so pixels coloured from the leftover register would
  // show.
  pc_.outw(0x3CE, 0x0500);
  WriteMaskedVE(0, 0x81, 6);
  EXPECT_EQ(gcRegister(1), 0);
  EXPECT_EQ(colourAt(0, 0), 6);
  EXPECT_EQ(colourAt(7, 0), 6);
  EXPECT_EQ(colourAt(1, 0), 0);
}

class HerculesPixelTest : public DrawTest {
 protected:
  HerculesPixelTest() : DrawTest("hercules") {}
};

TEST_F(HerculesPixelTest, DrawPointHercCombinesByTheHighByte) {
  struct Case {
    int16_t colour;
    uint8_t before, after;
  };
  // Pixel (10, 5): bank 1 (2000h), row 1 of the bank (90 bytes), byte 1, bit 20h.
  const uint16_t offset = 0x2000 + 90 + 1;
  // The high byte 18h xors: A5h has bit 20h set and becomes 85h. 08h ors, so 41h becomes 61h with
  // colour 1 and stays with 0. 10h ands, so FFh becomes DFh with colour 0. 7Fh replaces the bit,
  // as 0 does.
  const Case cases[] = {
      {0x0001, 0x00, 0x20}, {0x0000, 0xFF, 0xDF}, {0x1801, 0xA5, 0x85}, {0x1800, 0xA5, 0xA5},
      {0x0801, 0x41, 0x61}, {0x0800, 0x41, 0x41}, {0x1001, 0xFF, 0xFF}, {0x1000, 0xFF, 0xDF},
      {0x7F01, 0x20, 0x20}, {0x7F00, 0x24, 0x04},
  };
  for (const Case& c : cases) {
    pc_.write(0xB000, offset, c.before);
    DrawPointHerc(10, 5, c.colour);
    EXPECT_EQ(pc_.read(0xB000, offset), c.after) << std::hex << c.colour;
  }
  int16_t mask = 0;
  EXPECT_EQ(HercPixelAddress(10, 5, mask), static_cast<int16_t>(offset));
  EXPECT_EQ(mask, 0x20);
  // Row 347 is 86 * 4 + 3, so it is row 86 of bank 3 at 6000h, and x 719 lies in byte 89.
  EXPECT_EQ(HercPixelAddress(719, 347, mask), static_cast<int16_t>(0x6000 + 86 * 90 + 89));
}

TEST_F(HerculesPixelTest, DrawPointHercEmptiesThePixelCache) {
  // Marks the cache valid by hand, so that the test sees it being emptied without a planar read
  // first.
  drawState().cache.valid = kCacheValid;
  DrawPointHerc(0, 0, 1);
  EXPECT_EQ(drawState().cache.valid, 0);
}

}  // namespace
}  // namespace mq::draw
