// DRAW, VIEW, WINDOW, PMAP, POINT(n), GET and PUT, PALETTE and PCOPY as BASIC
// programs write them: each program draws, reads back what it needs and
// prints it; and the errors the period's run time gives.
#include <gtest/gtest.h>

#include "lang_support.hpp"

namespace mq::lang {
namespace {

using testing::runBasic;

// Exercises the screen statements with complete BASIC programs that choose their own mode and
// print their own findings. Three parameterized suites divide the outcomes: Program expects output
// and no error, RunError expects a successful build followed by a run-time message, and BuildError
// expects a failed build with a position. Expected values follow from coordinates, plane bits or
// palette arithmetic, so changing a program means working out its result again.
struct Case {
  const char* name;
  const char* source;
  const char* screen;  // the first line of the text screen at the end
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
template <class C>
std::string caseName(const ::testing::TestParamInfo<C>& info) {
  return info.param.name;
}

class Program : public ::testing::TestWithParam<Case> {};

TEST_P(Program, PrintsWhatItDrew) {
  const testing::Outcome r = runBasic(GetParam().source);
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, "");
  // Some programs print while still in a graphics mode, so the comparison is limited to the first
  // line.
  EXPECT_EQ(r.screen.substr(0, r.screen.find('\n')), GetParam().screen);
}

// In the first case R5 D5 reaches (15, 15), NL5 draws left and comes back, and E2 ends at (17,
// 13). VARPTR$ yields three characters, which DRAW accepts after = or X. In the last case TA90
// turns right into up and S8 doubles the unit scale of 4, so R5 runs ten pixels from (100, 100) to
// (100, 90).
const Case kDraw[] = {
    {"MovesAndColours",
     "SCREEN 9\nDRAW \"BM10,10 C4 R5 D5 NL5 E2\"\n"
     "a = POINT(15, 10): b = POINT(12, 15): c = POINT(17, 13)\n"
     "SCREEN 0: PRINT a; b; c",
     " 4  4  4"},
    {"VarptrForms",
     "SCREEN 12\nside% = 6: s$ = \"D3\"\n"
     "DRAW \"BM50,50 R=\" + VARPTR$(side%) + \"X\" + VARPTR$(s$)\n"
     "a = POINT(56, 50): b = POINT(56, 53): c = POINT(0): d = LEN(VARPTR$(s$))\n"
     "SCREEN 0: PRINT a; b; c; d",
     " 15  15  56  3"},
    {"NamesInTheCommandString",
     "DEFINT A-Z\nSCREEN 12\nn = 4: box$ = \"R=N; D=N; L=N; U=N;\"\n"
     "DRAW \"BM20,20 XBOX$; BM+2,2 P2,15\"\n"
     "a = POINT(22, 22): b = POINT(24, 24): c = POINT(25, 22)\n"
     "SCREEN 0: PRINT a; b; c",
     " 2  15  0"},
    {"TurnAngleAndScale",
     "SCREEN 13\nDRAW \"BM100,100 TA90 S8 R5\"\nPRINT POINT(100, 90); POINT(1)", " 15  90"},
};
INSTANTIATE_TEST_SUITE_P(Draw, Program, ::testing::ValuesIn(kDraw), caseName<Case>);

// The viewport border lies just outside it, at x = 99 and 200, and keeps colour 4 because the
// longer line is clipped. POINT outside the viewport gives -1. Plain WINDOW has y growing upwards,
// so PMAP(10, 1) is row 0, and x = 0 maps to 639 / 2, rounded to 320. In the WINDOW SCREEN case
// one unit is ten pixels, so radius 10 reaches x = 420.
const Case kViewWindow[] = {
    {"ViewOffsetsAndClips",
     "SCREEN 12\nVIEW (100, 100)-(199, 199), 1, 4\nPSET (0, 0), 2: LINE (-10, 50)-(300, 50), 3\n"
     "a = POINT(0, 0): b = POINT(-1, 0): VIEW\nc = POINT(99, 150): d = POINT(200, 150)\n"
     "SCREEN 0: PRINT a; b; c; d",
     " 2 -1  4  4"},
    {"ViewScreen",
     "SCREEN 12\nVIEW SCREEN (100, 100)-(199, 199)\nPSET (150, 150), 6: PSET (50, 50), 6\n"
     "a = POINT(150, 150): b = POINT(50, 50)\nSCREEN 0: PRINT a; b",
     " 6 -1"},
    {"WindowAndPmap",
     "SCREEN 12\nWINDOW (-10, -10)-(10, 10)\nPSET (0, 0), 5\n"
     "PRINT PMAP(0, 0); PMAP(10, 1); PMAP(639, 2); POINT(0, 0); POINT(2)",
     " 320  0  10  5  0"},
    {"WindowScreenAndCircle",
     "SCREEN 12\nWINDOW SCREEN (0, 0)-(63.9, 47.9)\nCIRCLE (32, 24), 10, 9\nWINDOW\n"
     "PRINT POINT(420, 240); POINT(320, 140); POINT(0); POINT(3)",
     " 9  9  320  240"},
};
INSTANTIATE_TEST_SUITE_P(ViewWindow, Program, ::testing::ValuesIn(kViewWindow), caseName<Case>);

// The array starts with width and height, then holds each row plane by plane. Colour 5 with one
// pixel of 12 gives plane bytes 7F, 00, FF, 80, read as the integers &H7F and &H80FF. In SCREEN 13
// the width is counted in bits, so two pixels give 16 + 65536 * 1 = 65552. PUT without an action
// is XOR, so doing it twice restores 0. For the stored 6, AND with 12 gives 4 and PRESET gives 15
// - 6 = 9.
const Case kImages[] = {
    {"GetAndPutAnIntegerArray",
     "SCREEN 7\nDIM a%(20)\nLINE (10, 10)-(17, 13), 5, BF: PSET (10, 10), 12\n"
     "GET (10, 10)-(17, 13), a%\nPUT (50, 50), a%, PSET: PUT (60, 60), a%(0)\nPUT (60, 60), a%\n"
     "b = POINT(50, 50): c = POINT(51, 53): d = POINT(60, 60)\n"
     "SCREEN 0: PRINT a%(0); a%(1); HEX$(a%(2)); HEX$(a%(3)); b; c; d",
     " 8  4 7F80FF 12  5  0"},
    {"FromAnElementOnAndInALongArray",
     "SCREEN 13\nDIM a&(1 TO 10)\nPSET (0, 0), 7: PSET (1, 0), 9\nGET (0, 0)-STEP(1, 0), a&(3)\n"
     "PUT (100, 100), a&(3), OR\nPRINT a&(1); a&(3); POINT(100, 100); POINT(101, 100)",
     " 0  65552  7  9"},
    {"ActionsOnADoubleArray",
     "SCREEN 12\nDIM a#(5)\nPSET (0, 0), 6: GET (0, 0)-(0, 0), a#\n"
     "PSET (5, 5), 12: PUT (5, 5), a#, AND: b = POINT(5, 5)\n"
     "PSET (5, 5), 12: PUT (5, 5), a#, PRESET: c = POINT(5, 5)\n"
     "SCREEN 0: PRINT b; c",
     " 4  9"},
};
INSTANTIATE_TEST_SUITE_P(Images, Program, ::testing::ValuesIn(kImages), caseName<Case>);

// Palette register 4 read back through the attribute controller's ports
// (video back on afterwards) into r, DAC entry 20's red, green and blue
// (the entry attribute 6 shows in SCREEN 12) into d$.
#define READ_REGISTER_4 "x = INP(&H3DA): OUT &H3C0, 4: r = INP(&H3C1): OUT &H3C0, &H20\n"
// The three reads must stay in this order, since the DAC steps from red to green to blue after
// each one. STR$ supplies the leading spaces seen in the expected text.
#define READ_DAC_20 "OUT &H3C7, 20: d$ = STR$(INP(&H3C9)) + STR$(INP(&H3C9)) + STR$(INP(&H3C9))\n"

// In an array for PALETTE USING, -1 leaves an attribute as it is. In SCREEN 7 colour 14 = 8 + 6 is
// stored as 16 + 6 = 22, the intensity bit moving up. Starting at p&(5), attribute 6 takes p&(11).
// The last case draws on hidden page 1, so reading 4 from page 0 depends on PCOPY.
const Case kPalette[] = {
    {"EgaAttribute",
     "SCREEN 9\nPALETTE 4, 63\n" READ_REGISTER_4 "a = r: PALETTE\n" READ_REGISTER_4
     "SCREEN 0: PRINT a; r",
     " 63  4"},
    {"UsingAnIntegerArray",
     "SCREEN 7\nDIM p%(15)\nFOR i = 0 TO 15: p%(i) = -1: NEXT: p%(4) = 14\nPALETTE USING "
     "p%\n" READ_REGISTER_4 "SCREEN 0: PRINT r",
     " 22"},
    {"VgaDacThroughTheAttribute",
     "SCREEN 12\nPALETTE 6, 10 + 256 * 20 + 65536 * 30\n" READ_DAC_20 "SCREEN 0: PRINT d$",
     " 10 20 30"},
    {"UsingALongArrayFromAnElement",
     "SCREEN 12\nDIM p&(1 TO 20)\nFOR i = 1 TO 20: p&(i) = -1: NEXT: p&(11) = 63\n"
     "PALETTE USING p&(5)\n" READ_DAC_20 "SCREEN 0: PRINT d$",
     " 63 0 0"},
    {"PcopyAndColor",
     "SCREEN 9, , 1, 0\nCOLOR 4, 1\nPSET (5, 5): PCOPY 1, 0\nSCREEN 9, , 0, 0\n"
     "a = POINT(5, 5)\n" READ_REGISTER_4
     "x = INP(&H3DA): OUT &H3C0, 0: b = INP(&H3C1): OUT &H3C0, &H20\n"
     "SCREEN 0: PRINT a; b",
     " 4  1"},
};
INSTANTIATE_TEST_SUITE_P(Palette, Program, ::testing::ValuesIn(kPalette), caseName<Case>);

struct ErrorCase {
  const char* name;
  const char* source;
  const char* message;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class RunError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RunError, StopsWithThePeriodsMessage) {
  const testing::Outcome r = runBasic(GetParam().source);
  // Without this check a build error would be compared with the run-time message, as both arrive
  // in the same field.
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, GetParam().message);
}

// Limits are passed narrowly where possible: x = 640 on a screen ending at 639, or 15 palette
// entries where 16 are needed. The small GET needs 4 + 2 rows * 4 planes * 2 bytes = 20 bytes and
// has 8. An array too small for the image is an illegal call, but a starting element outside the
// array is a subscript error.
const ErrorCase kErrors[] = {
    {"DrawUnknownCommand", "SCREEN 9\nDRAW \"R5 Q\"",
     "Illegal function call in module TEST, source line 2"},
    {"DrawInTextMode", "DRAW \"R5\"", "Illegal function call in module TEST, source line 1"},
    {"DrawTooLarge", "SCREEN 9: DRAW \"R40000\"", "Overflow in module TEST, source line 1"},
    {"VarptrOfAFarElement", "DIM a%(5)\nx$ = VARPTR$(a%(1))",
     "Illegal function call in module TEST, source line 2"},
    {"ViewOffTheScreen", "SCREEN 9\nVIEW (0, 0)-(640, 10)",
     "Illegal function call in module TEST, source line 2"},
    {"EmptyWindow", "SCREEN 9\nWINDOW (1, 0)-(1, 5)",
     "Illegal function call in module TEST, source line 2"},
    {"GetIntoATooSmallArray", "SCREEN 9\nDIM a%(3)\nGET (0, 0)-(15, 1), a%",
     "Illegal function call in module TEST, source line 3"},
    {"PutOffTheScreen", "SCREEN 9\nDIM a%(30)\nGET (0, 0)-(7, 7), a%\nPUT (636, 0), a%",
     "Illegal function call in module TEST, source line 4"},
    {"GetOutsideTheArray", "SCREEN 13\nDIM a%(3)\nGET (0, 0)-(1, 1), a%(4)",
     "Subscript out of range in module TEST, source line 3"},
    {"PaletteOutOfRange", "SCREEN 9\nPALETTE 16, 0",
     "Illegal function call in module TEST, source line 2"},
    {"PaletteUsingTooFew", "SCREEN 12\nDIM p&(14)\nPALETTE USING p&(0)",
     "Illegal function call in module TEST, source line 3"},
    {"PcopyNoSuchPage", "SCREEN 12\nPCOPY 0, 1",
     "Illegal function call in module TEST, source line 2"},
    {"ColorInScreen2", "SCREEN 2\nCOLOR 1", "Illegal function call in module TEST, source line 2"},
    {"PmapFunction", "SCREEN 9\nx = PMAP(1, 5)",
     "Illegal function call in module TEST, source line 2"},
};
INSTANTIATE_TEST_SUITE_P(Screen, RunError, ::testing::ValuesIn(kErrors), caseName<ErrorCase>);

class BuildError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(BuildError, IsReportedBeforeTheRun) {
  const testing::Outcome r = runBasic(GetParam().source);
  EXPECT_FALSE(r.built);
  EXPECT_EQ(r.error.substr(0, r.error.find('\n')), GetParam().message);
}

// Array names and element types are settled in the build, so these mistakes carry a column, such
// as 20 for the array after "GET (0, 0)-(1, 1), ".
const ErrorCase kBuildErrors[] = {
    {"GetIntoAStringArray", "DIM a$(10)\nGET (0, 0)-(1, 1), a$", "TEST.BAS:2:20: Type mismatch"},
    {"GetIntoNoArray", "GET (0, 0)-(1, 1), a", "TEST.BAS:1:20: Array not defined"},
    {"PutWithAnUnknownAction", "DIM a%(9)\nPUT (0, 0), a%, NOT",
     "TEST.BAS:2:17: Expected: PSET or PRESET or AND or OR or XOR"},
    {"PaletteUsingSingles", "DIM p(15)\nPALETTE USING p", "TEST.BAS:2:15: Type mismatch"},
    {"PaletteWithoutItsColour", "PALETTE 1", "TEST.BAS:1:1: Expected: ,"},
    {"VarptrOfAFixedString", "DIM f AS STRING * 4\nx$ = VARPTR$(f)",
     "TEST.BAS:2:14: Type mismatch"},
    {"WindowWithoutItsSecondCorner", "WINDOW (0, 0)", "TEST.BAS:1:14: Expected: -"},
};
INSTANTIATE_TEST_SUITE_P(Screen, BuildError, ::testing::ValuesIn(kBuildErrors),
                         caseName<ErrorCase>);

}  // namespace
}  // namespace mq::lang
