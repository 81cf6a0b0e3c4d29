// GET and PUT of graphics arrays: the period's layout in every mode (the
// header words, packed pixels or planes row by row, bytes in SCREEN 13),
// the five actions, and the refusals for rectangles outside the view and
// arrays too small.
#include <algorithm>
#include <vector>

#include "basic_machine.hpp"

namespace {

using namespace mq::basic;

class Images : public mq::basic::testing::BasicMachine {};

// Three pixels in a row, colours 1, 2 and 3 (the highest of the mode where
// it has fewer), GET from (0, 0) to (2, 1).
struct LayoutCase {
  int mode;
  int highest;
  std::vector<uint8_t> bytes;  // header and data
};

TEST_F(Images, GetStoresTheModesLayoutAndPutGivesItBack) {
  const LayoutCase cases[] = {
      // Two bits a pixel: 01 10 11, then a blank row.
      {1, 3, {6, 0, 2, 0, 0x6C, 0x00}},
      // One bit a pixel (colours 2 and 3 draw as 1).
      {2, 1, {3, 0, 2, 0, 0xE0, 0x00}},
      {11, 1, {3, 0, 2, 0, 0xE0, 0x00}},
      // Planes 0 to 3 of each row: plane 0 holds 1 and 3, plane 1 holds 2 and 3.
      {7, 15, {3, 0, 2, 0, 0xA0, 0x60, 0x00, 0x00, 0, 0, 0, 0}},
      {9, 15, {3, 0, 2, 0, 0xA0, 0x60, 0x00, 0x00, 0, 0, 0, 0}},
      {12, 15, {3, 0, 2, 0, 0xA0, 0x60, 0x00, 0x00, 0, 0, 0, 0}},
      // Two planes: the colour's bits 0 and 1.
      {10, 3, {3, 0, 2, 0, 0xA0, 0x60, 0, 0}},
      // A byte a pixel; the width counts eight bits each.
      {13, 255, {24, 0, 2, 0, 1, 2, 3, 0, 0, 0}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "SCREEN " << c.mode);
    Screen(c.mode);
    for (int x = 0; x < 3; ++x) Pset({static_cast<double>(x), 0}, x + 1);
    std::vector<uint8_t> array(64, 0xEE);
    GetImage({0, 0}, {2, 1}, array);
    array.resize(c.bytes.size());
    EXPECT_EQ(array, c.bytes);
    EXPECT_EQ(ImageBytes(3, 2), static_cast<int32_t>(c.bytes.size()));
    Cls();
    PutImage({10, 5}, array, PutAction::Pset);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(Point(10 + x, 5), std::min(x + 1, c.highest));
    EXPECT_EQ(Point(13, 5), 0);
  }
}

TEST_F(Images, PutCombinesWithTheScreen) {
  Screen(12);
  Pset({0, 0}, 0b0110);
  std::vector<uint8_t> array(static_cast<size_t>(ImageBytes(1, 1)));
  GetImage({0, 0}, {0, 0}, array);
  const struct {
    PutAction action;
    int result;  // on a pixel of 0b1100
  } cases[] = {
      {PutAction::Pset, 0b0110}, {PutAction::Preset, 0b1001}, {PutAction::And, 0b0100},
      {PutAction::Or, 0b1110},   {PutAction::Xor, 0b1010},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    Pset({5, 5}, 0b1100);
    PutImage({5, 5}, array, c.action);
    EXPECT_EQ(Point(5, 5), c.result);
  }
  // XOR twice leaves the screen as it was: the way sprites move.
  Pset({7, 7}, 3);
  PutImage({7, 7}, array);
  PutImage({7, 7}, array);
  EXPECT_EQ(Point(7, 7), 3);
}

// The planar modes move whole bytes of each plane: any start and width
// must still land every pixel where it belongs and touch none beside.
TEST_F(Images, PlanarRowsKeepEveryPixelAtAnyAlignment) {
  uint32_t seed = 12345;
  const auto random = [&](int below) {
    seed = seed * 1103515245 + 12345;
    return static_cast<int>((seed >> 16) % static_cast<uint32_t>(below));
  };
  const struct {
    int from, width, to;
  } spans[] = {{0, 8, 8}, {3, 13, 21}, {7, 2, 0}, {5, 30, 6}, {1, 1, 15}};
  const PutAction actions[] = {PutAction::Pset, PutAction::Preset, PutAction::And, PutAction::Or,
                               PutAction::Xor};
  for (const int mode : {7, 9, 10, 11, 12}) {
    Screen(mode);
    const int colours = mode == 10 ? 4 : mode == 11 ? 2 : 16;
    for (const auto& span : spans) {
      for (const PutAction action : actions) {
        SCOPED_TRACE(::testing::Message()
                     << "SCREEN " << mode << " from " << span.from << " width " << span.width
                     << " to " << span.to << " action " << static_cast<int>(action));
        int before[3][48] = {};
        int stored[3][48] = {};
        for (int y = 0; y < 3; ++y) {
          for (int x = 0; x < 48; ++x) {
            stored[y][x] = random(colours);
            before[y][x] = random(colours);
            Pset({static_cast<double>(x), static_cast<double>(y)}, stored[y][x]);
            Pset({static_cast<double>(x), static_cast<double>(y + 10)}, before[y][x]);
          }
        }
        std::vector<uint8_t> array(static_cast<size_t>(ImageBytes(span.width, 3)));
        GetImage({static_cast<double>(span.from), 0},
                 {static_cast<double>(span.from + span.width - 1), 2}, array);
        PutImage({static_cast<double>(span.to), 10}, array, action);
        for (int y = 0; y < 3; ++y) {
          for (int x = 0; x < 48; ++x) {
            int expected = before[y][x];
            if (x >= span.to && x < span.to + span.width) {
              const int v = stored[y][x - span.to + span.from];
              const int b = before[y][x];
              expected = action == PutAction::Pset     ? v
                         : action == PutAction::Preset ? v ^ (colours - 1)
                         : action == PutAction::And    ? (v & b)
                         : action == PutAction::Or     ? (v | b)
                                                       : (v ^ b);
            }
            ASSERT_EQ(Point(x, y + 10), expected) << x << "," << y;
          }
        }
      }
    }
    // The controller at rest afterwards.
    EXPECT_EQ(gcRegister(3), 0);
    EXPECT_EQ(gcRegister(5) & 3, 0);
    EXPECT_EQ(gcRegister(8), 0xFF);
  }
}

TEST_F(Images, StepCornersAndTheWindowsCoordinates) {
  Screen(13);
  Line({20, 20}, {23, 22}, 9, LineShape::FilledBox);
  Pset({20, 20}, 1);
  std::vector<uint8_t> array(64);
  GetImage(Step(0, 0), Step(3, 2), array);  // from the last point
  EXPECT_EQ(array[0] | array[1] << 8, 32);
  EXPECT_EQ(array[2], 3);
  Window(0, 0, 31.9, 19.9, true);  // ten pixels a world unit
  PutImage({10, 10}, array, PutAction::Pset);
  Window();
  EXPECT_EQ(Point(100, 100), 1);
  EXPECT_EQ(Point(103, 102), 9);
}

TEST_F(Images, RefusesRectanglesOutsideTheViewAndArraysTooSmall) {
  Screen(9);
  std::vector<uint8_t> array(static_cast<size_t>(ImageBytes(8, 8)));
  EXPECT_EQ(errorOf([&] { GetImage({0, 0}, {8, 7}, array); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([&] { GetImage({-1, 0}, {6, 7}, array); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([&] { GetImage({0, 0}, {7, 7}, array); }), 0);
  EXPECT_EQ(errorOf([&] { PutImage({633, 0}, array); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([&] { PutImage({0, 343}, array); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([&] { PutImage({632, 342}, array); }), 0);
  EXPECT_EQ(errorOf([&] {
              PutImage({0, 0}, std::span(array).first(array.size() - 1));
            }),
            kErrIllegalFunctionCall);
  View(100, 100, 107, 107, true);
  EXPECT_EQ(errorOf([&] { PutImage({101, 100}, array); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([&] { PutImage({100, 100}, array); }), 0);
  const std::vector<uint8_t> empty(4, 0);
  EXPECT_EQ(errorOf([&] { PutImage({100, 100}, empty); }), kErrIllegalFunctionCall);
  Screen(0);
  EXPECT_EQ(errorOf([&] { GetImage({0, 0}, {1, 1}, array); }), kErrIllegalFunctionCall);
}

class HerculesImages : public mq::basic::testing::BasicMachine {
 protected:
  HerculesImages() : BasicMachine("hercules") {}
};

TEST_F(HerculesImages, PacksOneBitAPixelOnEitherPage) {
  Screen(3, {}, 1, 0);
  Pset({0, 0}, 1);
  Pset({9, 3}, 1);
  std::vector<uint8_t> array(static_cast<size_t>(ImageBytes(10, 4)));
  ASSERT_EQ(array.size(), 4u + 2 * 4);
  GetImage({0, 0}, {9, 3}, array);
  EXPECT_EQ(array, (std::vector<uint8_t>{10, 0, 4, 0, 0x80, 0, 0, 0, 0, 0, 0, 0x40}));
}

}  // namespace
