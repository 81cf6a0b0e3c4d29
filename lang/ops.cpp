// Procedure calls: the arguments evaluated in the caller's frame, then
// bound into the callee's.
#include "lang/ops.hpp"

namespace mq::lang::ops {
namespace {

// Left unset but for what its binding's kind uses: a call makes one for
// each of its arguments.
struct Evaluated {
  uint64_t bits;  // an address or a value's bytes
  std::string* reference;
  ArrayData* array;
  uint32_t index;                   // of a string element
  std::optional<std::string> text;  // made only for a string's value
};

// Works on the caller's side alone, so expressions and subscripts still see the caller's
// variables. What it fills in is what bind, and copyBack for a string element, pick up later for
// the same binding.
void evaluate(Vm& vm, Binding& b, Evaluated& e) {
  switch (b.kind) {
    case Binding::NumberRef:
    case Binding::RecordRef:
      e.bits = b.place->address(vm);
      break;
    case Binding::NumberValue:
      // The stores below fill two, four or eight bytes, while bind copies eight; clearing first
      // keeps the rest zero.
      e.bits = 0;
      switch (b.type) {
        case Type::Integer:
          store<int16_t>(reinterpret_cast<uint8_t*>(&e.bits),
                         static_cast<int16_t>(b.value->evalInt(vm)));
          break;
        case Type::Long:
          store<int32_t>(reinterpret_cast<uint8_t*>(&e.bits), b.value->evalInt(vm));
          break;
        case Type::Single:
          store<float>(reinterpret_cast<uint8_t*>(&e.bits),
                       static_cast<float>(b.value->evalNum(vm)));
          break;
        default:
          store<double>(reinterpret_cast<uint8_t*>(&e.bits), b.value->evalNum(vm));
          break;
      }
      break;
    case Binding::StringRef:
      e.reference = b.place->string(vm);
      break;
    case Binding::StringValue:
      e.text = b.value->evalStr(vm);
      break;
    case Binding::StringElement: {
      auto& element = static_cast<places::Element&>(*b.place);
      ArrayData& array = element.data(vm);
      // The index is worked out once and kept: if a$(i) is passed with i = 3 and the callee
      // changes i, copyBack still writes to the element that a$(3) stood for.
      e.index = places::elementIndex(vm, array, element.subscripts);
      e.array = &array;
      e.text = array.strings[e.index];
      break;
    }
    case Binding::ArrayArg:
      e.array = &b.array.get(vm);
      break;
  }
}

void copyBack(Vm& vm, Vm::Frame& f, Binding& b, Evaluated& e) {
  if (b.kind != Binding::StringElement) return;
  // The callee may have erased the array or made it smaller; the text is then dropped.
  if (e.array->allocated && e.index < e.array->strings.size()) {
    vm.assignString(e.array->strings[e.index], f.strings[b.valueSlot]);
  }
}

void bind(Vm& vm, Vm::Frame& f, Binding& b, Evaluated& e) {
  switch (b.kind) {
    case Binding::NumberRef:
    case Binding::RecordRef:
      store<uint32_t>(vm.at(f.base + b.refOffset), static_cast<uint32_t>(e.bits));
      break;
    case Binding::NumberValue:
      // The callee reaches its parameter through an address here too: with base 1000, valueOffset
      // 16 and refOffset 8, the value goes to 1016 and the slot at 1008 receives 1016.
      std::memcpy(vm.at(f.base + b.valueOffset), &e.bits, 8);
      store<uint32_t>(vm.at(f.base + b.refOffset), f.base + b.valueOffset);
      break;
    case Binding::StringRef:
      f.stringRefs[b.refSlot] = e.reference;
      break;
    case Binding::StringValue:
    case Binding::StringElement:
      // Moved out of the evaluated value, so one evaluation serves one bind; the reference then
      // points at the frame's own string.
      f.strings[b.valueSlot] = std::move(*e.text);
      f.stringRefs[b.refSlot] = &f.strings[b.valueSlot];
      break;
    case Binding::ArrayArg:
      f.arrayRefs[b.refSlot] = e.array;
      break;
  }
}

void readResult(Vm& vm, const ProcedureCode& p, Vm::Frame& f, CallResult& r) {
  const uint8_t* slot = vm.at(f.base + p.resultOffset);
  switch (r.want) {
    case CallResult::Nothing:
      break;
    case CallResult::Integer:
      // The width follows the function's type, not the wanted kind: two bytes for Integer,
      // otherwise four.
      r.integer = r.type == Type::Integer ? load<int16_t>(slot) : load<int32_t>(slot);
      break;
    case CallResult::Number:
      r.number = r.type == Type::Single ? load<float>(slot) : load<double>(slot);
      break;
    case CallResult::Text:
      // Moved, not copied: this is the last read before invoke's guard leaves the frame.
      r.text = std::move(f.strings[p.resultString]);
      break;
  }
}

}  // namespace

void invoke(Vm& vm, int index, std::vector<Binding>& bindings, CallResult* result) {
  constexpr size_t kInline = 8;
  Evaluated inlineValues[kInline];
  std::vector<Evaluated> more;
  Evaluated* values = inlineValues;
  if (bindings.size() > kInline) {
    more.resize(bindings.size());
    values = more.data();
  }
  // The arguments are finished before the frame is prepared: one of them may call a function,
  // which comes through invoke and prepares a frame of its own.
  for (size_t i = 0; i < bindings.size(); ++i) evaluate(vm, bindings[i], values[i]);
  Vm::Frame& f = vm.prepareFrame(index);
  for (size_t i = 0; i < bindings.size(); ++i) bind(vm, f, bindings[i], values[i]);
  const uint32_t returnPc = vm.pc();
  vm.enterFrame();
  // Leaves the frame and restores the caller's position on return and also when execute throws.
  // copyBack and readResult run before it because they need the callee's frame.
  struct Guard {
    Vm& vm;
    uint32_t pc;
    ~Guard() {
      vm.leaveFrame();
      vm.jump(pc);
    }
  } guard{vm, returnPc};
  vm.execute(vm.program().procedures[index].entry);
  for (size_t i = 0; i < bindings.size(); ++i) copyBack(vm, vm.frame(), bindings[i], values[i]);
  if (result) readResult(vm, vm.program().procedures[index], vm.frame(), *result);
}

std::vector<NativeCall::Argument> evaluateNative(Vm& vm, std::vector<NativeArgument>& args) {
  std::vector<NativeCall::Argument> out(args.size());
  for (size_t i = 0; i < args.size(); ++i) {
    // Runs first because it fills the place whose address is taken below.
    if (args[i].temporary) args[i].temporary->run(vm);
    if (args[i].array) {
      out[i].array = &args[i].array->get(vm);
    } else if (args[i].place) {
      out[i].address = args[i].place->address(vm);
      if (args[i].place->type == Type::String) out[i].string = args[i].place->string(vm);
    } else if (isStringType(args[i].value->type)) {
      out[i].text = args[i].value->evalStr(vm);
    } else if (isIntegral(args[i].value->type)) {
      out[i].number = args[i].value->evalInt(vm);
    } else {
      out[i].number = args[i].value->evalNum(vm);
    }
  }
  return out;
}

}  // namespace mq::lang::ops
