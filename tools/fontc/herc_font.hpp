// The toolkit's Hercules font (text/hercfont.cpp) derived from the machine's
// 8 x 14 code page 437 font: letters, digits, signs and accented letters move
// up one scan line (baseline under line 10, descenders on lines 11 and 12),
// the box-drawing and block characters move down one with their top line
// repeated (horizontal strokes on line 7, verticals unbroken), the shades
// stay, and seven glyphs are fixed: space, "!", "A", "g", light shade,
// horizontal line and full block.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mq::fontc {

constexpr int kHercLines = 14;
constexpr int kHercFirst = 32;
constexpr int kHercCount = 224;
using HercTable = std::array<uint8_t, kHercCount * kHercLines>;

HercTable deriveHercFont(const std::array<uint8_t, 256 * kHercLines>& font8x14);
// The C++ source of text/hercfont.cpp holding the table.
std::string hercFontSource(const HercTable& table);

}  // namespace mq::fontc
