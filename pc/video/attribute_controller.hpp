// The EGA/VGA attribute controller: the 16 palette registers that turn a
// pixel's 4-bit value into a 6-bit colour (an EGA colour value rgbRGB, or a
// DAC index on a VGA), the overscan colour, the mode control, the colour
// plane enable. Port 3C0h takes an index and then a value by turns; a read
// of the input status port sets it back to expect an index.
#pragma once

#include <array>
#include <cstdint>

namespace mq::pc::video {

enum AcIndex : uint8_t {
  AcModeControl = 0x10,
  AcOverscan = 0x11,
  AcColourPlaneEnable = 0x12,
  AcHorizontalPanning = 0x13,
  AcColourSelect = 0x14,
};
constexpr uint8_t kAcPaletteCount = 16;
constexpr uint8_t kAcBlinkEnable = 0x08;  // mode control bit 3
// Bit 5 of the index written to 3C0h: the palette is shown (set) or being loaded.
constexpr uint8_t kAcPaletteAddressSource = 0x20;

struct AttributeController {
  std::array<uint8_t, kAcPaletteCount> palette{};
  uint8_t modeControl = 0x08;
  uint8_t overscan = 0;
  uint8_t colourPlaneEnable = 0x0F;
  uint8_t horizontalPanning = 0;
  uint8_t colourSelect = 0;
  uint8_t index = 0;
  bool expectIndex = true;

  // Port 3C0h: index and data by turns.
  void writePort(uint8_t value);
  uint8_t readIndex() const { return index; }
  void resetFlipFlop() { expectIndex = true; }

  void write(uint8_t registerIndex, uint8_t value);
  uint8_t read(uint8_t registerIndex) const;

  bool blinkEnabled() const { return (modeControl & kAcBlinkEnable) != 0; }
};

}  // namespace mq::pc::video
