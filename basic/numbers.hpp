// BASIC's arithmetic: CINT rounding halves to even, INT floor, FIX
// truncation, integer division and MOD, 16- and 32-bit wrap helpers, the
// bytes of a word.
#pragma once

#include <cstdint>

namespace mq::basic {

int16_t Cint(double x);              // halves to even; "Overflow" outside -32768.5 <= x < 32767.5
int32_t Clng(double x);              // the same for LONG
double Int(double x);                // floor
double Fix(double x);                // toward zero
int16_t IntDiv(double a, double b);  // a \ b: operands rounded, quotient truncated
int16_t Mod(double a, double b);     // a MOD b
int32_t LongDiv(double a, double b);
int32_t LongMod(double a, double b);
// The toolkit computes segments and offsets with 16-bit wrap.
constexpr int16_t Wrap16(int64_t x) {
  return static_cast<int16_t>(static_cast<uint16_t>(x & 0xFFFF));
}
constexpr int32_t Wrap32(int64_t x) {
  return static_cast<int32_t>(static_cast<uint32_t>(x & 0xFFFFFFFF));
}
// The bytes of a 16-bit word, as w AND 255 and (w \ 256) AND 255 give them.
constexpr uint8_t lowByte(int word) { return static_cast<uint8_t>(word & 0xFF); }
constexpr uint8_t highByte(int word) { return static_cast<uint8_t>((word >> 8) & 0xFF); }

// RND and RANDOMIZE with the period run time's 24-bit generator.
float Rnd();
float Rnd(float n);  // 0: the last value again; negative: restart from n's bits
void Randomize(double seed);

}  // namespace mq::basic
