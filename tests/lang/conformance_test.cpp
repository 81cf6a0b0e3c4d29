// The language's documented behaviour as a table of small programs and the
// text each leaves on the screen, grouped by area.
#include <gtest/gtest.h>

#include "lang_support.hpp"

namespace mq::lang {
namespace {

// One row of a table. The pointers refer to string literals, which live as long as the program, so
// rows can be copied freely into the parameter generators.
struct Case {
  const char* name;
  const char* source;
  const char* screen;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter, so a failure names
// the case instead of dumping the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Conformance : public ::testing::TestWithParam<Case> {};

// The build is asserted first because a program that did not build has no screen worth comparing,
// and its error text goes into the failure. An empty run-time error is expected even where a case
// provokes errors, since those cases trap them with ON ERROR.
TEST_P(Conformance, LeavesItsTextOnTheScreen) {
  const Case& c = GetParam();
  const testing::Outcome r = testing::runBasic(c.source);
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.screen, c.screen);
}

// GoogleTest makes this part of the test's name, so a case name must be unique within its table
// and hold just letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

const Case kNumbers[] = {
    {"SinglePrecisionPrinting",
     "PRINT 1/3; 2/3; 10/4; 1E7; 12345678!; -0.5; 100000! * 100; 100000 * 100",
     " .3333333  .6666667  2.5  1E+07  1.234568E+07 -.5  1E+07  10000000"},
    {"DoublePrecision", "PRINT 1#/3; 1D20", " .3333333333333333  1D+20"},
    {"IntegerDivisionRoundsOperands",
     "PRINT 7.5 \\ 2; -7 \\ 2; 7 MOD 3; -7 MOD 3; 7.5 MOD 2; 100000 MOD 7", " 4 -3  1 -1  0  5"},
    {"CintHalvesToEven", "PRINT CINT(2.5); CINT(1.5); CINT(-2.5); CINT(3.7); CLNG(-0.5)",
     " 2  2 -2  4  0"},
    {"IntAndFix", "PRINT INT(-2.5); FIX(-2.5); INT(2.7); FIX(2.7)", "-3 -2  2  2"},
    {"LiteralTypes", "a% = 32767: b& = 32768: PRINT a%; b&; &HFFFF; &H10000; &O17",
     " 32767  32768 -1  65536  15"},
    {"Functions", "PRINT ABS(-3); SGN(-2); SGN(0); SQR(16); 2 ^ 10; -2 ^ 2",
     " 3 -1  0  4  1024 -4"},
    {"Trigonometry", "PRINT SIN(0); COS(0); ATN(1) * 4; EXP(1); LOG(10)",
     " 0  1  3.141593  2.718282  2.302585"},
    {"RelationsAreMinusOne", "PRINT 1 < 2; 2 < 1; \"a\" < \"b\"; NOT 0; 5 AND 3; 5 OR 3; 5 XOR 3",
     "-1  0 -1 -1  1  7  6"},
    {"DefTypes",
     "DEFINT I-N\nDEFDBL D\ni = 7 / 2: d = 1 / 3: dd = 1# / 3: x = 1 / 3\nPRINT i; d; dd; x",
     " 4  .3333333432674408  .3333333333333333  .3333333"},
    {"Constants", "CONST pi = 3.14159, n% = 10, t$ = \"ok\"\nPRINT pi; n%; t$", " 3.14159  10 ok"},
    {"RandomSequence", "PRINT RND; RND; RND", " .7055475  .533424  .5795186"},
    {"StrAndVal",
     "PRINT STR$(5); STR$(-5); STR$(.5); VAL(\" 12.5xyz\"); VAL(\"&HFF\"); VAL(\"1E3\")",
     " 5-5 .5 12.5  255  1000"},
    {"HexOct", "PRINT HEX$(255); \" \"; HEX$(-1); \" \"; OCT$(8); \" \"; HEX$(65536)",
     "FF FFFF 10 10000"},
};
INSTANTIATE_TEST_SUITE_P(Numbers, Conformance, ::testing::ValuesIn(kNumbers), caseName);

// Positions count from 1, and INSTR with a start still answers from the beginning of the string:
// searching from 4 finds c at 6. The MID$ statement never changes the length: three characters of
// XYZW go in at 2, and just two of 12345 fit from position 5 of a six-character string.
// Fixed-length strings pad with blanks or cut, so LEN stays 5. Comparison goes by character code,
// which makes "B" > "a" false (66 against 97).
const Case kStrings[] = {
    {"LeftRightMid",
     "a$ = \"HELLO WORLD\"\nPRINT LEFT$(a$, 5); \"|\"; RIGHT$(a$, 5); \"|\"; MID$(a$, 7); \"|\"; "
     "MID$(a$, 3, 2)",
     "HELLO|WORLD|WORLD|LL"},
    {"InstrAndLen",
     "PRINT INSTR(\"abcabc\", \"c\"); INSTR(4, \"abcabc\", \"c\"); INSTR(\"abc\", \"x\"); "
     "LEN(\"abc\")",
     " 3  6  0  3"},
    {"CaseAndTrim",
     "PRINT UCASE$(\"aB1\"); LCASE$(\"aB1\"); \"[\"; LTRIM$(\"  x \"); \"][\"; RTRIM$(\" x  \"); "
     "\"]\"",
     "AB1ab1[x ][ x]"},
    {"MakeStrings",
     "PRINT STRING$(3, \"*\"); STRING$(2, 65); \"[\"; SPACE$(2); \"]\"; CHR$(66); ASC(\"A\")",
     "***AA[  ]B 65"},
    {"MidStatement",
     "a$ = \"abcdef\": MID$(a$, 2, 3) = \"XYZW\": PRINT a$: MID$(a$, 5) = \"12345\": PRINT a$",
     "aXYZef\naXYZ12"},
    {"FixedLength",
     "DIM s AS STRING * 5\ns = \"ab\": PRINT \"[\"; s; \"]\": s = \"abcdefg\": PRINT s; LEN(s)",
     "[ab   ]\nabcde 5"},
    {"LsetRset",
     "a$ = SPACE$(5): LSET a$ = \"ab\": PRINT \"[\"; a$; \"]\": RSET a$ = \"ab\": PRINT \"[\"; a$; "
     "\"]\"",
     "[ab   ]\n[   ab]"},
    {"BinaryConversions",
     "PRINT CVI(MKI$(-2)); CVL(MKL$(100000)); CVS(MKS$(1.5)); CVD(MKD$(2.25#)); LEN(MKD$(0))",
     "-2  100000  1.5  2.25  8"},
    {"Concatenation", "a$ = \"\": FOR i = 1 TO 5: a$ = a$ + CHR$(48 + i): NEXT: PRINT a$ + \"!\"",
     "12345!"},
    {"StringCompare", "PRINT \"abc\" = \"abc\"; \"abc\" < \"abd\"; \"B\" > \"a\"; \"\" < \"a\"",
     "-1 -1  0 -1"},
};
INSTANTIATE_TEST_SUITE_P(Strings, Conformance, ::testing::ValuesIn(kStrings), caseName);

const Case kPrinting[] = {
    {"Zones", "PRINT 1, 2, \"x\"", " 1             2            x"},
    {"SemicolonHoldsTheLine", "PRINT \"a\";\nPRINT \"b\"", "ab"},
    {"TabAndSpc", "PRINT \"a\"; TAB(5); \"b\"; SPC(2); \"c\"", "a   b  c"},
    {"Locate", "CLS\nLOCATE 3, 5: PRINT \"x\"; CSRLIN; POS(0)", "\n\n    x 3  9"},
    {"Write", "WRITE 1, \"two\", 3.5", "1,\"two\",3.5"},
    {"ScreenFunction", "CLS: PRINT \"AB\": PRINT SCREEN(1, 2)", "AB\n 66"},
    {"PrintUsingNumbers",
     "PRINT USING \"###.##\"; 3.14159: PRINT USING \"+#.#\"; -1.25: PRINT USING \"**#.#\"; 2",
     "  3.14\n-1.3\n**2.0"},
    {"PrintUsingStrings", "PRINT USING \"! \\  \\ &\"; \"abc\"; \"defgh\"; \"ij\"", "a defg ij"},
    {"LiteralsBeyondASinglesRangeAreDoubles", "PRINT 1E+40; 2E+38", " 1D+40  2E+38"},
    {"PrintUsingRepeatsAndOverflows", "PRINT USING \"## \"; 1; 2; 345", " 1  2 %345"},
    {"PrintUsingCommas", "PRINT USING \"#,###.##\"; 1234.5", "1,234.50"},
};
INSTANTIATE_TEST_SUITE_P(Printing, Conformance, ::testing::ValuesIn(kPrinting), caseName);

// A FOR counter ends one step past the limit: 2 + .5 = 2.5 and 1 - 1 = 0. A loop whose start is
// already beyond its limit runs no pass. NEXT j, i closes the inner loop first. WHILE tests just
// at the top, so n goes 2, 4, 6. On a single-line IF, everything after THEN up to ELSE belongs to
// the true branch, colons included. In NumberedLinesCloseBlocks the GOTO leaves an IF for the line
// holding NEXT; i is 4 after the loop, selects "four", and then counts down to 2.
const Case kControl[] = {
    {"ForWithSteps",
     "FOR i = 1 TO 2 STEP .5: PRINT i;: NEXT\nFOR j% = 3 TO 1 STEP -1: PRINT j%;: NEXT j%\nFOR k = "
     "1 TO 0: PRINT \"never\": NEXT\nPRINT i; j%",
     " 1  1.5  2  3  2  1  2.5  0"},
    {"NextWithTwoCounters", "FOR i = 1 TO 2: FOR j = 1 TO 2: PRINT i * 10 + j;: NEXT j, i",
     " 11  12  21  22"},
    {"BlockIf",
     "x = 5\nIF x > 10 THEN\n PRINT \"big\"\nELSEIF x > 3 THEN\n PRINT \"mid\"\nELSE\n PRINT "
     "\"small\"\nEND IF",
     "mid"},
    {"SingleLineIf",
     "x = 2: IF x = 2 THEN PRINT \"yes\": PRINT \"also\" ELSE PRINT \"no\"\nIF x = 3 THEN PRINT "
     "\"no\" ELSE PRINT \"else\"",
     "yes\nalso\nelse"},
    {"SelectCase",
     "FOR i = 1 TO 6\nSELECT CASE i\nCASE 1, 2: PRINT \"a\";\nCASE 3 TO 4: PRINT \"b\";\nCASE IS "
     ">= 6: PRINT \"c\";\nCASE ELSE: PRINT \"d\";\nEND SELECT\nNEXT",
     "aabbdc"},
    {"SelectCaseStrings",
     "a$ = \"m\"\nSELECT CASE a$\nCASE \"a\" TO \"f\": PRINT 1\nCASE \"g\" TO \"z\": PRINT 2\nEND "
     "SELECT",
     " 2"},
    {"DoLoops",
     "DO WHILE i < 3: i = i + 1: LOOP\nDO: j = j + 1: LOOP UNTIL j = 4\nDO UNTIL k >= 2: k = k + "
     "1: LOOP\nDO: m = m + 1: IF m = 7 THEN EXIT DO\nLOOP\nPRINT i; j; k; m",
     " 3  4  2  7"},
    {"WhileWend", "WHILE n < 5: n = n + 2: WEND: PRINT n", " 6"},
    {"ExitFor", "FOR i = 1 TO 10: IF i = 4 THEN EXIT FOR\nNEXT: PRINT i", " 4"},
    {"GotoAndGosub", "GOSUB sub1: GOTO done\nsub1: PRINT \"in\";: RETURN\ndone: PRINT \"out\"",
     "inout"},
    {"LineNumbers",
     "10 PRINT \"a\";\n20 GOSUB 100\n30 GOTO 50\n40 PRINT \"never\"\n50 PRINT \"c\": END\n100 "
     "PRINT \"b\";: RETURN",
     "abc"},
    {"NumberedLinesCloseBlocks",
     "10 FOR i = 1 TO 3\n20 IF i = 2 THEN GOTO 40\n30 PRINT i;\n40 NEXT\n50 SELECT CASE i\n60 CASE "
     "4: PRINT \"four\"\n70 CASE ELSE: PRINT \"else\"\n80 END SELECT\n90 WHILE i > 2: i = i - "
     "1\n100 WEND: PRINT i",
     " 1  3 four\n 2"},
    {"OnGotoGosub",
     "FOR i = 1 TO 3: ON i GOSUB a, b, c: NEXT: END\na: PRINT \"A\";: RETURN\nb: PRINT \"B\";: "
     "RETURN\nc: PRINT \"C\";: RETURN",
     "ABC"},
    {"Swap", "a = 1: b = 2: SWAP a, b: x$ = \"x\": y$ = \"y\": SWAP x$, y$: PRINT a; b; x$; y$",
     " 2  1 yx"},
    {"EndStopsTheProgram", "PRINT \"a\": END: PRINT \"b\"", "a"},
};
INSTANTIATE_TEST_SUITE_P(Control, Conformance, ::testing::ValuesIn(kControl), caseName);

// Arguments go by reference unless they are expressions: two calls of inc a turn 1 into 3, while
// inc (a) and inc a + 0 change a copy and leave 1. Assigning to a function's name sets the result
// without leaving the function, so f returns the 1 it held at EXIT FUNCTION. Two cases concern
// lifetimes. lose erases the array that holds the element s$ stands for and then assigns to s$,
// which must not stop the program. tie attaches a FIELD to a local string, and the PUT and GET
// after it returns must work without that string.
const Case kProcedures[] = {
    {"SubByReference",
     "DECLARE SUB inc (x)\na = 1: inc a: CALL inc(a): PRINT a\nSUB inc (x)\n x = x + 1\nEND SUB",
     " 3"},
    {"ExpressionsAndByValPassCopies",
     "DECLARE SUB inc (x)\na = 1: inc (a): inc a + 0: PRINT a\nSUB inc (x)\n x = x + 1\nEND SUB",
     " 1"},
    {"Recursion",
     "DECLARE FUNCTION fib% (n%)\nPRINT fib%(15)\nFUNCTION fib% (n%)\n IF n% < 2 THEN fib% = n% "
     "ELSE fib% = fib%(n% - 1) + fib%(n% - 2)\nEND FUNCTION",
     " 610"},
    {"StringFunction",
     "PRINT twice$(\"ab\")\nFUNCTION twice$ (s$)\n twice$ = s$ + s$\nEND FUNCTION", "abab"},
    {"LocalsAreLocal", "x = 5: test: PRINT x\nSUB test\n x = 99\nEND SUB", " 5"},
    {"Shared",
     "DIM SHARED total\nadd 3: add 4: PRINT total; other\nSUB add (n)\n SHARED other\n total = "
     "total + n: other = other + 1\nEND SUB",
     " 7  2"},
    {"StaticKeepsValues",
     "FOR i = 1 TO 3: count: NEXT\nSUB count STATIC\n n = n + 1: PRINT n;\nEND SUB", " 1  2  3"},
    {"ExitSubAndFunction",
     "PRINT f(5); : s\nFUNCTION f (x)\n f = 1\n IF x > 0 THEN EXIT FUNCTION\n f = 2\nEND "
     "FUNCTION\nSUB s\n PRINT \"s\"\n EXIT SUB\n PRINT \"never\"\nEND SUB",
     " 1 s"},
    {"ArrayParameter",
     "DIM a(3)\nfill a()\nPRINT a(1); a(3)\nSUB fill (arr())\n FOR i = LBOUND(arr) TO UBOUND(arr): "
     "arr(i) = i * 2: NEXT\nEND SUB",
     " 2  6"},
    {"DefFn",
     "DEF FNsq (x) = x * x\nDEF FNmax (a, b)\n FNmax = a\n IF b > a THEN FNmax = b\nEND DEF\nPRINT "
     "FNsq(4); FNmax(2, 7)",
     " 16  7"},
    {"DefFnSeesModuleVariables", "k = 10: DEF FNadd (x) = x + k\nPRINT FNadd(1)", " 11"},
    {"StringElementsByReference",
     "DIM SHARED n$(2)\nn$(1) = \"a\": grow n$(1): PRINT n$(1)\nlose n$(2): PRINT \"kept\"\nSUB "
     "grow (s$)\n s$ = s$ + \"b\"\nEND SUB\nSUB lose (s$)\n ERASE n$: s$ = \"gone\"\nEND SUB",
     "ab\nkept"},
    {"FieldsOfALocalAreLetGo",
     "OPEN \"F.DAT\" FOR RANDOM AS #1 LEN = 4\ntie\nPUT #1, 1: GET #1, 1: PRINT LOF(1)\nSUB tie\n "
     "FIELD #1, 4 AS l$\n LSET l$ = \"abcd\"\nEND SUB",
     " 4"},
    {"CallWithoutParentheses", "show 1, \"two\"\nSUB show (a, b$)\n PRINT a; b$\nEND SUB",
     " 1 two"},
};
INSTANTIATE_TEST_SUITE_P(Procedures, Conformance, ::testing::ValuesIn(kProcedures), caseName);

// OPTION BASE moves just the lower bounds left unstated, so b's first dimension keeps -2 and its
// second starts at 1. An array used without DIM has upper bound 10. REDIM clears the elements,
// while REDIM PRESERVE keeps them. The VARPTR differences pin the memory layout that PEEK, BSAVE
// and interrupt calls rely on: integers lie 2 bytes apart, doubles 8, and the first subscript
// varies fastest, so a%(1, 0) is 2 bytes after a%(0, 0) and a%(0, 1) is 4.
const Case kArrays[] = {
    {"BoundsAndOptionBase",
     "OPTION BASE 1\nDIM a(5), b(-2 TO 2, 3)\nPRINT LBOUND(a); UBOUND(a); LBOUND(b, 1); UBOUND(b, "
     "1); LBOUND(b, 2); UBOUND(b, 2)",
     " 1  5 -2  2  1  3"},
    {"ImplicitArrayHasTenElements", "a(10) = 5: PRINT a(10); UBOUND(a)", " 5  10"},
    {"ImplicitArraysKeepTheirElementType",
     "PRINT \"[\"; s$(3); \"]\": s$(4) = \"ab\": PRINT s$(4); LEN(s$(3))\n"
     "d#(10) = 1 / 3#: i%(10) = -2: l&(1) = 100000: PRINT d#(10); i%(10); l&(1)\n"
     "PRINT VARPTR(i%(1)) - VARPTR(i%(0)); VARPTR(d#(1)) - VARPTR(d#(0))",
     "[]\nab 0\n .3333333333333333 -2  100000\n 2  8"},
    {"RedimClearsAndErase",
     "DIM a(5): a(1) = 3: REDIM a(8): PRINT a(1); UBOUND(a)\nERASE a: REDIM a(2): PRINT UBOUND(a)",
     " 0  8\n 2"},
    {"RedimPreserve",
     "REDIM a(2): a(1) = 7: a(2) = 8: REDIM PRESERVE a(4): PRINT a(1); a(2); UBOUND(a)",
     " 7  8  4"},
    {"StringArrays", "DIM n$(2): n$(0) = \"a\": n$(2) = \"c\": PRINT n$(0) + n$(1) + n$(2)", "ac"},
    {"ColumnMajorLayout",
     "DIM a%(1, 1)\na%(0, 0) = 1: a%(1, 0) = 2: a%(0, 1) = 3\nPRINT VARPTR(a%(1, 0)) - "
     "VARPTR(a%(0, 0)); VARPTR(a%(0, 1)) - VARPTR(a%(0, 0))",
     " 2  4"},
    {"BubbleSort",
     "DIM a(5)\nFOR i = 1 TO 5: READ a(i): NEXT\nFOR i = 1 TO 4: FOR j = i + 1 TO 5\nIF a(j) < "
     "a(i) THEN SWAP a(i), a(j)\nNEXT j, i\nFOR i = 1 TO 5: PRINT a(i);: NEXT\nDATA 5, 3, 9, 1, 7",
     " 1  3  5  7  9"},
};
INSTANTIATE_TEST_SUITE_P(Arrays, Conformance, ::testing::ValuesIn(kArrays), caseName);

// Records are packed without padding: Pt is 2 + 4 + 4 = 10 bytes and Outer is 4 + 2 = 6. LEN of a
// record also serves as the length of a random file's records, so padding would change the files.
// b = a copies the whole record, which is why bumping b to 5 leaves a.v at 4, although bump itself
// changes its argument by reference.
const Case kRecords[] = {
    {"Fields",
     "TYPE Pt\n x AS INTEGER\n y AS SINGLE\n label AS STRING * 4\nEND TYPE\nDIM p AS Pt\np.x = 3: "
     "p.y = 1.5: p.label = \"ab\"\nPRINT p.x; p.y; \"[\"; p.label; \"]\"; LEN(p)",
     " 3  1.5 [ab  ] 10"},
    {"NestedAndArrays",
     "TYPE Inner\n a AS LONG\nEND TYPE\nTYPE Outer\n i AS Inner\n b AS INTEGER\nEND TYPE\nDIM r(2) "
     "AS Outer\nr(1).i.a = 70000: r(2).b = 5\nPRINT r(1).i.a; r(2).b; LEN(r(0))",
     " 70000  5  6"},
    {"RecordAssignmentAndParameters",
     "TYPE T\n v AS INTEGER\nEND TYPE\nDIM a AS T, b AS T\na.v = 4: b = a: bump b: PRINT a.v; "
     "b.v\nSUB bump (r AS T)\n r.v = r.v + 1\nEND SUB",
     " 4  5"},
};
INSTANTIATE_TEST_SUITE_P(Records, Conformance, ::testing::ValuesIn(kRecords), caseName);

// RESUME NEXT goes on with the statement after the failing one, RESUME repeats it, and RESUME 40
// goes to that line. In ResumeRetries the handler sets d to 2 first, so the repeated division
// gives 5; without that the error would come back forever. ERL is the number of the line that
// failed, here 20. ErrorInsideASub is handled by module-level code, yet RESUME NEXT has to return
// into s, with its locals still alive, before "back" can print.
const Case kErrorTrapping[] = {
    {"OnErrorResumeNext",
     "ON ERROR GOTO h\nx = 1 / 0\nPRINT \"after\"; e\nEND\nh: e = ERR: RESUME NEXT", "after 11"},
    {"ResumeLabelAndErl",
     "10 ON ERROR GOTO 100\n20 ERROR 5\n30 PRINT \"no\"\n40 PRINT \"yes\": END\n100 PRINT ERR; "
     "ERL: RESUME 40",
     " 5  20\nyes"},
    {"ResumeRetries", "ON ERROR GOTO h\nd = 0\nPRINT 10 / d\nEND\nh: d = 2: RESUME", " 5"},
    {"ErrorInsideASub",
     "ON ERROR GOTO h\nCALL s: PRINT \"back\"\nEND\nh: PRINT \"caught\"; ERR: RESUME NEXT\nSUB s\n "
     "DIM a(2)\n a(5) = 1\n PRINT \"next in sub\"\nEND SUB",
     "caught 9\nnext in sub\nback"},
};
INSTANTIATE_TEST_SUITE_P(ErrorTrapping, Conformance, ::testing::ValuesIn(kErrorTrapping), caseName);

// A comma inside quotes is part of the item, so "x, y" is a single value. Unquoted items lose the
// blanks around them but keep those between words; quoted ones keep every blank.
const Case kData[] = {
    {"ReadAndRestore",
     "READ a, b$, c\nRESTORE second\nREAD d\nPRINT a; b$; c; d\nDATA 1, \"x, y\", "
     "2.5\nsecond:\nDATA 9",
     " 1 x, y 2.5  9"},
    {"UnquotedStrings",
     "READ a$, b$: PRINT \"[\"; a$; \"][\"; b$; \"]\"\nDATA  hello world , \"  spaced \"",
     "[hello world][  spaced ]"},
};
INSTANTIATE_TEST_SUITE_P(Data, Conformance, ::testing::ValuesIn(kData), caseName);

// These cases need variables to live in the emulated machine's own memory. 258 is 1 * 256 + 2, so
// its bytes read 2 and 1, low byte first, and poking 3 into the low one gives 256 + 3 = 259. A
// string's descriptor begins with its length. SADD must stay the same while a string is changed in
// place, since DOS writes directly to that address. The file name gets CHR$(0) because DOS
// function 3Dh expects a zero-terminated path. TIMER counts seconds from midnight: 11 * 3600 + 59
// * 60 + 59 = 43199.
const Case kMachine[] = {
    {"PeekAndPokeSeeVariables",
     "a% = 258\nDEF SEG = VARSEG(a%)\nPRINT PEEK(VARPTR(a%)); PEEK(VARPTR(a%) + 1)\nPOKE "
     "VARPTR(a%), 3: PRINT a%",
     " 2  1\n 259"},
    {"BiosDataArea", "DEF SEG = &H40: PRINT PEEK(&H49); PEEK(&H4A)", " 3  80"},
    {"StringDescriptorAndSadd",
     "a$ = \"hi\": DEF SEG = VARSEG(a$)\nPRINT PEEK(VARPTR(a$)); CHR$(PEEK(SADD(a$))); "
     "CHR$(PEEK(SADD(a$) + 1))",
     " 2 hi"},
    {"SaddIsWhereTheStringsBytesStay",
     "a$ = \"abc\": DEF SEG = VARSEG(a$): p = SADD(a$)\nPOKE p, 65: PRINT a$; SADD(a$) = p\n"
     "MID$(a$, 2, 1) = \"X\": PRINT CHR$(PEEK(p + 1)); SADD(a$) = p\nb$ = \"xy\": PRINT SADD(b$) "
     "<> p",
     "Abc-1\nX-1\n-1"},
    {"DosReadsIntoAStringAtSadd",
     "'$INCLUDE: 'QB.BI'\nDIM r AS RegTypeX\nOPEN \"D.TXT\" FOR OUTPUT AS #1: PRINT #1, "
     "\"hello\";: "
     "CLOSE\nf$ = \"D.TXT\" + CHR$(0): r.ax = &H3D00: r.ds = VARSEG(f$): r.dx = SADD(f$)\n"
     "CALL INTERRUPTX(&H21, r, r): h = r.ax\nb$ = SPACE$(5): r.ax = &H3F00: r.bx = h: r.cx = 5\n"
     "r.ds = VARSEG(b$): r.dx = SADD(b$): CALL INTERRUPTX(&H21, r, r)\nPRINT r.ax; b$",
     " 5 hello"},
    {"InterruptX",
     "'$INCLUDE: 'QB.BI'\nDIM r AS RegTypeX\nr.ax = &H3000\nCALL INTERRUPTX(&H21, r, r)\nPRINT "
     "r.ax AND 255",
     " 5"},
    {"CommandTail", "PRINT COMMAND$", "/X HELLO"},
    {"Environment", "PRINT ENVIRON$(\"PATH\"); \" \"; ENVIRON$(1)",
     "C:\\DOS COMSPEC=C:\\COMMAND.COM"},
    {"TimeOfDay", "PRINT TIME$; INT(TIMER)", "11:59:59 43199"},
};
INSTANTIATE_TEST_SUITE_P(Machine, Conformance, ::testing::ValuesIn(kMachine), caseName);

// The sizes show the bytes on disk. PRINT # ends a line with CR LF, so two lines of two letters
// make 8 bytes. A record of 2 + 3 bytes written three times makes 15, and LOC gives the last
// record used, 2. In the binary file y% fills bytes 10 and 11, so LOF is 11 and SEEK names the
// next position, 12. WRITE # quotes its strings, which lets INPUT # read a,b back as one value.
// BSAVE's length of 8 covers four integers, 0 to 3.
const Case kFiles[] = {
    {"SequentialRoundTrip",
     "OPEN \"T.TXT\" FOR OUTPUT AS #1\nPRINT #1, \"line one\"\nWRITE #1, 12, \"a,b\"\nCLOSE "
     "#1\nOPEN \"T.TXT\" FOR INPUT AS #1\nLINE INPUT #1, a$\nINPUT #1, n, b$\nPRINT a$; n; b$; "
     "EOF(1)\nCLOSE",
     "line one 12 a,b-1"},
    {"AppendAndLof",
     "OPEN \"A.TXT\" FOR OUTPUT AS #1: PRINT #1, \"ab\": CLOSE\nOPEN \"A.TXT\" FOR APPEND AS #1: "
     "PRINT #1, \"cd\": CLOSE\nOPEN \"A.TXT\" FOR INPUT AS #2: PRINT LOF(2): CLOSE",
     " 8"},
    {"RandomRecords",
     "TYPE R\n n AS INTEGER\n s AS STRING * 3\nEND TYPE\nDIM r AS R\nOPEN \"R.DAT\" FOR RANDOM AS "
     "#1 LEN = LEN(r)\nFOR i = 1 TO 3: r.n = i * 10: r.s = \"r\" + CHR$(48 + i): PUT #1, i, r: "
     "NEXT\nGET #1, 2, r: PRINT r.n; r.s; LOF(1); LOC(1)\nCLOSE",
     " 20 r2  15  2"},
    {"BinaryAndSeek",
     "OPEN \"B.DAT\" FOR BINARY AS #1\nx& = 123456: PUT #1, , x&\ny% = 7: PUT #1, 10, y%\nGET #1, "
     "1, z&: GET #1, 10, w%\nPRINT z&; w%; LOF(1); SEEK(1)\nCLOSE",
     " 123456  7  11  12"},
    {"FreeFileAndKill",
     "f = FREEFILE: OPEN \"K.TXT\" FOR OUTPUT AS f: CLOSE f\nKILL \"K.TXT\"\nON ERROR GOTO h\nOPEN "
     "\"K.TXT\" FOR INPUT AS #1\nEND\nh: PRINT f; ERR: RESUME NEXT",
     " 1  53"},
    {"OldOpenForm",
     "OPEN \"O\", #1, \"OLD.TXT\": PRINT #1, 42: CLOSE\nOPEN \"I\", #1, \"OLD.TXT\": INPUT #1, v: "
     "CLOSE: PRINT v",
     " 42"},
    {"DevicesAsFiles",
     "OPEN \"SCRN:\" FOR OUTPUT AS #1: PRINT #1, \"to the\";: PRINT #1, \" screen\": WRITE #1, 1, "
     "\"a\"\nOPEN \"lpt1:\" FOR OUTPUT AS #2: PRINT #2, \"paper\": CLOSE\nON ERROR GOTO h: OPEN "
     "\"COM1:\" FOR RANDOM AS #3: OPEN \"SCRN:\" FOR INPUT AS #3\nEND\nh: PRINT ERR;: RESUME NEXT",
     "to the screen\n1,\"a\"\n 68  54"},
    {"BsaveAndBload",
     "DIM a%(3): a%(0) = 11: a%(3) = 44\nDEF SEG = VARSEG(a%(0)): BSAVE \"A.BIN\", VARPTR(a%(0)), "
     "8\nDIM b%(3): DEF SEG = VARSEG(b%(0)): BLOAD \"A.BIN\", VARPTR(b%(0))\nPRINT b%(0); b%(3)",
     " 11  44"},
};
INSTANTIATE_TEST_SUITE_P(Files, Conformance, ::testing::ValuesIn(kFiles), caseName);

const Case kSystem[] = {
    {"MbfBytesAndValues",
     "a$ = MKSMBF$(1.5): PRINT HEX$(CVL(a$)); CVSMBF(a$); CVDMBF(MKDMBF$(-1 / 3#))\n"
     "PRINT LEN(MKDMBF$(0)); CVL(MKSMBF$(0)); CVSMBF(MKSMBF$(1E-38)); CVSMBF(MKS$(0) + CHR$(0))",
     "81400000 1.5 -.3333333333333333\n 8  0  0  0"},
    {"MbfErrors",
     "ON ERROR GOTO h\nx = CVSMBF(\"abc\")\nx$ = MKSMBF$(3E38)\nx$ = MKDMBF$(1D300)\nEND\n"
     "h: PRINT ERR;: RESUME NEXT",
     " 5  6  6"},
    {"FreFiguresFollowTheProgram",
     "s = FRE(\"\"): f = FRE(-1): k = FRE(-2)\na$ = SPACE$(1000): DIM x(999)\n"
     "PRINT s - FRE(\"\"); s - FRE(0); f - FRE(-1); k - FRE(-2); FRE(-2) > 0",
     " 1000  1000  4000  0 -1"},
    {"ClearResetsVariablesAndClosesFiles",
     "a = 5: b$ = \"x\": REDIM c(3): c(1) = 2\nOPEN \"C.TXT\" FOR OUTPUT AS #1\n"
     "CLEAR , , 2048\nREDIM c(3): PRINT a; b$; c(1); FREEFILE",
     " 0  0  1"},
    {"ClearInAProcedure",
     "ON ERROR GOTO h: s\nEND\nh: PRINT ERR: RESUME NEXT\nSUB s\nCLEAR\nEND SUB", " 5"},
    {"WidthSwitchesToTheModeOfThatWidth",
     "WIDTH 40: DEF SEG = &H40: a = PEEK(&H49): b = PEEK(&H4A)\nON ERROR GOTO h: LOCATE 1, 41\n"
     "SCREEN 1: WIDTH 80: c = PEEK(&H49)\nSCREEN 7: WIDTH 80: d = PEEK(&H49)\nSCREEN 13: WIDTH 80\n"
     "SCREEN 0: WIDTH 80, 25: PRINT a; b; c; d; e; PEEK(&H4A)\nEND\nh: e = e + ERR: RESUME NEXT",
     " 1  40  6  14  10  80"},
    {"WidthGivesTheVgasFiftyRows",
     "WIDTH 80, 50: FOR i = 1 TO 60: PRINT i: NEXT: LOCATE 50, 1: PRINT \"last\";: a = CSRLIN\n"
     "WIDTH 40, 50: b = CSRLIN\nON ERROR GOTO h: WIDTH 80, 43\nWIDTH 80, 25: PRINT a; b; e: END\n"
     "h: e = ERR: RESUME NEXT",
     " 50  1  5"},
    {"WidthOfAFileWrapsItsLines",
     "OPEN \"W.TXT\" FOR OUTPUT AS #1: WIDTH #1, 4\nPRINT #1, \"abcdefghij\"; : PRINT #1, \"kl\"\n"
     "CLOSE: OPEN \"W.TXT\" FOR INPUT AS #1\nDO UNTIL EOF(1): LINE INPUT #1, l$: PRINT l$; \"|\"; "
     ": "
     "LOOP",
     "abcd|efgh|ijkl|"},
    {"WidthOfDevicesAndThePrinter",
     "ON ERROR GOTO h\nWIDTH \"LPT1:\", 132: WIDTH LPRINT 80: WIDTH \"SCRN:\", 80: WIDTH 80, 25\n"
     "WIDTH \"NUL.TXT\", 80\nWIDTH LPRINT 0\nWIDTH #3, 20\nEND\nh: PRINT ERR;: RESUME NEXT",
     " 64  5  52"},
    {"LockChecksFileAndRange",
     "ON ERROR GOTO h\nOPEN \"L.DAT\" FOR RANDOM AS #1\nLOCK #1, 1 TO 3: UNLOCK #1, 1 TO 3: LOCK "
     "1: "
     "UNLOCK 1\nLOCK #1, 5 TO 2\nLOCK #2\nEND\nh: PRINT ERR;: RESUME NEXT",
     " 5  52"},
    {"EnvironSetsAndRemoves",
     "ENVIRON \"MQ=one\": ENVIRON \"PATH=\"\nPRINT ENVIRON$(\"mq\"); \"|\"; ENVIRON$(\"PATH\"); "
     "\"|\"; ENVIRON$(3)\nENVIRON \"MQ two\": PRINT ENVIRON$(\"MQ\")",
     "one||MQ=one\ntwo"},
    {"TimeIsSet",
     "TIME$ = \"10:20\": PRINT TIME$; INT(TIMER)\nON ERROR GOTO h: TIME$ = \"25:00\"\n"
     "END\nh: PRINT ERR",
     "10:20:00 37200\n 5"},
    {"DateIsSet",
     "PRINT DATE$: DATE$ = \"2-29-1996\": PRINT DATE$: DATE$ = \"12/31/99\": PRINT DATE$\n"
     "ON ERROR GOTO h: DATE$ = \"2-30-1996\": DATE$ = \"1-1-1979\"\nEND\nh: PRINT ERR;: RESUME "
     "NEXT",
     "01-01-1990\n02-29-1996\n12-31-1999\n 5  5"},
    {"FileAttributesAndAbsentDevices",
     "OPEN \"A.TXT\" FOR APPEND AS #3: OPEN \"B.DAT\" FOR BINARY AS #1\nPRINT FILEATTR(3, 1); "
     "FILEATTR(1, 1); FILEATTR(3, 2) > 0; ERDEV; ERDEV$; STICK(0); STRIG(0); PEN(0); PLAY(0)",
     " 8  32 -1  0  0  0  0  0"},
    {"PlayTakesTheMusicsTime",
     "t = TIMER: PLAY \"T120 L4 O3 CDEFG.\": PRINT INT((TIMER - t) * 4 + .5) / 4\n"
     "t = TIMER: PLAY \"MB C1 C1\": PRINT TIMER - t < .5\n"
     "ON ERROR GOTO h: PLAY \"Z\": PLAY \"T10\": PLAY \"O7\"\nEND\nh: PRINT ERR;: RESUME NEXT",
     " 2.75\n-1\n 5  5  5"},
    {"ShellIsAnErrorTheProgramCanTrap",
     "ON ERROR GOTO h\nSHELL \"DIR\"\nTRON: TROFF: END\n"
     "h: PRINT ERR: RESUME NEXT",
     " 73"},
    {"KeyListShowsTheTexts",
     "KEY 1, \"hello\": KEY 2, \"RUN\" + CHR$(13): KEY 31, \"last\"\nKEY LIST",
     "F1 hello\nF2 RUN\nF3\nF4\nF5\nF6\nF7\nF8\nF9\nF10\nF11\nF12 last"},
};
INSTANTIATE_TEST_SUITE_P(System, Conformance, ::testing::ValuesIn(kSystem), caseName);

}  // namespace
}  // namespace mq::lang
