// The value types of the language and their sizes in the data segment.
#pragma once

#include <cstdint>

namespace mq::lang {

enum class Type : uint8_t { Integer, Long, Single, Double, String, Fixed, Record, None };

constexpr bool isNumeric(Type t) { return t <= Type::Double; }
constexpr bool isIntegral(Type t) { return t == Type::Integer || t == Type::Long; }
constexpr bool isStringType(Type t) { return t == Type::String || t == Type::Fixed; }

// Bytes a scalar of the type takes; a variable-length string's descriptor is
// a length word and an offset word.
constexpr int scalarSize(Type t) {
  switch (t) {
    case Type::Integer:
      return 2;
    case Type::Long:
    case Type::Single:
    case Type::String:
      return 4;
    case Type::Double:
      return 8;
    default:
      return 0;
  }
}

constexpr Type typeOfSuffix(char suffix) {
  switch (suffix) {
    case '%':
      return Type::Integer;
    case '&':
      return Type::Long;
    case '!':
      return Type::Single;
    case '#':
      return Type::Double;
    case '$':
      return Type::String;
    default:
      return Type::None;
  }
}

const char* typeName(Type t);

}  // namespace mq::lang
