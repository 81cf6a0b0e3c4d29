// The PCX writer and quantiser: the run-length coding of a data line, and
// pictures of every mode written by the encoder and shown by DisplayPcx on
// the emulated screen, pixel for pixel.
#include "tools/pcx/pcx_writer.hpp"

#include <gtest/gtest.h>

#include "tools/pcx/quantise.hpp"
#include "tools/pcx/screen.hpp"

namespace mq::tools {
namespace {

using Bytes = std::vector<uint8_t>;

struct LineCase {
  Bytes line;
  Bytes coded;
};

TEST(EncodeLine, RunsLiteralsAndTheByteValuesThatNeedARun) {
  const LineCase cases[] = {
      {{0x11}, {0x11}},
      {{0x11, 0x11, 0x22}, {0xC2, 0x11, 0x22}},
      {{0xC0}, {0xC1, 0xC0}},  // C0h and up are always written as runs
      {{0xFF, 0xFF}, {0xC2, 0xFF}},
      {Bytes(63, 7), {0xFF, 7}},
      {Bytes(64, 7), {0xFF, 7, 7}},
      {Bytes(127, 0xC5), {0xFF, 0xC5, 0xFF, 0xC5, 0xC1, 0xC5}},
  };
  for (const LineCase& c : cases) {
    Bytes out;
    encodeLine(c.line.data(), c.line.size(), out);
    EXPECT_EQ(out, c.coded) << "line of " << c.line.size();
  }
}

// The colour the emulated monitor shows for a palette entry of a mode.
Rgb shownColour(const PcxModeInfo& info, Rgb c) {
  if (info.colours == 256) {
    auto dac = [](uint8_t v) { return static_cast<uint8_t>((v / 4 * 255 + 31) / 63); };
    return {dac(c.r), dac(c.g), dac(c.b)};
  }
  return c;
}

std::vector<Rgb> testPalette(const PcxModeInfo& info) {
  if (info.colours <= 4) return fixedModeColours(info.mode);
  std::vector<Rgb> palette;
  for (int i = 0; i < info.colours; ++i) {
    if (info.colours == 16) {
      // EGA colours look the same through the palette registers and the DAC.
      palette.push_back({static_cast<uint8_t>(85 * (i & 3)),
                         static_cast<uint8_t>(85 * (i >> 2 & 3)),
                         static_cast<uint8_t>(i * 37 % 4 * 85)});
    } else {
      palette.push_back(snapToDac(
          {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)}));
    }
  }
  return palette;
}

TEST(EncodePcx, EveryModeShowsItsPixelsThroughDisplayPcx) {
  for (const PcxModeInfo& info : pcxModes()) {
    IndexedImage picture{info.width, info.height, {}, testPalette(info)};
    for (int y = 0; y < info.height; ++y) {
      for (int x = 0; x < info.width; ++x) {
        // Runs of a few pixels and single ones, every index used.
        const int index = (x / (1 + y % 5) + y * 3) % info.colours;
        picture.pixels.push_back(static_cast<uint8_t>(index));
      }
    }
    const ShownPicture shown = showPcx(encodePcx(picture, info.mode));
    ASSERT_EQ(shown.frame.width, info.width) << info.name;
    // The Hercules card as SetHercGraphics programs it shows 352 lines, the
    // picture's 348 and four blank ones.
    ASSERT_EQ(shown.frame.height, info.height + (info.mode == PcxMode::Herc720x348 ? 4 : 0))
        << info.name;
    int wrong = 0;
    for (int y = 0; y < info.height && wrong < 5; ++y) {
      for (int x = 0; x < info.width && wrong < 5; ++x) {
        const Rgb want = shownColour(info, picture.palette[picture.at(x, y)]);
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(info.width) + static_cast<size_t>(x)) * 3;
        const Rgb got{shown.frame.rgb[i], shown.frame.rgb[i + 1], shown.frame.rgb[i + 2]};
        if (got != want) {
          ++wrong;
          ADD_FAILURE() << info.name << " pixel (" << x << ", " << y << ")";
        }
      }
    }
  }
}

TEST(EncodePcx, RefusesAPictureOfTheWrongSizeOrColours) {
  IndexedImage small{10, 10, Bytes(100, 0), {}};
  EXPECT_THROW(encodePcx(small, PcxMode::Ega640x350), std::invalid_argument);
  IndexedImage tooMany{640, 200, Bytes(640 * 200, 2), {}};
  EXPECT_THROW(encodePcx(tooMany, PcxMode::Cga640x200), std::invalid_argument);
}

TEST(Quantise, EgaPicturesGetEgaColoursAndKeepAnExactSet) {
  RgbImage gradient{64, 16, {}};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 64; ++x) {
      gradient.rgb.insert(gradient.rgb.end(),
                          {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 16), 200});
    }
  }
  const std::vector<Rgb> palette = choosePalette(gradient, 16, snapToEga);
  EXPECT_LE(palette.size(), 16u);
  for (Rgb c : palette) {
    for (uint8_t v : {c.r, c.g, c.b}) EXPECT_EQ(v % 85, 0) << int(v);
  }
  // A picture of three EGA colours keeps exactly those.
  RgbImage three{3, 1, {0, 0, 0, 85, 170, 255, 255, 255, 85}};
  const std::vector<Rgb> exact = choosePalette(three, 16, snapToEga);
  EXPECT_EQ(exact, (std::vector<Rgb>{{0, 0, 0}, {85, 170, 255}, {255, 255, 85}}));
  const IndexedImage mapped = mapToPalette(three, exact, true);
  EXPECT_EQ(mapped.pixels, (Bytes{0, 1, 2}));
}

}  // namespace
}  // namespace mq::tools
