// A CRT controller (6845 and its EGA/VGA descendants), reached by index and
// data ports (3D4h/3D5h colour, 3B4h/3B5h monochrome). The card reads the
// start address of the shown page and the cursor from it.
#pragma once

#include <array>
#include <cstdint>

namespace mq::pc::video {

enum CrtcIndex : uint8_t {
  CrtcHorizontalTotal = 0x00,
  CrtcHorizontalDisplayed = 0x01,  // character columns shown, minus 1 on an EGA/VGA
  CrtcStartHorizontalBlank = 0x02,
  CrtcEndHorizontalBlank = 0x03,
  CrtcStartHorizontalRetrace = 0x04,
  CrtcEndHorizontalRetrace = 0x05,
  CrtcVerticalTotal = 0x06,
  CrtcOverflow = 0x07,  // EGA/VGA: bit 8 (and 9) of the vertical counts; 6845: displayed rows
  CrtcPresetRowScan = 0x08,
  CrtcMaximumScanLine = 0x09,  // scan lines of a character row, minus 1
  CrtcCursorStart = 0x0A,
  CrtcCursorEnd = 0x0B,
  CrtcStartHigh = 0x0C,
  CrtcStartLow = 0x0D,
  CrtcCursorHigh = 0x0E,
  CrtcCursorLow = 0x0F,
  CrtcVerticalRetraceStart = 0x10,
  CrtcVerticalRetraceEnd = 0x11,
  CrtcVerticalDisplayEnd = 0x12,  // the last scan line shown, low 8 bits
  CrtcOffset = 0x13,              // the words from one row to the next
  CrtcUnderlineLocation = 0x14,
  CrtcStartVerticalBlank = 0x15,
  CrtcEndVerticalBlank = 0x16,
  CrtcModeControl = 0x17,
  CrtcLineCompare = 0x18,
};
constexpr uint8_t kCrtcRegisterCount = 0x19;
constexpr uint8_t kCursorOff = 0x20;  // cursor start bit 5

struct Crtc {
  std::array<uint8_t, kCrtcRegisterCount> registers{};
  uint8_t index = 0;

  void writeIndex(uint8_t value) { index = value; }
  void writeData(uint8_t value) {
    if (index < kCrtcRegisterCount) registers[index] = value;
  }
  uint8_t readData() const { return index < kCrtcRegisterCount ? registers[index] : 0; }

  uint16_t startAddress() const { return word(CrtcStartHigh, CrtcStartLow); }
  void setStartAddress(uint16_t value) { setWord(CrtcStartHigh, CrtcStartLow, value); }
  uint16_t cursorAddress() const { return word(CrtcCursorHigh, CrtcCursorLow); }
  void setCursorAddress(uint16_t value) { setWord(CrtcCursorHigh, CrtcCursorLow, value); }
  uint8_t cursorStart() const { return registers[CrtcCursorStart]; }
  uint8_t cursorEnd() const { return registers[CrtcCursorEnd]; }
  uint8_t offset() const { return registers[CrtcOffset]; }

 private:
  uint16_t word(uint8_t high, uint8_t low) const {
    return static_cast<uint16_t>((registers[high] << 8) | registers[low]);
  }
  void setWord(uint8_t high, uint8_t low, uint16_t value) {
    registers[high] = static_cast<uint8_t>(value >> 8);
    registers[low] = static_cast<uint8_t>(value & 0xFF);
  }
};

}  // namespace mq::pc::video
