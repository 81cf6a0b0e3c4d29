// The toolkit's tables as a BASIC program keeps them: menu tables passed as
// whole arrays, font tables shared by name, both the program's own (what a
// routine changes the program sees, and the other way round); and the
// errors of a wrong call or a table too small, with the period's messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "lang_support.hpp"

namespace mq::lang {
namespace {

using testing::runBasic;

template <class C>
std::string caseName(const ::testing::TestParamInfo<C>& info) {
  return info.param.name;
}

// The settings a menu needs, on the 640 x 350 screen.
const std::string kMenuSetUp =
    "DEFINT A-Z\n"
    "DIM SHARED VideoData(87) AS INTEGER\n"
    "VideoData(31) = 5: CALL SetVideo\n"
    "VideoData(71) = 14: VideoData(72) = &HA900: VideoData(74) = &HF00\n"
    "VideoData(76) = &HF00: VideoData(77) = &HF07: VideoData(78) = &H10F\n"
    "DIM MenuText(3, 1) AS STRING, MenuState(3, 1) AS INTEGER\n"
    "MenuText(0, 0) = \"File\": MenuText(1, 0) = \"New\": MenuText(2, 0) = \"Save\"\n"
    "MenuText(3, 0) = \"Quit\": MenuText(0, 1) = \"Edit\": MenuText(1, 1) = \"Cut\"\n";

// The polling loop of a program with a menu bar, until an item is chosen:
// the menus opened, the item chosen, and a state entry SetItemState changed.
const std::string kMenuLoop =
    "disabled = 1: CALL SetItemState(MenuState(2, 0), disabled)\n"
    "MenuText(0, 1) = \"Xtra\"\n"
    "CALL DrawMenuBar(MenuText(), MenuState())\n"
    "DO\n"
    "  k$ = INKEY$\n"
    "  m = PollMenuBar%(k$, MenuText(), MenuState())\n"
    "  IF m >= 0 THEN\n"
    "    menu = m: action = 1\n"
    "    DO: CALL PullMenu(MenuText(), MenuState(), menu, item, k$, action)\n"
    "    LOOP WHILE action = 3\n"
    "    opened = opened * 10 + menu\n"
    "  END IF\n"
    "LOOP UNTIL k$ = CHR$(13)\n"
    "SCREEN 0: PRINT opened; item; MenuState(2, 0)";

TEST(ToolkitTables, MenusRunOnTheProgramsOwnArrays) {
  // Alt+X opens the title the program renamed; Enter on the item
  // SetItemState disabled chooses nothing, Enter on the next one does.
  const testing::Outcome r = runBasic(kMenuSetUp + kMenuLoop,
                                      "wait 1\nkey alt+x\nwait 1\nkey esc\nwait 0.5\n"
                                      "key alt+f\nwait 1\nkey down\nwait 0.3\nkey enter\nwait 0.3\n"
                                      "key down\nwait 0.3\nkey enter\nwait 2");
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.screen, " 10  3  1");
}

TEST(ToolkitTables, FontsLoadIntoAndDrawFromTheProgramsArrays) {
  // "A" is code 65, index 34. The program empties its strokes after the
  // load, and the toolkit then draws nothing for it.
  const std::string source =
      "DEFINT A-Z\n"
      "DIM SHARED VideoData(87) AS INTEGER\n"
      "DIM SHARED GfnGlyph(95, 0) AS STRING, GfnWidth(95, 0), GfnHeight(0)\n"
      "VideoData(31) = 5: CALL SetVideo: VideoData(24) = 90: VideoData(48) = 3\n"
      "VideoData(33) = 1: SelectGfnFont 1: LoadGfnFont \"HELV12\"\n"
      "a = LEN(GfnGlyph(34, 0)) > 0: b = GfnWidth(34, 0): c = GfnHeight(0)\n"
      "DrawGfnText 10, 10, \"A\", 0, 15, 1\n"
      "FOR y = 0 TO 40: FOR x = 0 TO 40: lit = lit - (POINT(x, y) = 15): NEXT: NEXT\n"
      "GfnGlyph(34, 0) = \"\": LINE (0, 0)-(40, 40), 0, BF\n"
      "DrawGfnText 10, 10, \"A\", 0, 15, 1\n"
      "FOR y = 0 TO 40: FOR x = 0 TO 40: d = d - (POINT(x, y) = 15): NEXT: NEXT\n"
      "SCREEN 0: PRINT a; b > 0; c > 0; lit > 0; d";
  const testing::Outcome r = runBasic(source, "wait 60", MQ_SOURCE_DIR "/data");
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.screen, "-1 -1 -1 -1  0");
}

// Every routine the toolkit's headers declare under its own (capitalised)
// name is in the registry, with its result's suffix for a function; a C++
// helper that hands back a list has no BASIC form.
TEST(ToolkitRegistry, BindsEveryPublicRoutine) {
  namespace fs = std::filesystem;
  const std::regex declaration(
      R"(^\s*(?:inline\s+)?(?:constexpr\s+)?(?:void|int16_t|int|int32_t|double|float|std::string)\s+([A-Z][A-Za-z0-9]*)\()",
      std::regex::multiline);
  const Registry registry = Registry::standard();
  int checked = 0;
  for (const char* family : {"video", "draw", "text", "image", "ui", "input"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(MQ_SOURCE_DIR) / family)) {
      if (entry.path().extension() != ".hpp") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (std::sregex_iterator m(source.begin(), source.end(), declaration), end; m != end; ++m) {
        std::string name = (*m)[1];
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        bool found = false;
        for (const char* suffix : {"", "%", "&", "!", "#"})
          found = found || registry.find(name + suffix);
        EXPECT_TRUE(found) << (*m)[1] << " in " << entry.path().filename() << " is not bound";
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 80);
}

TEST(ToolkitTables, ElementsOfTheTablesServeAsArguments) {
  // An output into VideoData keeps what the routine gave; a font's name
  // read from the font table (index 0 is never loaded) is read there.
  const testing::Outcome r = runBasic(
      "DEFINT A-Z\nDIM SHARED VideoData(87) AS INTEGER\n"
      "DIM SHARED GfnGlyph(95, 0) AS STRING, GfnWidth(95, 0), GfnHeight(0)\n"
      "CALL MouseReset(VideoData(73))\n"
      "VideoData(31) = 5: CALL SetVideo: VideoData(33) = 1: SelectGfnFont 1\n"
      "GfnGlyph(0, 0) = \"HELV12\": LoadGfnFont GfnGlyph(0, 0)\n"
      "SCREEN 0: PRINT VideoData(73); GfnWidth(34, 0) > 0; GfnGlyph(0, 0)",
      "wait 60", MQ_SOURCE_DIR "/data");
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.screen, "-1 -1 HELV12");
}

TEST(ToolkitTables, LongResultsKeepTheirWidth) {
  // The tick count at noon and a file's size pass 32767; a missing file is -1.
  const testing::Outcome r = runBasic(
      "a& = BiosTicks&: b& = FileSize&(\"HELV12.GFN\"): c& = FileSize&(\"NONE.X\")\n"
      "PRINT a& > 65536; b& > 0; c&",
      "wait 60", MQ_SOURCE_DIR "/data");
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.screen, "-1 -1 -1");
}

struct RunCase {
  const char* name;
  const char* source;
  const char* message;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ToolkitTableErrors : public ::testing::TestWithParam<RunCase> {};

// A table the routine would index outside the program's bounds stops the
// program with the period's message before anything is written there.
TEST_P(ToolkitTableErrors, StopTheProgram) {
  const testing::Outcome r =
      runBasic(std::string("DEFINT A-Z\nDIM SHARED VideoData(87) AS INTEGER\n") + GetParam().source,
               "wait 60", MQ_SOURCE_DIR "/data");
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, GetParam().message);
}

const RunCase kTableErrors[] = {
    {"StateTableSmallerThanTheTexts",
     "DIM t(3, 1) AS STRING, s(1, 1)\nt(0, 0) = \"File\": t(0, 1) = \"Edit\"\n"
     "t(1, 0) = \"a\": t(2, 0) = \"b\": t(3, 0) = \"c\"\nDrawMenuBar t(), s()\n"
     "m = 0: a = 0: PullMenu t(), s(), m, i, k$, a",
     "Subscript out of range in module TEST, source line 7"},
    {"MenuTableNeverDimensioned", "DIM t(3, 1) AS STRING\nDrawMenuBar t(), s()",
     "Subscript out of range in module TEST, source line 4"},
    {"MenuTableOfOneDimension", "DIM t(3) AS STRING, s(3, 1)\nDrawMenuBar t(), s()",
     "Subscript out of range in module TEST, source line 4"},
    {"MenuTableNotFromZero", "DIM t(1 TO 3, 1) AS STRING, s(3, 1)\nDrawMenuBar t(), s()",
     "Subscript out of range in module TEST, source line 4"},
    {"FontSlotBeyondTheTables",
     "DIM SHARED GfnGlyph(95, 0) AS STRING, GfnWidth(95, 0), GfnHeight(0)\n"
     "VideoData(33) = 2: SelectGfnFont 2: LoadGfnFont \"HELV12\"",
     "Subscript out of range in module TEST, source line 4"},
    {"FontWidthsFewerThanGlyphs",
     "DIM SHARED GfnGlyph(95, 0) AS STRING, GfnWidth(40, 0), GfnHeight(0)\n"
     "VideoData(33) = 1: SelectGfnFont 1: LoadGfnFont \"HELV12\"",
     "Subscript out of range in module TEST, source line 4"},
    {"OutlineHeightsMissing",
     "DIM SHARED QfnGlyph(95, 0) AS STRING, QfnWidth(95, 0)\n"
     "VideoData(81) = 1: SelectQfnFont 1: LoadQfnFont \"HELV\"",
     "Subscript out of range in module TEST, source line 4"},
    {"GlyphBeyondTheTable",
     "DIM SHARED GfnGlyph(95, 0) AS STRING, GfnWidth(95, 0), GfnHeight(0)\n"
     "VideoData(33) = 1: SelectGfnFont 1: LoadGfnFont \"HELV12\": DrawGfnGlyph 0, 0, 96, 15, 1, 0",
     "Subscript out of range in module TEST, source line 4"},
    {"OutlineScaledByZero",
     "DIM SHARED QfnGlyph(95, 0) AS STRING, QfnWidth(95, 0), QfnHeight(0)\n"
     "VideoData(81) = 1: SelectQfnFont 1: LoadQfnFont \"HELV\": DrawQfnText 9, 9, \"A\", 0, 15, 1, "
     "0",
     "Division by zero in module TEST, source line 4"},
    {"OutlineTableSmallForTheText",
     "DIM SHARED QfnGlyph(40, 0) AS STRING, QfnWidth(40, 0), QfnHeight(0)\n"
     "VideoData(81) = 1: SelectQfnFont 1: w = QfnTextWidth%(\"z\")",
     "Subscript out of range in module TEST, source line 4"},
};
INSTANTIATE_TEST_SUITE_P(Calls, ToolkitTableErrors, ::testing::ValuesIn(kTableErrors),
                         caseName<RunCase>);

struct BuildCase {
  const char* name;
  const char* source;
  const char* message;  // the first line of the error text
};
void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

class ToolkitTableCallErrors : public ::testing::TestWithParam<BuildCase> {};

TEST_P(ToolkitTableCallErrors, AreReportedBeforeTheRun) {
  const testing::Outcome r = runBasic(GetParam().source);
  EXPECT_FALSE(r.built);
  EXPECT_EQ(r.error.substr(0, r.error.find('\n')), GetParam().message);
}

const BuildCase kCallErrors[] = {
    {"ScalarForATable", "DIM s%(3, 1)\nDrawMenuBar t$, s%()",
     "TEST.BAS:2:13: Parameter type mismatch"},
    {"SingleTableForStates", "DIM t$(3, 1), s!(3, 1)\nDrawMenuBar t$(), s!()",
     "TEST.BAS:2:19: Parameter type mismatch"},
    {"ElementForATable", "DIM t$(3, 1), s%(3, 1)\nDrawMenuBar t$(0, 0), s%()",
     "TEST.BAS:2:13: Parameter type mismatch"},
    {"TableMissing", "DIM t$(3, 1)\nDrawMenuBar t$()", "TEST.BAS:2:1: Argument-count mismatch"},
    {"DeclaredWithoutArrays", "DECLARE SUB DrawMenuBar (t AS STRING, s AS INTEGER)",
     "TEST.BAS:1:26: Parameter type mismatch"},
    {"FunctionArgumentsCounted", "DIM t$(3, 1), s%(3, 1)\nm = PollMenuBar%(t$(), s%())",
     "TEST.BAS:2:5: Argument-count mismatch"},
};
INSTANTIATE_TEST_SUITE_P(Calls, ToolkitTableCallErrors, ::testing::ValuesIn(kCallErrors),
                         caseName<BuildCase>);

TEST(ToolkitTables, DeclaredWithTheirArraysTheRoutinesAreAccepted) {
  const testing::Outcome r = runBasic(
      "DECLARE SUB DrawMenuBar (t() AS STRING, s() AS INTEGER)\n"
      "DECLARE FUNCTION PollMenuBar% (k AS STRING, t() AS STRING, s() AS INTEGER)\n"
      "DECLARE SUB LoadGfnFont (n AS STRING)\nPRINT \"ok\"");
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.screen, "ok");
}

}  // namespace
}  // namespace mq::lang
