// Single pixels and byte-wide colour changes on the EGA/VGA 16-colour
// planar screen, and the Hercules pixel.
//
//   DrawPointVE(10, 20, 14);              // one pixel, function of register 3
//   int16_t c = GetPointVE(10, 20);       // 0 .. 15
//   c = GetCacheVE(x, y); ReDrawVE(c + 1); // read through a one-byte cache, rewrite
//   PaintByte(43, y, 7, 8);               // colour 7 -> 8 in the byte's 8 pixels
//
// Pixel (x, y) lies at y * BytesPerRowVE + x / 8 + PageOffsetVE (16-bit
// wrap, x unsigned) in DrawSegVE; byte columns count from 1. Writes use
// write mode 2, so the function in graphics controller register 3 applies.
// GetPointVE, GetCacheVE, PaintByte and PaintBits leave the read map select
// at 3; WriteMaskedVE also clears the enable set/reset register.
#pragma once

#include <cstdint>

namespace mq::draw {

// Sets one pixel to colour (low four bits) and empties the pixel cache.
void DrawPointVE(int16_t x, int16_t y, int16_t colour);
// Returns the colour of one pixel, reading the four planes.
int16_t GetPointVE(int16_t x, int16_t y);
// Returns the colour of one pixel; a pixel in the byte read last is answered
// from the cache without touching the bus.
int16_t GetCacheVE(int16_t x, int16_t y);
// Writes colour to the pixel that GetCacheVE returned last; the cache keeps
// the bytes as read before.
void ReDrawVE(int16_t colour);
void ClearCacheVE();
// Replaces colour oldColour by newColour in the eight pixels of a byte.
void PaintByte(int16_t column, int16_t row, int16_t oldColour, int16_t newColour);
// The same for the pixels whose bits are set in the low byte of bits.
void PaintBits(int16_t column, int16_t row, int16_t bits, int16_t oldColour, int16_t newColour);
// Returns the byte offset of (x, y) and stores its bit mask into mask.
int16_t PixelAddressVE(int16_t x, int16_t y, int16_t& mask);
// Writes colour to the bits of the byte at offset (no page offset added).
void WriteMaskedVE(int16_t offset, int16_t bits, int16_t colour);
// One Hercules pixel: low byte of colour 0 clears, nonzero sets; high byte
// 00h replace, 18h XOR, 08h OR, anything else AND.
void DrawPointHerc(int16_t x, int16_t y, int16_t colour);
// Returns the Hercules byte offset of (x, y) and stores its bit mask.
int16_t HercPixelAddress(int16_t x, int16_t y, int16_t& mask);

namespace detail {
// DrawPointVE without the cost of a program's call, for the routines that
// plot through it.
void plotPointVE(int16_t x, int16_t y, int16_t colour);
}  // namespace detail

}  // namespace mq::draw
