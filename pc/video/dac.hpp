// The VGA/MCGA DAC: 256 colours of three 6-bit components. Port 3C8h sets
// the entry to write, 3C7h the entry to read, 3C9h moves the components one
// at a time (red, green, blue), stepping to the next entry after blue.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace mq::pc::video {

constexpr int kDacEntries = 256;

struct DacColour {
  uint8_t red = 0, green = 0, blue = 0;
};

struct Dac {
  std::array<DacColour, kDacEntries> colours{};
  uint8_t pelMask = 0xFF;
  uint8_t writeIndex = 0;
  uint8_t readIndex = 0;
  uint8_t component = 0;  // 0 red, 1 green, 2 blue
  bool reading = false;   // 3C7h was the last index port written

  void setWriteIndex(uint8_t value);
  void setReadIndex(uint8_t value);
  void writeData(uint8_t value);
  uint8_t readData();
  // Port 3C7h read: 3 while a read is under way, 0 while writing.
  uint8_t state() const { return reading ? 0x03 : 0x00; }

  void set(int entry, uint8_t red, uint8_t green, uint8_t blue) {
    colours[static_cast<size_t>(entry & 0xFF)] = {static_cast<uint8_t>(red & 0x3F),
                                                  static_cast<uint8_t>(green & 0x3F),
                                                  static_cast<uint8_t>(blue & 0x3F)};
  }
};

}  // namespace mq::pc::video
