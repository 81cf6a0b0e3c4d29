// PRINT USING's formats.
// Depends on: basic/errors.
#include "basic/print_using.hpp"

#include <cmath>
#include <cstdio>

#include "basic/errors.hpp"

namespace mq::basic {
namespace {

// One numeric field as parseNumberField found it and formatNumber lays it out. length counts the
// format characters it took, which FormatUsing then skips.
struct NumberField {
  int integerPlaces = 0;  // # before the point, and the places of ** and $$
  int decimals = 0;
  bool point = false;
  bool commas = false;
  bool leadingSign = false;
  bool trailingPlus = false;
  bool trailingMinus = false;
  bool stars = false;
  bool dollar = false;
  int exponentDigits = 0;  // 0, or 2 (^^^^) or 3 (^^^^^)
  size_t length = 0;
};

// Looks ahead without consuming. A lone . or + and a single * or $ are literal text; reads past
// the end give '\0', which matches nothing.
bool startsNumberField(std::string_view f, size_t i) {
  const auto at = [&](size_t k) { return k < f.size() ? f[k] : '\0'; };
  const char c = at(i);
  if (c == '#') return true;
  if (c == '.' && at(i + 1) == '#') return true;
  if (c == '+' &&
      (at(i + 1) == '#' || (at(i + 1) == '.' && at(i + 2) == '#') ||
       (at(i + 1) == '*' && at(i + 2) == '*') || (at(i + 1) == '$' && at(i + 2) == '$')))
    return true;
  if (c == '*' && at(i + 1) == '*') return true;
  if (c == '$' && at(i + 1) == '$') return true;
  return false;
}

// Call it only where startsNumberField is true: then at least one character is taken and
// FormatUsing's loop moves on.
NumberField parseNumberField(std::string_view f, size_t i) {
  NumberField n;
  const size_t start = i;
  const auto at = [&](size_t k) { return k < f.size() ? f[k] : '\0'; };
  if (at(i) == '+') {
    n.leadingSign = true;
    ++i;
  }
  if (at(i) == '*' && at(i + 1) == '*') {
    n.stars = true;
    n.integerPlaces += 2;
    i += 2;
    if (at(i) == '$') {
      n.dollar = true;
      ++i;
    }
  } else if (at(i) == '$' && at(i + 1) == '$') {
    n.dollar = true;
    // Of the pair, one $ is the sign itself, which formatNumber adds to the width, and the other
    // is a digit place.
    n.integerPlaces += 1;
    i += 2;
  }
  while (at(i) == '#' || at(i) == ',') {
    if (at(i) == ',') n.commas = true;
    // A comma is a place too: #,### has five, just enough for 1,234.
    ++n.integerPlaces;
    ++i;
  }
  if (at(i) == '.') {
    n.point = true;
    ++i;
    while (at(i) == '#') {
      ++n.decimals;
      ++i;
    }
  }
  // Five carets are tried first, since the test for four would match them as well and leave one
  // over as text.
  if (f.substr(i, 5) == "^^^^^") {
    n.exponentDigits = 3;
    i += 5;
  } else if (f.substr(i, 4) == "^^^^") {
    n.exponentDigits = 2;
    i += 4;
  }
  if (!n.leadingSign && at(i) == '+') {
    n.trailingPlus = true;
    ++i;
  } else if (!n.leadingSign && at(i) == '-') {
    n.trailingMinus = true;
    ++i;
  }
  n.length = i - start;
  return n;
}

std::string groupThousands(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out.push_back(digits[i]);
    // A comma goes in wherever a multiple of three digits is still to come, but not after the last
    // digit: 1234567 becomes 1,234,567.
    if ((n - i - 1) % 3 == 0 && i + 1 < n) out.push_back(',');
  }
  return out;
}

std::string formatExponent(const NumberField& n, double v) {
  const bool negative = v < 0;
  double a = std::fabs(v);
  // Without a sign character in the field, one # place is kept for the minus or a blank. ##.##^^^^
  // thus has one leading digit: 234.56 gets exponent 2 - 1 + 1 = 2 and prints as a blank and
  // 2.35E+02.
  const int signPlace = n.leadingSign || n.trailingMinus || n.trailingPlus ? 0 : 1;
  const int leading = std::max(0, n.integerPlaces - signPlace);
  int exponent = 0;
  // Zero has no finite logarithm, so it keeps exponent 0.
  if (a != 0) {
    exponent = static_cast<int>(std::floor(std::log10(a))) - leading + 1;
    a /= std::pow(10.0, exponent);
    // Rounding may carry into one more digit.
    if (std::round(a * std::pow(10.0, n.decimals)) >= std::pow(10.0, leading + n.decimals)) {
      // In ##.##^^^^, 9.996 would print as 10.00; here it becomes 0.9996 with exponent 1 and
      // prints as 1.00E+01.
      a /= 10;
      ++exponent;
    }
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", n.decimals, a);
  std::string body = buffer;
  if (leading == 0 && body.starts_with("0")) body.erase(0, 1);
  if (!n.point && body.find('.') != std::string::npos) body.erase(body.find('.'));
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%0*d", exponent < 0 ? '-' : '+', n.exponentDigits,
                std::abs(exponent));
  std::string out = body + exp;
  if (n.leadingSign)
    out.insert(0, negative ? "-" : "+");
  else if (n.trailingPlus)
    out += negative ? "-" : "+";
  else if (n.trailingMinus)
    out += negative ? "-" : " ";
  else
    out.insert(0, negative ? "-" : " ");
  return out;
}

std::string formatNumber(const NumberField& n, double v) {
  if (n.exponentDigits) return formatExponent(n, v);
  // Halves round away from zero, as the period's formatter does.
  const double scale = std::pow(10.0, n.decimals);
  // The tiny factor lifts products that binary fractions leave just short of a half: 1.005 * 100
  // comes out slightly below 100.5 and would round to 100, but now gives 101, printed as 1.01.
  const double rounded = std::round(std::fabs(v) * scale * (1 + 1e-15)) / scale;
  // A value that rounds to zero loses its minus: -0.001 in ##.## prints as 0.00 after a blank.
  const bool negative = v < 0 && rounded != 0;
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", n.decimals, rounded);
  std::string text = buffer;
  std::string integer = text.substr(0, text.find('.'));
  std::string fraction = n.decimals > 0 ? text.substr(text.find('.') + 1) : "";
  if (integer == "0" && n.integerPlaces == 0) integer.clear();
  if (n.commas) integer = groupThousands(integer);
  std::string body = integer + (n.point ? "." + fraction : "");
  if (n.dollar) body.insert(0, "$");
  if (n.leadingSign)
    body.insert(0, negative ? "-" : "+");
  else if (negative && !n.trailingMinus && !n.trailingPlus)
    body.insert(0, "-");
  // Trailing signs are not counted, because they are added after the padding.
  const int width = n.integerPlaces + (n.point ? 1 + n.decimals : 0) + (n.dollar ? 1 : 0) +
                    (n.leadingSign ? 1 : 0);
  std::string out;
  if (static_cast<int>(body.size()) > width) {
    out = "%" + body;
  } else {
    out = std::string(static_cast<size_t>(width) - body.size(), n.stars ? '*' : ' ') + body;
  }
  if (n.trailingPlus) out += negative ? "-" : "+";
  if (n.trailingMinus) out += negative ? "-" : " ";
  return out;
}

// The length of a string field at i (0 when none): ! is 1, & the whole
// string (-1 here), \..\ its width.
int stringField(std::string_view f, size_t i, size_t& length) {
  if (f[i] == '!') {
    length = 1;
    return 1;
  }
  if (f[i] == '&') {
    length = 1;
    return -1;
  }
  if (f[i] == '\\') {
    size_t j = i + 1;
    while (j < f.size() && f[j] == ' ') ++j;
    // Only blanks may stand between the backslashes, and both backslashes count in the width;
    // otherwise the first one is literal text.
    if (j < f.size() && f[j] == '\\') {
      length = j - i + 1;
      return static_cast<int>(length);
    }
  }
  return 0;
}

}  // namespace

// Each pass over the format that is followed by another has taken at least one value, so the loop
// ends.
std::string FormatUsing(std::string_view format, const std::vector<UsingValue>& values) {
  std::string out;
  size_t next = 0;
  bool anyField = false;
  while (true) {
    bool usedField = false;
    for (size_t i = 0; i < format.size();) {
      size_t length = 0;
      if (format[i] == '_' && i + 1 < format.size()) {
        out.push_back(format[i + 1]);
        i += 2;
        continue;
      }
      if (const int width = stringField(format, i, length); width != 0) {
        anyField = true;
        // When the values run out, output stops at this field but keeps the literal text before
        // it: "## ##" with 5 alone gives " 5 ".
        if (next >= values.size()) return out;
        const UsingValue& v = values[next++];
        if (!v.isText) RaiseError(kErrTypeMismatch);
        if (width < 0) {
          out += v.text;
        } else {
          std::string cell = v.text.substr(0, static_cast<size_t>(width));
          cell.resize(static_cast<size_t>(width), ' ');
          out += cell;
        }
        usedField = true;
        i += length;
        continue;
      }
      if (startsNumberField(format, i)) {
        anyField = true;
        if (next >= values.size()) return out;
        const NumberField field = parseNumberField(format, i);
        const UsingValue& v = values[next++];
        if (v.isText) RaiseError(kErrTypeMismatch);
        out += formatNumber(field, v.number);
        usedField = true;
        i += field.length;
        continue;
      }
      out.push_back(format[i++]);
    }
    if (!anyField) {
      // Plain text without values is returned as it is; values with no field to go in are an
      // error, and repeating the format would never use them up.
      if (!values.empty()) RaiseError(kErrIllegalFunctionCall);
      return out;
    }
    if (next >= values.size() || !usedField) return out;
  }
}

}  // namespace mq::basic
