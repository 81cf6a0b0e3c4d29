// The demonstration's screens and tours, as the start-up and the main loop
// call them: the title screen and its buttons, the three tours, the
// Hercules demonstration, the logo and the mock-up menus' builder. Each
// lives in a file of its own; every argument passes by reference, as the
// main module passes its variables.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/menu_tables.hpp"

namespace mq::demo {

// The title screen's buttons, indexed 1 to 4 (entry 0 and column 0 hold
// nothing): column 1 left x, column 2 top y, column 3 raised flag (-1
// raised, 0 pressed).
constexpr int kButtonCount = 4;
constexpr int kButtonX = 1;
constexpr int kButtonY = 2;
constexpr int kButtonRaised = 3;
using ButtonTable = std::array<std::array<int16_t, 4>, kButtonCount + 1>;
using ButtonLabelTable = std::array<std::string, kButtonCount + 1>;

// title.cpp

// Draws the whole title screen; sets FirstShow to 0 and every button raised.
void TitleScreen(int16_t& UseDelays, ButtonTable& Buttons, ButtonLabelTable& ButtonLabels,
                 int16_t& FirstShow, int16_t& AdapterCode);
// One push button with its top left corner at (x, y), raised (flag not 0) or pressed.
void DrawButton(int16_t& x, int16_t& y, std::string& label, int16_t& raised);
// Redraws each button whose pressed state changes with the pointer at (x, y)
// and updates its raised flag.
void TrackButtons(ButtonTable& Buttons, ButtonLabelTable& ButtonLabels, int16_t& x, int16_t& y);
// Returns once a key is waiting (it is read and discarded) or a mouse button is down.
void WaitKeyOrClick();

// pcxtour.cpp: tour "1", PCX files and special effects.
void PcxEffectsTour(int16_t& UseDelays);

// primtour.cpp: tour "2", the additional primitives and the menus to try.
void PrimitivesTour(int16_t& UseDelays, ui::MenuTextTable& MenuText, ui::MenuStateTable& MenuState);

// benchmarks.cpp: tour "3", the toolkit's routines timed against BASIC's.
void BenchmarkTour(int16_t& UseDelays, int16_t& AdapterCode);

// hercdemo.cpp: what a Hercules card is shown instead of the tours.
void HerculesDemo();

// rvlogo.cpp: the maker's logo with its top left at (x, y), outlined in colour.
void DrawLogo(int16_t& x, int16_t& y, float& scale, int16_t& colour);

// menus.cpp: fills the mock-up menus of a BASIC development environment.
void BuildMenus(ui::MenuTextTable& MenuText, ui::MenuStateTable& MenuState);

}  // namespace mq::demo
