// The title screen, its push buttons and the tours' wait for a key or a
// click. The title composes the product name on the hidden page 1 and
// brings it onto page 0 (dissolved in five passes of tiles the first time),
// then puts the top of SHADE.PCX under it and, on a VGA card the first time,
// runs one colour of the picture through red, green and blue. Depends on
// video/ (pages, DAC), draw/ (lines, boxes, blocks), text/ (GFN and QFN
// text), image/ (DisplayPcx), input/ (mouse, ticks) and basic/.
#include <array>
#include <string_view>

#include "basic/basic.hpp"
#include "demo/tours.hpp"
#include "draw/blocks.hpp"
#include "draw/plain_calls.hpp"
#include "image/displpcx.hpp"
#include "input/input.hpp"
#include "text/drawtext.hpp"
#include "text/outltext.hpp"
#include "video/pages.hpp"
#include "video/palette.hpp"
#include "video/setvideo.hpp"
#include "video/video_data.hpp"

namespace mq::demo {
namespace {

// ---- Constants ----------------------------------------------------------

constexpr int16_t kPage0 = 0;
constexpr int16_t kPage1 = 1;

// Colours of the 16-colour palette the screen uses.
constexpr int kBlack = 0;
constexpr int kDarkGrey = 8;
constexpr int kLightGrey = 7;
constexpr int kLightRed = 12;
constexpr int kYellow = 14;
constexpr int kWhite = 15;

// Button faces are 20 pixels high; their width grows in steps of 10 pixels
// with the label.
constexpr int kButtonHeight = 20;

// The whole width of the screen in bytes, and the lines of the title's
// picture copied between the pages.
constexpr int16_t kRowBytes = 80;
constexpr int16_t kTitleRows = 349;

// The dissolve area: 4 x 17 tiles from tile column 3 and tile row 9.
constexpr int kTileColumns = 4;
constexpr int kTiles = 68;
constexpr int kTileStep = 117;  // prime to 68, so each pass visits every tile once
constexpr int16_t kFirstTileColumn = 3;
constexpr int16_t kFirstTileRow = 9;

// SHADE.PCX: its top 252 rows fill the screen from line 198 down.
constexpr int16_t kShadeRows = 252;
constexpr int16_t kShadeTopLine = 198;

// The picture's pure bright blue, and the three ramps run through it.
constexpr int16_t kRampDacRegister = 9;
constexpr int16_t kRampFirst = 10;
constexpr int16_t kRampLast = 63;
constexpr int16_t kRampSum = 73;  // a falling component runs 63 down to 10

struct TourLine {
  int y;
  std::string_view text;
};
constexpr std::array<TourLine, 3> kTourLines = {{{220, "PCX files and special effects"},
                                                 {270, "Additional Primitives Power"},
                                                 {320, "Graphics Primitives Benchmarks"}}};
constexpr int kTourLineX = 220;

// ---- Internal helpers ---------------------------------------------------

// The face width of a button whose label is labelWidth pixels wide.
int buttonWidth(int labelWidth) { return labelWidth / 10 * 10 + 20; }

// Waits until the BIOS tick count has passed `start` by `ticks`. The count
// starts again from 0 at midnight, so a count below the start ends the wait
// as well: it can only mean that midnight has passed.
void waitTicksAfter(int32_t start, int32_t ticks) {
  for (;;) {
    const int32_t now = input::BiosTicks();
    if (now >= start + ticks || now < start) return;
  }
}

// The button arithmetic stays well inside the routines' 16-bit words.
using draw::plain::box;
using draw::plain::filledBox;
using draw::plain::line;

void drawRaised(int x, int y, int w, int labelWidth, std::string_view label) {
  const int h = kButtonHeight;
  filledBox(x, y, x + w, y + h, kLightGrey);
  for (int i = 1; i <= 2; ++i) {
    line(x - i, y - i, x + w + i, y - i, kWhite);
    line(x - i, y - i, x - i, y + h + i, kWhite);
    line(x - i + 1, y + h + i, x + w + i, y + h + i, kDarkGrey);
    line(x + w + i, y + h + i, x + w + i, y - i + 1, kDarkGrey);
  }
  box(x - 3, y - 3, x + w + 3, y + h + 3, kBlack);
  text::DrawGfnText(x - labelWidth / 2 + w / 2, y + 5, label, 0, kBlack, 1);
}

// A pressed button has only a dark top and left edge, a double frame, and
// its label two pixels right and down.
void drawPressed(int x, int y, int w, int labelWidth, std::string_view label) {
  const int h = kButtonHeight;
  filledBox(x, y, x + w + 2, y + h + 2, kLightGrey);
  for (int i = 1; i <= 2; ++i) {
    line(x - i, y - i, x + w + 2, y - i, kDarkGrey);
    line(x - i, y - i, x - i, y + h + 2, kDarkGrey);
  }
  box(x - 3, y - 3, x + w + 3, y + h + 3, kBlack);
  box(x - 2, y - 2, x + w + 2, y + h + 2, kBlack);
  text::DrawGfnText(w / 2 - labelWidth / 2 + x + 2, y + 7, label, 0, kBlack, 1);
}

// The opening: "Introducing" on page 0, copied to page 1, and the product
// name composed on page 1 only.
void composeName() {
  text::SetQfnSpacing(5, 5);
  text::DrawQfnText(60, 70, "Introducing", 20, kLightRed, 4, 5);
  video::SelectPagesVE(kPage0, kPage1);
  draw::CopyBlockVE(1, 0, kRowBytes, kTitleRows, 1, 0);
  video::SelectPagesVE(kPage1, kPage0);
  basic::Screen({}, {}, kPage1, kPage0);
  text::SetQfnSpacing(2, 2);
  // 1.6 is 2 / (5/4): half the word's width at scale 5/4.
  const double half = video::VideoData[video::kSlotScreenWidth] / 2.0;
  const double morvalen = text::QfnTextWidth("Morvalen");
  text::DrawQfnText(basic::Cint(half - morvalen / 1.6), 65, "Morvalen", 0, kYellow, 5, 4);
  const double quistrel = text::QfnTextWidth("Quistrel");
  text::DrawQfnText(basic::Cint(half - quistrel / 1.6 - 5), 130, "Quistrel", 0, kYellow, 5, 4);
}

// Five passes over the 68 tiles in a scattered order, one mask per pass.
void dissolveName() {
  for (int16_t pass = 1; pass <= draw::kDissolveMaskCount; ++pass) {
    int e = 0;
    for (int tile = 0; tile < kTiles; ++tile) {
      draw::DissolveTileVE(static_cast<int16_t>(e % kTileColumns + kFirstTileColumn),
                           static_cast<int16_t>(e / kTileColumns + kFirstTileRow), pass);
      e = (e + kTileStep) % kTiles;
    }
  }
  video::ResetControllerVE();
}

// Three ramps of 54 steps on DAC register 9, a tick apiece when delays are on.
void runColourRamps(bool useDelays) {
  for (int ramp = 1; ramp <= 3; ++ramp) {
    for (int16_t i = kRampFirst; i <= kRampLast; ++i) {
      const int32_t start = input::BiosTicks();
      const int16_t fall = kRampSum - i;
      if (ramp == 1) video::SetDacVE(kRampDacRegister, i, 0, 0);
      if (ramp == 2) video::SetDacVE(kRampDacRegister, fall, i, 0);
      if (ramp == 3) video::SetDacVE(kRampDacRegister, 0, fall, i);
      if (useDelays) waitTicksAfter(start, 1);
    }
  }
}

}  // namespace

// ---- Public routines ----------------------------------------------------

void TitleScreen(int16_t& UseDelays, ButtonTable& Buttons, ButtonLabelTable& ButtonLabels,
                 int16_t& FirstShow, int16_t& AdapterCode) {
  basic::Cls();
  composeName();
  if (FirstShow != 0) {
    dissolveName();
  } else {
    draw::CopyBlockVE(1, 0, kRowBytes, kTitleRows, 1, 0);
  }
  basic::Screen({}, {}, kPage0, kPage0);
  image::DisplayPcx(std::string_view("SHADE.PCX"), kPage1);
  const bool rampColour = AdapterCode == video::kDisplayVga640 && FirstShow != 0;
  if (rampColour) video::SetDacVE(kRampDacRegister, 0, 0, 0);
  draw::CopyBlockVE(1, 0, kRowBytes, kShadeRows, 1, kShadeTopLine);
  if (rampColour) runColourRamps(UseDelays != 0);
  FirstShow = 0;
  for (int k = 1; k <= kButtonCount; ++k) {
    Buttons[k][kButtonRaised] = -1;
    DrawButton(Buttons[k][kButtonX], Buttons[k][kButtonY], ButtonLabels[k],
               Buttons[k][kButtonRaised]);
  }
  for (const TourLine& line : kTourLines) {
    text::DrawGfnText(kTourLineX, line.y, line.text, 0, kWhite, 1);
  }
}

void DrawButton(int16_t& x, int16_t& y, std::string& label, int16_t& raised) {
  input::MouseHide();
  const int labelWidth = text::GfnTextWidth(label);
  const int w = buttonWidth(labelWidth);
  if (raised != 0) {
    drawRaised(x, y, w, labelWidth, label);
  } else {
    drawPressed(x, y, w, labelWidth, label);
  }
  input::MouseShow();
}

void TrackButtons(ButtonTable& Buttons, ButtonLabelTable& ButtonLabels, int16_t& x, int16_t& y) {
  for (int k = 1; k <= kButtonCount; ++k) {
    int16_t& left = Buttons[k][kButtonX];
    int16_t& top = Buttons[k][kButtonY];
    int16_t& raised = Buttons[k][kButtonRaised];
    const int w = buttonWidth(text::GfnTextWidth(ButtonLabels[k]));
    const bool under = top <= y && y <= top + kButtonHeight && left <= x && x <= left + w;
    if (under && raised != 0) {
      int16_t pressed = 0;
      DrawButton(left, top, ButtonLabels[k], pressed);
      raised = 0;
    } else if (!under && raised == 0) {
      int16_t up = -1;
      DrawButton(left, top, ButtonLabels[k], up);
      raised = -1;
    }
  }
}

void WaitKeyOrClick() {
  int16_t status = 0;
  while (basic::Inkey().empty() && status == 0) {
    int16_t button = 1;
    int16_t count = 0;
    int16_t x = 0;
    int16_t y = 0;
    input::MousePressInfo(button, status, count, x, y);
  }
}

}  // namespace mq::demo
