// The PCX writer: the mode table, the header, the packing of pixels into
// planes or bit fields, and the run-length coding of each data line.
#include "tools/pcx/pcx_writer.hpp"

#include <stdexcept>

namespace mq::tools {
namespace {

constexpr uint8_t kManufacturer = 0x0A;
constexpr uint8_t kVersionWithPalette = 5;
constexpr uint8_t kRunLength = 1;
constexpr uint8_t kPaletteMarker = 0x0C;
constexpr uint8_t kRunCode = 0xC0;
// The count has the six bits below the two that mark a run. A line of 80 zero bytes therefore
// needs two runs, 63 and 17, coded FFh 00h D1h 00h.
constexpr int kMaxRun = 63;
constexpr size_t kHeaderSize = 128;
constexpr uint16_t kColourPalette = 1;

// Stores the low byte first, over bytes that must already exist: 639 becomes 7Fh 02h. Bits above
// the sixteenth are dropped.
void putWord(std::vector<uint8_t>& out, size_t at, int value) {
  out[at] = static_cast<uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

std::vector<uint8_t> header(const IndexedImage& picture, const PcxModeInfo& info) {
  // Fields not set below stay zero, among them the window's left and top edges at offsets 4 and 6.
  std::vector<uint8_t> h(kHeaderSize, 0);
  h[0] = kManufacturer;
  h[1] = kVersionWithPalette;
  h[2] = kRunLength;
  h[3] = info.bitsPerPixel;
  // The window's right and bottom edges are inclusive, so a width of 640 is stored as 639.
  putWord(h, 8, info.width - 1);
  putWord(h, 10, info.height - 1);
  // The toolkit takes the resolution fields as the screen's size.
  putWord(h, 12, info.width);
  putWord(h, 14, info.height);
  // A 256-colour palette does not fit here; encodePcx puts it at the end of the file. Entries the
  // picture lacks stay black.
  if (info.colours <= 16) {
    for (size_t i = 0; i < picture.palette.size() && i < 16; ++i) {
      h[16 + 3 * i] = picture.palette[i].r;
      h[17 + 3 * i] = picture.palette[i].g;
      h[18 + 3 * i] = picture.palette[i].b;
    }
  }
  h[65] = info.planes;
  putWord(h, 66, info.bytesPerLine);
  putWord(h, 68, kColourPalette);
  putWord(h, 70, info.width);
  putWord(h, 72, info.height);
  return h;
}

// The data lines of one screen row, plane after plane.
std::vector<std::vector<uint8_t>> packRow(const IndexedImage& picture, const PcxModeInfo& info,
                                          int y) {
  // One line for each plane, cleared first because the pixels are only ORed in.
  std::vector<std::vector<uint8_t>> lines(info.planes, std::vector<uint8_t>(info.bytesPerLine, 0));
  const int pixelsPerByte = 8 / info.bitsPerPixel;
  const int mask = (1 << info.bitsPerPixel) - 1;
  for (int x = 0; x < info.width; ++x) {
    const uint8_t index = picture.at(x, y);
    const auto byte = static_cast<size_t>(x / pixelsPerByte);
    // Each plane takes one bit of the index: index 5 (binary 0101) sets the pixel's bit in planes
    // 0 and 2. This branch counts on one bit per pixel, as every mode with several planes has in
    // the table.
    if (info.planes > 1) {
      const auto bit = static_cast<uint8_t>(0x80 >> (x & 7));
      for (int p = 0; p < info.planes; ++p) {
        if ((index >> p) & 1) lines[p][byte] |= bit;
      }
    } else {
      // The leftmost pixel sits in the byte's top bits.
      const int shift = 8 - info.bitsPerPixel * (x % pixelsPerByte + 1);
      // With two bits a pixel, x = 1 gives a shift of 4, so index 3 adds 30h to the byte. With
      // eight bits the shift is 0.
      lines[0][byte] |= static_cast<uint8_t>((index & mask) << shift);
    }
  }
  return lines;
}

}  // namespace

const std::vector<PcxModeInfo>& pcxModes() {
  // Built once and kept, so the references modeInfo returns stay valid. The order matters to
  // modeForSize, which takes the first match: vga256 has to stand before cga320, which has the
  // same size.
  static const std::vector<PcxModeInfo> modes = {
      {PcxMode::Ega640x350, "ega", "EGA 640 x 350, 16 of the 64 EGA colours", 640, 350, 16, 1, 4,
       80},
      {PcxMode::Vga640x480, "vga", "VGA 640 x 480, 16 colours", 640, 480, 16, 1, 4, 80},
      {PcxMode::Vga320x200, "vga256", "VGA 320 x 200, 256 colours", 320, 200, 256, 8, 1, 320},
      {PcxMode::Cga320x200, "cga320", "CGA 320 x 200, 4 colours", 320, 200, 4, 2, 1, 80},
      {PcxMode::Cga640x200, "cga640", "CGA 640 x 200, 2 colours", 640, 200, 2, 1, 1, 80},
      {PcxMode::Herc720x348, "herc", "Hercules 720 x 348, 2 colours", 720, 348, 2, 1, 1, 90},
  };
  return modes;
}

const PcxModeInfo& modeInfo(PcxMode mode) {
  for (const PcxModeInfo& info : pcxModes()) {
    if (info.mode == mode) return info;
  }
  throw std::logic_error("unknown PCX mode");
}

std::optional<PcxMode> modeNamed(std::string_view name) {
  for (const PcxModeInfo& info : pcxModes()) {
    // Compares the text, not the pointers, and case counts: "EGA" finds nothing.
    if (name == info.name) return info.mode;
  }
  return std::nullopt;
}

std::optional<PcxMode> modeForSize(int width, int height) {
  for (const PcxModeInfo& info : pcxModes()) {
    if (info.width == width && info.height == height) return info.mode;
  }
  return std::nullopt;
}

// Appends to out and leaves what is there. The bytes 05h 05h 05h C1h become C3h 05h C1h C1h: the
// lone C1h needs a run of one, or a reader would take it for a count.
void encodeLine(const uint8_t* line, size_t length, std::vector<uint8_t>& out) {
  size_t i = 0;
  while (i < length) {
    const uint8_t value = line[i];
    size_t run = 1;
    while (i + run < length && line[i + run] == value && run < kMaxRun) ++run;
    // A single byte below C0h stands for itself; anything else is a run.
    if (run > 1 || value >= kRunCode) out.push_back(static_cast<uint8_t>(kRunCode | run));
    out.push_back(value);
    i += run;
  }
}

std::vector<uint8_t> encodePcx(const IndexedImage& picture, PcxMode mode) {
  const PcxModeInfo& info = modeInfo(mode);
  if (picture.width != info.width || picture.height != info.height ||
      picture.pixels.size() != static_cast<size_t>(info.width) * static_cast<size_t>(info.height)) {
    throw std::invalid_argument("the picture is not " + std::to_string(info.width) + " x " +
                                std::to_string(info.height));
  }
  // Without this check packRow would silently lose the high bits: index 16 in a 16-colour mode
  // would set no plane and turn into colour 0.
  for (uint8_t index : picture.pixels) {
    if (index >= info.colours)
      throw std::invalid_argument("a pixel's colour index is past the mode's colours");
  }
  std::vector<uint8_t> out = header(picture, info);
  for (int y = 0; y < info.height; ++y) {
    // Each line is coded on its own, so no run crosses from one plane or row into the next.
    for (const std::vector<uint8_t>& line : packRow(picture, info, y)) {
      encodeLine(line.data(), line.size(), out);
    }
  }
  if (info.colours == 256) {
    out.push_back(kPaletteMarker);
    // Always writes all 256 entries, padding with black, because the palette is found by counting
    // 769 bytes back from the end of the file.
    for (size_t i = 0; i < 256; ++i) {
      const Rgb c = i < picture.palette.size() ? picture.palette[i] : Rgb{};
      out.insert(out.end(), {c.r, c.g, c.b});
    }
  }
  return out;
}

}  // namespace mq::tools
