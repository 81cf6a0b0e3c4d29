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

size_t byteOf(Size size, int x, int y) {
  return (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 3;
}

pc::Frame noise(int width, int height, uint32_t seed) {
  pc::Frame frame;
  frame.resize(width, height);
  for (uint8_t& v : frame.rgb) {
    seed = seed * 1103515245u + 12345u;
    v = static_cast<uint8_t>(seed >> 16);
  }
  return frame;
}

// A window drawn by the processor scales again only the part a change
// reaches: that part must hold every target pixel the change alters, and
// scaled alone it must give the whole pass's pixels.
TEST(SharpScaler, APartScaledAloneIsThatPartOfTheWholeAndHoldsAllAChangeReaches) {
  struct Case {
    Size frame, target;
    Rect changed;
  };
  const Case cases[] = {
      {{720, 400}, {960, 720}, {351, 208, 9, 16}},    // a cursor cell, 1.33 x 1.8
      {{640, 350}, {1280, 960}, {0, 0, 1, 1}},        // a corner, whole blocks across
      {{640, 350}, {1365, 1024}, {639, 349, 1, 1}},   // the other corner
      {{320, 200}, {2560, 1920}, {100, 0, 40, 200}},  // a band, eight times over
      {{720, 348}, {500, 375}, {10, 10, 3, 3}},       // smaller than the frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.frame.width) + " to " + std::to_string(c.target.width));
    const SharpScaler scaler(c.frame, c.target);
    pc::Frame before = noise(c.frame.width, c.frame.height, 1);
    pc::Frame after = before;
    for (int y = c.changed.y; y < c.changed.y + c.changed.height; ++y)
      for (int x = c.changed.x; x < c.changed.x + c.changed.width; ++x) after.set(x, y, 1, 2, 3);
    const pc::Frame whole = scaleSharp(after, c.target);
    const Rect part = scaler.affected(c.changed);
    // Nothing outside the part differs from the picture before the change.
    const pc::Frame old = scaleSharp(before, c.target);
    for (int y = 0; y < c.target.height; ++y) {
      for (int x = 0; x < c.target.width; ++x) {
        const bool inside =
            x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height;
        if (inside) continue;
        const size_t i = byteOf(c.target, x, y);
        ASSERT_TRUE(std::equal(&old.rgb[i], &old.rgb[i + 3], &whole.rgb[i])) << x << "," << y;
      }
    }
    // The part alone, as 32-bit pixels, is the whole pass's part.
    std::vector<uint32_t> pixels(static_cast<size_t>(part.width) *
                                 static_cast<size_t>(part.height));
    scaler.scale(after, part, pixels.data(), part.width * 4);
    for (int y = 0; y < part.height; ++y) {
      for (int x = 0; x < part.width; ++x) {
        const size_t i = byteOf(c.target, part.x + x, part.y + y);
        const uint32_t expected =
            0xFF000000u | (whole.rgb[i] << 16) | (whole.rgb[i + 1] << 8) | whole.rgb[i + 2];
        ASSERT_EQ(pixels[static_cast<size_t>(y * part.width + x)], expected) << x << "," << y;
      }
    }
    // And the part is small: a change of a few pixels is no reason to repaint the window.
    const auto reach = [](int changed, int target, int frame) {
      return (changed + 2.0) * target / frame + 1;
    };
    EXPECT_LE(part.width, reach(c.changed.width, c.target.width, c.frame.width));
    EXPECT_LE(part.height, reach(c.changed.height, c.target.height, c.frame.height));
    EXPECT_EQ(scaler.affected({}), Rect{});
    EXPECT_EQ(scaler.affected({0, 0, c.frame.width, c.frame.height}),
              (Rect{0, 0, c.target.width, c.target.height}));
  }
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
