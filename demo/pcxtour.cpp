// Tour 1: PCX files and special effects. The fonts poster dissolves in,
// the quarters of "FONTS2.PCX" slide in one by one, "MOUNTAIN.PCX" is
// panned through a window and zoomed out to the full screen, and a message
// box waits for the viewer. Everything runs in the 640 x 350 mode with page
// 0 shown and page 1 for composing; the tour ends with page 0 as BASIC's
// active page and the palette restored.
#include "demo/pcxtour.hpp"

#include <string>

#include "basic/basic.hpp"
#include "demo/mqdemo.hpp"
#include "demo/tours.hpp"
#include "draw/blocks.hpp"
#include "draw/lines.hpp"
#include "image/displpcx.hpp"
#include "image/slides.hpp"
#include "input/input.hpp"
#include "text/drawtext.hpp"
#include "ui/msgbox.hpp"
#include "video/palette.hpp"
#include "video/video_data.hpp"

namespace mq::demo {
namespace {

// The message box's slots: the colour its shadow replaces, its frame colour
// word and its text colour word.

constexpr int kPaletteRegisters = 16;
// Register 6 holds 18 (12h), not the BIOS's 20.
constexpr int16_t kTourPalette[kPaletteRegisters] = {0,  1,  2,  3,  4,  5,  18, 7,
                                                     56, 57, 58, 59, 60, 61, 62, 63};

// The pan's window: 40 bytes by 175 lines at byte column 21, line 87.
constexpr int16_t kWindowBytes = 40;
constexpr int16_t kWindowLines = 175;
constexpr int16_t kWindowColumn = 21;
constexpr int16_t kWindowLine = 87;
constexpr int16_t kLastPanColumn = 41;
constexpr int16_t kLastPanLine = 175;
constexpr int16_t kPanLineStep = 5;

// One animation step: the copy, then the rest of the tick when delays are on.
void timedCopy(int16_t useDelays, int16_t column, int16_t line, int16_t bytes, int16_t lines,
               int16_t toColumn, int16_t toLine) {
  const int32_t start = input::BiosTicks();
  draw::CopyBlockVE(column, line, bytes, lines, toColumn, toLine);
  if (useDelays != 0) pcxtour::waitNextTick(start);
}

void panTo(int16_t useDelays, int16_t column, int16_t line) {
  timedCopy(useDelays, column, line, kWindowBytes, kWindowLines, kWindowColumn, kWindowLine);
}

void drawPanScreen() {
  draw::FilledBoxVE(0, 0, 639, 349, 0);
  draw::BoxVE(159, 86, 480, 262, 4);
  const std::string caption = "Panning images";
  text::DrawGfnText(320 - text::GfnTextWidth(caption) / 2, 280, caption, 0, 4, 1.0);
}

}  // namespace

// On the EGA's monochrome screen the palette registers pick video and
// intensity for each pixel value, and these colour values would leave most
// of the screen black: the mode's own palette stays there, as the PCX
// display keeps it.
void ResetPalette() {
  if (demoState().AdapterCode == video::kDisplayEgaMono) return;
  for (int16_t reg = 0; reg < kPaletteRegisters; ++reg) {
    video::SetPaletteVE(reg, kTourPalette[reg]);
  }
}

namespace pcxtour {

void waitNextTick(int32_t start) {
  for (;;) {
    const int32_t now = input::BiosTicks();
    if (now != start) return;
  }
}

void slideFonts() {
  image::DisplayPcx("Fonts2.PCX", 1);
  WaitKeyOrClick();
  image::SlideUp(1, 0, 40, 174, 1, 0);
  image::SlideRight(41, 0, 80, 174, 41, 0);
  image::SlideLeft(1, 175, 40, 349, 1, 175);
  image::SlideDown(41, 175, 80, 349, 41, 175);
  WaitKeyOrClick();
}

void panMountain(int16_t useDelays) {
  drawPanScreen();
  image::DisplayPcx("MOUNTAIN", 1);
  // Round the picture's edges, then diagonally to its middle.
  for (int16_t c = 1; c <= kLastPanColumn; ++c) panTo(useDelays, c, 0);
  for (int16_t l = kPanLineStep; l <= kLastPanLine; l += kPanLineStep) {
    panTo(useDelays, kLastPanColumn, l);
  }
  for (int16_t c = kLastPanColumn; c >= 1; --c) panTo(useDelays, c, kLastPanLine);
  for (int16_t l = kLastPanLine; l >= kPanLineStep; l -= kPanLineStep) panTo(useDelays, 1, l);
  for (int16_t c = 1; c <= kWindowColumn; ++c) panTo(useDelays, c, static_cast<int16_t>(4 * c));
  // The window grows around the middle to 80 bytes by 335 lines.
  for (int16_t c = kWindowColumn; c >= 1; --c) {
    const auto line = static_cast<int16_t>(4 * c);
    timedCopy(useDelays, c, line, static_cast<int16_t>(82 - 2 * c),
              static_cast<int16_t>(343 - 8 * c), c, line);
  }
  draw::CopyBlockVE(1, 0, 80, 350, 1, 0);
}

void showClosingMessage() {
  video::VideoData[video::kSlotBackground] = 15;
  const int16_t keptBox = video::VideoData[video::kSlotBoxColours];
  const int16_t keptText = video::VideoData[video::kSlotTextColour];
  video::VideoData[video::kSlotBoxColours] = 13;
  video::VideoData[video::kSlotTextColour] = 12;
  basic::Locate(20, 1);
  const int16_t width = 25;
  ui::MessageBox("Press Any Key To Continue", width);
  WaitKeyOrClick();
  video::VideoData[video::kSlotBoxColours] = keptBox;
  video::VideoData[video::kSlotTextColour] = keptText;
}

}  // namespace pcxtour

void PcxEffectsTour(int16_t& UseDelays) {
  pcxtour::composePoster();
  pcxtour::dissolvePoster(UseDelays);
  pcxtour::slideFonts();
  pcxtour::panMountain(UseDelays);
  // The box stays: the screen is cleared next.
  pcxtour::showClosingMessage();
  video::SetPaletteVE(0, 0);
  basic::Cls();
  ResetPalette();
}

}  // namespace mq::demo
