// BASIC's string functions over std::string, byte for byte (code page 437):
// STR$ and VAL with the run time's number formats, CHR$, ASC, MID$, LEFT$,
// RIGHT$, INSTR, UCASE$, LCASE$, STRING$, SPACE$, LTRIM$, RTRIM$, and the
// record conversions CVI, MKI$, CVL, MKL$.
// Depends on: basic/errors (Illegal function call).
#include "basic/strings.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "basic/errors.hpp"

namespace mq::basic {
namespace {

// Each count serves twice: as the digits a number is rounded to and as the longest fixed notation
// before an exponent is used.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 16;

// Must run before a count is cast to size_t, where -1 would become a huge length.
void requireNonNegative(int n) {
  if (n < 0) RaiseError(kErrIllegalFunctionCall);
}

// The significant digits of x rounded to a single's seven, without
// trailing zeros, and the decimal exponent of the first digit.
struct Digits {
  // Digits alone, without sign or point, and at least one of them: 123.5 is "1235" with exponent
  // 2, 0.05 is "5" with exponent -2.
  std::string text;
  int exponent = 0;
};

// Printing in %e form leaves the rounding to the library, so the exponent is already the rounded
// value's: 9999999.6 to seven digits prints 1.000000e+07 and yields "1" with exponent 7. The
// callers pass the absolute value and add the sign themselves.
Digits significantDigits(double x, int count) {
  // A value no variable can hold has no digits to show.
  if (!std::isfinite(x)) RaiseError(kErrOverflow);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, x);
  Digits d;
  // The loop relies on the finite check above: "inf" and "nan" hold no 'e' to stop at.
  for (const char* p = buffer; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.text.push_back(*p);
  }
  d.exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  while (d.text.size() > 1 && d.text.back() == '0') d.text.pop_back();
  return d;
}

// Fixed notation while it needs at most seven digits; a fraction drops its
// leading zero (".5").
std::string fixedText(const Digits& d) {
  const int count = static_cast<int>(d.text.size());
  // A whole number gets back the zeros that were trimmed: "12" with exponent 3 becomes "1200".
  if (d.exponent >= count - 1) return d.text + std::string(d.exponent - count + 1, '0');
  if (d.exponent >= 0) {
    std::string text = d.text.substr(0, d.exponent + 1);
    return text.append(1, '.').append(d.text, static_cast<size_t>(d.exponent + 1));
  }
  // The exponent gives the zeros after the point: "5" with exponent -2 becomes ".05".
  std::string text(1, '.');
  text.append(static_cast<size_t>(-d.exponent - 1), '0');
  return text += d.text;
}

// Below 1, the zeros after the point use up digits too. With a count of 7, .0000001 just fits (six
// zeros and one digit), while .01234567 needs eight places and goes to scientific form.
bool fitsFixed(const Digits& d, int count) {
  if (d.exponent >= 0) return d.exponent < count;
  return -d.exponent - 1 + static_cast<int>(d.text.size()) <= count;
}

// The exponent has a sign and at least two digits, as in 1.5E+10; a third appears when needed, as
// in 1D+100.
std::string scientificText(const Digits& d, char mark) {
  std::string mantissa = d.text.substr(0, 1);
  if (d.text.size() > 1) mantissa.append(1, '.').append(d.text, 1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "%c%c%02d", mark, d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return mantissa + exponent;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// 99 is above any radix used here, so the caller's one test against the radix rejects both
// non-digits and digits too large for the base, such as 8 in octal.
int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 99;
}

// VAL's &H and &O forms: the digits of the base up to the first other one.
double radixValue(std::string_view s, size_t at, int radix) {
  // Summing in a double lets a long run of digits grow without integer overflow. No digits at all
  // gives 0, and &H10000 stays 65536.
  double value = 0;
  for (; at < s.size(); ++at) {
    if (isBlank(s[at])) continue;
    const int digit = digitValue(s[at]);
    if (digit >= radix) break;
    value = value * radix + digit;
  }
  // The result is a 16-bit integer when it fits, as &HFFFF is -1.
  if (value <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(value));
  return value;
}

}  // namespace

// Positive numbers carry a space where the minus would stand. 1234567 gives " 1234567", but
// 12345678 rounds to seven digits and gives " 1.234568E+07".
std::string Str(double x) {
  if (x == 0) return " 0";
  const std::string sign = x < 0 ? "-" : " ";
  const Digits d = significantDigits(std::fabs(x), kSingleDigits);
  return sign + (fitsFixed(d, kSingleDigits) ? fixedText(d) : scientificText(d, 'E'));
}

// Like Str with sixteen digits; the exponent mark is D, which Val reads back.
std::string StrDouble(double x) {
  if (x == 0) return " 0";
  const std::string sign = x < 0 ? "-" : " ";
  const Digits d = significantDigits(std::fabs(x), kDoubleDigits);
  return sign + (fitsFixed(d, kDoubleDigits) ? fixedText(d) : scientificText(d, 'D'));
}

namespace {

// The mask cuts a sign-extended negative to its low bits, so -1 gives FFFF at 16 bits. Digits come
// out lowest first, hence the insertion at the front.
std::string radixText(int64_t value, int bits, int radix) {
  uint64_t u = static_cast<uint64_t>(value) & ((uint64_t{1} << bits) - 1);
  if (u == 0) return "0";
  std::string text;
  for (; u != 0; u /= static_cast<uint64_t>(radix))
    text.insert(text.begin(), "0123456789ABCDEF"[u % radix]);
  return text;
}

// Copies the value's bytes in the host's own order, whereas Mki and Mkl fix theirs low byte first
// by shifting.
template <class T>
std::string bytesOf(T value) {
  std::string out(sizeof value, '\0');
  std::memcpy(out.data(), &value, sizeof value);
  return out;
}

// A string that is too short raises the error; bytes beyond the value's size are ignored.
template <class T>
T valueOf(std::string_view bytes) {
  if (bytes.size() < sizeof(T)) RaiseError(kErrIllegalFunctionCall);
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

}  // namespace

// HEX$ and OCT$ of an INTEGER show its 16 bits, of a LONG its 32.
std::string Hex(int32_t value, bool isLong) { return radixText(value, isLong ? 32 : 16, 16); }
std::string Oct(int32_t value, bool isLong) { return radixText(value, isLong ? 32 : 16, 8); }

std::string Mks(float value) { return bytesOf(value); }
std::string Mkd(double value) { return bytesOf(value); }
float Cvs(std::string_view fourBytes) { return valueOf<float>(fourBytes); }
double Cvd(std::string_view eightBytes) { return valueOf<double>(eightBytes); }

std::string Str(int32_t x) {
  std::string text = x < 0 ? "" : " ";
  return text += std::to_string(x);
}

std::string Chr(int code) {
  if (code < 0 || code > 255) RaiseError(kErrIllegalFunctionCall);
  return std::string(1, static_cast<char>(code));
}

// The cast through uint8_t keeps codes above 127 positive where char is signed.
int Asc(std::string_view s) {
  if (s.empty()) RaiseError(kErrIllegalFunctionCall);
  return static_cast<uint8_t>(s[0]);
}

// A length of -1 means the rest of the string. A start past the end gives "", and a length that
// runs over is cut: Mid("HELLO", 4, 9) is "LO".
std::string Mid(std::string_view s, int start, int length) {
  if (start < 1 || length < -1) RaiseError(kErrIllegalFunctionCall);
  if (static_cast<size_t>(start) > s.size()) return {};
  const size_t count = length < 0 ? std::string_view::npos : static_cast<size_t>(length);
  return std::string(s.substr(static_cast<size_t>(start - 1), count));
}

// Overwrites in place and never changes the length of s: putting "XYZ" at 4 in "ABCDE" gives
// "ABCXY". An empty s raises the error for any start.
void MidAssign(std::string& s, int start, std::optional<int> length, std::string_view value) {
  if (start < 1 || static_cast<size_t>(start) > s.size() || (length && *length < 0))
    RaiseError(kErrIllegalFunctionCall);
  size_t count = std::min(value.size(), s.size() - static_cast<size_t>(start - 1));
  if (length) count = std::min(count, static_cast<size_t>(*length));
  s.replace(static_cast<size_t>(start - 1), count, value.substr(0, count));
}

std::string Left(std::string_view s, int n) {
  requireNonNegative(n);
  return std::string(s.substr(0, static_cast<size_t>(n)));
}

std::string Right(std::string_view s, int n) {
  requireNonNegative(n);
  // Without the limit, s.size() - count would wrap round for an n longer than the string.
  const size_t count = std::min(s.size(), static_cast<size_t>(n));
  return std::string(s.substr(s.size() - count));
}

int Instr(std::string_view s, std::string_view find) { return Instr(1, s, find); }

// The result counts from the beginning of s, not from start: Instr(3, "ABCABC", "B") is 5. A start
// past the end gives 0 before any search, so an empty find in an empty s gives 0, while in "ABC"
// it gives 1.
int Instr(int start, std::string_view s, std::string_view find) {
  if (start < 1) RaiseError(kErrIllegalFunctionCall);
  const size_t from = static_cast<size_t>(start - 1);
  if (from >= s.size()) return 0;
  const size_t at = s.find(find, from);
  return at == std::string_view::npos ? 0 : static_cast<int>(at + 1);
}

// Changes a to z only; the accented letters of code page 437 stay as they are.
std::string Ucase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string Lcase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Chr checks the code even when n is 0.
std::string StringOf(int n, int code) {
  requireNonNegative(n);
  return std::string(static_cast<size_t>(n), Chr(code)[0]);
}

// Only the first character counts; an empty s raises the error in Asc.
std::string StringOf(int n, std::string_view s) { return StringOf(n, Asc(s)); }

std::string Space(int n) { return StringOf(n, ' '); }

// Strips spaces alone, so a leading tab stays; a string of spaces gives "".
std::string Ltrim(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string{} : std::string(s.substr(first));
}

std::string Rtrim(std::string_view s) {
  const size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string{} : std::string(s.substr(0, last + 1));
}

// VAL reads what INPUT would: blanks anywhere are skipped, then a sign,
// digits, a point, an exponent with E or D; it stops at the first other
// character and gives 0 when nothing numeric leads.
double Val(std::string_view s) {
  size_t at = 0;
  auto skipBlanks = [&] {
    while (at < s.size() && isBlank(s[at])) ++at;
  };
  skipBlanks();
  if (at + 1 < s.size() && s[at] == '&') {
    // Clearing bit 0x20 folds lower case to upper. Any other letter after & falls through to the
    // loop, which stops at the & and yields 0.
    const char kind = static_cast<char>(s[at + 1] & ~0x20);
    if (kind == 'H') return radixValue(s, at + 2, 16);
    if (kind == 'O') return radixValue(s, at + 2, 8);
  }
  std::string text;
  bool point = false;
  bool exponent = false;
  for (; at < s.size(); ++at) {
    const char c = s[at];
    // A sign may open the number or directly follow the exponent mark; elsewhere it ends the scan,
    // so "1-2" gives 1.
    const bool signAllowed = text.empty() || (exponent && (text.back() == 'E'));
    if (isBlank(c)) continue;
    if (c >= '0' && c <= '9') {
      text.push_back(c);
    } else if ((c == '+' || c == '-') && signAllowed) {
      text.push_back(c);
    } else if (c == '.' && !point && !exponent) {
      point = true;
      text.push_back(c);
    } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && !exponent) {
      exponent = true;
      // D becomes E because strtod knows no D exponent.
      text.push_back('E');
    } else {
      break;
    }
  }
  // Only the filtered characters reach strtod, so its "inf" and hexadecimal forms cannot occur. It
  // ignores an unfinished exponent, so "12E" gives 12, and returns 0 for empty text.
  return std::strtod(text.c_str(), nullptr);
}

int16_t Cvi(std::string_view twoBytes) {
  if (twoBytes.size() < 2) RaiseError(kErrIllegalFunctionCall);
  // Going through uint8_t prevents sign extension, which would let a low byte of 80h or more
  // overwrite the high one.
  const auto b = [&](size_t i) { return static_cast<uint16_t>(static_cast<uint8_t>(twoBytes[i])); };
  return static_cast<int16_t>(b(0) | (b(1) << 8));
}

std::string Mki(int16_t value) {
  const auto u = static_cast<uint16_t>(value);
  // Low byte first, as Cvi expects: 258 becomes the bytes 2 and 1.
  return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

int32_t Cvl(std::string_view fourBytes) {
  if (fourBytes.size() < 4) RaiseError(kErrIllegalFunctionCall);
  // Assembled unsigned so that shifting the top byte by 24 cannot overflow a signed integer.
  uint32_t u = 0;
  for (size_t i = 0; i < 4; ++i)
    u |= static_cast<uint32_t>(static_cast<uint8_t>(fourBytes[i])) << (8 * i);
  return static_cast<int32_t>(u);
}

// The inverse of Cvl, lowest byte first whatever the host's byte order.
std::string Mkl(int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  std::string out(4, '\0');
  for (size_t i = 0; i < 4; ++i) out[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace mq::basic
