// The pieces of tour "2" (primtour*.cpp, fonted.cpp), each one screen or one
// animation, so that they can be run and checked one by one:
//
//   PassOverObjects();     // the sweeps of XOR lines and circles
//   RubberBand();          // lines and a circle pulled in and out by XOR
//   LogoAndMenus(text, state);
//   FontEditorScreen();    // a still picture of the font editor
//
// The XOR figures draw with the colour-function word (function 18h in the
// high byte), so drawing one a second time puts back what was under it.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/menu_tables.hpp"

namespace mq::demo {

// The colour-function words of the animations: colours 15 and 14 under XOR.
constexpr int16_t kXorWhite = 0x180F;
constexpr int16_t kXorYellow = 0x180E;

// primtour_common.cpp

// True when a key was waiting (it is read) or a mouse button is down: the
// animations stop at the next step.
bool SkipRequested();
// Draws text in the current bitmap font, colour 15, scale 1, centred on x = 320.
void DrawCentredText(int y, std::string_view text);

// primtour_sweep.cpp

// The sweeps' moving pair at one step: a circle of radius 50 at (590 - x, h + 50)
// and a 200-pixel line turning about (x, 175), its half-extent (cx, sy).
struct SweepPair {
  int x = 0;
  int cx = 0;
  int sy = 0;
  int h = 0;
};
void DrawSweepPair(const SweepPair& pair);
// The first part: the green square, blue disc and red triangle, the note, then two
// sweeps (left to right, right to left) until they end or a skip.
void PassOverObjects();

// primtour_band.cpp

// The rubber band at r: two lines from the left corners to (2r, 99) and
// (2r, 100) and a circle of radius r about (320, 174).
void DrawBandLines(int r);
void DrawBandCircle(int r);
// The second part: four phases of growing and shrinking bands, or until a skip.
void RubberBand();

// primtour.cpp

// The third part: the logo three times on a blue screen, the note on the menus, and
// the mock-up menu bar, until Enter, Esc or a choice in the menus.
void LogoAndMenus(ui::MenuTextTable& MenuText, ui::MenuStateTable& MenuState);

// fonted.cpp

// The font editor's screen: the enlarged "A" on its editing grid, the
// preview boxes with outline and filled "A"s, the menu bar.
void FontEditorScreen();

}  // namespace mq::demo
