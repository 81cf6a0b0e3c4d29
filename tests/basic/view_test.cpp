// VIEW, WINDOW, PMAP and POINT(n): where statements draw inside a view,
// how world coordinates map onto it, and the last point in both systems.
#include "basic_machine.hpp"

namespace {

using namespace mq::basic;
using mq::basic::testing::PixelSet;

class View : public mq::basic::testing::BasicMachine {
 protected:
  void SetUp() override { Screen(12); }
};

TEST_F(View, CoordinatesStartAtTheCornerAndDrawingStaysInside) {
  mq::basic::View(100, 50, 109, 59, false, 1, 2);
  // The fill and the border one pixel outside.
  mq::basic::View();
  EXPECT_EQ(Point(100, 50), 1);
  EXPECT_EQ(Point(109, 59), 1);
  EXPECT_EQ(Point(99, 49), 2);
  EXPECT_EQ(Point(110, 60), 2);
  EXPECT_EQ(Point(98, 50), 0);
  mq::basic::View(100, 50, 109, 59);
  EXPECT_EQ(Point(0), 4);  // the last point is the view's centre
  Pset({0, 0}, 5);
  Line({-5, 5}, {20, 5}, 6);
  Line({2, 2}, {30, 30}, 7, LineShape::FilledBox);
  Circle({5, 5}, 20, 8);
  EXPECT_EQ(Point(0, 0), 5);
  EXPECT_EQ(Point(-1, 0), -1);  // outside the view
  mq::basic::View();
  EXPECT_EQ(Point(100, 50), 5);
  EXPECT_EQ(Point(100, 55), 6);
  EXPECT_EQ(Point(99, 55), 2);  // the border stays
  EXPECT_EQ(Point(110, 55), 2);
  EXPECT_EQ(Point(109, 59), 7);
  EXPECT_EQ(Point(111, 61), 0);
}

TEST_F(View, ScreenKeepsAbsoluteCoordinatesAndPaintAndClsStayInside) {
  mq::basic::View(20, 20, 40, 40, true);
  Pset({25, 25}, 9);  // a border pixel the fill goes round
  Pset({10, 10}, 3);
  mq::basic::Paint(Coord(30, 30), 4, 9);
  EXPECT_EQ(Point(0), 30);
  mq::basic::View();
  EXPECT_EQ(Point(25, 25), 9);
  EXPECT_EQ(Point(10, 10), 0);
  EXPECT_EQ(Point(20, 20), 4);
  EXPECT_EQ(Point(40, 40), 4);
  EXPECT_EQ(Point(41, 40), 0);
  Pset({50, 50}, 1);
  mq::basic::View(20, 20, 40, 40);
  Cls();
  mq::basic::View();
  EXPECT_EQ(Point(30, 30), 0);
  EXPECT_EQ(Point(50, 50), 1);
}

TEST_F(View, WindowMapsWorldCoordinatesOntoTheView) {
  const struct {
    bool screen;
    double x, y;
    int px, py;
  } cases[] = {
      {false, -1, -1, 0, 479}, {false, 1, 1, 639, 0},  {false, 0, 0, 320, 240},
      {true, -1, -1, 0, 0},    {true, 1, 1, 639, 479}, {true, 0, 0.5, 320, 359},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen << " " << c.x << "," << c.y);
    Cls();
    mq::basic::Window(1, 1, -1, -1, c.screen);  // corners in any order
    Pset({c.x, c.y}, 9);
    EXPECT_EQ(Pmap(c.x, 0), c.px);
    EXPECT_EQ(Pmap(c.y, 1), c.py);
    EXPECT_EQ(Point(0), c.px);
    EXPECT_EQ(Point(1), c.py);
    EXPECT_FLOAT_EQ(Point(2), static_cast<float>(c.x));  // the world point itself
    EXPECT_FLOAT_EQ(Point(3), static_cast<float>(c.y));
    EXPECT_EQ(Point(c.x, c.y), 9);
    mq::basic::Window();
    EXPECT_EQ(Point(c.px, c.py), 9);
  }
}

TEST_F(View, WindowInsideAViewAndStepInWorldUnits) {
  mq::basic::View(100, 100, 199, 199);
  mq::basic::Window(0, 0, 99, 99);  // one world unit a pixel, y upward
  Pset({10, 10}, 2);
  Pset(Step(0.4, 0), 3);  // the fraction is kept: 10.4 then 10.8
  Pset(Step(0.4, 0), 4);
  Circle({50, 50}, 10, 5);
  EXPECT_FLOAT_EQ(Pmap(10, 0), 10);
  EXPECT_FLOAT_EQ(Pmap(10, 1), 89);
  EXPECT_FLOAT_EQ(Pmap(89, 3), 10);
  EXPECT_FLOAT_EQ(Pmap(10, 2), 10);
  mq::basic::Window();
  mq::basic::View();
  EXPECT_EQ(Point(110, 189), 3);
  EXPECT_EQ(Point(111, 189), 4);
  EXPECT_EQ(Point(160, 149), 5);  // the radius in world units along x
}

TEST_F(View, RefusesCornersOffTheScreenAndAnEmptyWindow) {
  EXPECT_EQ(errorOf([] { mq::basic::View(0, 0, 640, 10); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { mq::basic::View(-1, 0, 10, 10); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { mq::basic::View(0, 0, 10, 10, false, 256); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { mq::basic::Window(0, 1, 0, 2); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Pmap(0, 4); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Point(4); }), kErrIllegalFunctionCall);
  Screen(0);
  EXPECT_EQ(errorOf([] { mq::basic::View(); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { mq::basic::Window(0, 0, 1, 1); }), kErrIllegalFunctionCall);
}

TEST_F(View, ANewModeForgetsTheViewAndTheWindow) {
  mq::basic::View(10, 10, 20, 20);
  mq::basic::Window(0, 0, 1, 1);
  Screen(9);
  Pset({5, 5}, 4);
  EXPECT_EQ(Point(5, 5), 4);
  EXPECT_EQ(Pmap(5, 0), 5);
}

}  // namespace
