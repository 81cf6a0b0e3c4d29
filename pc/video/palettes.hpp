// The colours the BIOS installs with each mode: the default attribute
// palettes, the DAC tables, and the conversion of an EGA colour value
// (6 bits, rgbRGB: bits 0-2 blue, green, red at two-thirds strength, bits
// 3-5 the same at one third) into DAC components.
#pragma once

#include <array>
#include <cstdint>

#include "pc/video/dac.hpp"

namespace mq::pc::video {

constexpr size_t kEgaColourCount = 64;
constexpr std::array<uint8_t, 16> kEgaDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                        56, 57, 58, 59, 60, 61, 62, 63};
// The 200-line 16-colour modes: the CGA colours, intensity in bit 4.
constexpr std::array<uint8_t, 16> kTwoHundredLinePalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};

// An EGA colour value as three 6-bit components (0, 21, 42 or 63).
constexpr DacColour egaColour(uint8_t value) {
  auto component = [value](int strong, int weak) {
    return static_cast<uint8_t>(((value >> strong) & 1) * 42 + ((value >> weak) & 1) * 21);
  };
  return {component(2, 5), component(1, 4), component(0, 3)};
}

// The sixteen CGA colours (also the first sixteen DAC entries of mode 13h).
extern const std::array<DacColour, 16> kCgaColours;

// The CGA colour (0-15) a palette value shows in the 200-line modes: bits
// 0-2 blue, green and red, bit 4 the intensity.
constexpr uint8_t cgaColourOfPalette(uint8_t value) {
  return static_cast<uint8_t>((value & 0x07) | ((value >> 1) & 0x08));
}

// The DAC table the VGA BIOS loads for mode 13h.
std::array<DacColour, kDacEntries> defaultDac256();

// A 6-bit component as an 8-bit intensity.
constexpr uint8_t expand6(uint8_t component) {
  return static_cast<uint8_t>((component * 255 + 31) / 63);
}

}  // namespace mq::pc::video
