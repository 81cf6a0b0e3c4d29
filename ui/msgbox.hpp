// MSGBOX: a message in a framed box with a drop shadow, centred across the
// 80 columns with its top at the text cursor's row, word-wrapped to a width.
// It does not wait: the caller shows it, waits as it likes, and removes it
// with an empty text, which puts back the screen the box covered.
//
//   basic::Locate(20, 1);
//   std::string note = "Press Any Key To Continue";
//   int16_t width = 25;
//   MessageBox(note, width);
//   ... wait for a key ...
//   std::string none;
//   MessageBox(none, width);
//
// Colours: VideoData[kSlotBoxColours] (high byte fill, low byte outline),
// kSlotTextColour the text; the screen under the box is saved at
// kSlotSaveSegment + 128 paragraphs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mq::ui {

void MessageBox(const std::string& text, const int16_t& width);

// The lines a text wraps into at `width` characters (leading blanks of each
// line dropped, a line broken at its last blank; a word longer than the
// width is broken inside).
std::vector<std::string> WrapMessage(const std::string& text, int width);

}  // namespace mq::ui
