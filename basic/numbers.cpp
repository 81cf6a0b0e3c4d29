// BASIC's arithmetic: rounding to INTEGER and LONG with halves to even, the
// floor and truncation functions, integer division and MOD, and the 24-bit
// random number generator whose state belongs to the run.
// Depends on: basic/errors (Overflow, Division by zero), pc/run (RND state).
#include "basic/numbers.hpp"

#include <bit>
#include <cmath>

#include "basic/errors.hpp"
#include "pc/run.hpp"

namespace mq::basic {
namespace {

constexpr uint32_t kRndStart = 0x50000;
constexpr uint32_t kRndMultiplier = 0xFD43FD;
constexpr uint32_t kRndIncrement = 0xC39EC3;
constexpr uint32_t kRndMask = 0xFFFFFF;
constexpr float kRndScale = 16777216.0f;  // 2^24

struct RndState {
  uint32_t seed = kRndStart;
};

RndState& rndState() { return pc::currentRun().state<RndState>(); }

double roundHalfEven(double x) { return std::nearbyint(x); }

int64_t roundChecked(double x, double low, double high) {
  if (!(x >= low && x < high)) RaiseError(kErrOverflow);
  return static_cast<int64_t>(roundHalfEven(x));
}

int16_t checked16(int64_t x) {
  if (x < INT16_MIN || x > INT16_MAX) RaiseError(kErrOverflow);
  return static_cast<int16_t>(x);
}

int32_t checked32(int64_t x) {
  if (x < INT32_MIN || x > INT32_MAX) RaiseError(kErrOverflow);
  return static_cast<int32_t>(x);
}

float nextRnd(RndState& s) {
  s.seed = (s.seed * kRndMultiplier + kRndIncrement) & kRndMask;
  return static_cast<float>(s.seed) / kRndScale;
}

}  // namespace

// std::nearbyint rounds halves to even in the default rounding mode, which
// is BASIC's rule for CINT and CLNG.
int16_t Cint(double x) { return static_cast<int16_t>(roundChecked(x, -32768.5, 32767.5)); }

int32_t Clng(double x) {
  return static_cast<int32_t>(roundChecked(x, -2147483648.5, 2147483647.5));
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

int16_t IntDiv(double a, double b) {
  const int16_t divisor = Cint(b);
  const int16_t dividend = Cint(a);
  if (divisor == 0) RaiseError(kErrDivisionByZero);
  return checked16(int64_t{dividend} / divisor);
}

int16_t Mod(double a, double b) {
  const int16_t divisor = Cint(b);
  const int16_t dividend = Cint(a);
  if (divisor == 0) RaiseError(kErrDivisionByZero);
  return static_cast<int16_t>(int64_t{dividend} % divisor);
}

int32_t LongDiv(double a, double b) {
  const int32_t divisor = Clng(b);
  const int32_t dividend = Clng(a);
  if (divisor == 0) RaiseError(kErrDivisionByZero);
  return checked32(int64_t{dividend} / divisor);
}

int32_t LongMod(double a, double b) {
  const int32_t divisor = Clng(b);
  const int32_t dividend = Clng(a);
  if (divisor == 0) RaiseError(kErrDivisionByZero);
  return static_cast<int32_t>(int64_t{dividend} % divisor);
}

float Rnd() {
  pc::machine().chargeStatement();
  return nextRnd(rndState());
}

float Rnd(float n) {
  pc::machine().chargeStatement();
  RndState& s = rndState();
  if (n == 0.0f) return static_cast<float>(s.seed) / kRndScale;
  if (n < 0.0f) {
    // The single's own bits pick the new state: the same n, the same sequence.
    const uint32_t bits = std::bit_cast<uint32_t>(n);
    s.seed = ((bits & kRndMask) + (bits >> 24)) & kRndMask;
  }
  return nextRnd(s);
}

void Randomize(double seed) {
  pc::machine().chargeStatement();
  RndState& s = rndState();
  // Only the upper half of the double's bits counts, folded to 16 bits.
  uint32_t m = static_cast<uint32_t>(std::bit_cast<uint64_t>(seed) >> 32);
  m ^= m >> 16;
  s.seed = ((m & 0xFFFF) << 8) | (s.seed & 0xFF);
}

}  // namespace mq::basic
