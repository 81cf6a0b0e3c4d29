// Screenshots as the monitor shows them: whole-number blocks, one linear
// pass, 4:3; and their files in the capture folder.
#include "host/sharp_scaling.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include "host/screenshot.hpp"
#include "run_support.hpp"

namespace mq::host {
namespace {

pc::Frame filled(int width, int height, uint8_t value) {
  pc::Frame frame;
  frame.resize(width, height);
  std::fill(frame.rgb.begin(), frame.rgb.end(), value);
  return frame;
}

uint8_t red(const pc::Frame& frame, int x, int y) {
  return frame
      .rgb[(static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) *
           3];
}

TEST(SharpScaling, AScreenshotIs4By3AtTwiceTheFramesWidth) {
  struct Case {
    Size frame, shot;
  };
  const Case cases[] = {{{640, 350}, {1280, 960}},
                        {{640, 480}, {1280, 960}},
                        {{320, 200}, {640, 480}},
                        {{720, 400}, {1440, 1080}},
                        {{720, 348}, {1440, 1080}}};
  for (const Case& c : cases) {
    const pc::Frame shot = scaleSharp(filled(c.frame.width, c.frame.height, 0xAA),
                                      monitorSize(filled(c.frame.width, c.frame.height, 0)));
    EXPECT_EQ(Size(shot.width, shot.height), c.shot) << c.frame.width << "x" << c.frame.height;
    // One colour stays exactly that colour: the blend loses nothing.
    EXPECT_TRUE(std::all_of(shot.rgb.begin(), shot.rgb.end(), [](uint8_t v) { return v == 0xAA; }));
  }
}

TEST(SharpScaling, WholeNumbersKeepEdgesAndOnlyTheRemainderBlends) {
  // Black above, white below, the boundary in the middle of 350 lines, and
  // a white column at x = 1: at 1280 x 960 the columns stay sharp (exactly
  // twice) and the rows blend only next to the boundary.
  pc::Frame frame = filled(640, 350, 0);
  for (int y = 175; y < 350; ++y)
    for (int x = 0; x < 640; ++x) frame.set(x, y, 0xFF, 0xFF, 0xFF);
  for (int y = 0; y < 175; ++y) frame.set(1, y, 0xFF, 0xFF, 0xFF);
  const pc::Frame shot = scaleSharp(frame, {1280, 960});
  ASSERT_EQ(shot.width, 1280);
  int blended = 0;
  for (int y = 0; y < 960; ++y) {
    const uint8_t v = red(shot, 100, y);
    if (v != 0 && v != 0xFF) ++blended;
    EXPECT_TRUE(y >= 470 || v == 0) << y;
    EXPECT_TRUE(y <= 490 || v == 0xFF) << y;
  }
  EXPECT_LE(blended, 2);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(red(shot, x, 100), x == 2 || x == 3 ? 0xFF : 0) << x;
}

pc::Frame readPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  pc::Frame frame;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return frame;
  image.format = PNG_FORMAT_RGB;
  frame.resize(static_cast<int>(image.width), static_cast<int>(image.height));
  png_image_finish_read(&image, nullptr, frame.rgb.data(), 0, nullptr);
  return frame;
}

TEST(Screenshot, GoesIntoTheCaptureFolderUnderTheFirstFreeNumber) {
  const auto folder = testing::freshFolder("screenshots") / "capture";
  const pc::Frame frame = filled(640, 350, 0x55);
  const auto first = saveScreenshot(frame, {folder, "mqdemo", false});
  const auto second = saveScreenshot(frame, {folder, "mqdemo", true});
  EXPECT_EQ(first, folder / "mqdemo-1.png");
  EXPECT_EQ(second, folder / "mqdemo-2.png");
  const pc::Frame monitor = readPng(first);
  EXPECT_EQ(Size(monitor.width, monitor.height), Size(1280, 960));
  const pc::Frame raw = readPng(second);
  EXPECT_EQ(Size(raw.width, raw.height), Size(640, 350));
  EXPECT_EQ(raw.rgb, frame.rgb);
}

TEST(Screenshot, AFolderThatCannotBeMadeIsNamed) {
  const auto base = testing::freshFolder("screenshot_blocked");
  const auto blocker = testing::writeFile(base / "capture", "a file, not a folder");
  try {
    saveScreenshot(filled(320, 200, 0), {blocker, "mqdemo", false});
    FAIL() << "no error";
  } catch (const ScreenshotError& e) {
    EXPECT_NE(std::string(e.what()).find(blocker.string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(testing::readFile(blocker), "a file, not a folder");
}

}  // namespace
}  // namespace mq::host
