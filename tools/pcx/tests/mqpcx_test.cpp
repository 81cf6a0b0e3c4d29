// mqpcx from the command line: encode a PNG, read its header back, show it
// into a PNG, and the messages and exit codes of bad input.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/temp_folder.hpp"
#include "tools/pcx/png_io.hpp"

namespace mq::tools {
namespace {

// Each test runs the tool named by MQ_PCX_TOOL as a child process and judges it as a user would,
// by its exit status and the text it prints. The fixture's run() fills a Result from that child,
// and every test works in a temporary folder of its own. One test follows a good picture through
// encode, info and show; the other feeds in bad arguments and files, then checks what is left in
// the folder. A status of -1 means the tool could not be started or did not exit normally, so it
// matches no expected status.
struct Result {
  int status = -1;
  std::string out;
};

class MqpcxTest : public ::testing::Test {
 protected:
  // The command goes through the shell, so file names in the arguments must already be quoted with
  // path(). The 2>&1 merges the error stream into the pipe, which lets the tests look for error
  // messages and normal output in the same string.
  Result run(const std::string& arguments) {
    const std::string command = std::string(MQ_PCX_TOOL) + " " + arguments + " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    // Reading goes on to the end of the output before pclose, so a tool that prints more than one
    // buffer is neither blocked nor cut off.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code; a tool ended by a signal has no exit code and
    // is reported as -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }
  // The file's name quoted for the shell.
  std::string path(const std::string& name) const {
    // Inside single quotes the shell leaves blanks and dollar signs alone; the name must hold no
    // single quote itself.
    std::string quoted = (folder_ / name).string();
    quoted.insert(quoted.begin(), '\'');
    quoted.push_back('\'');
    return quoted;
  }

  // Must stay declared before folder_, which is bound to this object's path when the fixture is
  // built.
  mq::testing::TempFolder temp_{"mq-mqpcx-"};
  const std::filesystem::path& folder_ = temp_.path();
};

TEST_F(MqpcxTest, EncodeInfoAndShowOfAPicture) {
  RgbImage image{640, 350, {}};
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      // Red runs from 0 at x = 0 to 639 * 255 / 639 = 255 at the right edge, green likewise from
      // top to bottom, and blue stays at 128. The checks at the end rely on the red ramp.
      image.rgb.insert(image.rgb.end(), {static_cast<uint8_t>(x * 255 / 639),
                                         static_cast<uint8_t>(y * 255 / 349), 128});
    }
  }
  // Calls made in this process take the plain path; only the arguments of run() take the quoted
  // one.
  writePng((folder_ / "IN.png").string(), image);
  Result r = run("encode " + path("IN.png") + " " + path("OUT.PCX") + " --dither");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("EGA 640 x 350"), std::string::npos) << r.out;

  r = run("info " + path("OUT.PCX"));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("planes           4"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("display code     5"), std::string::npos) << r.out;

  r = run("show " + path("OUT.PCX") + " --png " + path("SHOWN.png"));
  ASSERT_EQ(r.status, 0) << r.out;
  const RgbImage shown = readPng((folder_ / "SHOWN.png").string());
  EXPECT_EQ(shown.width, 640);
  EXPECT_EQ(shown.height, 350);
  // The left edge is dark and the right edge red: the picture, not a blank screen.
  EXPECT_LT(shown.at(0, 175).r, 100);
  // The source has red 0 and 255 at these two points; the wide limits leave room for dithering to
  // a small palette.
  EXPECT_GT(shown.at(639, 175).r, 150);
}

// A PNG whose header claims a picture of width x height; the pixels are
// those of a small one, so only a reader that trusts the header first pays.
void writeClaimingPng(const std::filesystem::path& file, uint32_t width, uint32_t height) {
  // The small file stays in the folder afterwards, so the listing at the end of the bad input test
  // has to name HUGE.png.small.
  const std::filesystem::path small = file.string() + ".small";
  writePng(small.string(), RgbImage{2, 2, std::vector<uint8_t>(2 * 2 * 3, 0)});
  std::ifstream in(small, std::ios::binary);
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  // A PNG starts with 8 signature bytes and the 4-byte length of the first chunk, so the chunk's
  // type is at 12, its width at 16 and its height at 20. The 13 data bytes end at 29, where the
  // checksum starts.
  constexpr size_t kIhdrType = 12, kWidth = 16, kCrc = 29;
  for (int i = 0; i < 4; ++i) {
    // PNG numbers have the high byte first: 37000 is 9088h and is stored as 00 00 90 88.
    bytes[kWidth + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
    bytes[kWidth + 4 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
  }
  // The checksum covers the type and the data, 29 - 12 = 17 bytes. It has to be renewed after the
  // edit, or a reader could refuse the file for its checksum before it ever looks at the size.
  const uLong crc = crc32(0, bytes.data() + kIhdrType, kCrc - kIhdrType);
  for (int i = 0; i < 4; ++i) bytes[kCrc + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

TEST_F(MqpcxTest, BadInputGetsAMessageAndAnErrorStatus) {
  writePng((folder_ / "ODD.png").string(), RgbImage{33, 17, std::vector<uint8_t>(33 * 17 * 3, 0)});
  writePng((folder_ / "EGA.png").string(),
           RgbImage{640, 350, std::vector<uint8_t>(640 * 350 * 3, 0)});
  writeClaimingPng(folder_ / "HUGE.png", 37000, 38000);
  std::ofstream(folder_ / "SHORT.PCX") << "short";
  std::ofstream(folder_ / "TEXT.PCX") << std::string(200, 'x');
  // At 200 bytes the file is longer than the 128-byte PCX header, so the length check passes and
  // the version byte is what gets refused.
  std::string version(200, '\0');
  version[0] = 10;
  version[1] = 7;
  std::ofstream(folder_ / "VERSION.PCX") << version;
  std::string encoding = version;
  // Version 5 is accepted, so the check moves on to the next byte, the encoding, which is still 0.
  encoding[1] = 5;
  std::ofstream(folder_ / "RAW.PCX") << encoding;
  // A directory under the output's name makes the final write fail even though the folder itself
  // can be written.
  std::filesystem::create_directory(folder_ / "DIR.PCX");
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  };
  // Status 2 stands for a command line that is wrong in itself, 1 for a well-formed command that
  // fails on its files or pictures, and 0 for the help text.
  const Case cases[] = {
      {"", 2, "no command"},
      {"paint x", 2, "unknown command"},
      {"info", 2, "wrong number of arguments"},
      {"info " + path("MISSING.PCX"), 1, "cannot open"},
      {"info " + path("SHORT.PCX"), 1, "not a PCX file: 5 bytes, shorter than a PCX header"},
      {"info " + path("TEXT.PCX"), 1, "TEXT.PCX: not a PCX file: its first byte is 120, not 10"},
      {"info " + path("VERSION.PCX"), 1, "not a PCX file: unknown version 7"},
      {"info " + path("RAW.PCX"), 1, "not a PCX file: unknown encoding 0"},
      {"show " + path("TEXT.PCX") + " --png " + path("T.png"), 1, "its first byte is 120"},
      {"show " MQ_SOURCE_DIR "/data/SHADE.PCX --adapter cga --png " + path("T.png"), 1,
       "cannot show " MQ_SOURCE_DIR "/data/SHADE.PCX: the cga card has no mode for this picture"},
      {"show " MQ_SOURCE_DIR "/data/SHADE.PCX --adapter svga", 2, "unknown adapter"},
      {"encode " + path("HUGE.png") + " " + path("O.PCX"), 1,
       "is 37000 x 38000, the size of no mode"},
      {"encode " + path("EGA.png") + " " + path("none/O.PCX"), 1,
       "none/O.PCX: No such file or directory"},
      {"encode " + path("EGA.png") + " " + path("DIR.PCX"), 1, "DIR.PCX: Is a directory"},
      {"encode " + path("ODD.png") + " " + path("O.PCX"), 1, "the size of no mode"},
      {"encode " + path("ODD.png") + " " + path("O.PCX") + " --mode ega", 1, "needs 640 x 350"},
      {"encode " + path("ODD.png") + " " + path("O.PCX") + " --mode tv", 2, "unknown mode"},
      {"--frobnicate", 2, "unknown option"},
      {"--help", 0, "Usage:"},
  };
  for (const Case& c : cases) {
    const Result r = run(c.arguments);
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the arguments in
    // the message tell which case it was.
    EXPECT_EQ(r.status, c.status) << c.arguments << ": " << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.arguments << ": " << r.out;
  }
  // Nothing was written where writing failed, and no temporary file is left.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder_))
    names.push_back(e.path().filename().string());
  // A directory iterator gives names in no fixed order, so they are sorted before the comparison.
  std::sort(names.begin(), names.end());
  // Only the inputs made above may appear: an O.PCX or T.png here would mean that a refused
  // command still left an output behind.
  EXPECT_EQ(names,
            (std::vector<std::string>{"DIR.PCX", "EGA.png", "HUGE.png", "HUGE.png.small", "ODD.png",
                                      "RAW.PCX", "SHORT.PCX", "TEXT.PCX", "VERSION.PCX"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "DIR.PCX"));
}

}  // namespace
}  // namespace mq::tools
