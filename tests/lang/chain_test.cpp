// CHAIN and RUN: the next program read from the DOS directory, COMMON
// values passed by position, files kept open by CHAIN and closed by RUN,
// and the errors of a missing or broken next program.
#include <gtest/gtest.h>

#include <fstream>

#include "lang_support.hpp"

namespace mq::lang {
namespace {

using testing::runBasic;

// Binary mode keeps \n a single byte. The temporary stream closes at the end of the statement, so
// the text is on disk before runBasic starts.
void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Binary mode lets the tests see the CR LF that PRINT # writes. A file that can't be opened reads
// as an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// COMMON pairs variables by place, so a% = 7 arrives as n%; late is fifth, has no partner and
// prints 0. NEXT.BAS writes to #1 without opening it, and the absent "never" shows that CHAIN does
// not return.
TEST(Chain, PassesCommonByPositionAndKeepsTheFilesOpen) {
  const std::filesystem::path folder = testing::scratchFolder();
  writeFile(folder / "NEXT.BAS",
            "COMMON n%, s$, arr() AS DOUBLE, f AS STRING * 3, late\n"
            "PRINT \"next\"; n%; s$; arr(2); UBOUND(arr); f; late\n"
            "PRINT #1, \"still open\": CLOSE\n");
  const testing::Outcome r = runBasic(
      "COMMON a%, b$, c() AS DOUBLE, d AS STRING * 3\n"
      "DIM c(2) AS DOUBLE\n"
      "a% = 7: b$ = \"text\": c(2) = 1.25: d = \"xyz\"\n"
      "OPEN \"KEEP.TXT\" FOR OUTPUT AS #1\n"
      "PRINT \"chaining\": CHAIN \"next\": PRINT \"never\"",
      "wait 5", folder);
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.screen, "chaining\nnext 7 text 1.25  2 xyz 0");
  EXPECT_EQ(readFile(folder / "KEEP.TXT"), "still open\r\n");
}

// A pass appends x and CR LF, so LOF gives 3, 6, then 9, where n < 9 fails and the repeating ends.
// count prints 0 on every pass because RUN clears the variables.
TEST(Run, StartsAProgramAfreshWithTheFilesClosed) {
  const std::filesystem::path folder = testing::scratchFolder();
  writeFile(folder / "AGAIN.BAS",
            "OPEN \"N.TXT\" FOR APPEND AS #1: PRINT #1, \"x\": CLOSE\n"
            "OPEN \"N.TXT\" FOR INPUT AS #1: n = LOF(1): PRINT n; FREEFILE; count\n"
            "count = count + 1: IF n < 9 THEN RUN\n");
  const testing::Outcome r =
      runBasic("OPEN \"OPEN.TXT\" FOR OUTPUT AS #1: RUN \"AGAIN.BAS\"", "wait 5", folder);
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.screen, " 3  2  0\n 6  2  0\n 9  2  0");
}

TEST(Chain, ReportsAMissingOrBrokenProgramAndMismatchedCommon) {
  const std::filesystem::path folder = testing::scratchFolder();
  writeFile(folder / "BROKEN.BAS", "PRINT 1 +\n");
  writeFile(folder / "TEXT.BAS", "COMMON t$\nPRINT t$\n");
  EXPECT_EQ(runBasic("ON ERROR GOTO h: CHAIN \"NONE\"\nEND\nh: PRINT ERR", "wait 5", folder).screen,
            " 53");
  // PRINT 1 + has nine characters, so the missing expression is placed at column 10, just past the
  // end.
  EXPECT_EQ(runBasic("CHAIN \"BROKEN\"", "wait 5", folder).error,
            "BROKEN.BAS:1:10: Expected: expression\n    PRINT 1 +\n             ^");
  EXPECT_EQ(runBasic("COMMON n%\nCHAIN \"TEXT\"", "wait 5", folder).error,
            "Type mismatch in module TEXT");
}

}  // namespace
}  // namespace mq::lang
