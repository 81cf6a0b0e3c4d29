// The graphics statements and the toolkit's routines as BASIC programs use
// them: each program draws, reads its pixels back with POINT or a toolkit
// function, and prints what it found on the text screen; and the errors a
// wrong call gets before the run.
#include <gtest/gtest.h>

#include "lang_support.hpp"

namespace mq::lang {
namespace {

using testing::runBasic;

// Checks drawing statements and toolkit calls through two kinds of table-driven test. Drawing
// programs must build, run without error and print four values gathered from pixels or outputs.
// Error programs must fail either in the build, with a line and column, or during the run, with a
// module and source line. The tables feed parameterized suites, and the name in each row becomes
// part of the test's name.
struct Case {
  const char* name;
  const char* source;
  const char* screen;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Case; failures then show the name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
// GoogleTest accepts only letters, digits and underscores here, and names must be unique within
// one instantiation.
template <class C>
std::string caseName(const ::testing::TestParamInfo<C>& info) {
  return info.param.name;
}

class Drawing : public ::testing::TestWithParam<Case> {};

TEST_P(Drawing, LeavesThePixelsItReadsBack) {
  const testing::Outcome r =
      runBasic(std::string("SCREEN 9\n") + GetParam().source + "\nSCREEN 0\nPRINT a; b; c; d");
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.screen, GetParam().screen);
}

// STEP counts from the last point: LINE (10, 10)-STEP(10, 0) ends at (20, 10), so PSET STEP(0, 1)
// lands on (20, 11). Style &HF0F0 is used from its top bit, lighting pixels 0-3 and 8-11. The
// arc's sum of 14 means two of the five pixels have colour 7. The tile's four bytes are one row in
// four planes; bits in planes 0 and 2 make colour 1 + 4 = 5 at every eighth pixel.
const Case kStatements[] = {
    {"PsetPresetAndPoint",
     "PSET (10, 10), 4: a = POINT(10, 10): PSET STEP(1, 0): b = POINT(11, 10)\n"
     "PRESET (10, 10): c = POINT(10, 10): d = POINT(-1, 0)",
     " 4  15  0 -1"},
    {"LineStepsFromTheLastPoint",
     "PSET (0, 0): LINE -(5, 5), 2: LINE (10, 10)-STEP(10, 0), 3\n"
     "PSET STEP(0, 1), 4\na = POINT(3, 3): b = POINT(20, 10): c = POINT(21, 10): d = POINT(20, 11)",
     " 2  3  0  4"},
    {"BoxAndFilledBox",
     "LINE (30, 30)-(40, 40), 5, BF: LINE (50, 50)-(60, 60), 6, B\n"
     "a = POINT(35, 35): b = POINT(55, 55): c = POINT(50, 55): d = POINT(60, 60)",
     " 5  0  6  6"},
    {"StyledLine",
     "LINE (0, 0)-(15, 0), 7, , &HF0F0\na = POINT(0, 0): b = POINT(4, 0): c = POINT(8, 0): d = "
     "POINT(15, 0)",
     " 7  0  7  0"},
    {"CircleAndPaintInsideIt",
     "CIRCLE (100, 100), 20, 7, , , 1: PAINT (100, 100), 9, 7\n"
     "a = POINT(100, 100): b = POINT(120, 100): c = POINT(100, 125): d = POINT(85, 100)",
     " 9  7  0  9"},
    {"CircleArc",
     "CIRCLE (100, 100), 20, 7, 0, 3.14159 / 2, 1\na = POINT(120, 100)\n"
     "FOR x = 98 TO 102: b = b + POINT(x, 80): NEXT: c = POINT(80, 100): d = POINT(100, 120)",
     " 7  14  0  0"},
    {"PaintWithATile",
     "PAINT (5, 5), CHR$(&H80) + CHR$(0) + CHR$(&H80) + CHR$(0)\n"
     "a = POINT(0, 0): b = POINT(1, 0): c = POINT(8, 3): d = POINT(9, 3)",
     " 5  0  5  0"},
};
INSTANTIATE_TEST_SUITE_P(Statements, Drawing, ::testing::ValuesIn(kStatements), caseName<Case>);

// Outputs start at -1 so that an untouched x% and k% would sum to -2 instead of 0. With 1 + 1 as
// an output the result goes to a temporary, and a stays 0. The suffix matters: a and a% are
// different variables. The glyph's sum of 390 is 26 pixels of colour 15.
const Case kToolkit[] = {
    {"CallWithAndWithoutTheKeyword",
     "CALL LineVE(0, 0, 10, 0, 12): DrawPointVE 3, 3, 9\n"
     "a = POINT(5, 0): b = POINT(3, 3): c = GetPointVE%(10, 0): d = GetPointVE%(11, 0)",
     " 12  9  12  0"},
    {"ByReferenceOutputs",
     "x% = -1: y% = -1: k% = -1\nCALL MousePosition(x%, y%, k%)\nCALL GetDacVE(7, a%, b%, c%)\n"
     "a = a%: b = b%: c = c%: d = x% + k%",
     " 42  42  42  0"},
    {"ValueWhereAnOutputGoes", "CALL GetDacVE(7, 1 + 1, b%, c%)\nb = b%: c = c%", " 0  42  42  0"},
    {"DeclaredWithByVal",
     "DECLARE SUB FilledBoxVE (BYVAL x1%, BYVAL y1%, BYVAL x2%, BYVAL y2%, BYVAL c%)\n"
     "DECLARE FUNCTION GetPointVE% (BYVAL x%, BYVAL y%)\n"
     "FilledBoxVE 0, 0, 7, 7, 3: a = GetPointVE%(7, 7): b = GetPointVE%(8, 8)",
     " 3  0  0  0"},
    {"TheProgramsVideoDataIsTheToolkitsTable",
     "DIM SHARED VideoData(87) AS INTEGER\nVideoData(31) = 5: CALL SetVideo\n"
     "a = VideoData(43): b = VideoData(44): c = VideoData(50): d = GetPointVE%(0, 0)",
     " 640  350  16  0"},
    {"StringsByDescriptor",
     "GPrint0VE 1, 1, \"A\", 15\nFOR y = 0 TO 13: FOR x = 0 TO 7: a = a + POINT(x, y): NEXT: NEXT",
     " 390  0  0  0"},
};
INSTANTIATE_TEST_SUITE_P(Toolkit, Drawing, ::testing::ValuesIn(kToolkit), caseName<Case>);

struct ErrorCase {
  const char* name;
  const char* source;
  const char* message;  // the first line of the error text
};

class ToolkitCallErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ToolkitCallErrors, AreReportedBeforeTheRun) {
  const testing::Outcome r = runBasic(GetParam().source);
  EXPECT_FALSE(r.built);
  // Later lines of the error text quote the source, so the comparison stops at the first newline;
  // without one, substr takes the whole text.
  EXPECT_EQ(r.error.substr(0, r.error.find('\n')), GetParam().message);
}

// A wrong argument type is reported at the argument, as with column 20 just after "CALL
// MousePosition(". A wrong count is reported at the statement, the function name or the declared
// name. Input that ends too early is reported one column past its end.
const ErrorCase kErrors[] = {
    {"TooFewArguments", "CALL LineVE(1, 2)", "TEST.BAS:1:1: Argument-count mismatch"},
    {"FunctionArguments", "c = GetPointVE%(1)", "TEST.BAS:1:5: Argument-count mismatch"},
    {"StringForAnOutput", "CALL MousePosition(\"1\", y%, b%)",
     "TEST.BAS:1:20: Parameter type mismatch"},
    {"SingleForAnIntegerOutput", "CALL MousePosition(x!, y%, b%)",
     "TEST.BAS:1:20: Parameter type mismatch"},
    {"NumberForAString", "CALL GPrint0VE(1, 1, 5, 15)", "TEST.BAS:1:22: Parameter type mismatch"},
    {"StringForANumber", "LineVE \"a\", 0, 0, 0, 0", "TEST.BAS:1:8: Parameter type mismatch"},
    {"DeclareCount", "DECLARE SUB LineVE (BYVAL a%, BYVAL b%)",
     "TEST.BAS:1:13: Argument-count mismatch"},
    {"DeclareType", "DECLARE SUB GPrint0VE (BYVAL r%, BYVAL c%, BYVAL t%, BYVAL k%)",
     "TEST.BAS:1:50: Parameter type mismatch"},
    {"LineWithoutItsSecondPoint", "LINE (1, 2)", "TEST.BAS:1:12: Expected: -"},
};
struct RunCase {
  const char* name;
  const char* source;
  const char* message;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ToolkitRunErrors : public ::testing::TestWithParam<RunCase> {};

// The routines that work with the settings table find the program's:
// without one that covers every slot they stop the program, and a
// low-level routine never needs one.
TEST_P(ToolkitRunErrors, StopTheProgramWithThePeriodsMessage) {
  const testing::Outcome r = runBasic(GetParam().source);
  // These programs have to build, since their errors depend on table sizes checked while running.
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, GetParam().message);
}

const RunCase kRunErrors[] = {
    {"NoVideoData", "CALL SetVideo", "Subscript out of range in module TEST, source line 1"},
    {"VideoDataTooSmall", "DIM VideoData(50) AS INTEGER\nDrawGfnText 0, 0, \"A\", 0, 15, 1",
     "Subscript out of range in module TEST, source line 2"},
    {"FontTableTooSmall",
     "DIM VideoData(87) AS INTEGER\nVideoData(33) = 1\nDimGfnTables 10, 1\nSelectGfnFont 1",
     "Subscript out of range in module TEST, source line 4"},
    {"LowLevelWithoutVideoData", "CALL LineVE(0, 0, 1, 1, 1)", ""},
};
INSTANTIATE_TEST_SUITE_P(Calls, ToolkitRunErrors, ::testing::ValuesIn(kRunErrors),
                         caseName<RunCase>);

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Calls, ToolkitCallErrors, ::testing::ValuesIn(kErrors),
                         caseName<ErrorCase>);

}  // namespace
}  // namespace mq::lang
