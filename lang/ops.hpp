// The operations of the flat code: assignments, jumps, loops, calls and
// statements built from a lambda.
#pragma once

#include <optional>

#include "lang/nodes.hpp"
#include "lang/places.hpp"
#include "lang/registry.hpp"

namespace mq::lang::ops {

// Reads a condition of any numeric type as true (nonzero) or false.
inline bool truth(Vm& vm, Node& n) {
  return isIntegral(n.type) ? n.evalInt(vm) != 0 : n.evalNum(vm) != 0;
}

// Stores a numeric node's value (already of the place's type) at an address.
inline void storeNumber(Vm& vm, Type type, uint32_t address, Node& value) {
  uint8_t* p = vm.at(address);
  switch (type) {
    case Type::Integer:
      store<int16_t>(p, static_cast<int16_t>(value.evalInt(vm)));
      break;
    case Type::Long:
      store<int32_t>(p, value.evalInt(vm));
      break;
    case Type::Single:
      store<float>(p, static_cast<float>(value.evalNum(vm)));
      break;
    default:
      store<double>(p, value.evalNum(vm));
      break;
  }
}

// A fixed-length string takes the value cut or padded with blanks.
inline void storeFixed(Vm& vm, uint32_t address, int length, const std::string& s) {
  uint8_t* p = vm.at(address);
  const size_t n = std::min(s.size(), static_cast<size_t>(length));
  std::memcpy(p, s.data(), n);
  std::memset(p + n, ' ', static_cast<size_t>(length) - n);
}

inline void storeString(Vm& vm, Place& place, std::string value) {
  if (place.type == Type::String) {
    vm.assignString(*place.string(vm), std::move(value));
  } else {
    storeFixed(vm, place.address(vm), place.fixedLength, value);
  }
}

template <class T>
struct AssignFixed : Operation {  // a global scalar at a fixed address
  uint32_t address;
  NodePtr value;
  AssignFixed(uint32_t a, NodePtr v) : address(a), value(std::move(v)) {}
  void run(Vm& vm) override {
    if constexpr (std::is_integral_v<T>) {
      store<T>(vm.at(address), static_cast<T>(value->evalInt(vm)));
    } else {
      store<T>(vm.at(address), static_cast<T>(value->evalNum(vm)));
    }
  }
};

template <class T>
struct AssignLocal : Operation {
  uint32_t offset;
  NodePtr value;
  AssignLocal(uint32_t o, NodePtr v) : offset(o), value(std::move(v)) {}
  void run(Vm& vm) override {
    if constexpr (std::is_integral_v<T>) {
      const T v = static_cast<T>(value->evalInt(vm));
      store<T>(vm.at(vm.frame().base + offset), v);
    } else {
      const T v = static_cast<T>(value->evalNum(vm));
      store<T>(vm.at(vm.frame().base + offset), v);
    }
  }
};

struct AssignPlace : Operation {
  PlacePtr place;
  NodePtr value;
  AssignPlace(PlacePtr p, NodePtr v) : place(std::move(p)), value(std::move(v)) {}
  void run(Vm& vm) override {
    if (isStringType(place->type)) {
      storeString(vm, *place, value->evalStr(vm));
      return;
    }
    // The value first: it may call a function that moves the place's array.
    if (isIntegral(place->type)) {
      const int32_t v = value->evalInt(vm);
      nodes::IntConst c(place->type, v);
      storeNumber(vm, place->type, place->address(vm), c);
    } else {
      const double v = value->evalNum(vm);
      nodes::NumConst c(place->type, v);
      storeNumber(vm, place->type, place->address(vm), c);
    }
  }
};

// s$ = s$ + x: appended in place, without copying s$.
struct AppendString : Operation {
  PlacePtr place;
  NodePtr tail;
  AppendString(PlacePtr p, NodePtr t) : place(std::move(p)), tail(std::move(t)) {}
  void run(Vm& vm) override {
    const std::string more = tail->evalStr(vm);
    vm.appendString(*place->string(vm), more);
  }
};

struct Jump : Operation {
  uint32_t target = 0;
  void run(Vm& vm) override { vm.jump(target); }
};

struct JumpIfFalse : Operation {
  NodePtr condition;
  uint32_t target = 0;
  explicit JumpIfFalse(NodePtr c) : condition(std::move(c)) {}
  void run(Vm& vm) override {
    if (!truth(vm, *condition)) vm.jump(target);
  }
};

struct JumpIfTrue : Operation {
  NodePtr condition;
  uint32_t target = 0;
  explicit JumpIfTrue(NodePtr c) : condition(std::move(c)) {}
  void run(Vm& vm) override {
    if (truth(vm, *condition)) vm.jump(target);
  }
};

// FOR: the counter, limit and step live at addresses of the loop's scope.
// The first test jumps past the body when it would not run at all.
template <class T>
struct ForLoop {
  PlacePtr counter;
  uint32_t limitOffset = 0;  // in the frame, or a global address
  uint32_t stepOffset = 0;
  bool local = false;
  Type type = Type::Single;

  uint8_t* slot(Vm& vm, uint32_t where) const {
    return local ? vm.at(vm.frame().base + where) : vm.at(where);
  }
  bool within(Vm& vm, T value) const {
    const T limit = load<T>(slot(vm, limitOffset));
    const T step = load<T>(slot(vm, stepOffset));
    return step >= 0 ? value <= limit : value >= limit;
  }
};

template <class T>
struct ForStart : Operation {
  std::shared_ptr<ForLoop<T>> loop;
  NodePtr start, limit, step;
  uint32_t exitTarget = 0;
  void run(Vm& vm) override {
    const auto read = [&](Node& n) -> T {
      if constexpr (std::is_integral_v<T>) return static_cast<T>(n.evalInt(vm));
      return static_cast<T>(n.evalNum(vm));
    };
    const T first = read(*start);
    const T last = read(*limit);
    const T by = step ? read(*step) : T{1};
    store<T>(loop->slot(vm, loop->limitOffset), last);
    store<T>(loop->slot(vm, loop->stepOffset), by);
    store<T>(vm.at(loop->counter->address(vm)), first);
    if (!loop->within(vm, first)) vm.jump(exitTarget);
  }
};

template <class T>
struct ForNext : Operation {
  std::shared_ptr<ForLoop<T>> loop;
  uint32_t bodyTarget = 0;
  void run(Vm& vm) override {
    uint8_t* p = vm.at(loop->counter->address(vm));
    const T step = load<T>(loop->slot(vm, loop->stepOffset));
    T value;
    if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(nodes::checkIn(loop->type, int64_t{load<T>(p)} + step));
    } else {
      value = static_cast<T>(nodes::checkReal(loop->type, double{load<T>(p)} + step));
    }
    store<T>(p, value);
    if (loop->within(vm, value)) vm.jump(bodyTarget);
  }
};

struct Gosub : Operation {
  uint32_t target = 0;
  void run(Vm& vm) override { vm.gosub(target); }
};

struct Return : Operation {
  std::optional<uint32_t> target;
  void run(Vm& vm) override { vm.returnFromGosub(target); }
};

struct OnJump : Operation {
  NodePtr selector;
  std::vector<uint32_t> targets;
  bool isGosub = false;
  void run(Vm& vm) override {
    const int32_t n = selector->evalInt(vm);
    if (n < 0 || n > 255) basic::RaiseError(basic::kErrIllegalFunctionCall);
    if (n == 0 || n > static_cast<int32_t>(targets.size())) return;
    if (isGosub) {
      vm.gosub(targets[n - 1]);
    } else {
      vm.jump(targets[n - 1]);
    }
  }
};

struct Leave : Operation {
  void run(Vm& vm) override { vm.leave(); }
};

// A statement whose work is a lambda over its argument nodes.
template <class F>
struct LambdaOp : Operation {
  F f;
  nodes::Args args;
  LambdaOp(nodes::Args a, F fn) : f(std::move(fn)), args(std::move(a)) {}
  void run(Vm& vm) override { f(vm, args); }
};

template <class F>
OperationPtr statement(nodes::Args args, F f) {
  return std::make_unique<LambdaOp<F>>(std::move(args), std::move(f));
}

// How one argument reaches a procedure's frame.
struct Binding {
  // A string array element goes in as a copy and comes back at the call's
  // end (its array may be erased or moved meanwhile).
  enum Kind : uint8_t {
    NumberRef,
    NumberValue,
    StringRef,
    StringValue,
    StringElement,
    ArrayArg,
    RecordRef
  };
  Kind kind = NumberValue;
  Type type = Type::Single;
  PlacePtr place;  // NumberRef, StringRef, RecordRef
  NodePtr value;   // NumberValue, StringValue
  places::ArrayRef array;
  uint32_t refOffset = 0;    // the address slot in the callee's frame
  uint32_t valueOffset = 0;  // the value's own slot for NumberValue
  int refSlot = 0;           // StringRef/StringValue: stringRefs index; ArrayArg: arrayRefs
  int valueSlot = 0;         // StringValue: strings index
};

// What a call reads of the callee's frame before it goes: nothing (a SUB),
// or a FUNCTION's result as the node evaluating it asks for it.
struct CallResult {
  enum Want : uint8_t { Nothing, Integer, Number, Text };
  Want want = Nothing;
  Type type = Type::Single;  // the function's type, for the result's width
  int32_t integer = 0;
  double number = 0;
  std::string text;
};

// Calls procedure `index` with its bindings; the callee's result (for a
// FUNCTION) is read into `result` before its frame goes.
void invoke(Vm& vm, int index, std::vector<Binding>& bindings, CallResult* result);

struct CallProcedure : Operation {
  int procedure = 0;
  std::vector<Binding> bindings;
  void run(Vm& vm) override { invoke(vm, procedure, bindings, nullptr); }
};

// The callee's result slot is read from its code at the call: a call may be
// compiled before the function itself.
struct FunctionCall : Node {
  int procedure = 0;
  std::vector<Binding> bindings;
  CallResult call(Vm& vm, CallResult::Want want) {
    CallResult r;
    r.want = want;
    r.type = type;
    invoke(vm, procedure, bindings, &r);
    return r;
  }
  int32_t evalInt(Vm& vm) override { return call(vm, CallResult::Integer).integer; }
  double evalNum(Vm& vm) override { return call(vm, CallResult::Number).number; }
  std::string evalStr(Vm& vm) override { return std::move(call(vm, CallResult::Text).text); }
};

// A native routine's argument: a value node or a place for by-reference.
struct NativeArgument {
  NodePtr value;
  PlacePtr place;
  std::optional<places::ArrayRef> array;  // a whole array
  OperationPtr temporary;                 // fills `place` with a value passed by reference
};
std::vector<NativeCall::Argument> evaluateNative(Vm& vm, std::vector<NativeArgument>& args);

// A native routine called as a function, its result of the registry's type.
struct NativeFunction : Node {
  const NativeRoutine* routine = nullptr;
  std::vector<NativeArgument> args;
  NativeCall call(Vm& vm) {
    NativeCall c(vm, evaluateNative(vm, args));
    routine->body(c);
    return c;
  }
  int32_t evalInt(Vm& vm) override {
    return nodes::checkIn(type, static_cast<int64_t>(std::nearbyint(call(vm).resultNumber())));
  }
  double evalNum(Vm& vm) override { return nodes::checkReal(type, call(vm).resultNumber()); }
  std::string evalStr(Vm& vm) override { return call(vm).resultText(); }
};

}  // namespace mq::lang::ops
