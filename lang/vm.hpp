// The VM: runs a compiled Program on the current machine. Variables live in
// a model of the program's data segment in conventional memory (DGROUP for
// scalars and the stack of procedure frames, a far heap for arrays), so
// VARPTR, VARSEG, PEEK, BLOAD and DOS calls see them where the period's
// run time kept them. Every operation charges its cost to the emulated
// clock, so a runaway program still reaches the host's frame boundaries
// and is stopped there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lang/code.hpp"
#include "lang/events.hpp"
#include "pc/machine.hpp"
#include "pc/memory_map.hpp"

namespace mq::lang {

// The data segment's map, physical addresses in the program's part of
// conventional memory.
// DGROUP sits in the program image's place above the PSP; the far heap
// takes the program's free memory.
constexpr uint16_t kDgroupSegment = 0x1000;
constexpr uint32_t kDgroupBase = uint32_t{kDgroupSegment} << 4;
constexpr uint32_t kGlobalsOffset = 0x0100;   // below: the segment's own header
constexpr uint32_t kStackTopOffset = 0xC000;  // frames grow up to here
constexpr uint32_t kScratchOffset = 0xC000;   // SADD's copies of strings, to the end
constexpr uint32_t kMaxStringCopy = 0x2000;   // bytes of one copy
constexpr uint32_t kFarHeapBase = uint32_t{pc::kProgramDataSegment} << 4;
constexpr uint32_t kFarHeapEnd = 0xA0000;
constexpr size_t kMaxStringBytes = 4u << 20;  // all variable-length strings together
constexpr size_t kMaxStringLength = 32767;
// Calls within calls: the host's own stack bounds them before the modelled
// one does for procedures without locals.
constexpr int kMaxCallDepth = 1000;

// What constant nodes evaluate in while the compiler folds them: they read
// nothing of a run, so no machine stands behind it.
Vm& constantContext();

class Vm {
 public:
  struct Frame {
    uint32_t base = 0;  // physical address of the frame's locals
    std::vector<std::string> strings;
    std::vector<std::string*> stringRefs;
    std::vector<ArrayData> arrays;
    std::vector<ArrayData*> arrayRefs;
    size_t gosubBase = 0;
    int procedure = -1;
  };

  Vm(const Program& program, pc::Machine& machine);
  Vm(const Vm&) = delete;
  Vm& operator=(const Vm&) = delete;

  // Runs the main module from its first operation until END or its end.
  void run();

  // ---- used by the operations ----
  const Program& program() const { return program_; }
  pc::Machine& machine() { return machine_; }
  uint8_t* ram() { return ram_; }
  uint8_t* at(uint32_t physical) { return ram_ + physical; }
  uint32_t globalBase() const { return kDgroupBase + kGlobalsOffset; }
  Frame& frame() { return *frame_; }
  std::vector<std::string>& globalStrings() { return globalStrings_; }
  std::vector<ArrayData>& globalArrays() { return globalArrays_; }

  void jump(uint32_t target) { pc_ = target; }
  uint32_t pc() const { return pc_; }
  // Leaves the innermost execute loop (the end of a procedure).
  void leave() { leave_ = true; }
  // Runs operations from `start` until one calls leave().
  void execute(uint32_t start);

  // A procedure's frame: made before its arguments are bound, entered to
  // run the body, left after it.
  Frame& prepareFrame(int procedure);
  void enterFrame();
  void leaveFrame();
  Frame& pendingFrame() { return *frames_[depth_ + 1]; }
  // Runs procedure `index` in the frame prepared and entered for it.
  void runProcedure(int index);

  void gosub(uint32_t target);
  void returnFromGosub(std::optional<uint32_t> target);

  // Event trapping: the traps, and the GOSUB of a due event's handler.
  EventTraps& events() { return events_; }

  // Error trapping.
  void setErrorHandler(int target) { handler_ = target; }
  void resume(int how, uint32_t target);  // 0 the statement again, 1 NEXT, 2 at target
  int err() const { return err_; }
  int erl() const { return erl_; }

  // DATA
  size_t& dataPointer() { return dataPointer_; }

  // DEF SEG
  uint16_t defSeg = kDgroupSegment;

  // The far heap: allocations for arrays, zero-filled. "Out of memory" when full.
  uint32_t allocate(uint32_t bytes);
  void release(uint32_t address);
  void allocateArray(ArrayData& array);
  void eraseArray(ArrayData& array);

  // The total of variable-length string bytes: raises "Out of string space"
  // past the budget.
  void assignString(std::string& target, std::string value);
  void appendString(std::string& target, std::string_view more);
  // CLEAR: every variable of the module zero or empty, the arrays erased,
  // the GOSUB stack emptied; "Illegal function call" inside a procedure.
  void clear();

  // FRE's figures: bytes left for arrays (-1), for procedure frames (-2)
  // and for variable-length strings.
  uint32_t farHeapFree() const;
  uint32_t stackFree() const { return kDgroupBase + kStackTopOffset - stackTop_; }
  uint32_t stringSpaceFree() const {
    return static_cast<uint32_t>(kMaxStringBytes - std::min(stringBytes_, kMaxStringBytes));
  }

  // SADD: the string's bytes in the data segment, a copy in the scratch
  // area; its offset, the same while the string keeps its length. The copy
  // and the variable are kept in step both ways: syncStrings() before the
  // program reads memory (PEEK, a routine's call) and after it writes it
  // (POKE, BLOAD, a routine's call).
  uint16_t stringAddress(std::string& s);
  void syncStrings() {
    if (!stringCopies_.empty()) syncStringCopies();
  }

  // A message for an error at the operation running now.
  std::string errorLocation() const;

 private:
  void handleError(int code);
  void runDueEvent();
  void syncStringCopies();

  const Program& program_;
  pc::Machine& machine_;
  uint8_t* ram_;
  std::vector<std::string> globalStrings_;
  std::vector<ArrayData> globalArrays_;
  std::vector<std::unique_ptr<Frame>> frames_;
  Frame* frame_ = nullptr;
  int depth_ = 0;
  uint32_t stackTop_ = 0;
  uint32_t pc_ = 0;
  bool leave_ = false;
  std::vector<uint32_t> gosubStack_;
  int handler_ = -1;
  bool inHandler_ = false;
  uint32_t errorPc_ = 0;
  int err_ = 0;
  int erl_ = 0;
  size_t dataPointer_ = 0;
  EventTraps events_;
  bool trapsEvents_ = false;
  bool handlerReturned_ = false;  // the interrupted statement runs before the next event
  std::vector<std::pair<size_t, int>> eventReturns_;  // GOSUB depth of a handler, its trap
  std::vector<std::pair<uint32_t, uint32_t>> heap_;   // allocated blocks, sorted
  size_t stringBytes_ = 0;
  uint32_t scratch_ = kScratchOffset;
  struct StringCopy {
    std::string* string;
    uint32_t offset;    // in DGROUP
    std::string bytes;  // what both held when last in step
  };
  std::vector<StringCopy> stringCopies_;  // forgotten when strings may go away
};

}  // namespace mq::lang
