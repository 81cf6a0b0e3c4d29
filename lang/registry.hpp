// The registry of native routines a BASIC program calls by name: CALL
// INTERRUPT and INTERRUPTX, and the toolkit's routines (lang/toolkit.cpp).
// Each entry gives its parameters (type, and whether it
// takes the caller's variable by reference), its result type for a
// function, and its body; the compiler checks CALLs and DECLAREs against
// it, so no routine needs a wrapper of its own.
//
//   Registry r = Registry::standard();
//   r.add({"BEEPTWICE", {}, Type::None, [](NativeCall&) { ... }});
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lang/types.hpp"

namespace mq::lang {

class Vm;
struct ArrayData;
class SharedTablesLoan;

struct NativeParam {
  Type type = Type::Integer;  // Record for a record of any TYPE
  bool byReference = false;   // the routine reads or writes the caller's variable
  std::string recordType;     // for records: the TYPE's name, or empty for any
  bool array = false;         // a whole array of the type, written name()
};

// The arrays of the program's main module a routine works with, found by
// their names: VideoData, and the GFN and QFN font tables.
enum SharedTables : unsigned {
  kSharesVideoData = 1,
  kSharesGfnTables = 2,
  kSharesQfnTables = 4,
};

// One call's arguments. By-value arguments are evaluated; by-reference
// ones are the caller's variables, reached by address in the data segment.
class NativeCall {
 public:
  struct Argument {
    double number = 0;
    std::string text;
    uint32_t address = 0;           // physical, for by-reference arguments
    std::string* string = nullptr;  // a by-reference variable-length string
    ArrayData* array = nullptr;     // a whole array
  };
  NativeCall(Vm& vm, std::vector<Argument> args) : vm_(vm), args_(std::move(args)) {}

  Vm& vm() { return vm_; }
  size_t count() const { return args_.size(); }
  double number(size_t i) const { return args_[i].number; }
  int32_t integer(size_t i) const { return static_cast<int32_t>(args_[i].number); }
  const std::string& text(size_t i) const { return args_[i].text; }
  uint32_t address(size_t i) const { return args_[i].address; }
  std::string* string(size_t i) const { return args_[i].string; }
  ArrayData* array(size_t i) const { return args_[i].array; }
  // The program's tables lent for the call. Once the routine has returned
  // they go back before its outputs are stored, so an output that is an
  // element of one (MouseReset VideoData(73)) keeps what the routine gave.
  void lendTables(SharedTablesLoan* loan) { loan_ = loan; }
  void routineReturned();
  // The result of a function.
  void setResult(double value) { resultNumber_ = value; }
  void setResult(std::string value) { resultText_ = std::move(value); }
  double resultNumber() const { return resultNumber_; }
  const std::string& resultText() const { return resultText_; }

 private:
  Vm& vm_;
  std::vector<Argument> args_;
  SharedTablesLoan* loan_ = nullptr;
  double resultNumber_ = 0;
  std::string resultText_;
};

struct NativeRoutine {
  std::string name;  // upper-cased
  std::vector<NativeParam> params;
  Type result = Type::None;  // None for a SUB
  std::function<void(NativeCall&)> body;
  // SharedTables: the routine reads or writes the settings table, so the
  // program must have dimensioned its VideoData array (0 TO 87 at least);
  // it works with the font tables, the program's own when it has them.
  unsigned tables = 0;
};

class Registry {
 public:
  // INTERRUPT and INTERRUPTX over the machine's interrupt services.
  static Registry standard();
  void add(NativeRoutine routine);
  const NativeRoutine* find(const std::string& upperName) const;

 private:
  std::map<std::string, NativeRoutine> routines_;
};

}  // namespace mq::lang
