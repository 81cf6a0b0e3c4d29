// Module PCXHEADR: ParsePcxHeader derives the display code a picture was
// made for from its header; ApplyPcxPalette loads the picture's palette
// into the palette registers or the DAC. Depends on video/ (VideoData,
// SetPaletteVE, SetDacVE).
#include "image/pcxheadr.hpp"

#include "basic/strings.hpp"
#include "pc/run.hpp"
#include "video/palette.hpp"
#include "video/video_data.hpp"

namespace mq::image {
namespace {

constexpr int kMapEntries = 16;
constexpr int kDacEntries = 256;

using basic::byteAt;

// Low byte first: bytes 80h and 02h give 0280h, which is 640.
uint16_t wordAt(const std::string& block, size_t offset) {
  return static_cast<uint16_t>(byteAt(block, offset) | (byteAt(block, offset + 1) << 8));
}

// The code the resolution fields name, or 0 when they name no known screen.
int16_t codeByResolution(uint16_t width, uint16_t height, uint8_t bitsPerPixel) {
  // The height is not looked at for widths 320 and 720. At 640 it decides, so 640 x 400 falls
  // through to 0 and the caller turns to the layout.
  if (width == 320) return bitsPerPixel == 8 ? video::kDisplayVga256 : video::kDisplayCga320;
  if (width == 720) return video::kDisplayHercules;
  if (width == 640) {
    if (height == 200) return video::kDisplayCga640;
    if (height == 350) return video::kDisplayEga640;
    if (height == 480) return video::kDisplayVga640;
  }
  return 0;
}

int16_t codeByLayout(uint8_t planes, uint8_t bitsPerPixel) {
  // The tests below override this choice, the last one winning: 3 planes at 8 bits start as
  // kDisplayVga640 and end as kDisplayVga256.
  int16_t code = planes > 1 ? video::kDisplayVga640 : video::kDisplayCga640;
  if (bitsPerPixel == 2) code = video::kDisplayCga320;
  if (bitsPerPixel == 8) code = video::kDisplayVga256;
  return code;
}

// Scales 0 to 255 down to the DAC's 0 to 63, dropping the remainder: 255 gives 63, and 3 gives 0.
int16_t dacLevel(uint8_t component) { return static_cast<int16_t>(component / 4); }

void applyEgaPalette(const std::string& block, size_t start) {
  for (int i = 0; i < kMapEntries; ++i) {
    const size_t entry = start + static_cast<size_t>(i) * 3;
    // Each component keeps only its top two bits: red 170, green 85, blue 0 are levels 2, 1 and 0,
    // giving 04h OR 10h = 14h.
    const uint8_t value =
        egaColorValue(byteAt(block, entry), byteAt(block, entry + 1), byteAt(block, entry + 2));
    video::SetPaletteVE(static_cast<int16_t>(i), value);
  }
}

void applyDac(const std::string& block, size_t start, int entries) {
  for (int i = 0; i < entries; ++i) {
    const size_t entry = start + static_cast<size_t>(i) * 3;
    video::SetDacVE(static_cast<int16_t>(i), dacLevel(byteAt(block, entry)),
                    dacLevel(byteAt(block, entry + 1)), dacLevel(byteAt(block, entry + 2)));
  }
}

}  // namespace

void ParsePcxHeader(const std::string& block, int16_t& code) {
  pc::machine().chargeRoutineCall();
  const uint8_t bitsPerPixel = byteAt(block, pcx::kBitsPerPixel);
  code = codeByResolution(wordAt(block, pcx::kHorizontalResolution),
                          wordAt(block, pcx::kVerticalResolution), bitsPerPixel);
  // An empty block reads as zeros, so it gets here and ends as kDisplayCga640; code never stays 0
  // on the layout path.
  if (code == 0) code = codeByLayout(byteAt(block, pcx::kPlanes), bitsPerPixel);
}

void ApplyPcxPalette(const std::string& block, int16_t code) {
  pc::machine().chargeRoutineCall();
  const uint8_t version = byteAt(block, pcx::kVersion);
  if (version != 2 && version != 5) return;
  // The active screen matters only for a kDisplayVga640 picture; a kDisplayEga640 picture takes
  // the palette registers on any screen.
  const bool egaScreen = video::VideoData[video::kSlotDisplayCode] == video::kDisplayEga640;
  if (code == video::kDisplayEga640 || (code == video::kDisplayVga640 && egaScreen)) {
    applyEgaPalette(block, pcx::kColorMap);
  } else if (code == video::kDisplayVga640) {
    // Each attribute register selects the DAC register of its own number.
    for (int i = 0; i < kMapEntries; ++i) {
      video::SetPaletteVE(static_cast<int16_t>(i), static_cast<int16_t>(i));
    }
    applyDac(block, pcx::kColorMap, kMapEntries);
  } else if (code == video::kDisplayVga256) {
    // Entry 255 starts at 68 + 765 = 833, so the last byte read is 835, the end of a full block.
    applyDac(block, kPcxHeaderBytes, kDacEntries);
  }
}

}  // namespace mq::image
