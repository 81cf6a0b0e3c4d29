// The demonstration's pictures: the committed files are what the generator
// makes, and each has the properties the demonstration relies on.
#include "tools/pcx/pictures.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "image/pcxheadr.hpp"

namespace mq::tools {
namespace {

const std::filesystem::path kData = std::filesystem::path(MQ_SOURCE_DIR) / "data";

std::vector<uint8_t> committed(const char* name) {
  std::ifstream in(kData / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How many different colours a rectangle of the picture uses.
size_t coloursIn(const IndexedImage& p, int x1, int y1, int x2, int y2) {
  std::set<uint8_t> colours;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) colours.insert(p.at(x, y));
  }
  return colours.size();
}

bool isEgaColour(Rgb c) { return c.r % 85 == 0 && c.g % 85 == 0 && c.b % 85 == 0; }

TEST(Pictures, CommittedFilesAreWhatTheGeneratorMakes) {
  EXPECT_EQ(encodePcx(shadePicture(), PcxMode::Ega640x350), committed("SHADE.PCX"))
      << "remake with: ninja demo_pictures";
  EXPECT_EQ(encodePcx(mountainPicture(), PcxMode::Ega640x350), committed("MOUNTAIN.PCX"));
  EXPECT_EQ(encodePcx(fontsPosterPicture(kData), PcxMode::Ega640x350), committed("FONTS2.PCX"));
}

TEST(Pictures, EveryColourIsAnEgaColourAndEveryQuarterHoldsDetail) {
  for (const IndexedImage& p : {shadePicture(), mountainPicture(), fontsPosterPicture(kData)}) {
    ASSERT_EQ(p.palette.size(), 16u);
    for (Rgb c : p.palette) EXPECT_TRUE(isEgaColour(c));
  }
  // The panned landscape and the four slid-in panels; the title picture is
  // quiet by design.
  for (const IndexedImage& p : {mountainPicture(), fontsPosterPicture(kData)}) {
    for (int qy = 0; qy < 2; ++qy) {
      for (int qx = 0; qx < 2; ++qx) {
        EXPECT_GE(coloursIn(p, qx * 320, qy * 175, qx * 320 + 319, qy * 175 + 174), 5u)
            << "quarter " << qx << ", " << qy;
      }
    }
  }
}

TEST(Pictures, ShadeLightsColourNineUnderTheTitle) {
  const IndexedImage shade = shadePicture();
  // Through the EGA palette path entry 9 becomes the EGA value 09h.
  const Rgb nine = shade.palette[9];
  EXPECT_EQ(image::egaColorValue(nine.r, nine.g, nine.b), 0x09);
  int lit = 0;
  for (int y = 0; y < 152; ++y) {
    for (int x = 0; x < 640; ++x) lit += shade.at(x, y) == 9;
  }
  EXPECT_GT(lit, 640 * 152 / 3);
  // Behind the buttons and the tour lines only blues are used: quiet for the text.
  EXPECT_LE(coloursIn(shade, 180, 17, 639, 137), 3u);
}

}  // namespace
}  // namespace mq::tools
