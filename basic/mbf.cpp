/*
 * Converts floats and doubles to and from MBF numbers held as strings of 4 or 8 bytes, lowest byte
 * first. Writing takes the IEEE bits apart, shifts the exponent to the other bias and packs the
 * fields anew; reading runs the same steps backwards. MBF has the exponent in the top byte with
 * the sign just below it, where IEEE has the sign on top. An MBF exponent of 0 means zero, so
 * values too small for the target become zero, while values too large for MBF raise overflow.
 */
#include "basic/mbf.hpp"

#include <bit>
#include <cstdint>

#include "basic/errors.hpp"

namespace mq::basic {
namespace {

// 1.0F has IEEE exponent 127, which becomes 129, so its MBF bytes are 00 00 00 81.
constexpr int kMbfBias = 129;
constexpr int kSingleBias = 127;
constexpr int kDoubleBias = 1023;
constexpr int kSingleFraction = 23;
constexpr int kDoubleFraction = 52;
constexpr int kMbfDoubleFraction = 55;

// The value's bytes, lowest first, `count` of them.
std::string bytesOf(uint64_t bits, int count) {
  std::string out(static_cast<size_t>(count), '\0');
  for (int i = 0; i < count; ++i) out[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return out;
}

// Bytes past count are ignored; a shorter string raises the error.
uint64_t bitsOf(std::string_view s, int count) {
  if (s.size() < static_cast<size_t>(count)) RaiseError(kErrIllegalFunctionCall);
  uint64_t bits = 0;
  for (int i = count - 1; i >= 0; --i) bits = (bits << 8) | static_cast<uint8_t>(s[i]);
  return bits;
}

// Sign, exponent (the format's own bias) and fraction into the MBF layout.
uint64_t mbfBits(bool negative, int exponent, uint64_t fraction, int fractionBits) {
  // 32 bits for a 23-bit fraction, 64 for a 55-bit one. The exponent must already lie in 0 to 255
  // and the fraction within its bits, as nothing is masked here.
  const int total = fractionBits + 9;
  return (uint64_t(exponent) << (total - 8)) | (uint64_t(negative) << fractionBits) | fraction;
}

}  // namespace

std::string MksMbf(float value) {
  const uint32_t ieee = std::bit_cast<uint32_t>(value);
  const int exponent = static_cast<int>((ieee >> kSingleFraction) & 0xFF);
  if (exponent == 0) return bytesOf(0, 4);  // zero and the values too small to hold
  const int mbf = exponent - kSingleBias + kMbfBias;
  // Reached from 2^127 upward, and by infinities and NaNs, whose exponent field is 255.
  if (mbf > 0xFF) RaiseError(kErrOverflow);
  return bytesOf(mbfBits(ieee >> 31, mbf, ieee & 0x7FFFFF, kSingleFraction), 4);
}

std::string MkdMbf(double value) {
  const uint64_t ieee = std::bit_cast<uint64_t>(value);
  const int exponent = static_cast<int>((ieee >> kDoubleFraction) & 0x7FF);
  const int mbf = exponent - kDoubleBias + kMbfBias;
  // The smallest exponent kept is 895, which gives 1, so magnitudes below 2^-128 become zero.
  if (exponent == 0 || mbf <= 0) return bytesOf(0, 8);
  if (mbf > 0xFF) RaiseError(kErrOverflow);
  const uint64_t fraction = (ieee & ((uint64_t{1} << kDoubleFraction) - 1))
                            << (kMbfDoubleFraction - kDoubleFraction);
  return bytesOf(mbfBits(ieee >> 63, mbf, fraction, kMbfDoubleFraction), 8);
}

float CvsMbf(std::string_view fourBytes) {
  const uint64_t bits = bitsOf(fourBytes, 4);
  const int mbf = static_cast<int>(bits >> 24);
  const int exponent = mbf - kMbfBias + kSingleBias;
  // MBF exponents 1 and 2 would give -1 and 0, below a normal float's range, and so return zero.
  if (mbf == 0 || exponent <= 0) return 0.0F;
  const uint32_t sign = static_cast<uint32_t>((bits >> kSingleFraction) & 1);
  const uint32_t ieee = (sign << 31) | (static_cast<uint32_t>(exponent) << kSingleFraction) |
                        static_cast<uint32_t>(bits & 0x7FFFFF);
  return std::bit_cast<float>(ieee);
}

double CvdMbf(std::string_view eightBytes) {
  const uint64_t bits = bitsOf(eightBytes, 8);
  const int mbf = static_cast<int>(bits >> 56);
  if (mbf == 0) return 0.0;
  const uint64_t sign = (bits >> kMbfDoubleFraction) & 1;
  // The three lowest bits have no place in a double: rounded to nearest,
  // a carry out of the fraction raising the exponent.
  const uint64_t fraction55 = bits & ((uint64_t{1} << kMbfDoubleFraction) - 1);
  // Adding 4, half of the 8 steps dropped, rounds a tie up in magnitude. A fraction of 55 ones
  // becomes 2^52, the carry handled below.
  uint64_t fraction = (fraction55 + 4) >> (kMbfDoubleFraction - kDoubleFraction);
  // Runs from 895 to 1149, well inside a double's range, so no range check is needed.
  uint64_t exponent = static_cast<uint64_t>(mbf - kMbfBias + kDoubleBias);
  if (fraction >> kDoubleFraction) {
    fraction = 0;
    ++exponent;
  }
  return std::bit_cast<double>((sign << 63) | (exponent << kDoubleFraction) | fraction);
}

}  // namespace mq::basic
