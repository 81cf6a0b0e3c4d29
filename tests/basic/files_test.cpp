// The file statements over the machine's DOS: INPUT # number parsing, LINE
// INPUT #, PRINT #, FIELD and GET of whole and short last records with EOF,
// binary GET and PUT, LOF, LOC, SEEK, and the errors of each.

#include <memory>

#include "basic_machine.hpp"
#include "pc/memory_folder.hpp"

namespace {

using namespace mq::basic;
// Runs the file statements against an in-memory folder, which SetUp must hand to the machine's DOS
// before the first Open. Tests plant bytes with writeFile, work through file numbers, and look at
// the folder again only after Close. Field ties a test's own strings to parts of a random record:
// Get fills them and Put writes them out, so they must live as long as those calls are made.
class Files : public mq::basic::testing::BasicMachine {
 protected:
  void SetUp() override { pc.dos().setFolder(folder); }

  void writeFile(const std::string& name, const std::string& bytes) {
    folder->addFile(name, bytes);
  }
  // A missing file reads as empty here, so tests of existence ask folder->file directly.
  std::string fileBytes(const std::string& name) { return folder->file(name).value_or(""); }

  std::shared_ptr<mq::pc::MemoryFolder> folder = std::make_shared<mq::pc::MemoryFolder>();
};

TEST_F(Files, InputNumberReadsAsBasicDoes) {
  // Commas, blanks and line ends all end a number, and blanks before one are skipped. The x reads
  // as 0, and 42 is ended by the end of the file.
  writeFile("NUMS.TXT", "  12,-3.5  7\r\n+1E2\n.25,x\r\n42");
  Open("NUMS.TXT", FileMode::Input, 1);
  for (double expected : {12.0, -3.5, 7.0, 100.0, 0.25, 0.0, 42.0}) {
    EXPECT_EQ(InputNumber(1), expected);
  }
  EXPECT_TRUE(Eof(1));
  EXPECT_EQ(errorOf([] { InputNumber(1); }), kErrInputPastEnd);
  Close(1);
}

TEST_F(Files, TheFontHeaderNumberEndsAtABlankAndTheRestIsNotRead) {
  writeFile("HELV12.GFN", "64 GFN font header\x1A\x03\x00\x12");
  const int n = FreeFile();
  Open("helv12.gfn", FileMode::Input, n);  // DOS names match in any case
  EXPECT_EQ(InputNumber(n), 64);
  Close(n);
  EXPECT_EQ(FreeFile(), 1);
}

TEST_F(Files, LineInputPrintAndAppend) {
  Open("OUT.TXT", FileMode::Output, 2);
  PrintFile(2, "first, line");
  // The false holds back the line end; the empty PRINT after it supplies the CR LF.
  PrintFile(2, "second", false);
  PrintFile(2, "");
  Close(2);
  Open("OUT.TXT", FileMode::Append, 2);
  PrintFile(2, "third");
  Close(2);
  EXPECT_EQ(fileBytes("OUT.TXT"), "first, line\r\nsecond\r\nthird\r\n");
  Open("OUT.TXT", FileMode::Input, 3);
  EXPECT_EQ(LineInput(3), "first, line");
  EXPECT_EQ(InputString(3), "second");
  EXPECT_EQ(LineInput(3), "third");
  EXPECT_TRUE(Eof(3));
  EXPECT_EQ(errorOf([] { LineInput(3); }), kErrInputPastEnd);
  EXPECT_EQ(errorOf([] { PrintFile(3, "x"); }), kErrBadFileMode);
  Close();
}

TEST_F(Files, FieldAndGetOfWholeAndShortLastRecords) {
  writeFile("REC.DAT", "abcdefghij");  // two whole 4-byte records and half a third
  Open("REC.DAT", FileMode::Random, 1, 4);
  std::string head, tail;
  Field(1, {{1, &head}, {3, &tail}});
  EXPECT_EQ(Lof(1), 10);
  Get(1);
  EXPECT_EQ(head + tail, "abcd");
  EXPECT_FALSE(Eof(1));
  Get(1);
  EXPECT_EQ(tail, "fgh");
  EXPECT_FALSE(Eof(1));  // a whole last record leaves EOF false
  EXPECT_EQ(Loc(1), 2);
  Get(1);
  // The length is given because the zeros would otherwise end the literal.
  EXPECT_EQ(head + tail, std::string("ij\0\0", 4));  // the missing bytes are zero
  EXPECT_TRUE(Eof(1));
  // Going back to a whole record clears EOF again.
  Get(1, 1);
  EXPECT_EQ(head, "a");
  EXPECT_FALSE(Eof(1));
  EXPECT_EQ(errorOf([] { Get(1, 0); }), kErrBadRecordNumber);
  std::string big;
  EXPECT_EQ(errorOf([&] { Field(1, {{5, &big}}); }), kErrFieldOverflow);
  Close(1);

  // Exactly two records: EOF comes only with the GET past the end.
  writeFile("TWO.DAT", "abcdefgh");
  Open("TWO.DAT", FileMode::Random, 1, 4);
  Field(1, {{4, &head}});
  Get(1);
  Get(1);
  EXPECT_FALSE(Eof(1));
  Get(1);
  EXPECT_TRUE(Eof(1));
  // The GET past the end overwrites the field with zeros, so nothing of record 2 remains.
  EXPECT_EQ(head, std::string(4, '\0'));
  Close(1);
}

TEST_F(Files, PutWritesFieldsPaddedAndCreatesAMissingFileOnlyThen) {
  Open("NEW.DAT", FileMode::Random, 1, 3);
  std::string field;
  Field(1, {{3, &field}});
  EXPECT_EQ(Lof(1), 0);
  field = "x";
  // Record 2 starts at byte (2 - 1) * 3 = 3 and "x" is padded to "x  "; then "abcd" is cut to
  // "abc" for record 1, giving "abcx  ".
  Put(1, 2);
  field = "abcd";
  Put(1, 1);
  Close(1);
  const std::string bytes = fileBytes("NEW.DAT");
  EXPECT_EQ(bytes.substr(0, 6), "abcx  ");
}

// A loader that opens a missing font FOR RANDOM gets "File not found" at its
// first read, and no empty file is left behind.
TEST_F(Files, AMissingRandomFileIsNotFoundAtTheFirstReadAndNeverLeftEmpty) {
  Open("HELV.QFN", FileMode::Random, 1, 512);
  std::string block;
  Field(1, {{512, &block}});
  EXPECT_TRUE(Eof(1));
  EXPECT_EQ(errorOf([] { Get(1); }), kErrFileNotFound);
  Close(1);
  EXPECT_FALSE(folder->file("HELV.QFN"));
  Open("HELV.QFN", FileMode::Binary, 1);
  std::string bytes(4, ' ');
  EXPECT_EQ(errorOf([&] { GetBytes(1, 1, bytes); }), kErrFileNotFound);
  Close(1);
  EXPECT_FALSE(folder->file("HELV.QFN"));
}

TEST_F(Files, BinaryGetPutSeekAndLoc) {
  writeFile("BIN.DAT", "0123456789");
  Open("BIN.DAT", FileMode::Binary, 4);
  std::string two(2, ' ');
  // The string's length sets how many bytes are read, and positions count from 1: bytes 3 and 4
  // are "23". LOC then names the last byte read, SEEK the next one.
  GetBytes(4, 3, two);
  EXPECT_EQ(two, "23");
  EXPECT_EQ(Loc(4), 4);
  EXPECT_EQ(SeekPosition(4), 5);
  GetBytes(4, {}, two);
  EXPECT_EQ(two, "45");
  // Overwrites the 9 at position 10 and runs on past the end, so the length grows from 10 to 12.
  PutBytes(4, 10, "XYZ");
  EXPECT_EQ(Lof(4), 12);
  Seek(4, 11);
  GetBytes(4, {}, two);
  EXPECT_EQ(two, "YZ");
  // Reading exactly up to the last byte leaves EOF false; only the next GET, which finds nothing,
  // sets it.
  EXPECT_FALSE(Eof(4));
  GetBytes(4, {}, two);
  EXPECT_TRUE(Eof(4));
  Close(4);
  EXPECT_EQ(fileBytes("BIN.DAT"), "012345678XYZ");
}

TEST_F(Files, OpenErrors) {
  EXPECT_EQ(errorOf([] { Open("MISSING.TXT", FileMode::Input, 1); }), kErrFileNotFound);
  EXPECT_EQ(errorOf([] { Open("", FileMode::Input, 1); }), kErrBadFileName);
  EXPECT_EQ(errorOf([] { Open("A*.TXT", FileMode::Output, 1); }), kErrBadFileName);
  EXPECT_EQ(errorOf([] { Open("R.DAT", FileMode::Random, 1, 0); }), kErrBadRecordLength);
  // Record lengths stop at 32767, the largest signed 16-bit integer.
  EXPECT_EQ(errorOf([] { Open("R.DAT", FileMode::Random, 1, 32768); }), kErrBadRecordLength);
  EXPECT_EQ(errorOf([] { Open("R.DAT", FileMode::Random, 0); }), kErrBadFileNumber);
  // Any error will do for a missing directory; the code is not pinned.
  EXPECT_EQ(errorOf([] { Open("NOPATH\\X.DAT", FileMode::Input, 1); }) != 0, true);
  Open("A.TXT", FileMode::Output, 1);
  // The number is what is taken: the second name differs, yet 1 is still in use.
  EXPECT_EQ(errorOf([] { Open("B.TXT", FileMode::Output, 1); }), kErrFileAlreadyOpen);
  EXPECT_EQ(errorOf([] { Eof(2); }), kErrBadFileNumber);
  EXPECT_EQ(errorOf([] { Get(1); }), kErrBadFileMode);
  EXPECT_EQ(FreeFile(), 2);
  Close();
  EXPECT_EQ(errorMessage(kErrBadFileName), "Bad file name");
}

}  // namespace
