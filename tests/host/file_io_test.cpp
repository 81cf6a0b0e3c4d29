// Whole-file reads and all-or-nothing writes: a failed write keeps the old
// file and leaves nothing behind; reads refuse folders and endless files.
#include "host/file_io.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "run_support.hpp"

namespace mq::host {
namespace {

using testing::freshFolder;
using testing::readFile;

// Works on real files in fresh folders and checks contents, exact error messages and what remains
// on disk after writeFileAtomically and readFileBytes. The helper lists a folder's names in sorted
// order, because a directory iterator promises none, so a temporary file left by a write shows up
// as an extra name.
std::vector<std::string> entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileIo, AWriteReplacesTheFileWholeAndKeepsItsMode) {
  const auto folder = freshFolder("write");
  const auto file = folder / "x.bin";
  testing::writeFile(file, "old");
  ::chmod(file.c_str(), 0640);
  writeFileAtomically(file, std::string_view("new bytes"));
  EXPECT_EQ(readFile(file), "new bytes");
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  // The mask drops the file type bits. A newly made file would hardly have 0640 by chance, so this
  // shows that the old mode was carried over.
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(entries(folder), std::vector<std::string>{"x.bin"});
}

TEST(FileIo, AFailedWriteKeepsTheOldFileAndLeavesNothing) {
  const auto folder = freshFolder("fail");
  std::filesystem::create_directory(folder / "sub");
  // A file inside the target folder shows that a refused write leaves the folder's contents alone.
  testing::writeFile(folder / "sub" / "keep.txt", "kept");
  // The targets are a file in a folder that does not exist, a folder, and the same folder with a
  // trailing separator, which joining an empty name adds.
  const struct {
    std::filesystem::path target;
    const char* reason;
  } cases[] = {
      {folder / "missing" / "x.png", "No such file or directory"},
      {folder / "sub", "Is a directory"},
      {folder / "sub" / "", "Is a directory"},
  };
  for (const auto& c : cases) {
    try {
      writeFileAtomically(c.target, std::string_view("bytes"));
      ADD_FAILURE() << c.target << " was written";
    } catch (const FileWriteError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot write " + c.target.string() + ": " + c.reason);
    }
  }
  // The missing folder must not have been created on the way either.
  EXPECT_EQ(entries(folder), std::vector<std::string>{"sub"});
  EXPECT_EQ(entries(folder / "sub"), std::vector<std::string>{"keep.txt"});
}

TEST(FileIo, ReadsAreWholeAndBounded) {
  const auto folder = freshFolder("read");
  testing::writeFile(folder / "a.txt", "abc");
  EXPECT_EQ(readFileBytes(folder / "a.txt"), (std::vector<uint8_t>{'a', 'b', 'c'}));
  // A folder fails with "cannot read" and a missing file with "cannot open". The three bytes of
  // a.txt exceed a limit of 2. /dev/zero never ends, so the limit has to stop the reading itself.
  const struct {
    std::filesystem::path file;
    size_t limit;
    std::string message;
  } cases[] = {
      {folder / "none.txt", kMaxReadBytes,
       "cannot open " + (folder / "none.txt").string() + ": No such file or directory"},
      {folder, kMaxReadBytes, "cannot read " + folder.string() + ": Is a directory"},
      {folder / "a.txt", 2, (folder / "a.txt").string() + " is larger than 2 bytes"},
      {"/dev/zero", 1000, "/dev/zero is larger than 1000 bytes"},
  };
  for (const auto& c : cases) {
    try {
      readFileBytes(c.file, c.limit);
      ADD_FAILURE() << c.file << " was read";
    } catch (const FileReadError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace mq::host
