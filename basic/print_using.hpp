// PRINT USING: a format string's fields filled with values. Numeric fields
// of # with . , + - ** $$ and ^^^^; string fields ! \  \ and &; _ makes the
// next character literal. The format starts again while values remain; a
// number too wide for its field is shown whole after a %.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mq::basic {

struct UsingValue {
  bool isText = false;
  double number = 0;
  std::string text;
};

// "Illegal function call" for a format without a field, "Type mismatch"
// for a value of the wrong kind for its field.
std::string FormatUsing(std::string_view format, const std::vector<UsingValue>& values);

}  // namespace mq::basic
