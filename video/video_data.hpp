// VideoData: the one table of 88 signed 16-bit slots through which the
// main program and every toolkit module exchange settings. It belongs to
// the current run; every module reaches the same table by name, and every
// slot and display code is named here once:
//
//   VideoData[kSlotDisplayCode] = kDisplayEga640;
//   int width = VideoData[kSlotScreenWidth];
//
// A slot outside 0..87 is BASIC's "Subscript out of range".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "basic/errors.hpp"
#include "pc/run.hpp"

namespace mq::video {

constexpr size_t kVideoDataSlots = 88;
using VideoDataTable = std::array<int16_t, kVideoDataSlots>;

// The slots in use; the others stay 0 unless a program sets them.
// Bitmap-font (GFN) text.
constexpr int kSlotGfnShadowColour = 14;  // drawn behind text whose colour is above 127
constexpr int kSlotGfnBold = 23;          // nonzero thickens every stroke
constexpr int kSlotGfnSlant = 24;         // degrees; 90 is upright
constexpr int kSlotGfnFontSlots = 33;     // the font slots dimensioned
constexpr int kSlotGfnCurrentFont = 34;   // 0-based
constexpr int kSlotGfnCellWidth = 35;     // the width of the current font's "W"
constexpr int kSlotGfnLineHeight = 36;    // the spacing plus the font's height
constexpr int kSlotGfnFirstSpacing = 47;  // SetGfnSpacing's first value
constexpr int kSlotGfnSpacing = 48;       // added to every glyph width
constexpr int kSlotGfnExtraAdvance = 59;  // added by DrawGfnText only
// FillPoly: 0 draws the edges in colour 15, nonzero in the fill colour.
constexpr int kSlotPolyOutlineInFill = 26;
// The screen, as SetVideo publishes it.
constexpr int kSlotDisplayCode = 31;  // one of the display codes below
constexpr int kSlotScreenWidth = 43;
constexpr int kSlotScreenHeight = 44;
constexpr int kSlotAspect = 49;         // thousandths; 1000 = square pixels
constexpr int kSlotColours = 50;        // the mode's number of colours
constexpr int kSlotHighestColour = 56;  // CGA and Hercules only
constexpr int kSlotCharHeight = 71;     // pixel rows of a screen-font text row
// The screen's background colour: GPaintBox's old colour when it is given
// -1, so the colour that the menus' and message box's shadows darken; 0
// makes GPaintBox sample the top screen row instead.
constexpr int kSlotBackground = 57;
// Menus and message boxes.
constexpr int kSlotSaveSegment = 72;   // next free save segment in video memory
constexpr int kSlotMousePresent = 73;  // -1 when a mouse driver answers
constexpr int kSlotBarColour = 74;     // colour words: background * 256 + foreground
constexpr int kSlotBoxColours = 75;    // message box: fill * 256 + outline
constexpr int kSlotTextColour = 76;    // enabled items and message text
constexpr int kSlotDisabledColour = 77;
constexpr int kSlotSelectedColour = 78;
constexpr int kSlotSpareColour1 = 79;  // set with the scheme, read by no routine
constexpr int kSlotSpareColour2 = 80;
// Outline-font (QFN) text.
constexpr int kSlotQfnFontSlots = 81;
constexpr int kSlotQfnCurrentFont = 82;  // 0-based
constexpr int kSlotQfnSpacing = 83;      // font units added to every glyph width
constexpr int kSlotQfnLineSpacing = 84;
constexpr int kSlotQfnLineHeight = 85;   // the line spacing plus the font's height
constexpr int kSlotQfnOutlineOnly = 86;  // nonzero leaves the fills out

// Display codes (slot kSlotDisplayCode): adapter and screen mode.
constexpr int16_t kDisplayEgaMono = 1;   // SetVideo makes it kDisplayEga640
constexpr int16_t kDisplayHercules = 2;  // 720 x 348, 2 colours
constexpr int16_t kDisplayNone = 3;      // no graphics adapter
constexpr int16_t kDisplayCga320 = 4;    // 320 x 200, 4 colours
constexpr int16_t kDisplayEga640 = 5;    // 640 x 350, 16 colours
constexpr int16_t kDisplayCga640 = 6;    // 640 x 200, 2 colours
constexpr int16_t kDisplayVgaMono = 7;   // SetVideo makes it kDisplayVga640
constexpr int16_t kDisplayVga640 = 8;    // 640 x 480, 16 colours
constexpr int16_t kDisplayVga256 = 9;    // 320 x 200, 256 colours

struct VideoDataAccess {
  int16_t& operator[](size_t slot) const {
    if (slot >= kVideoDataSlots) basic::RaiseError(basic::kErrSubscriptOutOfRange);
    return table()[slot];
  }
  VideoDataTable& table() const { return pc::currentRun().state<VideoDataTable>(); }
};

inline constexpr VideoDataAccess VideoData{};

}  // namespace mq::video
