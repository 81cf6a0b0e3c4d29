// Module PCXHEADR: what the header of a PCX picture asks for. The header
// block is the 836-byte string OpenPcxFile (pcxfile.hpp) fills: the
// file's first 68 bytes, then, for 8 bits per pixel, the 768-byte palette
// from the end of the file.
//
//   std::string block(kPcxBlockSize, ' ');
//   if (OpenPcxFile("MOUNTAIN.PCX", block) == -1) {
//     int16_t code = 0;
//     ParsePcxHeader(block, code);   // 5: EGA 640 x 350 x 16
//     ApplyPcxPalette(block, code);  // palette registers, or the DAC
//   }
//
// Depends on video/ (VideoData[kSlotDisplayCode], SetPaletteVE, SetDacVE).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mq::image {

// The header block and the fields of the PCX header in it (offsets in the
// file and in the block; words little-endian).
constexpr size_t kPcxBlockSize = 836;
constexpr size_t kPcxHeaderBytes = 68;    // block bytes 0 to 67
constexpr size_t kPcxPaletteBytes = 768;  // block bytes 68 to 835
namespace pcx {
constexpr size_t kManufacturer = 0;
constexpr size_t kVersion = 1;
constexpr size_t kEncoding = 2;
constexpr size_t kBitsPerPixel = 3;
constexpr size_t kXmin = 4;
constexpr size_t kYmin = 6;
constexpr size_t kXmax = 8;
constexpr size_t kYmax = 10;
constexpr size_t kHorizontalResolution = 12;
constexpr size_t kVerticalResolution = 14;
constexpr size_t kColorMap = 16;  // 16 entries of red, green, blue
constexpr size_t kPlanes = 65;
constexpr size_t kBytesPerLine = 66;
constexpr size_t kFileHeaderSize = 128;  // the header in the file
}  // namespace pcx

// A header asks for one of the display codes of VideoData slot
// kSlotDisplayCode (video/video_data.hpp): kDisplayHercules, kDisplayCga320,
// kDisplayEga640, kDisplayCga640, kDisplayVga640 or kDisplayVga256.

// pcxheadr.cpp

// Stores into code the display code the header asks for: by its resolution
// fields (taken as the screen size), else by its planes and bits per pixel.
// A block shorter than the 68 header bytes reads as zeros past its end.
void ParsePcxHeader(const std::string& block, int16_t& code);
// Loads the picture's palette for display code `code`: header versions 2 and
// 5 only; codes 5 and 8 from the 16-entry map (as EGA palette values on an
// EGA screen, else through the DAC), code 9 from the 768 bytes at block byte
// 68 into the DAC; nothing for the other codes.
void ApplyPcxPalette(const std::string& block, int16_t code);

// The 6-bit EGA colour value for a palette entry of 8-bit components.
constexpr uint8_t egaColorValue(uint8_t red, uint8_t green, uint8_t blue) {
  auto bits = [](uint8_t component, uint8_t low, uint8_t high) {
    const unsigned level = component / 64u;
    return static_cast<uint8_t>(((level & 1u) ? low : 0u) | ((level & 2u) ? high : 0u));
  };
  // Bit 0 of the level is the low-intensity bit (20h, 10h, 08h), bit 1 the
  // high-intensity one (04h, 02h, 01h).
  return static_cast<uint8_t>(bits(red, 0x20, 0x04) | bits(green, 0x10, 0x02) |
                              bits(blue, 0x08, 0x01));
}

}  // namespace mq::image
