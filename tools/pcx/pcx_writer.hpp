// Writing PCX pictures: the screen modes a picture can be made for, an
// indexed picture in host memory, and the standard run-length PCX file of
// it (version 5, each plane's scan line encoded on its own, runs of at most
// 63, the 256-colour palette after a 0Ch byte at the end) that the toolkit's
// DisplayPcx and other programs read.
//
//   IndexedImage picture{640, 350, pixels, palette};
//   std::vector<uint8_t> file = encodePcx(picture, PcxMode::Ega640x350);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq::tools {

enum class PcxMode { Ega640x350, Vga640x480, Vga320x200, Cga320x200, Cga640x200, Herc720x348 };

struct PcxModeInfo {
  PcxMode mode;
  const char* name;  // as the user types it after --mode
  const char* description;
  int width;
  int height;
  int colours;
  uint8_t bitsPerPixel;
  uint8_t planes;
  uint16_t bytesPerLine;
};

const std::vector<PcxModeInfo>& pcxModes();
const PcxModeInfo& modeInfo(PcxMode mode);
std::optional<PcxMode> modeNamed(std::string_view name);
// The mode a picture of this size is made for (320 x 200 gives 256 colours).
std::optional<PcxMode> modeForSize(int width, int height);

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// One palette index a pixel, row by row.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  std::vector<Rgb> palette;
  uint8_t at(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

// The PCX file of a picture of the mode's size whose indexes are below the
// mode's colour count; throws std::invalid_argument otherwise.
std::vector<uint8_t> encodePcx(const IndexedImage& picture, PcxMode mode);

// The run-length coding of one data line.
void encodeLine(const uint8_t* line, size_t length, std::vector<uint8_t>& out);

}  // namespace mq::tools
