/*
 * Carries a CHAIN or RUN over from one program to the next: the source is read through the DOS
 * file statements and built into a new Program, while COMMON values are copied out of one Vm and
 * into another. The values cross as CommonValue copies, so they don't depend on the old program's
 * storage. Both sides walk their program's COMMON list in order, which makes position the only
 * link between a value and its slot.
 */
#include "lang/chain.hpp"

#include <algorithm>

#include "basic/errors.hpp"
#include "basic/files.hpp"
#include "lang/interpreter.hpp"
#include "lang/vm.hpp"
#include "pc/program_exit.hpp"

namespace mq::lang {
namespace {

constexpr int kReadChunk = 16384;

// Looks for the dot only after the last separator, so a dot in a directory name doesn't count:
// "C:\V1.0\NEXT" becomes "C:\V1.0\NEXT.BAS", while "NEXT." stays as it is.
std::string withExtension(const std::string& name) {
  const size_t base = name.find_last_of("\\/:");
  const size_t dot = name.find('.', base == std::string::npos ? 0 : base + 1);
  return dot == std::string::npos ? name + ".BAS" : name;
}

// A whole file of the DOS current directory, through the file statements.
std::string readDosFile(const std::string& name) {
  const int number = basic::FreeFile();
  // Opened outside the try, so a failure to open reaches the caller instead of passing for an
  // empty text.
  basic::Open(name, basic::FileMode::Input, number);
  std::string text;
  try {
    for (int32_t left = basic::Lof(number); left > 0;) {
      // A file of 40000 bytes is read as 16384, 16384 and 7232.
      const int count = std::min<int32_t>(left, kReadChunk);
      text += basic::InputChars(number, count);
      left -= count;
    }
  } catch (const basic::BasicError&) {
    // A DOS end-of-file mark ends the text.
  }
  basic::Close(number);
  return text;
}

uint32_t arrayBytes(const ArrayData& a) { return a.total * static_cast<uint32_t>(a.elementSize); }

}  // namespace

std::shared_ptr<const Program> loadChained(const Program& current, const std::string& name) {
  const std::string file = withExtension(name);
  const std::string text = readDosFile(file);
  // A failed include is answered with nullopt rather than an exception; the main file's errors
  // above pass through as they are.
  const FileLoader load = [](const std::string& include) -> std::optional<std::string> {
    try {
      return readDosFile(include);
    } catch (const basic::BasicError&) {
      return std::nullopt;
    }
  };
  auto next = std::make_shared<Program>();
  if (auto error = build(file, text, load, *current.registry, current.costs, *next)) {
    std::string message = error->text();
    // The message is passed on without its final line break.
    if (!message.empty() && message.back() == '\n') message.pop_back();
    throw pc::ProgramExit{1, message};
  }
  return next;
}

std::vector<CommonValue> takeCommon(Vm& vm) {
  std::vector<CommonValue> values;
  for (const CommonSlot& slot : vm.program().common) {
    CommonValue v;
    v.type = slot.type;
    if (slot.arraySlot >= 0) {
      const ArrayData& a = vm.globalArrays()[slot.arraySlot];
      v.isArray = true;
      // Copies the bounds and any string elements; the element bytes need their own copy below, as
      // they lie in the machine's memory.
      v.shape = a;
      if (a.allocated)
        v.bytes.assign(reinterpret_cast<const char*>(vm.at(a.address)), arrayBytes(a));
    } else if (slot.stringSlot >= 0) {
      v.text = vm.globalStrings()[slot.stringSlot];
    } else {
      v.bytes.assign(reinterpret_cast<const char*>(vm.at(slot.address)), slot.bytes);
    }
    values.push_back(std::move(v));
  }
  return values;
}

void giveCommon(Vm& vm, const std::vector<CommonValue>& values) {
  const std::vector<CommonSlot>& slots = vm.program().common;
  // The shorter list decides: with three values and two slots, the third value is dropped.
  for (size_t i = 0; i < std::min(values.size(), slots.size()); ++i) {
    const CommonValue& v = values[i];
    const CommonSlot& slot = slots[i];
    const bool isArray = slot.arraySlot >= 0;
    if (v.type != slot.type || v.isArray != isArray ||
        (!isArray && slot.stringSlot < 0 && v.bytes.size() != static_cast<size_t>(slot.bytes)))
      basic::RaiseError(basic::kErrTypeMismatch);
    if (isArray) {
      ArrayData& a = vm.globalArrays()[slot.arraySlot];
      // An array without storage hands over nothing, and the receiving array keeps its state.
      if (!v.shape.allocated) continue;
      if (v.shape.elementSize != a.elementSize && a.elementSize != 0 && a.allocated)
        basic::RaiseError(basic::kErrTypeMismatch);
      // Must come before the assignment, which overwrites the old storage's address.
      vm.eraseArray(a);
      a = v.shape;
      a.strings.clear();
      // The copied shape still carries the other program's address and flag; clearing the flag
      // lets allocateArray give the array storage of its own, and only then are the elements
      // copied in.
      a.allocated = false;
      vm.allocateArray(a);
      std::copy(v.bytes.begin(), v.bytes.end(), vm.at(a.address));
      for (size_t k = 0; k < v.shape.strings.size(); ++k)
        vm.assignString(a.strings[k], v.shape.strings[k]);
    } else if (slot.stringSlot >= 0) {
      vm.assignString(vm.globalStrings()[slot.stringSlot], v.text);
    } else {
      std::copy(v.bytes.begin(), v.bytes.end(), vm.at(slot.address));
    }
  }
}

}  // namespace mq::lang
