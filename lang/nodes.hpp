// The expression nodes: constants, variables, conversions, arithmetic with
// the period's overflow rules, and nodes built from a lambda for the
// functions. Each evaluates in its own type; the compiler puts conversions
// between nodes of different types.
#pragma once

#include <cmath>
#include <utility>

#include "basic/errors.hpp"
#include "basic/numbers.hpp"
#include "lang/code.hpp"
#include "lang/vm.hpp"

namespace mq::lang::nodes {

using basic::RaiseError;

// Evaluates expressions as a tree: a node computes its value by calling its child nodes against
// the same Vm. The node's type decides which method holds the value: evalInt for INTEGER and LONG,
// evalNum for SINGLE and DOUBLE, evalStr for strings. A parent must therefore call the method that
// fits its child, and the conversion nodes bridge the two numeric families. Results that may leave
// their type's range go through the check functions here, which raise a BASIC overflow.
inline int32_t checkInteger(int64_t v) {
  if (v < -32768 || v > 32767) RaiseError(basic::kErrOverflow);
  return static_cast<int32_t>(v);
}
inline int32_t checkLong(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) RaiseError(basic::kErrOverflow);
  return static_cast<int32_t>(v);
}
// Anything other than INTEGER is checked as a LONG.
inline int32_t checkIn(Type t, int64_t v) {
  return t == Type::Integer ? checkInteger(v) : checkLong(v);
}
// A SINGLE result is rounded to single precision; either kind overflows
// past its range.
inline double checkReal(Type t, double v) {
  if (t == Type::Single) {
    const float f = static_cast<float>(v);
    // A value such as 1E39 turns infinite in the cast to float and is caught here. NaN is caught
    // too.
    if (!std::isfinite(f)) RaiseError(basic::kErrOverflow);
    return f;
  }
  if (!std::isfinite(v)) RaiseError(basic::kErrOverflow);
  return v;
}

// ---- constants ----
struct IntConst : Node {
  int32_t v;
  IntConst(Type t, int32_t value) : v(value) { type = t; }
  int32_t evalInt(Vm&) override { return v; }
  bool isConstant() const override { return true; }
};
struct NumConst : Node {
  double v;
  // The value is taken as it is, so one typed SINGLE must already be rounded to single precision.
  NumConst(Type t, double value) : v(value) { type = t; }
  double evalNum(Vm&) override { return v; }
  bool isConstant() const override { return true; }
};
struct StrConst : Node {
  std::string v;
  explicit StrConst(std::string value) : v(std::move(value)) { type = Type::String; }
  std::string evalStr(Vm&) override { return v; }
  bool isConstant() const override { return true; }
};

// ---- variables at a fixed address (globals) and in the frame (locals) ----
template <class T, bool kLocal>
struct ScalarVar : Node {
  uint32_t where;  // a physical address for globals, a frame offset for locals
  ScalarVar(Type t, uint32_t w) : where(w) { type = t; }
  // The frame base is looked up at each evaluation, since the same node runs in a different frame
  // on every call of its procedure.
  uint8_t* p(Vm& vm) { return kLocal ? vm.at(vm.frame().base + where) : vm.at(where); }
  int32_t evalInt(Vm& vm) override {
    if constexpr (std::is_integral_v<T>) return load<T>(p(vm));
    // Reached only when T is a floating type. The node then has no integer value, and 0 stands in
    // rather than an error.
    return 0;
  }
  double evalNum(Vm& vm) override {
    if constexpr (std::is_floating_point_v<T>) return load<T>(p(vm));
    return 0;
  }
};

// Any numeric place (parameters, array elements, record fields).
template <class T>
struct PlaceVar : Node {
  PlacePtr place;
  // The type is read from the member, because pl has already been moved from.
  explicit PlaceVar(PlacePtr pl) : place(std::move(pl)) { type = place->type; }
  int32_t evalInt(Vm& vm) override {
    // The address is worked out anew on each evaluation, so an array element follows its
    // subscripts as they change.
    if constexpr (std::is_integral_v<T>) return load<T>(vm.at(place->address(vm)));
    return 0;
  }
  double evalNum(Vm& vm) override {
    if constexpr (std::is_floating_point_v<T>) return load<T>(vm.at(place->address(vm)));
    return 0;
  }
};

struct StringVar : Node {
  PlacePtr place;
  explicit StringVar(PlacePtr pl) : place(std::move(pl)) { type = Type::String; }
  std::string evalStr(Vm& vm) override {
    if (place->type == Type::String) return *place->string(vm);
    const uint8_t* p = vm.at(place->address(vm));
    // A fixed-length string yields all its bytes, with trailing blanks or zero bytes included.
    return std::string(reinterpret_cast<const char*>(p), place->fixedLength);
  }
};

// ---- conversions ----
struct ToReal : Node {  // INTEGER or LONG to SINGLE or DOUBLE
  NodePtr a;
  ToReal(Type t, NodePtr n) : a(std::move(n)) { type = t; }
  double evalNum(Vm& vm) override {
    const int32_t v = a->evalInt(vm);
    // A SINGLE cannot hold every LONG: 16777217 becomes 16777216, without an error.
    return type == Type::Single ? static_cast<float>(v) : static_cast<double>(v);
  }
};
struct RoundToInt : Node {  // SINGLE or DOUBLE to INTEGER or LONG, halves to even
  NodePtr a;
  RoundToInt(Type t, NodePtr n) : a(std::move(n)) { type = t; }
  int32_t evalInt(Vm& vm) override {
    const double v = a->evalNum(vm);
    // A whole number in range is itself (a subscript, mostly): no rounding to do.
    const double low = type == Type::Integer ? -32768.0 : -2147483648.0;
    const double high = type == Type::Integer ? 32767.0 : 2147483647.0;
    // The range test comes first because casting an out-of-range double to int32_t is undefined.
    // NaN fails the test and goes on to the rounding call.
    if (v >= low && v <= high) {
      const auto whole = static_cast<int32_t>(v);
      // The cast cuts off the fraction, so only whole values match: 3.0 returns here, 2.5 goes on
      // to be rounded.
      if (static_cast<double>(whole) == v) return whole;
    }
    return type == Type::Integer ? basic::Cint(v) : basic::Clng(v);
  }
};
struct NarrowInt : Node {  // LONG to INTEGER
  NodePtr a;
  explicit NarrowInt(NodePtr n) : a(std::move(n)) { type = Type::Integer; }
  int32_t evalInt(Vm& vm) override { return checkInteger(a->evalInt(vm)); }
};
struct ToSingle : Node {  // DOUBLE to SINGLE
  NodePtr a;
  explicit ToSingle(NodePtr n) : a(std::move(n)) { type = Type::Single; }
  double evalNum(Vm& vm) override { return checkReal(Type::Single, a->evalNum(vm)); }
};
// Passes the value on unchecked, so it suits widening only; narrowing needs NarrowInt or ToSingle.
struct Retyped : Node {  // SINGLE seen as DOUBLE, INTEGER as LONG: the same value
  NodePtr a;
  Retyped(Type t, NodePtr n) : a(std::move(n)) { type = t; }
  int32_t evalInt(Vm& vm) override { return a->evalInt(vm); }
  double evalNum(Vm& vm) override { return a->evalNum(vm); }
};

// ---- arithmetic ----
enum class Arith { Add, Sub, Mul };

template <Arith kOp>
struct IntArith : Node {
  NodePtr a, b;
  IntArith(Type t, NodePtr x, NodePtr y) : a(std::move(x)), b(std::move(y)) { type = t; }
  int32_t evalInt(Vm& vm) override {
    // Operands are widened to 64 bits so the exact result exists before the check. 200 * 200 gives
    // 40000, an overflow as INTEGER but fine as LONG. The separate statements also fix the order,
    // left before right.
    const int64_t x = a->evalInt(vm);
    const int64_t y = b->evalInt(vm);
    if constexpr (kOp == Arith::Add) return checkIn(type, x + y);
    if constexpr (kOp == Arith::Sub) return checkIn(type, x - y);
    return checkIn(type, x * y);
  }
};

template <Arith kOp>
struct RealArith : Node {
  NodePtr a, b;
  RealArith(Type t, NodePtr x, NodePtr y) : a(std::move(x)), b(std::move(y)) { type = t; }
  double evalNum(Vm& vm) override {
    const double x = a->evalNum(vm);
    const double y = b->evalNum(vm);
    // The sum is formed in double and rounded to single once, in checkReal.
    if constexpr (kOp == Arith::Add) return checkReal(type, x + y);
    if constexpr (kOp == Arith::Sub) return checkReal(type, x - y);
    return checkReal(type, x * y);
  }
};

struct RealDivide : Node {
  NodePtr a, b;
  RealDivide(Type t, NodePtr x, NodePtr y) : a(std::move(x)), b(std::move(y)) { type = t; }
  double evalNum(Vm& vm) override {
    const double x = a->evalNum(vm);
    const double y = b->evalNum(vm);
    // Tested before dividing, or the infinite quotient would be reported as an overflow.
    if (y == 0) RaiseError(basic::kErrDivisionByZero);
    return checkReal(type, x / y);
  }
};

struct Power : Node {
  NodePtr a, b;
  Power(Type t, NodePtr x, NodePtr y) : a(std::move(x)), b(std::move(y)) { type = t; }
  double evalNum(Vm& vm) override {
    const double x = a->evalNum(vm);
    const double y = b->evalNum(vm);
    if (x == 0 && y < 0) RaiseError(basic::kErrDivisionByZero);
    // A negative base needs a whole exponent: (-2) ^ 3 is -8, but (-2) ^ 0.5 has no real result,
    // and the NaN from pow would show up as an overflow.
    if (x < 0 && y != std::floor(y)) RaiseError(basic::kErrIllegalFunctionCall);
    return checkReal(type, std::pow(x, y));
  }
};

// \ and MOD on operands already rounded to INTEGER or LONG.
template <bool kModulo>
struct IntDivide : Node {
  NodePtr a, b;
  IntDivide(Type t, NodePtr x, NodePtr y) : a(std::move(x)), b(std::move(y)) { type = t; }
  int32_t evalInt(Vm& vm) override {
    const int64_t x = a->evalInt(vm);
    const int64_t y = b->evalInt(vm);
    if (y == 0) RaiseError(basic::kErrDivisionByZero);
    // The remainder takes the sign of the left operand, so -7 MOD 3 is -1. It is never larger in
    // size than x and needs no range check.
    if constexpr (kModulo) return static_cast<int32_t>(x % y);
    return checkIn(type, x / y);
  }
};

struct IntNegate : Node {
  NodePtr a;
  IntNegate(Type t, NodePtr x) : a(std::move(x)) { type = t; }
  // Widened before negating, since the lowest value of either type has no positive partner.
  int32_t evalInt(Vm& vm) override { return checkIn(type, -int64_t{a->evalInt(vm)}); }
};
struct RealNegate : Node {
  NodePtr a;
  RealNegate(Type t, NodePtr x) : a(std::move(x)) { type = t; }
  // Floating ranges are symmetric, so a negated value stays in range without a check.
  double evalNum(Vm& vm) override { return -a->evalNum(vm); }
};

// ---- comparisons: -1 for true, 0 for false ----
template <class T, class Compare>
struct Comparison : Node {
  NodePtr a, b;
  Comparison(NodePtr x, NodePtr y) : a(std::move(x)), b(std::move(y)) { type = Type::Integer; }
  int32_t evalInt(Vm& vm) override {
    if constexpr (std::is_same_v<T, int32_t>) {
      // True is -1, all bits set, so the bitwise NOT of true is 0 and AND and OR work on truth
      // values.
      return Compare{}(a->evalInt(vm), b->evalInt(vm)) ? -1 : 0;
    } else if constexpr (std::is_same_v<T, double>) {
      return Compare{}(a->evalNum(vm), b->evalNum(vm)) ? -1 : 0;
    } else {
      return Compare{}(a->evalStr(vm), b->evalStr(vm)) ? -1 : 0;
    }
  }
};

enum class Logic { And, Or, Xor, Eqv, Imp };
template <Logic kOp>
struct Logical : Node {
  NodePtr a, b;
  Logical(Type t, NodePtr x, NodePtr y) : a(std::move(x)), b(std::move(y)) { type = t; }
  // Works bit by bit and evaluates both sides in every case: there is no short circuit, so an
  // error on the right is raised even when the left settles the result. 5 AND 3 is 1.
  int32_t evalInt(Vm& vm) override {
    const int32_t x = a->evalInt(vm);
    const int32_t y = b->evalInt(vm);
    if constexpr (kOp == Logic::And) return x & y;
    if constexpr (kOp == Logic::Or) return x | y;
    if constexpr (kOp == Logic::Xor) return x ^ y;
    if constexpr (kOp == Logic::Eqv) return ~(x ^ y);
    // IMP has a 0 bit only where x has 1 and y has 0.
    return ~x | y;
  }
};
struct LogicalNot : Node {
  NodePtr a;
  LogicalNot(Type t, NodePtr x) : a(std::move(x)) { type = t; }
  // NOT 5 is -6, which counts as true just as 5 does; only -1 turns into 0.
  int32_t evalInt(Vm& vm) override { return ~a->evalInt(vm); }
};

struct Concat : Node {
  NodePtr a, b;
  Concat(NodePtr x, NodePtr y) : a(std::move(x)), b(std::move(y)) { type = Type::String; }
  std::string evalStr(Vm& vm) override {
    std::string s = a->evalStr(vm);
    s += b->evalStr(vm);
    // The limit itself is still allowed; only a longer result raises the error.
    if (s.size() > kMaxStringLength) RaiseError(basic::kErrOutOfStringSpace);
    return s;
  }
};

// ---- nodes whose work is a lambda over their argument nodes ----
using Args = std::vector<NodePtr>;

// The lambda gets the argument nodes, not their values, so it decides which to evaluate and in
// what order. Its return type picks the one method that calls it, and the other two give 0 or an
// empty string.
template <class F>
struct Lambda : Node {
  F f;
  Args args;
  Lambda(Type t, Args a, F fn) : f(std::move(fn)), args(std::move(a)) { type = t; }
  using R = std::invoke_result_t<F&, Vm&, Args&>;
  int32_t evalInt(Vm& vm) override {
    // A lambda returning bool gives 1 for true here, not the -1 of the comparisons.
    if constexpr (std::is_integral_v<R>) return static_cast<int32_t>(f(vm, args));
    return 0;
  }
  double evalNum(Vm& vm) override {
    // The result is passed on without checkReal, so rounding to SINGLE and range checks are up to
    // the lambda.
    if constexpr (std::is_floating_point_v<R>) return f(vm, args);
    return 0;
  }
  std::string evalStr(Vm& vm) override {
    if constexpr (std::is_same_v<R, std::string>) return f(vm, args);
    return {};
  }
};

// Lets the compiler deduce the closure's type, which a caller has no way to write out.
template <class F>
NodePtr lambda(Type t, Args args, F f) {
  return std::make_unique<Lambda<F>>(t, std::move(args), std::move(f));
}

}  // namespace mq::lang::nodes
