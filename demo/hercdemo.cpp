// The Hercules demonstration: what a Hercules card is shown instead of the
// EGA tours. It sets the 720 x 348 graphics mode through the card's own
// ports (no resident driver needed), shows text in the built-in font,
// random pixels, lines and a circle, and goes back to text mode. Depends on
// video/ (SetHercGraphics, SetTextMode), draw/ (DrawPointHerc, LineBas,
// CircleBas), text/ (GPrintHerc) and basic/ (RND, CINT, INKEY$).
#include <string>
#include <string_view>

#include "basic/basic.hpp"
#include "demo/tours.hpp"
#include "draw/circbas.hpp"
#include "draw/linebas.hpp"
#include "draw/pixels.hpp"
#include "text/gprintherc.hpp"
#include "video/adapter.hpp"
#include "video/modes.hpp"

namespace mq::demo {
namespace {

// GPrintHerc's colour words: lit strokes on a dark cell, and the inverse.
constexpr int kNormal = 1;
constexpr int kInverted = 256;

constexpr int kTextRows = 25;
constexpr int kClearedColumns = 80;  // the left 640 pixels of a text row
constexpr int kBlank = 32;

// The band of random pixels, also the area cleared after them.
constexpr int kBandLeft = 50;
constexpr int kBandRight = 670;
constexpr int kBandTop = 50;
constexpr int kBandBottom = 250;
constexpr int kRandomPixels = 3000;

void prompt(int colour) { text::GPrintHerc(25, 28, " Press any key to continue ", colour); }

void waitKey() {
  while (basic::Inkey().empty()) {
  }
}

void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour) {
  draw::LineBas(x1, y1, x2, y2, colour);
}

void showIntroduction() {
  text::GPrintHerc(1, 20, "This is the Hercules Graphics Screen mode", kNormal);
  text::GPrintHerc(2, 13, "It was set without requiring a TSR to have been loaded", kNormal);
  prompt(kInverted);
  waitKey();
}

void showPixels() {
  text::GPrintHerc(2, 12, "You can set individual pixels in Hercules Graphics modes", kNormal);
  for (int i = 0; i < kRandomPixels; ++i) {
    const int16_t x = basic::Cint(basic::Rnd() * (kBandRight - kBandLeft) + kBandLeft);
    const int16_t y = basic::Cint(basic::Rnd() * (kBandBottom - kBandTop) + kBandTop);
    draw::DrawPointHerc(x, y, 1);
  }
  prompt(kNormal);
  waitKey();
  for (int16_t y = kBandTop; y <= kBandBottom; ++y) line(kBandLeft, y, kBandRight, y, 0);
}

void showLinesAndCircle() {
  text::GPrintHerc(2, 12, "You can draw lines and circles in Hercules Graphics modes", kNormal);
  line(100, 70, 500, 200, 1);
  line(600, 90, 300, 260, 1);
  int16_t x = 320;
  int16_t y = 200;
  int16_t radius = 100;
  int16_t colour = 1;
  int16_t noAspect = 0;
  draw::CircleBas(x, y, radius, colour, noAspect, noAspect);
  prompt(kInverted);
  waitKey();
}

void showLimits() {
  const std::string blanks = basic::StringOf(kClearedColumns, kBlank);
  for (int row = 1; row <= kTextRows; ++row) text::GPrintHerc(row, 1, blanks, kNormal);
  text::GPrintHerc(11, 15, "Morvalen Quistrel's Hercules Abilities are limited to simple", kNormal);
  text::GPrintHerc(13, 15, "graphics primitives and .PCX file display.  More abilities", kNormal);
  text::GPrintHerc(15, 15, "will come in future versions of Morvalen Quistrel.", kNormal);
  prompt(kNormal);
  waitKey();
}

}  // namespace

void HerculesDemo() {
  video::SetHercGraphics();
  showIntroduction();
  showPixels();
  showLinesAndCircle();
  showLimits();
  int16_t clearScreen = 0;
  video::SetTextMode(clearScreen);
}

}  // namespace mq::demo
