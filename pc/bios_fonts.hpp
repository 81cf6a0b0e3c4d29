// The BIOS's 8-pixel-wide fonts, all 256 code page 437 glyphs, one byte a
// row with bit 7 the leftmost pixel. The machine copies them into ROM.
#pragma once

#include <array>
#include <cstdint>

namespace mq::pc {

extern const std::array<uint8_t, 256 * 8> kBiosFont8x8;
extern const std::array<uint8_t, 256 * 14> kBiosFont8x14;
extern const std::array<uint8_t, 256 * 16> kBiosFont8x16;

}  // namespace mq::pc
