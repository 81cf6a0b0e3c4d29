// FONTS2.PCX: a poster in four panels, one for each quarter the tour slides
// in on its own: outline text at its scales (top left), turned outline and
// bitmap text (top right), the bitmap font's styles (bottom left), and the
// BIOS screen fonts with shadowed lettering (bottom right). The toolkit
// itself draws it on an emulated EGA 640 x 350 screen, in the EGA's default
// colours, and the planes are read back pixel by pixel.
#include <stdexcept>

#include "draw/lines.hpp"
#include "pc/run.hpp"
#include "text/drawtext.hpp"
#include "text/gprint.hpp"
#include "text/outltext.hpp"
#include "tools/pcx/picture_shading.hpp"
#include "tools/pcx/pictures.hpp"
#include "video/setvideo.hpp"
#include "video/vga_ports.hpp"
#include "video/video_data.hpp"

namespace mq::tools {
namespace {

using video::VideoData;

constexpr int kLastFontEntry = 95;  // codes 32 to 126
constexpr int kUpright = 90;
// The demonstration's start-up spacings.
constexpr int kGfnFirst = 2;
constexpr int kGfnSpacing = 3;
constexpr int kQfnSpacing = 6;
constexpr int kQfnLineSpacing = 5;
constexpr int kShadowed = 128;
constexpr int kPlanes = 4;

enum Colour {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kPink,
  kYellow,
  kWhite
};

void loadFonts(const std::filesystem::path& folder) {
  for (const char* name : {"HELV12.GFN", "HELV.QFN"}) {
    if (!std::filesystem::exists(folder / name)) {
      throw std::runtime_error("no " + (folder / name).string() + " to draw the poster with");
    }
  }
  // The spacings in force at load time give the space its width.
  VideoData[video::kSlotGfnFontSlots] = 1;
  text::DimGfnTables(kLastFontEntry, 1);
  text::SelectGfnFont(1);
  text::SetGfnSpacing(kGfnFirst, kGfnSpacing);
  text::LoadGfnFont("HELV12");
  VideoData[video::kSlotQfnFontSlots] = 1;
  text::DimQfnTables(kLastFontEntry, 1);
  text::SelectQfnFont(1);
  text::SetQfnSpacing(kQfnSpacing, kQfnLineSpacing);
  text::LoadQfnFont("HELV");
}

void panel(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t background, int16_t frame) {
  draw::FilledBoxVE(x1, y1, x2, y2, background);
  for (const int inset : {3, 5}) {
    draw::BoxVE(static_cast<int16_t>(x1 + inset), static_cast<int16_t>(y1 + inset),
                static_cast<int16_t>(x2 - inset), static_cast<int16_t>(y2 - inset), frame);
  }
}

void outlined(int x, int y, const char* text, int angle, int fill, int outline, int num, int den) {
  text::DrawQfnText(x, y, text, angle, fill, num, den);
  VideoData[video::kSlotQfnOutlineOnly] = -1;
  text::DrawQfnText(x, y, text, angle, outline, num, den);
  VideoData[video::kSlotQfnOutlineOnly] = 0;
}

void outlineScales() {
  panel(0, 0, 319, 174, kBlue, kLightCyan);
  text::SetQfnSpacing(3, 3);
  text::DrawGfnText(16, 12, "Outline fonts, any scale", 0, kYellow, 1.0);
  outlined(16, 30, "Aa", 0, kLightCyan, kWhite, 2, 1);
  outlined(150, 34, "Bb", 0, kYellow, kRed, 5, 4);
  text::DrawQfnText(240, 40, "Cc", 0, kLightGreen, 1, 1);
  text::DrawQfnText(160, 104, "at 7/8", 0, kWhite, 7, 8);
  text::DrawQfnText(16, 140, "one half", 0, kLightCyan, 1, 2);
  text::DrawQfnText(130, 146, "a quarter of the size", 0, kWhite, 1, 4);
}

void turnedText() {
  panel(320, 0, 639, 174, kBlack, kLightGreen);
  text::DrawGfnText(336, 12, "Turned and slanted", 0, kLightGreen, 1.0);
  text::SetQfnSpacing(2, 2);
  outlined(340, 95, "Vector", 27, kGreen, kLightGreen, 1, 1);
  text::DrawQfnText(470, 120, "turns", 20, kYellow, 4, 5);
  text::DrawQfnText(572, 108, "30", 30, kLightRed, 1, 1);
  text::DrawGfnText(470, 150, "bitmap, 10", 10, kLightCyan, 1.0);
  text::DrawGfnText(345, 138, "turned too", 350, kWhite, 1.0);
  VideoData[video::kSlotGfnSlant] = 60;
  text::DrawGfnText(520, 40, "slanted", 0, kPink, 1.5);
  VideoData[video::kSlotGfnSlant] = kUpright;
}

void bitmapStyles() {
  panel(0, 175, 319, 349, kGrey, kBlack);
  text::DrawGfnText(16, 188, "Bitmap font styles", 0, kBlue, 1.0);
  text::DrawGfnText(16, 208, "Plain at scale one", 0, kBlack, 1.0);
  VideoData[video::kSlotGfnBold] = -1;
  text::DrawGfnText(16, 228, "Bold at scale one", 0, kBlack, 1.0);
  VideoData[video::kSlotGfnBold] = 0;
  VideoData[video::kSlotGfnSlant] = 70;
  text::DrawGfnText(16, 248, "Slanted to the right", 0, kRed, 1.0);
  VideoData[video::kSlotGfnSlant] = kUpright;
  VideoData[video::kSlotGfnShadowColour] = kDarkGrey;
  text::DrawGfnText(16, 270, "Shadow", 0, kShadowed + kWhite, 2.0);
  text::DrawGfnText(16, 308, "Twice", 0, kBlue, 2.0);
  text::DrawGfnTextFixed(170, 312, "FIXED", 0, kMagenta, 1.0);
  text::DrawGfnText(190, 270, "x3", 0, kRed, 3.0);
}

void screenFonts() {
  panel(320, 175, 639, 349, kCyan, kBlue);
  // Text rows of 14 lines from 1: rows 15 to 24 lie in this quarter.
  text::GPrint0VE(15, 43, "BIOS screen font", kWhite | kBlue << 8);
  text::GPrintTransparentVE(16, 43, "8 x 14 over the picture", kBlack);
  text::GPrint0VE(17, 43, " colour words ", kYellow | kRed << 8);
  text::GPrint0VE(17, 58, " fore/back ", kBlue | kWhite << 8);
  text::SetQfnSpacing(3, 3);
  text::DrawQfnText(347, 264, "Shadows", 0, kBlack, 1, 1);
  text::DrawQfnText(343, 260, "Shadows", 0, kYellow, 1, 1);
  VideoData[video::kSlotGfnShadowColour] = kBlack;
  text::DrawGfnText(352, 318, "and bitmap shadows", 0, kShadowed + kLightRed, 1.0);
}

// The colour of one pixel, read plane by plane through the read map select.
uint8_t planarPixel(pc::Machine& machine, int x, int y) {
  const auto offset = static_cast<uint16_t>(y * 80 + x / 8);
  const int bit = 7 - x % 8;
  uint8_t colour = 0;
  for (int plane = 0; plane < kPlanes; ++plane) {
    machine.outw(video::kGcIndexPort,
                 video::registerWord(video::GcReadMapSelect, static_cast<uint8_t>(plane)));
    colour = static_cast<uint8_t>(colour | ((machine.read(0xA000, offset) >> bit) & 1) << plane);
  }
  return colour;
}

}  // namespace

IndexedImage fontsPosterPicture(const std::filesystem::path& fontFolder) {
  pc::Machine machine{pc::Profile::named("vga")};
  pc::Run run{machine};
  pc::RunScope scope{run};
  machine.dos().setCurrentDirectory(fontFolder);
  VideoData[video::kSlotDisplayCode] = video::kDisplayEga640;
  video::SetVideo();
  VideoData[video::kSlotGfnSlant] = kUpright;
  loadFonts(fontFolder);
  outlineScales();
  turnedText();
  bitmapStyles();
  screenFonts();
  Canvas canvas(egaDefaultColours());
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) canvas.set(x, y, planarPixel(machine, x, y));
  }
  return canvas.image;
}

}  // namespace mq::tools
