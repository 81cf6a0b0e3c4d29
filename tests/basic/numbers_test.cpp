// BASIC's arithmetic and string functions: rounding, division, RND's
// sequence, STR$ formats and the string functions' errors.
#include "basic/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "basic/errors.hpp"
#include "basic/strings.hpp"
#include "pc/run.hpp"

namespace {

using namespace mq::basic;

// Calls the arithmetic and string functions with fixed inputs and compares their results. errorOf
// turns a thrown BasicError into its code and a normal return into 0, so one comparison tests
// either outcome; other exceptions pass through. The Rnd tests alone keep a machine and an open
// run scope around their calls.
int errorOf(auto&& call) {
  try {
    call();
  } catch (const BasicError& e) {
    return e.code;
  }
  return 0;
}

TEST(Numbers, RoundingAndDivisionOnHalvesAndNegatives) {
  struct Case {
    double x;
    int cint;
    double intOf, fix;
  };
  // Cint sends halves to the even neighbour, so 2.5 and 1.5 both give 2, while Int floors and Fix
  // cuts towards zero: -2.5 gives -3 and -2. In the last row Cint lands on -32768 and still fits,
  // and Int gives -32769 because it is not held to 16 bits.
  const Case cases[] = {
      {2.5, 2, 2, 2},
      {1.5, 2, 1, 1},
      {-2.5, -2, -3, -2},
      {-1.5, -2, -2, -1},
      {0.5, 0, 0, 0},
      {-0.5, 0, -1, -0},
      {3.49, 3, 3, 3},
      {-3.51, -4, -4, -3},
      {32767.4, 32767, 32767, 32767},
      {-32768.5, -32768, -32769, -32768},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cint(c.x), c.cint) << c.x;
    EXPECT_EQ(Int(c.x), c.intOf) << c.x;
    EXPECT_EQ(Fix(c.x), c.fix) << c.x;
  }
  struct Division {
    double a, b;
    int quotient, remainder;
  };
  // Operands are rounded as by Cint before dividing: 6.5 and 2.5 become 6 and 2, giving 3
  // remainder 0. The quotient is cut towards zero and the remainder takes the dividend's sign, so
  // -7 and 3 give -2 and -1.
  const Division divisions[] = {
      {7, 2, 3, 1},   {-7, 2, -3, -1}, {7, -2, -3, 1},   {-7, -2, 3, -1},
      {7.5, 2, 4, 0}, {-7, 3, -2, -1}, {6.5, 2.5, 3, 0}, {5.5, 1.5, 3, 0},
  };
  for (const Division& d : divisions) {
    EXPECT_EQ(IntDiv(d.a, d.b), d.quotient) << d.a << " \\ " << d.b;
    EXPECT_EQ(Mod(d.a, d.b), d.remainder) << d.a << " MOD " << d.b;
    EXPECT_EQ(LongDiv(d.a, d.b), d.quotient);
    EXPECT_EQ(LongMod(d.a, d.b), d.remainder);
  }
}

TEST(Numbers, OverflowAndDivisionByZeroAreTheRunTimesErrors) {
  EXPECT_EQ(errorOf([] { Cint(32767.5); }), kErrOverflow);
  EXPECT_EQ(errorOf([] { Cint(-32768.51); }), kErrOverflow);
  // NaN is false in every ordered comparison, so a plain below-or-above range test would miss it.
  EXPECT_EQ(errorOf([] { Cint(NAN); }), kErrOverflow);
  EXPECT_EQ(errorOf([] { Clng(3e9); }), kErrOverflow);
  // The quotient would be 32768, which 16 signed bits cannot hold.
  EXPECT_EQ(errorOf([] { IntDiv(-32768, -1); }), kErrOverflow);
  // The divisor rounds to 0 before it is tested.
  EXPECT_EQ(errorOf([] { IntDiv(1, 0.4); }), kErrDivisionByZero);
  EXPECT_EQ(errorOf([] { Mod(1, 0); }), kErrDivisionByZero);
  EXPECT_EQ(errorMessage(kErrOverflow), "Overflow");
  EXPECT_EQ(Wrap16(0x8000), -32768);
  EXPECT_EQ(Wrap16(0xA000 + 0x6000), 0);
  EXPECT_EQ(Wrap32(0x80000000LL), INT32_MIN);
}

class RndTest : public ::testing::Test {
 protected:
  mq::pc::Machine pc{mq::pc::Profile::named("vga")};
  mq::pc::Run run{pc};
  mq::pc::RunScope scope{run};
};

TEST_F(RndTest, AFreshProgramStartsTheKnownSequence) {
  EXPECT_EQ(Str(Rnd()), " .7055475");
  EXPECT_EQ(Str(Rnd()), " .533424");
  EXPECT_EQ(Str(Rnd()), " .5795186");
  const float last = Rnd();
  EXPECT_EQ(Rnd(0), last);
  EXPECT_GE(last, 0.0f);
  EXPECT_LT(last, 1.0f);
}

TEST_F(RndTest, NegativeArgumentsAndRandomizeRestartTheSequence) {
  // A negative argument reseeds from its own value, so the same argument brings back the same
  // pair.
  const float a = Rnd(-3);
  const float b = Rnd();
  EXPECT_EQ(Rnd(-3), a);
  EXPECT_EQ(Rnd(), b);
  // RANDOMIZE keeps the state's low byte, so restart it first for a repeat.
  Rnd(-1);
  Randomize(12345);
  const float c = Rnd();
  Rnd(-1);
  Randomize(12345);
  EXPECT_EQ(Rnd(), c);
  Randomize(54321);
  EXPECT_NE(Rnd(), c);
}

TEST(Strings, StrFormatsNumbersAsTheRunTimeDoes) {
  // Doubles print with at most seven significant digits: 12345678 needs eight, so it becomes
  // 1.234568E+07. A blank stands where a minus sign would, and the zero before the point is
  // dropped.
  const std::pair<double, const char*> cases[] = {
      {5, " 5"},
      {-5, "-5"},
      {0, " 0"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {47163, " 47163"},
      {1234567, " 1234567"},
      {12345678, " 1.234568E+07"},
      {1e7, " 1E+07"},
      {1.0 / 3, " .3333333"},
      {2.0 / 3, " .6666667"},
      {0.001, " .001"},
      {1.0 / 300, " 3.333333E-03"},
      {3.14159265, " 3.141593"},
      {100.5, " 100.5"},
      {1e-10, " 1E-10"},
      {-1.5e20, "-1.5E+20"},
  };
  for (const auto& [x, text] : cases) EXPECT_EQ(Str(x), text) << x;
  EXPECT_EQ(Str(123456789), " 123456789");
  EXPECT_EQ(Str(-32768), "-32768");
}

TEST(Strings, FunctionsAndTheirErrors) {
  EXPECT_EQ(Mid("HELLO", 2, 3), "ELL");
  EXPECT_EQ(Mid("HELLO", 4), "LO");
  EXPECT_EQ(Mid("HELLO", 9), "");
  EXPECT_EQ(Left("HELLO", 9), "HELLO");
  EXPECT_EQ(Right("HELLO", 2), "LO");
  EXPECT_EQ(Instr("ABCABC", "CA"), 3);
  EXPECT_EQ(Instr(4, "ABCABC", "B"), 5);
  EXPECT_EQ(Instr("ABC", "X"), 0);
  EXPECT_EQ(Ucase("/nodelay x1"), "/NODELAY X1");
  EXPECT_EQ(StringOf(3, 65), "AAA");
  EXPECT_EQ(StringOf(2, "xy"), "xx");
  EXPECT_EQ(Space(2), "  ");
  EXPECT_EQ(Ltrim("  a "), "a ");
  EXPECT_EQ(Rtrim("  a "), "  a");
  EXPECT_EQ(Asc(Chr(200)), 200);
  EXPECT_EQ(Cvi(Mki(-2)), -2);
  EXPECT_EQ(Mki(0x1234), std::string("\x34\x12", 2));
  EXPECT_EQ(Cvl(Mkl(-70000)), -70000);
  // Val skips blanks between digits and stops at the first character that does not fit, so -3.5E2x
  // gives -350. &HFFFF is read as a signed 16-bit value, and D marks an exponent as E does.
  const std::pair<const char*, double> values[] = {
      {"  12", 12}, {"-3.5E2x", -350}, {"1 2", 12},   {"&HFFFF", -1}, {"&H10", 16},
      {"abc", 0},   {".5", 0.5},       {"1D3", 1000}, {"+7,8", 7},
  };
  for (const auto& [text, value] : values) EXPECT_EQ(Val(text), value) << text;

  EXPECT_EQ(errorOf([] { Chr(256); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Asc(""); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Mid("A", 0); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Space(-1); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Cvi("A"); }), kErrIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { Instr(0, "A", "A"); }), kErrIllegalFunctionCall);
}

}  // namespace
