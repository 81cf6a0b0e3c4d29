// The slides: the copies each makes, and what they leave on the screen.
#include "image/slides.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "pc/video/card.hpp"
#include "pcx_fixture.hpp"
#include "video/pages.hpp"

namespace mq::image {
namespace {

std::vector<int> rowsCopied(const std::vector<BlockCopy>& copies) {
  std::vector<int> rows;
  for (const BlockCopy& c : copies) rows.push_back(c.rows);
  return rows;
}

// The closing value is passed apart because the last step is usually a shorter one: counting(10,
// 170, 10, 175) gives 10 to 170 by tens, then 175. It is appended unconditionally, so `to` must
// stop short of it.
std::vector<int> counting(int from, int to, int step, int last) {
  std::vector<int> v;
  for (int i = from; i <= to; i += step) v.push_back(i);
  v.push_back(last);
  return v;
}

TEST(SlideSteps, VerticalStepsAreTenRowsOrFiveUnderAHundred) {
  // Rows 0 to 174: 10, 20, ... 170, then 175.
  const SlideRect quarter{1, 0, 40, 174, 1, 0};
  EXPECT_EQ(rowsCopied(slideUpSteps(quarter)), counting(10, 170, 10, 175));
  EXPECT_EQ(rowsCopied(slideDownSteps(quarter)), counting(10, 170, 10, 175));
  // Both ends of a rectangle count, so rows 0 to 98 are 99 rows, just under the hundred.
  const SlideRect small{1, 0, 40, 98, 1, 0};
  EXPECT_EQ(rowsCopied(slideUpSteps(small)), counting(5, 95, 5, 99));
  // A height equal to one step gives a single full copy, with no second copy of the same five
  // rows.
  const SlideRect five{1, 0, 40, 4, 1, 0};
  EXPECT_EQ(slideUpSteps(five), (std::vector<BlockCopy>{{1, 0, 40, 5, 1, 0}}));
  EXPECT_EQ(slideDownSteps(five), (std::vector<BlockCopy>{{1, 0, 40, 5, 1, 0}}));
}

TEST(SlideSteps, UpFillsFromTheBottomAndDownFromTheTop) {
  const SlideRect r{41, 175, 80, 349, 41, 175};
  const auto up = slideUpSteps(r);
  // The source's top ten rows appear first, at the bottom of the destination: 175 rows less 10
  // leaves an offset of 165. Each later copy restarts at source row 175 and lands higher.
  EXPECT_EQ(up.front(), (BlockCopy{41, 175, 40, 10, 41, 175 + 165}));
  EXPECT_EQ(up.back(), (BlockCopy{41, 175, 40, 175, 41, 175}));
  const auto down = slideDownSteps(r);
  EXPECT_EQ(down.front(), (BlockCopy{41, 175 + 165, 40, 10, 41, 175}));
  EXPECT_EQ(down.back(), (BlockCopy{41, 175, 40, 175, 41, 175}));
}

TEST(SlideSteps, HorizontalStepsAreOneByteColumn) {
  const SlideRect r{41, 0, 80, 174, 41, 0};
  const auto right = slideRightSteps(r);
  ASSERT_EQ(right.size(), 40u);
  // The source's right edge enters at the destination's left edge, so the source column falls from
  // 80 to 41 as the width grows from 1 to 40.
  EXPECT_EQ(right.front(), (BlockCopy{80, 0, 1, 175, 41, 0}));
  EXPECT_EQ(right[1], (BlockCopy{79, 0, 2, 175, 41, 0}));
  EXPECT_EQ(right.back(), (BlockCopy{41, 0, 40, 175, 41, 0}));
  const auto left = slideLeftSteps(r);
  // Here the source stays at column 41 and the destination moves instead, from column 80 back to
  // 41.
  EXPECT_EQ(left.front(), (BlockCopy{41, 0, 1, 175, 80, 0}));
  EXPECT_EQ(left.back(), (BlockCopy{41, 0, 40, 175, 41, 0}));
  const SlideRect oneColumn{7, 0, 7, 9, 3, 4};
  EXPECT_EQ(slideRightSteps(oneColumn), (std::vector<BlockCopy>{{7, 0, 1, 10, 3, 4}}));
  EXPECT_EQ(slideLeftSteps(oneColumn), (std::vector<BlockCopy>{{7, 0, 1, 10, 3, 4}}));
}

class SlideTest : public testing::PcxTest {};

TEST_F(SlideTest, TheFourQuartersEndAsThePictureOnPageOne) {
  setScreen(5, 0x10);
  // Page 1 gets a pattern in each plane, page 0 stays clear.
  machine.outw(0x3CE, 0x0005);
  for (int p = 0; p < 4; ++p) {
    machine.outw(0x3C4, static_cast<uint16_t>((1 << p) << 8 | 2));
    // 28000 bytes are 350 rows of 80, one full page.
    for (uint16_t o = 0; o < 28000; ++o) {
      // The o / 80 term keeps rows distinct: without it plane 1 would repeat every four rows, as 4
      // * 80 * 4 is a multiple of 256.
      machine.write(0xA800, o, static_cast<uint8_t>(o * (p + 3) + o / 80));
    }
  }
  // The loop leaves only plane 3 writable, so all four are enabled again before the slides.
  machine.outw(0x3C4, 0x0F02);
  video::SelectPagesVE(1, 0);
  SlideUp(1, 0, 40, 174, 1, 0);
  SlideRight(41, 0, 80, 174, 41, 0);
  SlideLeft(1, 175, 40, 349, 1, 175);
  SlideDown(41, 175, 80, 349, 41, 175);
  for (int p = 0; p < 4; ++p) {
    // 37 shares no factor with 80, so the samples drift through every byte column rather than
    // testing the same few.
    for (uint16_t o = 0; o < 28000; o = static_cast<uint16_t>(o + 37)) {
      EXPECT_EQ(planeByte(p, 0xA000, o), planeByte(p, 0xA800, o))
          << "plane " << p << " offset " << o;
    }
  }
}

// Each slide moves a rectangle of page 1 to another place over a random
// page 0: afterwards page 0 holds the rectangle there and its own bytes
// everywhere else, and page 1 is unchanged, byte for byte in every plane.
TEST_F(SlideTest, EachSlideWritesItsDestinationAndNothingElse) {
  using Slide = void (*)(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t);
  const struct {
    const char* name;
    Slide slide;
  } slides[] = {{"SlideUp", SlideUp},
                {"SlideDown", SlideDown},
                {"SlideRight", SlideRight},
                {"SlideLeft", SlideLeft}};
  // Columns 5 to 24 of rows 20 to 139 go to column 50, row 200.
  const SlideRect r{5, 20, 24, 139, 50, 200};
  auto& planar = machine.video().impl().planar;
  for (const auto& s : slides) {
    setScreen(5, 0x10);
    std::mt19937 random(7);
    std::vector<uint32_t> before(0x10000);
    // The index is 32 bits wide because a 16-bit one would wrap before reaching 10000h. The fill
    // goes past both visible pages, so stray writes there show too.
    for (uint32_t o = 0; o < 0x10000; ++o) {
      before[o] = static_cast<uint32_t>(random());
      planar.setCell(static_cast<uint16_t>(o), before[o]);
    }
    std::vector<uint32_t> expected = before;
    for (int row = 0; row <= r.bottom - r.top; ++row) {
      for (int column = 0; column <= r.right - r.left; ++column) {
        // Columns count from 1 and rows from 0, hence the - 1: the first byte comes from 8000h +
        // 20 * 80 + 4 and goes to 200 * 80 + 49 = 16049.
        const auto from = static_cast<uint32_t>(0x8000 + (r.top + row) * 80 + r.left - 1 + column);
        expected[static_cast<uint32_t>((r.destinationRow + row) * 80 + r.destinationColumn - 1 +
                                       column)] = before[from];
      }
    }
    video::SelectPagesVE(1, 0);
    s.slide(r.left, r.top, r.right, r.bottom, r.destinationColumn, r.destinationRow);
    for (uint32_t o = 0; o < 0x10000; ++o) {
      // Stops at the first wrong cell instead of reporting thousands.
      ASSERT_EQ(planar.cell(static_cast<uint16_t>(o)), expected[o]) << s.name << " offset " << o;
    }
  }
}

}  // namespace
}  // namespace mq::image
