// How a C++ routine's signature becomes a registry entry: each parameter
// type names its BASIC type and passing, and fetches its argument from the
// call (a by-reference argument is copied from the caller's variable and
// written back after the routine returns; a menu table is the caller's
// whole array, lent for the call); the result type names the function's
// type. No routine needs a wrapper of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "lang/code.hpp"
#include "lang/registry.hpp"
#include "lang/toolkit_tables.hpp"
#include "lang/vm.hpp"
#include "ui/menu_tables.hpp"

namespace mq::lang::binding {

template <class T>
struct Param;

// Numbers by value.
template <class T>
struct ByValue {
  T value;
  ByValue(NativeCall& call, size_t i) : value(static_cast<T>(call.number(i))) {}
  T get() { return value; }
  void done() {}
};
template <>
struct Param<int16_t> : ByValue<int16_t> {
  using ByValue::ByValue;
  static NativeParam kind() { return {Type::Integer, false, {}}; }
};
template <>
struct Param<int> : ByValue<int> {
  using ByValue::ByValue;
  static NativeParam kind() { return {Type::Integer, false, {}}; }
};
template <>
struct Param<float> : ByValue<float> {
  using ByValue::ByValue;
  static NativeParam kind() { return {Type::Single, false, {}}; }
};
template <>
struct Param<double> : ByValue<double> {
  using ByValue::ByValue;
  static NativeParam kind() { return {Type::Double, false, {}}; }
};

// An INTEGER variable of the caller's, by reference.
template <>
struct Param<int16_t&> {
  uint8_t* variable;
  int16_t value;
  Param(NativeCall& call, size_t i)
      : variable(call.vm().at(call.address(i))), value(load<int16_t>(variable)) {}
  int16_t& get() { return value; }
  void done() { store<int16_t>(variable, value); }
  static NativeParam kind() { return {Type::Integer, true, {}}; }
};
template <>
struct Param<const int16_t&> : Param<int16_t&> {
  using Param<int16_t&>::Param;
  void done() {}
};

// Strings by descriptor: read as a value, or the caller's variable.
template <>
struct Param<std::string_view> {
  std::string_view value;
  Param(NativeCall& call, size_t i) : value(call.text(i)) {}
  std::string_view get() { return value; }
  void done() {}
  static NativeParam kind() { return {Type::String, false, {}}; }
};
template <>
struct Param<const std::string&> {
  const std::string& value;
  Param(NativeCall& call, size_t i) : value(call.text(i)) {}
  const std::string& get() { return value; }
  void done() {}
  static NativeParam kind() { return {Type::String, false, {}}; }
};
template <>
struct Param<std::string&> {
  std::string& value;
  Param(NativeCall& call, size_t i) : value(*call.string(i)) {}
  std::string& get() { return value; }
  void done() {}
  static NativeParam kind() { return {Type::String, true, {}}; }
};

// A menu table, the caller's whole array: MenuText$() or MenuState%().
template <class T>
struct Param<const ui::MenuTable<T>&> {
  ui::MenuTable<T> table;
  TableLoan<ui::MenuTable<T>> loan;
  Param(NativeCall& call, size_t i) : loan(call.vm(), call.array(i), table, Lend::ReadOnly) {}
  const ui::MenuTable<T>& get() { return table; }
  void done() {}
  static NativeParam kind() {
    return {std::is_same_v<T, std::string> ? Type::String : Type::Integer, false, {}, true};
  }
};

template <class R>
constexpr Type resultType() {
  if constexpr (std::is_void_v<R>)
    return Type::None;
  else if constexpr (std::is_same_v<R, int16_t>)
    return Type::Integer;
  // A 32-bit result (the tick count, a file's size) is a LONG.
  else if constexpr (std::is_same_v<R, int32_t>)
    return Type::Long;
  else if constexpr (std::is_same_v<R, float>)
    return Type::Single;
  else {
    static_assert(std::is_same_v<R, double>,
                  "a toolkit function returns int16_t, int32_t, float or double");
    return Type::Double;
  }
}

constexpr char suffixOf(Type t) {
  switch (t) {
    case Type::Integer:
      return '%';
    case Type::Long:
      return '&';
    case Type::Single:
      return '!';
    default:
      return '#';
  }
}

// Each parameter is made in its place in the argument tuple, never moved:
// one that lends the caller's array gives it back when it goes.
struct Source {
  NativeCall& call;
  size_t index;
};
template <class T>
struct InPlace : Param<T> {
  InPlace(Source s) : Param<T>(s.call, s.index) {}  // NOLINT: made from a Source only
};

template <auto kRoutine, class R, class... Ps, size_t... kIndex>
void invoke(NativeCall& call, std::index_sequence<kIndex...>) {
  std::tuple<InPlace<Ps>...> args{Source{call, kIndex}...};
  if constexpr (std::is_void_v<R>) {
    kRoutine(std::get<kIndex>(args).get()...);
  } else {
    call.setResult(static_cast<double>(kRoutine(std::get<kIndex>(args).get()...)));
  }
  call.routineReturned();
  (std::get<kIndex>(args).done(), ...);
}

template <auto kRoutine, class R, class... Ps>
NativeRoutine entry(std::string name, unsigned tables, R (*)(Ps...)) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // A function's name carries its result's suffix, as the program calls it.
  if constexpr (!std::is_void_v<R>) name += suffixOf(resultType<R>());
  return {
      std::move(name),
      {Param<Ps>::kind()...},
      resultType<R>(),
      [](NativeCall& call) { invoke<kRoutine, R, Ps...>(call, std::index_sequence_for<Ps...>{}); },
      tables};
}

// The registry entry of the routine kRoutine under its BASIC name; `tables`
// (SharedTables) for a routine that works with the program's VideoData or
// font tables.
template <auto kRoutine>
NativeRoutine routine(std::string name, unsigned tables = 0) {
  return entry<kRoutine>(std::move(name), tables, kRoutine);
}

}  // namespace mq::lang::binding
