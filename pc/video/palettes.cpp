// Default palettes and DAC tables, and their installation at a mode set.
#include "pc/video/palettes.hpp"

#include "pc/video/card.hpp"

namespace mq::pc::video {

const std::array<DacColour, 16> kCgaColours = {{{0, 0, 0},
                                                {0, 0, 42},
                                                {0, 42, 0},
                                                {0, 42, 42},
                                                {42, 0, 0},
                                                {42, 0, 42},
                                                {42, 21, 0},
                                                {42, 42, 42},
                                                {21, 21, 21},
                                                {21, 21, 63},
                                                {21, 63, 21},
                                                {21, 63, 63},
                                                {63, 21, 21},
                                                {63, 21, 63},
                                                {63, 63, 21},
                                                {63, 63, 63}}};

namespace {

constexpr std::array<uint8_t, 16> kGreyRamp = {0,  5,  8,  11, 14, 17, 20, 24,
                                               28, 32, 36, 40, 45, 50, 56, 63};

// The five steps of each hue wheel, from its low component to its high one:
// three strengths, each at a high, a middle and a low saturation.
constexpr std::array<std::array<uint8_t, 5>, 9> kWheelSteps = {{{0, 16, 31, 47, 63},
                                                                {31, 39, 47, 55, 63},
                                                                {45, 49, 54, 58, 63},
                                                                {0, 7, 14, 21, 28},
                                                                {14, 17, 21, 24, 28},
                                                                {20, 22, 24, 26, 28},
                                                                {0, 4, 8, 12, 16},
                                                                {8, 10, 12, 14, 16},
                                                                {11, 12, 13, 15, 16}}};

// One wheel of 24 hues from blue through magenta, red, yellow, green and
// cyan back towards blue.
void addHueWheel(std::array<DacColour, kDacEntries>& table, int& next,
                 const std::array<uint8_t, 5>& ramp) {
  const uint8_t low = ramp[0];
  const uint8_t high = ramp[4];
  auto add = [&](uint8_t r, uint8_t g, uint8_t b) {
    table[static_cast<size_t>(next++)] = {r, g, b};
  };
  for (int i = 0; i < 4; ++i) add(ramp[i], low, high);  // blue to magenta
  for (int i = 4; i > 0; --i) add(high, low, ramp[i]);  // magenta to red
  for (int i = 0; i < 4; ++i) add(high, ramp[i], low);  // red to yellow
  for (int i = 4; i > 0; --i) add(ramp[i], high, low);  // yellow to green
  for (int i = 0; i < 4; ++i) add(low, high, ramp[i]);  // green to cyan
  for (int i = 4; i > 0; --i) add(low, ramp[i], high);  // cyan to blue
}

}  // namespace

std::array<DacColour, kDacEntries> defaultDac256() {
  std::array<DacColour, kDacEntries> table{};
  for (size_t i = 0; i < 16; ++i) table[i] = kCgaColours[i];
  for (size_t i = 0; i < 16; ++i) table[16 + i] = {kGreyRamp[i], kGreyRamp[i], kGreyRamp[i]};
  int next = 32;
  for (const auto& ramp : kWheelSteps) addHueWheel(table, next, ramp);
  return table;  // 248 .. 255 stay black
}

}  // namespace mq::pc::video

namespace mq::pc {

using namespace video;

// The DAC as the BIOS loads it: the 256-colour table on an MCGA and in mode
// 13h; else the 64 EGA colours (the 200-line modes' 64 entries read as a
// CGA monitor shows them), the other entries black.
void VideoCard::Impl::loadDefaultDac() {
  if (!kind.hasDac()) return;
  dac.pelMask = 0xFF;
  if (kind.palette == PaletteKind::Dac || mode.kind == ModeKind::Linear256) {
    dac.colours = defaultDac256();
    return;
  }
  dac.colours.fill(DacColour{});
  for (size_t i = 0; i < kEgaColourCount; ++i) {
    const auto value = static_cast<uint8_t>(i);
    dac.colours[i] =
        mode.twoHundredLines() ? kCgaColours[cgaColourOfPalette(value)] : egaColour(value);
  }
}

}  // namespace mq::pc
