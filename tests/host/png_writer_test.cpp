// PNG files of frames: what is written reads back as the same picture.
#include "host/png_writer.hpp"

#include <gtest/gtest.h>
#include <png.h>

namespace mq::host {
namespace {

// Decodes a PNG to RGB with libpng's simplified reader.
pc::Frame decode(const std::vector<uint8_t>& bytes) {
  // libpng's simplified reader needs a zeroed structure with its version set before the first
  // call. The format is chosen between the two read calls because the first fills in the image's
  // own format and the second converts to whatever stands there.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_NE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()), 0);
  image.format = PNG_FORMAT_RGB;
  pc::Frame frame;
  frame.resize(static_cast<int>(image.width), static_cast<int>(image.height));
  // A row stride of 0 means tightly packed rows, three bytes a pixel here, which is the layout the
  // comparison with the written frame relies on.
  EXPECT_NE(png_image_finish_read(&image, nullptr, frame.rgb.data(), 0, nullptr), 0);
  return frame;
}

// Byte 25 follows the 8-byte signature, chunk length and type (4 + 4), width and height (4 + 4)
// and the bit depth (1).
uint8_t colourType(const std::vector<uint8_t>& bytes) { return bytes.at(25); }  // in IHDR

TEST(PngWriter, AFewColoursGoThroughAPaletteAndReadBackExactly) {
  pc::Frame frame;
  frame.resize(64, 35);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      // Gives 16 values from 0 to 255 in steps of 17. At x = 8, y = 3 it is (2 + 3) * 17 = 85, so
      // green is 170.
      const auto c = static_cast<uint8_t>((x / 4 + y) % 16 * 17);
      frame.set(x, y, c, static_cast<uint8_t>(255 - c), 0x55);
    }
  }
  const auto bytes = encodePng(frame);
  EXPECT_EQ(colourType(bytes), PNG_COLOR_TYPE_PALETTE);
  const pc::Frame back = decode(bytes);
  EXPECT_EQ(back.width, 64);
  EXPECT_EQ(back.height, 35);
  EXPECT_EQ(back.rgb, frame.rgb);
  // Encoding the same frame twice must give the same bytes.
  EXPECT_EQ(encodePng(frame), bytes);
}

TEST(PngWriter, ManyColoursAreStoredAsRgb) {
  pc::Frame frame;
  frame.resize(32, 32);
  // 32 * 32 pixels of differing red and green make 1024 colours, more than the 256 a PNG palette
  // can hold.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x)
      frame.set(x, y, static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 8), 7);
  }
  const auto bytes = encodePng(frame);
  EXPECT_EQ(colourType(bytes), PNG_COLOR_TYPE_RGB);
  EXPECT_EQ(decode(bytes).rgb, frame.rgb);
}

TEST(PngWriter, NoPictureAndUnwritableFilesAreErrors) {
  EXPECT_THROW(encodePng(pc::Frame{}), PngError);
  pc::Frame frame;
  frame.resize(2, 2);
  try {
    writePng(frame, "no/such/folder/x.png");
    ADD_FAILURE() << "nothing reported";
  } catch (const PngError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot write no/such/folder/x.png"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace mq::host
