// menutry run headless from the command line: choices made with Alt and a
// letter, the Alt-tap keyboard mode and the mouse come back as its list.
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/temp_folder.hpp"

namespace {

struct ExeResult {
  int status = -1;
  std::string out;
};

class MenutryTest : public ::testing::Test {
 protected:
  ExeResult run(const std::string& script, const std::string& options = "") {
    const auto file = folder_ / "script.txt";
    std::ofstream(file) << script;
    const std::string command = std::string(MQ_BINARY_DIR) +
                                "/tools/menutry/menutry --headless --script '" + file.string() +
                                "' " + options + " 2>&1";
    ExeResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      result.out.append(buffer.data(), n);
    result.status = pclose(pipe);
    return result;
  }

  mq::testing::TempFolder temp_{"mq-menutry-"};
  const std::filesystem::path& folder_ = temp_.path();
};

TEST_F(MenutryTest, ReportsTheItemsChosenByKeyboardAndMouse) {
  const ExeResult r =
      run("wait 0.5\n"
          "key alt+s\nwait 0.2\nkey down\nkey enter\nwait 0.2\n"  // Shapes > Boxes
          "alt down\nalt up\nwait 0.2\nkey right\nkey right\nkey enter\nwait 0.2\n"
          "key down\nkey enter\nwait 0.2\n"  // Colour > Night
          "mouse move 100 3\nmouse down left\nwait 0.2\nmouse move 100 50\nwait 0.2\n"
          "mouse up left\nwait 0.2\n"  // Shapes > Lines, dragged
          "key alt+p\nwait 0.2\nkey down\nkey down\nkey enter\nwait 0.2\n"  // Print is
                                                                            // disabled
          "key esc\nwait 0.2\nkey alt+x\nwait 0.5\n");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("menutry: 4 item(s) chosen\n"
                       "Shapes > Boxes\n"
                       "Colour > Night\n"
                       "Shapes > Lines\n"
                       "Picture > Quit\n"),
            std::string::npos)
      << r.out;
}

TEST_F(MenutryTest, EscapeAtTheIdleBarEnds) {
  const ExeResult r = run("wait 0.5\nkey esc\nwait 0.5\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("menutry: 0 item(s) chosen"), std::string::npos) << r.out;
}

// The RGB pixels of a PNG file, row by row, and its width; empty when it
// cannot be read.
std::vector<uint8_t> readPng(const std::filesystem::path& file, int& width) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) return {};
  width = static_cast<int>(image.width);
  return rgb;
}

TEST_F(MenutryTest, AMenuCastsItsShadowOnTheSky) {
  const ExeResult r = run("wait 0.5\nkey alt+s\nwait 0.3\nsnap " + (folder_ / "menu.png").string() +
                          "\nkey esc\nkey esc\n");
  ASSERT_EQ(r.status, 0) << r.out;
  int width = 0;
  const std::vector<uint8_t> rgb = readPng(folder_ / "menu.png", width);
  ASSERT_FALSE(rgb.empty());
  // The Shapes box covers columns 12 to 22 of text rows 2 to 4; its shadow
  // is the strip of sky below it, which turns black.
  int black = 0;
  int pixels = 0;
  for (int y = 59; y <= 63; ++y) {
    for (int x = 104; x <= 176; ++x, ++pixels) {
      const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) ++black;
    }
  }
  EXPECT_EQ(black, pixels);
}

TEST_F(MenutryTest, RefusesAnAdapterWithoutTheSixteenColourModes) {
  const ExeResult r = run("wait 1\n", "--adapter cga");
  EXPECT_NE(r.out.find("menutry needs an EGA or VGA adapter."), std::string::npos) << r.out;
}

}  // namespace
