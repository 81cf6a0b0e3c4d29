// The EGA/VGA graphics controller (ports 3CEh index, 3CFh data): registers
// 0 to 8 as named fields, decoded here and nowhere else. The planar memory
// reads its write path from these fields.
#pragma once

#include <cstdint>

namespace mq::pc::video {

// Register indexes behind port 3CEh.
enum GcIndex : uint8_t {
  GcSetReset = 0,
  GcEnableSetReset = 1,
  GcColourCompare = 2,
  GcDataRotate = 3,
  GcReadMapSelect = 4,
  GcMode = 5,
  GcMiscellaneous = 6,
  GcColourDontCare = 7,
  GcBitMask = 8,
};
constexpr uint8_t kGcRegisterCount = 9;

// The logic function of register 3, bits 3 and 4.
enum class GcFunction : uint8_t { Replace = 0, And = 1, Or = 2, Xor = 3 };

struct GraphicsController {
  uint8_t index = 0;
  uint8_t setReset = 0;           // 0: bits 0-3, the colour of set/reset
  uint8_t enableSetReset = 0;     // 1: planes that take set/reset in write mode 0
  uint8_t colourCompare = 0;      // 2: the colour read mode 1 looks for
  uint8_t dataRotate = 0;         // 3: bits 0-2 rotate count, bits 3-4 function
  uint8_t readMapSelect = 0;      // 4: the plane a read mode 0 read returns
  uint8_t mode = 0;               // 5: bits 0-1 write mode, bit 3 read mode
  uint8_t miscellaneous = 0;      // 6: graphics/text, memory map
  uint8_t colourDontCare = 0x0F;  // 7: planes read mode 1 compares
  uint8_t bitMask = 0xFF;         // 8: bits the write takes from the logic result

  bool operator==(const GraphicsController&) const = default;

  void writeIndex(uint8_t value) { index = value; }
  void writeData(uint8_t value) { write(index, value); }
  // Returns false for an index the controller does not have.
  bool readData(uint8_t& value) const { return read(index, value); }

  void write(uint8_t registerIndex, uint8_t value);
  bool read(uint8_t registerIndex, uint8_t& value) const;
  // The bit mask's decode, which write() and drawing's inline path share.
  void writeBitMask(uint8_t value) { bitMask = value; }

  uint8_t writeMode() const { return static_cast<uint8_t>(mode & 0x03); }
  uint8_t readMode() const { return static_cast<uint8_t>((mode >> 3) & 0x01); }
  uint8_t rotateCount() const { return static_cast<uint8_t>(dataRotate & 0x07); }
  GcFunction function() const { return static_cast<GcFunction>((dataRotate >> 3) & 0x03); }
  uint8_t readPlane() const { return static_cast<uint8_t>(readMapSelect & 0x03); }
};

// Inline: the bus decodes its path right after each register write.
inline void GraphicsController::write(uint8_t registerIndex, uint8_t value) {
  switch (registerIndex) {
    case GcSetReset:
      setReset = value & 0x0F;
      break;
    case GcEnableSetReset:
      enableSetReset = value & 0x0F;
      break;
    case GcColourCompare:
      colourCompare = value & 0x0F;
      break;
    case GcDataRotate:
      dataRotate = value & 0x1F;
      break;
    case GcReadMapSelect:
      readMapSelect = value & 0x03;
      break;
    case GcMode:
      mode = value & 0x7B;
      break;
    case GcMiscellaneous:
      miscellaneous = value & 0x0F;
      break;
    case GcColourDontCare:
      colourDontCare = value & 0x0F;
      break;
    case GcBitMask:
      writeBitMask(value);
      break;
    default:
      break;
  }
}

}  // namespace mq::pc::video
