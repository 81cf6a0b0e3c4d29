// A round trip with a widely used decoder and encoder: Pillow reads our PCX
// files to the same pixels, and the files Pillow writes show correctly
// through DisplayPcx. Runs where the system Python has Pillow.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/temp_folder.hpp"
#include "tools/pcx/pcx_writer.hpp"
#include "tools/pcx/screen.hpp"

namespace mq::tools {
namespace {

using Bytes = std::vector<uint8_t>;

// The tests and Python exchange data only through files in the temporary folder: a test writes its
// input there, runs a script, and reads back what the script left.
class PillowTest : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running. The empty setting is tested first, so no
  // command is tried without an interpreter.
  void SetUp() override {
    if (std::string(MQ_PILLOW_PYTHON).empty() || python("import PIL") != 0) {
      GTEST_SKIP() << "no Python with Pillow";
    }
  }

  // Returns the raw result of std::system, which the tests only compare with 0. The script's
  // output is discarded, so a Python error shows up merely as a non-zero result. Each call
  // overwrites script.py.
  int python(const std::string& program) {
    const auto script = folder_ / "script.py";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Python opens it.
    std::ofstream(script) << program << "\n";
    const std::string command =
        std::string(MQ_PILLOW_PYTHON) + " '" + script.string() + "' > /dev/null 2>&1";
    return std::system(command.c_str());
  }

  // A file that cannot be opened gives an empty vector, which the callers' later checks have to
  // catch.
  Bytes read(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The stream is closed on return, so a script started next sees all the bytes.
  void write(const std::string& name, const Bytes& bytes) {
    std::ofstream out(folder_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // Unquoted, because the tests put it between the quotes of a Python string.
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  mq::testing::TempFolder temp_{"mq-pillow-"};
  const std::filesystem::path& folder_ = temp_.path();
};

IndexedImage pattern(const PcxModeInfo& info) {
  IndexedImage p{info.width, info.height, {}, {}};
  for (int i = 0; i < info.colours; ++i) {
    // As 53 is odd, i * 53 % 256 differs for all 256 values of i, so no two entries share a
    // colour. Entry 1 is (53, 17, 239).
    p.palette.push_back({static_cast<uint8_t>(i * 53 % 256), static_cast<uint8_t>(i * 17 % 256),
                         static_cast<uint8_t>(255 - i * 16 % 256)});
  }
  for (int y = 0; y < info.height; ++y) {
    for (int x = 0; x < info.width; ++x) {
      // Gives short runs whose rhythm shifts from row to row through the product term. With 16
      // colours, x = 100 and y = 10 give 33 + 5 + 10 = 48, which is index 0.
      p.pixels.push_back(static_cast<uint8_t>((x / 3 + y / 2 + x * y / 97) % info.colours));
    }
  }
  return p;
}

// Pillow reads no 2-bit (CGA 320 x 200) PCX files.
TEST_F(PillowTest, PillowReadsOurFilesToTheSamePixels) {
  for (PcxMode mode : {PcxMode::Ega640x350, PcxMode::Vga640x480, PcxMode::Vga320x200,
                       PcxMode::Cga640x200, PcxMode::Herc720x348}) {
    const PcxModeInfo& info = modeInfo(mode);
    const IndexedImage picture = pattern(info);
    write("OURS.PCX", encodePcx(picture, mode));
    // Pillow's palette images give indexes; its 1-bit images give 0 or 255.
    ASSERT_EQ(python("from PIL import Image\n"
                     "im = Image.open('" +
                     path("OURS.PCX") +
                     "')\n"
                     "im.load()\n"
                     "data = im.tobytes() if im.mode in ('P', 'L') else "
                     "bytes(1 if v else 0 for v in im.getdata())\n"
                     "open('" +
                     path("PIXELS") +
                     "', 'wb').write(bytes([im.size[0] >> 8, "
                     "im.size[0] & 255, im.size[1] >> 8, im.size[1] & 255]) + data)\n"),
              0)
        << info.name;
    // The script puts four bytes before the pixels, width then height with the high byte first, so
    // a width of 640 arrives as 2 and 128. One byte per pixel follows.
    const Bytes got = read("PIXELS");
    // Has to stop the test on a mismatch: the lines below index the header bytes and compare as
    // many pixels as the picture has, without checking the length again.
    ASSERT_EQ(got.size(), 4 + picture.pixels.size()) << info.name;
    EXPECT_EQ(got[0] << 8 | got[1], info.width) << info.name;
    EXPECT_EQ(got[2] << 8 | got[3], info.height) << info.name;
    EXPECT_TRUE(std::equal(picture.pixels.begin(), picture.pixels.end(), got.begin() + 4))
        << info.name;
  }
}

TEST_F(PillowTest, PillowsFilesShowThroughDisplayPcx) {
  // A 256-colour picture of 320 x 200 and a 1-bit one of 640 x 200, written
  // by Pillow with the screen size in its resolution fields.
  ASSERT_EQ(python("from PIL import Image\n"
                   "im = Image.new('P', (320, 200))\n"
                   "im.putpalette([v for i in range(256) for v in (i, 255 - i, i * 5 % 256)])\n"
                   "im.putdata([(x * 7 + y * 3) % 256 for y in range(200) for x in range(320)])\n"
                   "im.save('" +
                   path("P256.PCX") +
                   "', dpi=(320, 200))\n"
                   "bw = Image.new('1', (640, 200))\n"
                   "bw.putdata([255 if (x // 5 + y // 3) % 2 else 0 "
                   "for y in range(200) for x in range(640)])\n"
                   "bw.save('" +
                   path("MONO.PCX") + "', dpi=(640, 200))\n"),
            0);
  const ShownPicture colours = showPcx(read("P256.PCX"));
  EXPECT_EQ(colours.displayCode, 9);
  ASSERT_EQ(colours.frame.width, 320);
  // The monitor picture has passed through 6-bit DAC levels, so the expected value is cut to 6
  // bits and scaled back with rounding: 100 becomes 25 and then 6406 / 63 = 101, while 255 stays
  // 255.
  auto dac = [](int v) { return static_cast<uint8_t>((v / 4 * 255 + 31) / 63); };
  // A few sample points are enough here; they include the first and last rows and columns, where
  // an error in line length or position would show.
  for (int y : {0, 1, 99, 199}) {
    for (int x : {0, 5, 160, 319}) {
      // The same formula as in the script's putdata, and the two must change together: x = 319, y
      // = 199 gives 2830 % 256 = 14.
      const int i = (x * 7 + y * 3) % 256;
      const size_t at = (static_cast<size_t>(y) * 320 + static_cast<size_t>(x)) * 3;
      EXPECT_EQ(colours.frame.rgb[at], dac(i)) << x << ", " << y;
      EXPECT_EQ(colours.frame.rgb[at + 1], dac(255 - i)) << x << ", " << y;
      EXPECT_EQ(colours.frame.rgb[at + 2], dac(i * 5 % 256)) << x << ", " << y;
    }
  }
  const ShownPicture mono = showPcx(read("MONO.PCX"));
  EXPECT_EQ(mono.displayCode, 6);
  ASSERT_EQ(mono.frame.width, 640);
  // The steps of 7 and 3 share no factor with the blocks' 3 rows and 5 columns, so the samples
  // fall on different places within the blocks.
  for (int y = 0; y < 200; y += 7) {
    for (int x = 0; x < 640; x += 3) {
      const bool white = (x / 5 + y / 3) % 2 != 0;
      const size_t at = (static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 3;
      // ASSERT ends the test at the first wrong pixel; a shifted picture would otherwise report
      // thousands.
      ASSERT_EQ(mono.frame.rgb[at] > 128, white) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace mq::tools
