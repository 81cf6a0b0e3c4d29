// Places: where a variable, parameter, array element or record field
// lives, resolved when the program is compiled.
#pragma once

#include "basic/errors.hpp"
#include "lang/code.hpp"
#include "lang/vm.hpp"

namespace mq::lang::places {

// A global or STATIC variable at its fixed address.
struct Global : Place {
  uint32_t physical;
  Global(Type t, uint32_t at) : physical(at) { type = t; }
  uint32_t address(Vm&) override { return physical; }
};

// A procedure's own variable in its frame.
struct Local : Place {
  uint32_t offset;
  Local(Type t, uint32_t off) : offset(off) { type = t; }
  uint32_t address(Vm& vm) override { return vm.frame().base + offset; }
};

// A parameter passed by reference: the frame holds the argument's address.
struct Reference : Place {
  uint32_t offset;
  Reference(Type t, uint32_t off) : offset(off) { type = t; }
  uint32_t address(Vm& vm) override { return load<uint32_t>(vm.at(vm.frame().base + offset)); }
};

// Variable-length strings: a global slot, a local slot or a parameter.
struct GlobalString : Place {
  int slot;
  uint32_t descriptorAt;
  GlobalString(int s, uint32_t d) : slot(s), descriptorAt(d) { type = Type::String; }
  std::string* string(Vm& vm) override { return &vm.globalStrings()[slot]; }
  uint32_t descriptor(Vm&) override { return descriptorAt; }
};
struct LocalString : Place {
  int slot;
  uint32_t descriptorOffset;
  LocalString(int s, uint32_t d) : slot(s), descriptorOffset(d) { type = Type::String; }
  std::string* string(Vm& vm) override { return &vm.frame().strings[slot]; }
  uint32_t descriptor(Vm& vm) override { return vm.frame().base + descriptorOffset; }
};
struct StringReference : Place {
  int slot;
  explicit StringReference(int s) : slot(s) { type = Type::String; }
  std::string* string(Vm& vm) override { return vm.frame().stringRefs[slot]; }
  uint32_t descriptor(Vm& vm) override { return vm.frame().base; }
};

// An array variable: global, local or a parameter.
struct ArrayRef {
  enum Kind : uint8_t { GlobalArray, LocalArray, ParamArray } kind = GlobalArray;
  int slot = 0;
  ArrayData& get(Vm& vm) const {
    switch (kind) {
      case GlobalArray:
        return vm.globalArrays()[slot];
      case LocalArray:
        return vm.frame().arrays[slot];
      default:
        return *vm.frame().arrayRefs[slot];
    }
  }
};

// How an array that no DIM made comes to be: ten elements per dimension
// from OPTION BASE, at its first use.
struct ImplicitBounds {
  bool enabled = false;
  int dims = 0;
  int base = 0;
  Type element = Type::Single;  // from the name's suffix or DEFtype
  int elementSize = 4;
};
void allocateImplicit(Vm& vm, ArrayData& array, const ImplicitBounds& bounds);

// The linear index of an element, column-major; "Subscript out of range"
// outside the bounds.
template <class Subscripts>
uint32_t elementIndex(Vm& vm, ArrayData& a, Subscripts& subscripts) {
  if (static_cast<int>(subscripts.size()) != a.dims)
    basic::RaiseError(basic::kErrSubscriptOutOfRange);
  if (a.dims == 1) {
    const int64_t i = int64_t{subscripts[0]->evalInt(vm)} - a.lower[0];
    if (i < 0 || i >= a.count[0]) basic::RaiseError(basic::kErrSubscriptOutOfRange);
    return static_cast<uint32_t>(i);
  }
  uint32_t index = 0;
  uint32_t scale = 1;
  for (int d = 0; d < a.dims; ++d) {
    const int64_t i = int64_t{subscripts[d]->evalInt(vm)} - a.lower[d];
    if (i < 0 || i >= a.count[d]) basic::RaiseError(basic::kErrSubscriptOutOfRange);
    index += static_cast<uint32_t>(i) * scale;
    scale *= static_cast<uint32_t>(a.count[d]);
  }
  return index;
}

struct Element : Place {
  ArrayRef array;
  std::vector<NodePtr> subscripts;  // LONG nodes
  ImplicitBounds implicit;
  Element(Type t, ArrayRef a, std::vector<NodePtr> s, ImplicitBounds i)
      : array(a), subscripts(std::move(s)), implicit(i) {
    type = t;
  }
  ArrayData& data(Vm& vm) {
    ArrayData& a = array.get(vm);
    if (!a.allocated) {
      if (!implicit.enabled) basic::RaiseError(basic::kErrSubscriptOutOfRange);
      allocateImplicit(vm, a, implicit);
    }
    return a;
  }
  uint32_t address(Vm& vm) override {
    ArrayData& a = data(vm);
    return a.address + elementIndex(vm, a, subscripts) * static_cast<uint32_t>(a.elementSize);
  }
  std::string* string(Vm& vm) override {
    ArrayData& a = data(vm);
    return &a.strings[elementIndex(vm, a, subscripts)];
  }
  uint32_t descriptor(Vm& vm) override { return address(vm); }
};

// A field of a record place.
struct Field : Place {
  PlacePtr record;
  uint32_t offset;
  Field(Type t, PlacePtr r, uint32_t off) : record(std::move(r)), offset(off) { type = t; }
  uint32_t address(Vm& vm) override { return record->address(vm) + offset; }
};

// A temporary for a value passed where a variable is expected.
struct FrameValue : Place {
  uint32_t offset;
  FrameValue(Type t, uint32_t off) : offset(off) { type = t; }
  uint32_t address(Vm& vm) override { return vm.frame().base + offset; }
};

}  // namespace mq::lang::places
