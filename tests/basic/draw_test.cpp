// DRAW's macro language: the moves and their prefixes, angles and scale,
// colour and paint, variables by VARPTR$ bytes and by name, and the
// commands the period's run time refuses.
#include <map>
#include <string>

#include "basic_machine.hpp"

namespace {

using namespace mq::basic;
using mq::basic::testing::PixelSet;

// Runs DRAW strings and checks the pixels they light and where the pen ends, which Point(0) and
// Point(1) return as x and y. The pen's angle, scale and colour outlive a call, so a test that
// needs a known pen must reset it. Variables plays the calling program's variables and goes in as
// an optional second argument. Inside these tests the plain name Draw means the fixture, so the
// statement is written mq::basic::Draw.
class Draw : public mq::basic::testing::BasicMachine {
 protected:
  void SetUp() override { Screen(9); }
};

struct MoveCase {
  const char* commands;  // drawn from (100, 100)
  int endX, endY;        // the last point afterwards
  PixelSet lit;          // within (90, 90)-(110, 110)
};

TEST_F(Draw, MovesTurnsAndScalesFromTheLastPoint) {
  // S counts quarter pixels per step, so S2 R4 moves 4 * 2 / 4 = 2 pixels. A takes quarter turns
  // and TA degrees, both counter-clockwise, so TA-90 turns right into down. B moves without
  // drawing, N returns to the start, and a sign after M makes the move relative.
  const MoveCase cases[] = {
      {"R3", 103, 100, {{100, 100}, {101, 100}, {102, 100}, {103, 100}}},
      {"U2", 100, 98, {{100, 100}, {100, 99}, {100, 98}}},
      {"E2", 102, 98, {{100, 100}, {101, 99}, {102, 98}}},
      {"G1", 99, 101, {{100, 100}, {99, 101}}},
      {"H", 99, 99, {{100, 100}, {99, 99}}},  // no count: one step
      {"BR3 D1", 103, 101, {{103, 100}, {103, 101}}},
      {"NR2 D1", 100, 101, {{100, 100}, {101, 100}, {102, 100}, {100, 101}}},
      {"A1 R2", 100, 98, {{100, 100}, {100, 99}, {100, 98}}},  // a quarter turn: right is up
      {"A2 R1", 99, 100, {{100, 100}, {99, 100}}},
      {"TA-90 R1", 100, 101, {{100, 100}, {100, 101}}},
      {"S8 R1", 102, 100, {{100, 100}, {101, 100}, {102, 100}}},  // S8: two pixels a step
      {"S2 R4", 102, 100, {{100, 100}, {101, 100}, {102, 100}}},
      {"M102,101", 102, 101, {{100, 100}, {101, 100}, {102, 101}}},
      {"M-2,+0", 98, 100, {{100, 100}, {99, 100}, {98, 100}}},
      {"BM+1,1", 101, 101, {}},
      {"r1;  d1", 101, 101, {{100, 100}, {101, 100}, {101, 101}}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.commands);
    Cls();
    mq::basic::Draw("TA0 S4");
    // Colour 0 puts the last point at (100, 100) without lighting it, so the set read below holds
    // only what the commands drew.
    Pset({100, 100}, 0);
    mq::basic::Draw(c.commands);
    EXPECT_EQ(litPixels(90, 90, 110, 110), c.lit);
    EXPECT_EQ(Point(0), c.endX);
    EXPECT_EQ(Point(1), c.endY);
  }
}

TEST_F(Draw, DrawsInEveryGraphicsModeInsideItsView) {
  for (const int mode : {1, 2, 7, 8, 9, 10, 11, 12, 13}) {
    SCOPED_TRACE(::testing::Message() << "SCREEN " << mode);
    Screen(mode);
    // The true keeps coordinates absolute, so BM12,15 is a screen position. R20 is cut at x = 19
    // (8 pixels) and D20 to y = 10 to 19 (10 pixels); they share (15, 15), leaving 17.
    View(10, 10, 19, 19, true);
    mq::basic::Draw("BM12,15 C1 R20 BM15,5 D20");
    // With the view gone, the read covers the whole corner and would show a pixel that strayed
    // outside it.
    View();
    EXPECT_EQ(litPixels(0, 0, 40, 40), (PixelSet{{12, 15},
                                                 {13, 15},
                                                 {14, 15},
                                                 {15, 15},
                                                 {16, 15},
                                                 {17, 15},
                                                 {18, 15},
                                                 {19, 15},
                                                 {15, 10},
                                                 {15, 11},
                                                 {15, 12},
                                                 {15, 13},
                                                 {15, 14},
                                                 {15, 16},
                                                 {15, 17},
                                                 {15, 18},
                                                 {15, 19}}));
  }
}

TEST_F(Draw, ThePenKeepsItsAngleScaleAndColourUntilTheModeChanges) {
  mq::basic::Draw("BM10,10 C4 TA90 S8");
  mq::basic::Draw("R1");
  EXPECT_EQ(Point(10, 8), 4);
  EXPECT_EQ(Point(1), 8);
  Color(2);
  mq::basic::Draw("R1");  // C's colour, not the new foreground
  EXPECT_EQ(Point(10, 6), 4);
  Screen(12);
  Pset({10, 10}, 0);
  mq::basic::Draw("R1");  // angle 0, scale 4, the foreground again
  EXPECT_EQ(Point(11, 10), 15);
}

TEST_F(Draw, PaintsAtThePenUpToTheBorder) {
  mq::basic::Draw("BM50,50 C3 R10 D10 L10 U10 BM55,55 P6,3");
  EXPECT_EQ(Point(55, 55), 6);
  EXPECT_EQ(Point(51, 59), 6);
  EXPECT_EQ(Point(50, 55), 3);
  EXPECT_EQ(Point(62, 55), 0);
}

// Variables the way a caller names them: VARPTR$ bytes or names.
class Variables : public DrawVariables {
 public:
  // std::less<> lets find take the string_view without building a string.
  std::map<std::string, std::string, std::less<>> strings;
  std::map<std::string, double, std::less<>> numbers;
  // An empty result means there is no such variable, which DRAW turns into an illegal function
  // call, as XNONE$; shows below.
  std::optional<std::string> text(std::string_view ref) override {
    const auto it = strings.find(ref);
    if (it == strings.end()) return std::nullopt;
    return it->second;
  }
  std::optional<double> number(std::string_view ref) override {
    const auto it = numbers.find(ref);
    if (it == numbers.end()) return std::nullopt;
    return it->second;
  }
};

TEST_F(Draw, XRunsAStringVariableAndEqualsTakesANumber) {
  Variables v;
  // Built from a list of characters because the last byte is zero, where a plain literal would
  // end.
  const std::string intRef{static_cast<char>(kVarptrInteger), 0x10, 0x00};
  const std::string strRef{static_cast<char>(kVarptrString), 0x20, 0x00};
  v.numbers[intRef] = 3;
  v.numbers["N%"] = 2.5;  // rounds to 2
  v.strings[strRef] = "D2";
  v.strings["SIDE$"] = "R=N%;";
  // Traced: R=3 reaches (23, 20), D2 reaches (23, 22), then SIDE$ runs R=N%; for 2 more, to (25,
  // 22). Names end at a semicolon; the three-byte references need none.
  mq::basic::Draw("BM20,20 R=" + intRef + "X" + strRef + "XSIDE$;", &v);
  EXPECT_EQ(Point(23, 20), 15);
  EXPECT_EQ(Point(23, 22), 15);
  EXPECT_EQ(Point(25, 22), 15);
  EXPECT_EQ(Point(26, 22), 0);
  EXPECT_EQ(Point(0), 25);
  mq::basic::Draw("BM20,40 R-=N%;", &v);  // a negative count runs backwards
  EXPECT_EQ(Point(18, 40), 15);
}

TEST_F(Draw, RefusesWhatThePeriodsRunTimeRefuses) {
  Variables v;
  // The string runs itself, so the nesting must end in an error instead of recursing without
  // limit.
  v.strings["LOOP$"] = "XLOOP$;";
  const struct {
    const char* commands;
    int error;
  } cases[] = {
      {"Q", kErrIllegalFunctionCall},     {"A4", kErrIllegalFunctionCall},
      {"TA361", kErrIllegalFunctionCall}, {"T90", kErrIllegalFunctionCall},
      {"S256", kErrIllegalFunctionCall},  {"C256", kErrIllegalFunctionCall},
      {"C", kErrIllegalFunctionCall},     {"M10", kErrIllegalFunctionCall},
      {"P1", kErrIllegalFunctionCall},    {"XNONE$;", kErrIllegalFunctionCall},
      {"R=N", kErrIllegalFunctionCall},   {"R99999", kErrOverflow},
      {"XLOOP$;", kErrOutOfStackSpace},   {"U-", kErrIllegalFunctionCall},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    EXPECT_EQ(errorOf([&] { mq::basic::Draw(c.commands, &v); }), c.error);
  }
  Screen(0);
  EXPECT_EQ(errorOf([] { mq::basic::Draw("R1"); }), kErrIllegalFunctionCall);
}

TEST_F(Draw, StaysInsideTheView) {
  View(10, 10, 20, 20);
  mq::basic::Draw("BM0,5 R20");  // view coordinates: from (10, 15) to (30, 15)
  // The pen travels the full 20 steps although drawing stops at the view's edge, x = 20 on the
  // screen.
  EXPECT_EQ(Point(0), 20);
  View();
  EXPECT_EQ(Point(15, 15), 15);
  EXPECT_EQ(Point(20, 15), 15);
  EXPECT_EQ(Point(21, 15), 0);
}

}  // namespace
