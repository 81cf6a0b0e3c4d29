// PULLDNMS, the pull-down menu engine: a menu bar on text row 1 of the
// EGA/VGA 640-pixel 16-colour screen, drop-down boxes with a shadow, driven
// by keyboard and mouse. The screen under the bar and an open box is saved
// in off-screen video memory and put back when they close.
//
//   DrawMenuBar(text, state);
//   int16_t action = 0, menu = 0, item = 0;
//   std::string key;
//   do {
//     key = basic::Inkey();
//     menu = PollMenuBar(key, text, state);
//     if (menu >= 0) PullMenu(text, state, menu, item, key, action);
//   } while (key != "\r" && key != "\x1b");
//
// Colours come from VideoData slots kSlotBarColour, kSlotTextColour (items,
// box), kSlotDisabledColour and kSlotSelectedColour; kSlotCharHeight is the
// character height.
#pragma once

#include <cstdint>
#include <string>

#include "ui/menu_tables.hpp"

namespace mq::ui {

// Draws the whole bar in normal colours and rebuilds the titles' Alt codes.
void DrawMenuBar(const MenuTextTable& menuText, const MenuStateTable& menuState);
// An 8-pixel line under the cell of `column` at `scanLine`, in the colour
// word's low byte (replacing pixels).
void UnderlineKey(int scanLine, int column, int colour);
// A checkered pattern in `colour` over `length` byte columns from byte
// column `column` (from 0) of text row `row`, one scan line down like items.
void ShadeItem(int row, int column, int length, int colour);
// Runs a menu. Action on entry: 0 modal (returns 0), 1 or 4 start a polled
// run, 2 open `menu` without saving the bar, 3 continue a polled run (each
// returns 3, or 4 when Enter, a hot key or Esc ended the menu), 5 close
// (returns 5). `key` on return: "\r" chosen, "\x1b" cancelled, "\0" Alt.
void PullMenu(const MenuTextTable& menuText, const MenuStateTable& menuState, int16_t& menu,
              int16_t& item, std::string& key, int16_t& action);
// Polls the idle bar once for each key read (empty included): the menu to
// open now (Alt + hot key, a button held on a title, or the keyboard mode an
// Alt tap starts), or -1. May consume or upper-case `key`.
int16_t PollMenuBar(std::string& key, const MenuTextTable& menuText,
                    const MenuStateTable& menuState);

}  // namespace mq::ui
