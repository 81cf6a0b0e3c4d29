// The compiled program: typed expression nodes, places (where a variable
// lives), and the flat list of operations the VM steps through. Variables
// are resolved to slots and addresses before the run; nothing here reads
// source text.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "lang/types.hpp"
#include "pc/clock.hpp"

namespace mq::lang {

class Vm;

// An expression node. A node of an integral type answers evalInt (within
// -32768..32767 for INTEGER), a SINGLE or DOUBLE node evalNum (a SINGLE's
// value already rounded to single precision), a string node evalStr.
struct Node {
  Type type = Type::Integer;
  virtual ~Node() = default;
  virtual int32_t evalInt(Vm&) { return 0; }
  virtual double evalNum(Vm&) { return 0; }
  virtual std::string evalStr(Vm&) { return {}; }
  // A constant's value is known before the run.
  virtual bool isConstant() const { return false; }
};
using NodePtr = std::unique_ptr<Node>;

// The storage of an array: its element type and bounds; numeric, fixed
// string and record elements live in the data segment's far heap, in the
// period's column-major order (the first subscript varies fastest);
// variable-length strings live on the host.
struct ArrayData {
  Type element = Type::Single;
  int elementSize = 4;
  int recordType = -1;
  int dims = 0;
  static constexpr int kMaxDims = 8;
  int32_t lower[kMaxDims] = {};
  int32_t count[kMaxDims] = {};
  uint32_t total = 0;
  uint32_t address = 0;  // physical address of element 0; 0 while unallocated
  std::vector<std::string> strings;
  bool allocated = false;
  bool dynamic = true;
};

// Where a variable lives. Numeric, fixed-string and record places answer
// address (a physical address in conventional memory); variable-length
// string places answer string.
struct Place {
  Type type = Type::Single;
  int fixedLength = 0;  // STRING * n
  int recordType = -1;  // for records: index into Program::records
  virtual ~Place() = default;
  virtual uint32_t address(Vm&) { return 0; }
  virtual std::string* string(Vm&) { return nullptr; }
  // The descriptor's address for VARPTR of a variable-length string.
  virtual uint32_t descriptor(Vm&) { return 0; }
};
using PlacePtr = std::unique_ptr<Place>;

// One operation of the flat code. Most are one statement; loops and IF
// compile to several. `line` is the source line's index for messages.
struct Operation {
  uint32_t costNs = 0;
  int line = 0;
  int lineNumber = -1;  // the program's numbered line it belongs to, for ERL
  bool startsStatement = true;
  virtual ~Operation() = default;
  virtual void run(Vm& vm) = 0;
};
using OperationPtr = std::unique_ptr<Operation>;

struct RecordField {
  std::string name;
  Type type = Type::Integer;
  int offset = 0;
  int size = 0;
  int recordType = -1;
};

struct RecordType {
  std::string name;
  std::vector<RecordField> fields;
  int size = 0;
};

// A SUB, FUNCTION or DEF FN as the VM calls it.
struct ProcedureCode {
  std::string name;
  bool isFunction = false;
  Type result = Type::None;
  int resultFixed = 0;
  uint32_t entry = 0;         // index of its first operation
  uint32_t frameBytes = 0;    // its locals in the data segment
  int strings = 0;            // variable-length string locals
  int stringRefs = 0;         // string parameters
  int arrays = 0;             // local arrays
  int arrayRefs = 0;          // array parameters
  uint32_t resultOffset = 0;  // the result variable in the frame
  int resultString = -1;      // or its string slot
  bool defined = false;
  int module = 0;
};

struct DataItem {
  std::string text;
  bool quoted = false;
  int line = 0;
};

// A COMMON variable of the module, in the order the COMMON statements name
// it: CHAIN hands the values to the next program position by position.
struct CommonSlot {
  Type type = Type::Single;
  int bytes = 0;         // a scalar's bytes in the data segment
  uint32_t address = 0;  // where they are
  int stringSlot = -1;   // or a variable-length string's global slot
  int arraySlot = -1;    // or a global array's slot
  int recordType = -1;
};

class Registry;

struct Program {
  std::vector<OperationPtr> code;
  std::vector<ProcedureCode> procedures;
  std::vector<RecordType> records;
  std::vector<DataItem> data;
  uint32_t globalBytes = 0;
  int globalStrings = 0;
  int globalArrays = 0;
  bool hasLineNumbers = false;
  bool trapsEvents = false;  // has ON TIMER, ON KEY...: the VM looks for events
  std::string moduleName;    // the main file's name without extension, upper-cased
  std::vector<CommonSlot> common;
  // What CHAIN and RUN build the next program with.
  const Registry* registry = nullptr;
  pc::SpeedProfile costs;
};

// Unaligned loads and stores of the data segment's values.
template <class T>
inline T load(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <class T>
inline void store(uint8_t* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

}  // namespace mq::lang
