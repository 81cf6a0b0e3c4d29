// Module DISPLPCX: DisplayPcx, the name rule, the choice of screen mode and
// decoder by display code. Depends on image/ (PCXHEADR, the file routines
// and decoders) and video/ (VideoData, the mode setters, SetHercGraphics,
// ResetControllerVE).
#include "image/displpcx.hpp"

#include "image/pcxdecode.hpp"
#include "image/pcxfile.hpp"
#include "image/pcxheadr.hpp"
#include "pc/memory_map.hpp"
#include "pc/run.hpp"
#include "video/adapter.hpp"
#include "video/modes.hpp"
#include "video/pages.hpp"
#include "video/video_data.hpp"

namespace mq::image {
namespace {

constexpr uint8_t kBiosModeMonochrome640 = 0x0F;

enum class Decoder { Cga, Hercules, TwoFiftySix, Planar };

// Sets the screen mode the picture needs, where it differs from the
// screen's, and names the decoder for it.
Decoder prepareScreen(int16_t code) {
  const int16_t screen = video::VideoData[video::kSlotDisplayCode];
  // The BIOS clears the screen at each of these mode changes.
  int16_t clearScreen = 0;
  switch (code) {
    case video::kDisplayCga320:
      video::SetCga320Mode(clearScreen);
      return Decoder::Cga;
    case video::kDisplayCga640:
      video::SetCga640Mode(clearScreen);
      return Decoder::Cga;
    case video::kDisplayHercules:
      if (screen != video::kDisplayNone) video::SetHercGraphics();
      return Decoder::Hercules;
    default:
      break;
  }
  if (code == video::kDisplayVga256 && screen == video::kDisplayVga640) {
    video::SetVga256Mode(clearScreen);
    return Decoder::TwoFiftySix;
  }
  if (code == video::kDisplayEga640 && screen == video::kDisplayVga640)
    video::SetEga640Mode(clearScreen);
  return Decoder::Planar;
}

// In the monochrome mode the palette registers pick video and intensity
// (bits 3 and 4) for each pixel value; a colour picture's palette there
// would leave most of the screen black, so the mode's own palette stays.
bool monochromeScreen() {
  return pc::machine().read(pc::kBiosDataSegment, pc::bda::kVideoMode) == kBiosModeMonochrome640;
}

}  // namespace

void DisplayPcx(std::string& name, int16_t page) {
  pc::machine().chargeRoutineCall();
  if (name.find('.') == std::string::npos) name += ".PCX";
  std::string block(kPcxBlockSize, ' ');
  if (OpenPcxFile(name, block) != -1) return;
  int16_t code = 0;
  ParsePcxHeader(block, code);
  // The BIOS mode set loads the mode's default palette, so the picture's
  // palette goes in after it.
  const Decoder decoder = prepareScreen(code);
  if (!monochromeScreen()) ApplyPcxPalette(block, code);
  switch (decoder) {
    case Decoder::Cga:
      DecodePcxCga(page);
      break;
    case Decoder::Hercules:
      DecodePcxHerc(page);
      break;
    case Decoder::TwoFiftySix:
      DecodePcx256(page);
      break;
    case Decoder::Planar:
      DecodePcxVE(page);
      video::ResetControllerVE();
      break;
  }
}

void DisplayPcx(std::string_view name, int16_t page) {
  std::string copy(name);
  DisplayPcx(copy, page);
}

}  // namespace mq::image
