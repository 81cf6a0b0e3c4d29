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

// One wheel of 24 hues from blue through magenta, red, yellow, green and
// cyan back towards blue, between a low and a high component with three
// steps between them.
void addHueWheel(std::array<DacColour, kDacEntries>& table, int& next, uint8_t low, uint8_t high) {
  const uint8_t span = static_cast<uint8_t>(high - low);
  const std::array<uint8_t, 5> ramp = {low, static_cast<uint8_t>(low + span / 4),
                                       static_cast<uint8_t>(low + span / 2),
                                       static_cast<uint8_t>(low + span * 3 / 4), high};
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
  constexpr uint8_t kWheels[9][2] = {{0, 63},  {31, 63}, {45, 63}, {0, 28}, {14, 28},
                                     {20, 28}, {0, 16},  {8, 16},  {11, 16}};
  for (const auto& wheel : kWheels) addHueWheel(table, next, wheel[0], wheel[1]);
  return table;  // 248 .. 255 stay black
}

}  // namespace mq::pc::video

namespace mq::pc {

using namespace video;

namespace {

constexpr uint8_t kAcGraphicsMode = 0x01;
constexpr uint8_t kAcMonoText = 0x0E;  // blink, line graphics, monochrome attributes
constexpr std::array<uint8_t, 16> kMonoGraphicsPalette = {0, 0x08, 0, 0, 0x18, 0x18, 0, 0,
                                                          0, 0x08, 0, 0, 0,    0x18, 0, 0};

std::array<uint8_t, 16> paletteForMode(const ModeInfo& mode) {
  std::array<uint8_t, 16> palette = kEgaDefaultPalette;
  switch (mode.number) {
    case 0x04:
      // Background, light cyan, light magenta, white.
      palette[1] = 0x3B;
      palette[2] = 0x3D;
      palette[3] = 0x3F;
      break;
    case 0x06:
    case 0x11:
      palette.fill(0x3F);
      palette[0] = 0;
      break;
    case 0x0D:
    case 0x0E:
      palette = kTwoHundredLinePalette;
      break;
    case 0x0F:
      palette = kMonoGraphicsPalette;
      break;
    case 0x12:
    case 0x13:
      for (uint8_t i = 0; i < 16; ++i) palette[i] = i;
      break;
    default:
      break;
  }
  return palette;
}

}  // namespace

void VideoCard::Impl::loadDefaultPalette() {
  ac.palette = paletteForMode(mode);
  ac.overscan = 0;
  ac.colourSelect = 0;
  ac.horizontalPanning = 0;
  ac.colourPlaneEnable = mode.number == 0x0F ? 0x05 : mode.number == 0x11 ? 0x01 : 0x0F;
  ac.modeControl = mode.text() ? kAcBlinkEnable : kAcGraphicsMode;
  if (mode.kind == ModeKind::MonoText) ac.modeControl = kAcMonoText;
  if (!hasDac(profile.family)) return;
  dac.pelMask = 0xFF;
  if (profile.family == VideoFamily::Mcga || mode.kind == ModeKind::Linear256) {
    dac.colours = defaultDac256();
    return;
  }
  // The 16-colour modes: the 64 EGA colours, four times over (the 200-line
  // modes read them as a CGA monitor would); mode 12h with its identity
  // palette gets the sixteen standard colours first.
  for (size_t i = 0; i < kDacEntries; ++i) {
    const auto value = static_cast<uint8_t>(i & 0x3F);
    dac.colours[i] =
        mode.twoHundredLines() ? kCgaColours[cgaColourOfPalette(value)] : egaColour(value);
  }
  if (mode.number == 0x12) {
    for (size_t i = 0; i < 16; ++i) dac.colours[i] = kCgaColours[i];
  }
}

}  // namespace mq::pc
