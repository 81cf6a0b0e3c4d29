// mqpcx from the command line: encode a PNG, read its header back, show it
// into a PNG, and the messages and exit codes of bad input.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/pcx/png_io.hpp"

namespace mq::tools {
namespace {

struct Result {
  int status = -1;
  std::string out;
};

class MqpcxTest : public ::testing::Test {
 protected:
  MqpcxTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("mqpcx-cli-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    std::filesystem::create_directories(folder_);
  }
  ~MqpcxTest() override { std::filesystem::remove_all(folder_); }

  Result run(const std::string& arguments) {
    const std::string command = std::string(MQ_PCX_TOOL) + " " + arguments + " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }
  // The file's name quoted for the shell.
  std::string path(const std::string& name) const {
    std::string quoted = (folder_ / name).string();
    quoted.insert(quoted.begin(), '\'');
    quoted.push_back('\'');
    return quoted;
  }

  std::filesystem::path folder_;
};

TEST_F(MqpcxTest, EncodeInfoAndShowOfAPicture) {
  RgbImage image{640, 350, {}};
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      image.rgb.insert(image.rgb.end(), {static_cast<uint8_t>(x * 255 / 639),
                                         static_cast<uint8_t>(y * 255 / 349), 128});
    }
  }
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
  EXPECT_GT(shown.at(639, 175).r, 150);
}

TEST_F(MqpcxTest, BadInputGetsAMessageAndAnErrorStatus) {
  writePng((folder_ / "ODD.png").string(), RgbImage{33, 17, std::vector<uint8_t>(33 * 17 * 3, 0)});
  std::ofstream(folder_ / "SHORT.PCX") << "short";
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"", 2, "no command"},
      {"paint x", 2, "unknown command"},
      {"info", 2, "wrong number of arguments"},
      {"info " + path("MISSING.PCX"), 1, "cannot open"},
      {"info " + path("SHORT.PCX"), 1, "shorter than a PCX header"},
      {"encode " + path("ODD.png") + " " + path("O.PCX"), 1, "the size of no mode"},
      {"encode " + path("ODD.png") + " " + path("O.PCX") + " --mode ega", 1, "needs 640 x 350"},
      {"encode " + path("ODD.png") + " " + path("O.PCX") + " --mode tv", 2, "unknown mode"},
      {"--frobnicate", 2, "unknown option"},
      {"--help", 0, "Usage:"},
  };
  for (const Case& c : cases) {
    const Result r = run(c.arguments);
    EXPECT_EQ(r.status, c.status) << c.arguments << ": " << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.arguments << ": " << r.out;
  }
}

}  // namespace
}  // namespace mq::tools
