// DOS file services over a host folder and over a folder in memory: handles,
// reads, writes and seeks, DOS-style name resolution and its errors, the
// directory search; and, on the host folder, that no link leads out of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pc/confined_folder.hpp"
#include "pc/dos_names.hpp"
#include "pc/machine.hpp"
#include "pc/memory_folder.hpp"
#include "tests/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using mq::pc::Machine;
using mq::pc::Regs;

constexpr uint16_t kSeg = mq::pc::kProgramDataSegment;
constexpr uint16_t kNameOffset = 0x0000;
constexpr uint16_t kBufferOffset = 0x1000;

enum class Folder { Host, Memory };

// Drive C: on a host folder, or on a memory folder after useMemory().
class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root = temp.path() / "drive";
    fs::create_directories(root);
    pc.dos().setCurrentDirectory(root);
  }
  void useMemory() {
    inMemory = std::make_shared<mq::pc::MemoryFolder>();
    pc.dos().setFolder(inMemory);
  }

  // The folder's entries, by their paths below it.
  void hostFile(const std::string& relative, const std::string& content) {
    if (inMemory) return inMemory->addFile(relative, content);
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << content;
  }
  void folder(const std::string& relative) {
    if (inMemory) return inMemory->addFolder(relative);
    fs::create_directories(root / relative);
  }
  bool isFile(const std::string& relative) const {
    return inMemory ? inMemory->file(relative).has_value() : fs::is_regular_file(root / relative);
  }
  bool exists(const std::string& relative) const {
    mq::pc::FolderEntry entry;
    return inMemory ? inMemory->status(relative, entry) : fs::exists(root / relative);
  }
  uint64_t sizeOf(const std::string& relative) const {
    return inMemory ? inMemory->file(relative).value_or("").size() : fs::file_size(root / relative);
  }
  size_t entriesIn(const std::string& relative) const {
    if (inMemory) return inMemory->names(relative).size();
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(root / relative), fs::directory_iterator()));
  }
  void putName(const std::string& name) {
    for (size_t i = 0; i <= name.size(); ++i) {
      pc.poke(Machine::physical(kSeg, static_cast<uint16_t>(kNameOffset + i)),
              i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    }
  }
  Regs call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = kNameOffset) {
    Regs r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    r.ds = kSeg;
    pc.int86(0x21, r);
    return r;
  }
  // Opens a name; the handle, or 0x8000 | the error code.
  uint16_t open(const std::string& name, uint8_t access = 0) {
    putName(name);
    const Regs r = call(static_cast<uint16_t>(0x3D00 | access));
    return r.carry ? static_cast<uint16_t>(0x8000 | r.ax) : r.ax;
  }
  std::string memory(uint16_t offset, size_t count) const {
    std::string bytes;
    for (size_t i = 0; i < count; ++i) {
      bytes.push_back(
          static_cast<char>(pc.peek(Machine::physical(kSeg, static_cast<uint16_t>(offset + i)))));
    }
    return bytes;
  }
  uint32_t dta(uint16_t field) const {
    return Machine::physical(kSeg, static_cast<uint16_t>(kBufferOffset + field));
  }
  // Find-first into a DTA at kBufferOffset; the error code, or 0.
  uint16_t findFirst(const std::string& pattern, uint16_t attributes = 0x27) {
    call(0x1A00, 0, 0, kBufferOffset);
    putName(pattern);
    const Regs r = call(0x4E00, 0, attributes);
    return r.carry ? r.ax : 0;
  }
  uint16_t findNext() {
    const Regs r = call(0x4F00);
    return r.carry ? r.ax : 0;
  }
  std::string foundName() const { return memory(kBufferOffset + 0x1E, 13).c_str(); }
  uint32_t foundSize() const {
    return pc.peekWord(dta(0x1A)) | (static_cast<uint32_t>(pc.peekWord(dta(0x1C))) << 16);
  }

  // Reads the current directory (function 47h).
  std::string currentDirectory() {
    Regs r;
    r.ax = 0x4700;
    r.ds = kSeg;
    r.si = kBufferOffset;
    pc.int86(0x21, r);
    return r.carry ? "error" : memory(kBufferOffset, 64).c_str();
  }
  bool changeDirectory(const std::string& name) {
    putName(name);
    return !call(0x3B00).carry;
  }

  // Its name has eight characters, so that DOS can name it through a link to the host's root.
  mq::testing::TempFolder temp{"mq"};
  Machine pc{mq::pc::Profile::named("vga")};
  fs::path root;
  std::shared_ptr<mq::pc::MemoryFolder> inMemory;  // null on the host folder
};

// What DOS does the same on either folder.
class DosFilesOn : public DosFiles, public ::testing::WithParamInterface<Folder> {
 protected:
  void SetUp() override {
    DosFiles::SetUp();
    if (GetParam() == Folder::Memory) useMemory();
  }
};

INSTANTIATE_TEST_SUITE_P(Folders, DosFilesOn, ::testing::Values(Folder::Host, Folder::Memory),
                         [](const auto& test) {
                           return test.param == Folder::Host ? "Host" : "Memory";
                         });

std::string pattern(size_t size) {
  std::string bytes;
  for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(i * 7 + 1));
  return bytes;
}

TEST_P(DosFilesOn, OpenReadSeekCloseRoundTrip) {
  const std::string content = pattern(300);
  hostFile("helv.qfn", content);
  const uint16_t h = open("HELV.QFN");
  ASSERT_EQ(h, 5);

  Regs r = call(0x3F00, h, 100, kBufferOffset);
  EXPECT_FALSE(r.carry);
  EXPECT_EQ(r.ax, 100);
  EXPECT_EQ(memory(kBufferOffset, 100), content.substr(0, 100));

  r = call(0x4200, h, 0, 250);
  EXPECT_EQ(r.dx, 0);
  EXPECT_EQ(r.ax, 250);
  r = call(0x3F00, h, 100, kBufferOffset);
  EXPECT_EQ(r.ax, 50);  // only 50 bytes are left
  EXPECT_EQ(memory(kBufferOffset, 50), content.substr(250, 50));
  r = call(0x3F00, h, 100, kBufferOffset);
  EXPECT_FALSE(r.carry);
  EXPECT_EQ(r.ax, 0);

  r = call(0x4202, h, 0xFFFF, 0xFFF6);  // end - 10
  EXPECT_EQ(r.ax, 290);
  r = call(0x4201, h, 0, 3);  // current + 3
  EXPECT_EQ(r.ax, 293);
  r = call(0x4200, h, 0x0001, 0x0000);  // 64 KB, past the end
  EXPECT_EQ(r.dx, 1);
  EXPECT_EQ(r.ax, 0);
  EXPECT_EQ(call(0x3F00, h, 10, kBufferOffset).ax, 0);

  EXPECT_FALSE(call(0x3E00, h).carry);
  r = call(0x3E00, h);
  EXPECT_TRUE(r.carry);
  EXPECT_EQ(r.ax, 6);
  r = call(0x3F00, h, 1, kBufferOffset);
  EXPECT_TRUE(r.carry);
  EXPECT_EQ(r.ax, 6);
  EXPECT_EQ(pc.dos().openFiles(), 0u);
}

TEST_P(DosFilesOn, ReadsWrapWithinTheSegment) {
  hostFile("a.bin", pattern(32));
  const uint16_t h = open("A.BIN");
  EXPECT_EQ(call(0x3F00, h, 32, 0xFFF0).ax, 32);
  EXPECT_EQ(memory(0xFFF0, 16), pattern(16));
  EXPECT_EQ(memory(0x0000, 16), pattern(32).substr(16));
  // Nothing went past the segment's end into the next one.
  EXPECT_EQ(pc.peek(Machine::physical(kSeg + 0x1000, 0)), 0);
}

TEST_P(DosFilesOn, NamesMatchHostFilesWithoutRegardToCase) {
  hostFile("helv.qfn", "q");
  hostFile("Fonts/Small.gfn", "g");
  for (const char* name :
       {"HELV.QFN", "helv.qfn", "Helv.Qfn", "C:HELV.QFN", "c:\\helv.qfn", ".\\HELV.QFN",
        "/HELV.QFN", "FONTS\\SMALL.GFN", "fonts/small.GFN", "FONTS\\..\\HELV.QFN"}) {
    const uint16_t h = open(name);
    EXPECT_LT(h, 0x8000) << name;
    call(0x3E00, h);
  }
}

TEST_F(DosFiles, NoNameLeadsOutOfTheFolder) {
  hostFile("secret.txt", "s");
  hostFile("inner/file.txt", "f");
  hostFile("inner/sub/x.txt", "x");
  pc.dos().setCurrentDirectory(root / "inner");
  EXPECT_LT(open("SUB\\..\\FILE.TXT"), 0x8000);
  for (const char* name :
       {"..\\SECRET.TXT", "\\..\\SECRET.TXT", "SUB\\..\\..\\SECRET.TXT", "../secret.txt"}) {
    EXPECT_EQ(open(name), 0x8000 | 3) << name;
  }
  // Changing into a subdirectory lets ".." lead back up to the folder, no further.
  putName("SUB");
  EXPECT_FALSE(call(0x3B00).carry);
  EXPECT_LT(open("X.TXT"), 0x8000);
  EXPECT_LT(open("..\\FILE.TXT"), 0x8000);
  EXPECT_EQ(open("..\\..\\SECRET.TXT"), 0x8000 | 3);
  Regs r;
  r.ax = 0x4700;
  r.ds = kSeg;
  r.si = kBufferOffset;
  pc.int86(0x21, r);
  EXPECT_FALSE(r.carry);
  EXPECT_EQ(memory(kBufferOffset, 4), std::string("SUB\0", 4));
  putName("..\\..");
  EXPECT_EQ(call(0x3B00).ax, 3);
}

TEST_P(DosFilesOn, InvalidNamesAreDosErrors) {
  hostFile("verylongname.txt", "l");
  hostFile("a.text", "t");
  struct Case {
    std::string name;
    uint16_t error;
  };
  const Case cases[] = {
      {"MISSING.TXT", 2},
      {"", 2},
      {"VERYLONGNAME.TXT", 2},
      {"A.TEXT", 2},
      {"A+B.TXT", 2},
      {"*.TXT", 2},
      {"A.B.C", 2},
      {"NODIR\\A.TXT", 3},
      {"LONGDIRNAME\\A.TXT", 3},
      {"A\\\\B.TXT", 3},
      {"D:A.TXT", 3},
      {"DIR\\", 3},
      {std::string(200, 'A'), 3},
  };
  for (const Case& c : cases) EXPECT_EQ(open(c.name), 0x8000 | c.error) << c.name;
  // A host file without an 8.3 name does not exist for DOS.
  EXPECT_EQ(findFirst("*.*"), 2);
}

TEST_P(DosFilesOn, CreateWriteAndTruncate) {
  putName("out.dat");
  Regs r = call(0x3C00);
  ASSERT_FALSE(r.carry);
  const uint16_t h = r.ax;
  EXPECT_TRUE(exists("out.dat"));  // the name as the program gave it
  for (uint16_t i = 0; i < 10; ++i)
    pc.poke(Machine::physical(kSeg, kBufferOffset + i), static_cast<uint8_t>('0' + i));
  r = call(0x4000, h, 10, kBufferOffset);
  EXPECT_EQ(r.ax, 10);
  call(0x4200, h, 0, 4);
  r = call(0x4000, h, 0, kBufferOffset);  // CX = 0 cuts the file at the position
  EXPECT_FALSE(r.carry);
  call(0x3E00, h);
  EXPECT_EQ(sizeOf("out.dat"), 4u);

  // Creating it again in another case truncates the same file.
  putName("OUT.DAT");
  r = call(0x3C00);
  ASSERT_FALSE(r.carry);
  call(0x3E00, r.ax);
  EXPECT_EQ(sizeOf("out.dat"), 0u);
  EXPECT_EQ(entriesIn(""), 1u);

  putName("BAD*.DAT");
  EXPECT_EQ(call(0x3C00).ax, 3);
  putName("OUT.DAT");
  EXPECT_FALSE(call(0x4100).carry);
  EXPECT_FALSE(exists("out.dat"));
  EXPECT_EQ(call(0x4100).ax, 2);
}

// A handle keeps its file when the name goes: deleted or renamed, the file
// reads on through it, and a write through one handle shows through another.
TEST_P(DosFilesOn, OpenHandlesKeepTheirFile) {
  hostFile("a.txt", "abcdef");
  hostFile("b.txt", "123");
  const uint16_t first = open("A.TXT");
  const uint16_t second = open("B.TXT", 2);
  const uint16_t third = open("B.TXT");
  putName("A.TXT");
  ASSERT_FALSE(call(0x4100).carry);
  EXPECT_FALSE(exists("a.txt"));
  EXPECT_EQ(call(0x3F00, first, 6, kBufferOffset).ax, 6);
  EXPECT_EQ(memory(kBufferOffset, 6), "abcdef");

  pc.poke(Machine::physical(kSeg, kBufferOffset), 'X');
  EXPECT_EQ(call(0x4000, second, 1, kBufferOffset).ax, 1);
  putName("B.TXT");
  for (size_t i = 0; i <= 5; ++i) {
    pc.poke(Machine::physical(kSeg, static_cast<uint16_t>(0x0200 + i)),
            static_cast<uint8_t>(std::string("C.TXT")[i]));
  }
  Regs r;
  r.ax = 0x5600;
  r.ds = kSeg;
  r.dx = kNameOffset;
  r.es = kSeg;
  r.di = 0x0200;
  pc.int86(0x21, r);
  ASSERT_FALSE(r.carry);
  EXPECT_EQ(call(0x4202, second).ax, 3);  // the size through the handle that wrote
  EXPECT_EQ(call(0x3F00, third, 3, kBufferOffset).ax, 3);
  EXPECT_EQ(memory(kBufferOffset, 3), "X23");
  for (uint16_t h : {first, second, third}) EXPECT_FALSE(call(0x3E00, h).carry);
  EXPECT_EQ(sizeOf("C.TXT"), 3u);
}

TEST_P(DosFilesOn, AccessModesAndHandleLimits) {
  hostFile("a.txt", "abc");
  EXPECT_EQ(open("A.TXT", 3), 0x8000 | 0x0C);
  const uint16_t reader = open("A.TXT", 0);
  Regs r = call(0x4000, reader, 1, kBufferOffset);
  EXPECT_TRUE(r.carry);
  EXPECT_EQ(r.ax, 5);
  const uint16_t writer = open("A.TXT", 1);
  r = call(0x3F00, writer, 1, kBufferOffset);
  EXPECT_TRUE(r.carry);
  EXPECT_EQ(r.ax, 5);
  for (int i = 2; i < 20; ++i) EXPECT_EQ(open("A.TXT"), 5 + i);
  EXPECT_EQ(open("A.TXT"), 0x8000 | 4);
  call(0x3E00, 9);
  EXPECT_EQ(open("A.TXT"), 9);  // the lowest free handle
  EXPECT_EQ(call(0x3E00, 2).ax, 6);
}

TEST_P(DosFilesOn, ReadOnlyFilesRefuseWriting) {
  hostFile("r.txt", "r");
  putName("R.TXT");
  EXPECT_FALSE(call(0x4301, 0, 0x01).carry);
  EXPECT_EQ(call(0x4300).cx, 0x21);
  EXPECT_EQ(open("R.TXT", 2), 0x8000 | 5);
  putName("R.TXT");
  EXPECT_EQ(call(0x4100).ax, 5);
  EXPECT_EQ(call(0x3C00).ax, 5);
  EXPECT_LT(open("R.TXT", 0), 0x8000);
  putName("R.TXT");
  call(0x4301, 0, 0x20);
  EXPECT_EQ(call(0x4300).cx, 0x20);
  EXPECT_LT(open("R.TXT", 2), 0x8000);
}

TEST_P(DosFilesOn, FindFirstAndNextFillTheTransferArea) {
  hostFile("b.txt", "12345");
  hostFile("a.txt", "123");
  hostFile("c.dat", "1");
  folder("sub");
  ASSERT_EQ(findFirst("*.TXT"), 0);
  EXPECT_EQ(foundName(), "A.TXT");
  EXPECT_EQ(foundSize(), 3u);
  EXPECT_EQ(pc.peek(dta(0x15)), 0x20);
  EXPECT_EQ(findNext(), 0);
  EXPECT_EQ(foundName(), "B.TXT");
  EXPECT_EQ(foundSize(), 5u);
  EXPECT_EQ(findNext(), 0x12);
  EXPECT_EQ(findNext(), 0x12);

  ASSERT_EQ(findFirst("c.dat"), 0);
  EXPECT_EQ(foundSize(), 1u);
  EXPECT_EQ(findFirst("?.*"), 0);
  EXPECT_EQ(foundName(), "A.TXT");
  EXPECT_EQ(findFirst("NONE.TXT"), 2);
  EXPECT_EQ(findFirst(""), 2);
  EXPECT_EQ(findFirst("NODIR\\*.*"), 3);
  // Directories only when asked for.
  EXPECT_EQ(findFirst("S*"), 2);
  ASSERT_EQ(findFirst("S*", 0x10), 0);
  EXPECT_EQ(foundName(), "SUB");
  EXPECT_EQ(pc.peek(dta(0x15)), 0x10);
}

TEST_P(DosFilesOn, TheTransferAreaStartsInThePspAndMoves) {
  Regs r;
  r.ax = 0x2F00;
  pc.int86(0x21, r);
  EXPECT_EQ(r.es, mq::pc::kPspSegment);
  EXPECT_EQ(r.bx, 0x80);
  call(0x1A00, 0, 0, 0x1234);
  r.ax = 0x2F00;
  pc.int86(0x21, r);
  EXPECT_EQ(r.es, kSeg);
  EXPECT_EQ(r.bx, 0x1234);
  r.ax = 0x3000;
  pc.int86(0x21, r);
  EXPECT_EQ(r.al(), 5);
  EXPECT_EQ(r.ah(), 0);
}

TEST_P(DosFilesOn, ChangingToTheRootWorksInEveryForm) {
  folder("sub/deeper");
  for (const char* name : {"\\", "C:\\", "c:/", "/", "\\.", "..\\.."}) {
    ASSERT_TRUE(changeDirectory("SUB\\DEEPER"));
    ASSERT_EQ(currentDirectory(), "SUB\\DEEPER");
    EXPECT_TRUE(changeDirectory(name)) << name;
    EXPECT_EQ(currentDirectory(), "") << name;
  }
  for (const char* name : {"D:\\", "\\\\", "..\\..\\.."})
    EXPECT_FALSE(changeDirectory(name)) << name;
}

// MKDIR, RMDIR and NAME (39h, 3Ah, 56h): each acts inside the folder and
// refuses what DOS refuses, leaving the host folder as it was.
TEST_P(DosFilesOn, FoldersAreMadeAndRemovedAndFilesRenamed) {
  const uint16_t kSecondName = 0x0200;
  const auto dos = [&](uint16_t ax, const std::string& name, const std::string& second = "") {
    putName(name);
    for (size_t i = 0; i <= second.size(); ++i) {
      pc.poke(Machine::physical(kSeg, static_cast<uint16_t>(kSecondName + i)),
              i < second.size() ? static_cast<uint8_t>(second[i]) : 0);
    }
    Regs r;
    r.ax = ax;
    r.dx = kNameOffset;
    r.ds = kSeg;
    r.es = kSeg;
    r.di = kSecondName;
    pc.int86(0x21, r);
    return r.carry ? r.ax : uint16_t{0};
  };
  hostFile("a.txt", "a");
  hostFile("keep/b.txt", "b");
  struct Case {
    uint16_t ax;
    const char* name;
    const char* second;
    uint16_t error;
  } cases[] = {
      {0x3900, "NEW", "", 0},                       // made
      {0x3900, "new", "", 0x05},                    // the name is taken, in any case
      {0x3900, "A.TXT", "", 0x05},                  // by a file too
      {0x3900, "NOWHERE\\SUB", "", 0x03},           // no such path
      {0x3900, "..\\OUT", "", 0x03},                // nothing above the root
      {0x3A00, "KEEP", "", 0x05},                   // not empty
      {0x3A00, "A.TXT", "", 0x03},                  // not a folder
      {0x5600, "A.TXT", "NEW\\C.TXT", 0},           // renamed into another folder
      {0x5600, "NEW\\C.TXT", "KEEP\\B.TXT", 0x05},  // never over a file
      {0x5600, "MISSING.TXT", "D.TXT", 0x02},       // no such file
      {0x5600, "NEW\\C.TXT", "..\\C.TXT", 0x03},    // nor out of the folder
      {0x3A00, "NEW", "", 0x05},                    // holds C.TXT
      {0x5600, "NEW\\C.TXT", "A.TXT", 0},           // back
      {0x3A00, "NEW", "", 0},                       // removed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos(c.ax, c.name, c.second), c.error) << std::hex << c.ax << " " << c.name;
  }
  EXPECT_TRUE(isFile("A.TXT"));  // a new name as the program wrote it
  EXPECT_FALSE(exists("NEW"));
  EXPECT_EQ(entriesIn(""), 2u);  // A.TXT and KEEP
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);

  // The current directory and those it lies in stay.
  folder("sub/deeper");
  ASSERT_TRUE(changeDirectory("SUB\\DEEPER"));
  EXPECT_EQ(dos(0x3A00, "\\SUB"), 0x10);
  EXPECT_EQ(dos(0x3A00, "\\SUB\\DEEPER"), 0x10);
}

// Links in the folder that lead out of it (to a file, to a folder, to the
// host's root) or nowhere: no service reaches through them, and the file
// outside keeps its bytes and its mode.
TEST_F(DosFiles, NoLinkLeadsOutOfTheFolder) {
  const fs::path outside = temp.path() / "outside";
  fs::create_directories(outside);
  std::ofstream(outside / "secret.txt", std::ios::binary) << "outside bytes";
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(outside / "secret.txt", mode);
  fs::create_symlink(outside / "secret.txt", root / "file.txt");
  fs::create_directory_symlink("../outside", root / "dir");
  fs::create_directory_symlink("/", root / "top");
  fs::create_symlink("../outside/new.txt", root / "dangle.txt");

  struct Kind {
    const char* what;
    std::string name;
    bool changes = true;  // the operations that write are tried too
  };
  std::vector<Kind> kinds = {{"file link", "FILE.TXT"},
                             {"folder link", "DIR\\SECRET.TXT"},
                             {"dangling link", "DANGLE.TXT"}};
  // Through the link to the host's root the outside file has its absolute
  // path, where the temporary folder's path is made of 8.3 names.
  std::string fromTop = "TOP";
  for (const fs::path& part : fs::canonical(outside).relative_path()) {
    fromTop += mq::pc::dos::fcbName(part.string()) ? "\\" + part.string() : "\\?";
  }
  if (fromTop.find('?') == std::string::npos)
    kinds.push_back({"root link", fromTop + "\\SECRET.TXT"});
  // A host file everyone can read, never one to try writing: if the link
  // were followed, that would harm the host.
  kinds.push_back({"root link", "TOP\\ETC\\PASSWD", false});

  // Each operation: true when the service did what was asked.
  const auto opened = [&](const std::string& name, uint8_t access) {
    const uint16_t h = open(name, access);
    if (h >= 0x8000) return false;
    if (access != 0) call(0x4000, h, 3, kBufferOffset);
    call(0x3E00, h);
    return true;
  };
  const auto called = [&](uint16_t ax, const std::string& name, uint16_t cx = 0) {
    putName(name);
    const Regs r = call(ax, 0, cx);
    if (ax == 0x3C00 && !r.carry) call(0x3E00, r.ax);
    return !r.carry;
  };
  struct Operation {
    const char* what;
    std::function<bool(const std::string&)> reaches;
    bool changes = false;
  };
  const Operation operations[] = {
      {"open", [&](const std::string& n) { return opened(n, 0); }},
      {"open for writing", [&](const std::string& n) { return opened(n, 2); }, true},
      {"find", [&](const std::string& n) { return findFirst(n, 0x37) == 0; }},
      {"chdir then open",
       [&](const std::string& n) {
         const size_t slash = n.rfind('\\');
         const bool reached =
             changeDirectory(slash == std::string::npos ? "\\" : n.substr(0, slash)) &&
             opened(n.substr(slash + 1), 0);
         changeDirectory("\\");
         return reached;
       }},
      {"create", [&](const std::string& n) { return called(0x3C00, n); }, true},
      {"delete", [&](const std::string& n) { return called(0x4100, n); }, true},
      {"get attributes", [&](const std::string& n) { return called(0x4300, n); }},
      {"set attributes", [&](const std::string& n) { return called(0x4301, n, 0x01); }, true},
  };
  for (const Kind& kind : kinds) {
    for (const auto& [what, reaches, changes] : operations) {
      if (changes && !kind.changes) continue;
      EXPECT_FALSE(reaches(kind.name)) << what << " through the " << kind.what;
      std::ifstream in(outside / "secret.txt", std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "outside bytes")
          << what << " through the " << kind.what;
      EXPECT_EQ(fs::status(outside / "secret.txt").permissions(), mode) << what;
      EXPECT_FALSE(fs::exists(outside / "new.txt")) << what << " through the " << kind.what;
    }
  }
  EXPECT_EQ(findFirst("*.*", 0x37), 2);
  EXPECT_EQ(currentDirectory(), "");
}

TEST_F(DosFiles, LinksThatStayInsideWorkWhereTheKernelConfinesThem) {
  hostFile("real/a.txt", "a");
  fs::create_symlink("real/a.txt", root / "link.txt");
  fs::create_directory_symlink("real", root / "linked");
  fs::create_directory_symlink("..", root / "real" / "up");
  const bool followed =
      mq::pc::ConfinedFolder::available() == mq::pc::ConfinedFolder::Links::FollowInside;
  for (const char* name : {"LINK.TXT", "LINKED\\A.TXT", "REAL\\UP\\LINK.TXT"}) {
    const uint16_t h = open(name);
    EXPECT_EQ(h < 0x8000, followed) << name;
    call(0x3E00, h);
  }
}

}  // namespace
