// The VM's loop, frames, GOSUB, error trapping and the data segment's
// allocations.
#include "lang/vm.hpp"

#include <algorithm>
#include <cstring>

#include "basic/errors.hpp"
#include "basic/files.hpp"
#include "pc/program_exit.hpp"

namespace mq::lang {
namespace {

constexpr uint32_t kParagraph = 16;

// Rounds up to a multiple of `to`: 17 to 16 gives 32, while 16 stays 16.
uint32_t roundUp(uint32_t n, uint32_t to) { return (n + to - 1) / to * to; }

size_t stringTotal(const std::vector<std::string>& strings) {
  size_t total = 0;
  for (const std::string& s : strings) total += s.size();
  return total;
}

}  // namespace

Vm& constantContext() {
  alignas(Vm) static unsigned char storage[sizeof(Vm)];
  return *reinterpret_cast<Vm*>(storage);
}

// Frame 0 belongs to the main module and keeps procedure -1. Procedure frames start right after
// the globals at an even address: 5 global bytes put stackTop_ at 0x10106.
Vm::Vm(const Program& program, pc::Machine& machine)
    : program_(program), machine_(machine), ram_(machine.conventionalMemory()) {
  std::fill(ram_ + kDgroupBase, ram_ + kDgroupBase + 0x10000, uint8_t{0});
  std::fill(ram_ + kFarHeapBase, ram_ + kFarHeapEnd, uint8_t{0});
  trapsEvents_ = program.trapsEvents;
  globalStrings_.resize(program.globalStrings);
  globalArrays_.resize(program.globalArrays);
  frames_.push_back(std::make_unique<Frame>());
  frame_ = frames_[0].get();
  frame_->base = globalBase();
  stackTop_ = kDgroupBase + roundUp(kGlobalsOffset + program.globalBytes, 2);
}

void Vm::run() { execute(0); }

// Calls nest: runProcedure starts another execute inside a running operation. An error is caught
// by the innermost loop, so the handler runs with the failing procedure's frame still current, and
// the endless loop goes on from the pc_ that handleError set.
void Vm::execute(uint32_t start) {
  const std::vector<OperationPtr>& code = program_.code;
  pc_ = start;
  leave_ = false;
  while (true) {
    try {
      while (!leave_) {
        if (trapsEvents_ && code[pc_]->startsStatement) [[unlikely]]
          runDueEvent();
        // pc_ moves on before the operation runs, so a jump can simply overwrite it, and
        // handleError finds the failing operation at pc_ - 1.
        Operation& op = *code[pc_++];
        machine_.charge(op.costNs);
        op.run(*this);
      }
      // Cleared here so that one leave() ends one loop and not the caller's as well.
      leave_ = false;
      return;
    } catch (const basic::BasicError& e) {
      handleError(e.code);
    }
  }
}

// Called before a statement starts, with pc_ still on it, so the handler's RETURN comes back to
// the interrupted statement.
void Vm::runDueEvent() {
  if (handlerReturned_) {
    handlerReturned_ = false;
    return;
  }
  const int target = events_.due(machine_);
  if (target < 0) return;
  gosub(static_cast<uint32_t>(target));
  // The depth is taken after the push: a handler entered with 2 returns pending is noted at 3, and
  // the RETURN that finds 3 entries ends it.
  eventReturns_.emplace_back(gosubStack_.size(), events_.lastFired());
}

void Vm::handleError(int code) {
  errorPc_ = pc_ - 1;
  const Operation& op = *program_.code[errorPc_];
  // An error inside the handler is not trapped again; like an error without a handler, it ends the
  // program with a message.
  if (handler_ < 0 || inHandler_) {
    throw pc::ProgramExit{1, basic::errorMessage(code) + errorLocation()};
  }
  err_ = code;
  erl_ = op.lineNumber < 0 ? 0 : op.lineNumber;
  inHandler_ = true;
  pc_ = static_cast<uint32_t>(handler_);
}

std::string Vm::errorLocation() const {
  const Operation& op = *program_.code[std::min<size_t>(errorPc_, program_.code.size() - 1)];
  if (program_.hasLineNumbers && op.lineNumber >= 0) {
    return " in line " + std::to_string(op.lineNumber);
  }
  std::string where = " in module " + program_.moduleName;
  if (frame_->procedure >= 0) {
    where += ", procedure " + program_.procedures[frame_->procedure].name;
  }
  return where + ", source line " + std::to_string(op.line + 1);
}

// Steps back from the failing operation to the start of its statement. With statements starting at
// 5 and 9 and an error at 7, how 0 continues at 5 and how 1 at 9.
void Vm::resume(int how, uint32_t target) {
  if (!inHandler_) basic::RaiseError(basic::kErrResumeWithoutError);
  inHandler_ = false;
  err_ = 0;
  const auto& code = program_.code;
  uint32_t at = errorPc_;
  while (at > 0 && !code[at]->startsStatement) --at;
  if (how == 0) {
    pc_ = at;
  } else if (how == 1) {
    ++at;
    while (at < code.size() && !code[at]->startsStatement) ++at;
    pc_ = at;
  } else {
    pc_ = target;
  }
}

// Fills the slot above the current frame but leaves depth_ and stackTop_ alone until enterFrame. A
// second prepareFrame before that would reuse the same slot and the same memory.
Vm::Frame& Vm::prepareFrame(int procedure) {
  if (depth_ + 1 >= kMaxCallDepth) basic::RaiseError(basic::kErrOutOfStackSpace);
  const ProcedureCode& p = program_.procedures[procedure];
  const uint32_t base = stackTop_;
  if (base + p.frameBytes > kDgroupBase + kStackTopOffset) {
    basic::RaiseError(basic::kErrOutOfStackSpace);
  }
  if (static_cast<size_t>(depth_ + 1) >= frames_.size())
    frames_.push_back(std::make_unique<Frame>());
  // Frames are held by pointer, so frame_ and references into a caller's frame stay valid when
  // frames_ grows.
  Frame& f = *frames_[depth_ + 1];
  f.base = base;
  f.procedure = procedure;
  // Earlier calls used the same stack memory, so the locals must be zeroed for each call.
  std::fill(ram_ + base, ram_ + base + p.frameBytes, uint8_t{0});
  // The frame's storage is kept from its last use: most procedures have
  // no strings or arrays to make.
  if (p.strings > 0 || !f.strings.empty()) f.strings.assign(p.strings, std::string());
  f.stringRefs.assign(p.stringRefs, nullptr);
  if (p.arrays > 0 || !f.arrays.empty()) f.arrays.assign(p.arrays, ArrayData());
  f.arrayRefs.assign(p.arrayRefs, nullptr);
  return f;
}

void Vm::enterFrame() {
  ++depth_;
  frame_ = frames_[depth_].get();
  // Marks where the caller's GOSUB entries end, so a RETURN in this procedure cannot take one of
  // them.
  frame_->gosubBase = gosubStack_.size();
  stackTop_ = frame_->base + roundUp(program_.procedures[frame_->procedure].frameBytes, 2);
}

void Vm::leaveFrame() {
  Frame& f = *frame_;
  // The copies point at string variables that are about to go, so they are dropped first.
  stringCopies_.clear();
  if (!f.strings.empty()) {
    stringBytes_ -= std::min(stringBytes_, stringTotal(f.strings));
    // Must come before the clear, while the range still covers the frame's strings.
    basic::ForgetFields(f.strings.data(), f.strings.size());
    f.strings.clear();
  }
  for (ArrayData& a : f.arrays) eraseArray(a);
  gosubStack_.resize(f.gosubBase);
  // Ends event handlers whose GOSUB entry was just cut off: with gosubBase 1, a handler noted at
  // depth 2 is reported as returned.
  while (!eventReturns_.empty() && eventReturns_.back().first > gosubStack_.size()) {
    events_.handlerReturned(eventReturns_.back().second);
    eventReturns_.pop_back();
  }
  stackTop_ = f.base;
  --depth_;
  frame_ = frames_[depth_].get();
}

void Vm::runProcedure(int index) {
  const uint32_t returnPc = pc_;
  // The destructor also runs when an exception passes through, so the frame is left and the
  // caller's pc_ restored on every way out.
  struct Restore {
    Vm& vm;
    uint32_t pc;
    ~Restore() {
      vm.leaveFrame();
      vm.pc_ = pc;
      vm.leave_ = false;
    }
  } restore{*this, returnPc};
  execute(program_.procedures[index].entry);
}

void Vm::gosub(uint32_t target) {
  if (gosubStack_.size() >= 10000) basic::RaiseError(basic::kErrOutOfStackSpace);
  gosubStack_.push_back(pc_);
  pc_ = target;
}

void Vm::returnFromGosub(std::optional<uint32_t> target) {
  if (gosubStack_.size() <= frame_->gosubBase) basic::RaiseError(basic::kErrReturnWithoutGosub);
  pc_ = target ? *target : gosubStack_.back();
  // Compared before the pop, because the noted depth includes the handler's own entry.
  if (!eventReturns_.empty() && eventReturns_.back().first == gosubStack_.size()) {
    events_.handlerReturned(eventReturns_.back().second);
    eventReturns_.pop_back();
    handlerReturned_ = true;
  }
  gosubStack_.pop_back();
}

// First fit over the blocks sorted by address: `at` is the end of the previous block, and the gap
// up to the next is tested. A request for 20 bytes takes 32, and one for 0 still takes 16, so no
// two blocks share an address.
uint32_t Vm::allocate(uint32_t bytes) {
  const uint32_t size = roundUp(std::max<uint32_t>(bytes, 1), kParagraph);
  uint32_t at = kFarHeapBase;
  for (auto it = heap_.begin(); it != heap_.end(); ++it) {
    if (it->first - at >= size) {
      heap_.insert(it, {at, size});
      std::fill(ram_ + at, ram_ + at + size, uint8_t{0});
      return at;
    }
    at = it->first + it->second;
  }
  if (kFarHeapEnd - at < size) basic::RaiseError(basic::kErrOutOfMemory);
  heap_.emplace_back(at, size);
  std::fill(ram_ + at, ram_ + at + size, uint8_t{0});
  return at;
}

void Vm::clear() {
  if (depth_ > 0) basic::RaiseError(basic::kErrIllegalFunctionCall);
  std::fill(ram_ + globalBase(), ram_ + globalBase() + program_.globalBytes, uint8_t{0});
  basic::ForgetFields(globalStrings_.data(), globalStrings_.size());
  stringBytes_ -= std::min(stringBytes_, stringTotal(globalStrings_));
  for (std::string& s : globalStrings_) s.clear();
  // Arrays are dimensioned where their DIM runs, so each is erased and a
  // DIM after CLEAR makes it again.
  for (ArrayData& a : globalArrays_) eraseArray(a);
  gosubStack_.clear();
  eventReturns_.clear();
}

// The sum over all gaps; a single array of this size may still not fit if the free space is split.
uint32_t Vm::farHeapFree() const {
  uint32_t used = 0;
  for (const auto& block : heap_) used += block.second;
  return kFarHeapEnd - kFarHeapBase - used;
}

void Vm::release(uint32_t address) {
  const auto it = std::find_if(heap_.begin(), heap_.end(),
                               [&](const auto& block) { return block.first == address; });
  if (it != heap_.end()) heap_.erase(it);
}

void Vm::allocateArray(ArrayData& a) {
  uint64_t total = 1;
  for (int d = 0; d < a.dims; ++d) {
    if (a.count[d] <= 0) basic::RaiseError(basic::kErrSubscriptOutOfRange);
    total *= static_cast<uint64_t>(a.count[d]);
    // Checked after each dimension, so the product stays small enough that the next multiplication
    // cannot overflow 64 bits.
    if (total > (kFarHeapEnd - kFarHeapBase)) basic::RaiseError(basic::kErrOutOfMemory);
  }
  // A variable-length string element keeps its 4-byte descriptor here.
  const uint64_t bytes = total * static_cast<uint64_t>(a.elementSize);
  if (bytes > (kFarHeapEnd - kFarHeapBase)) basic::RaiseError(basic::kErrOutOfMemory);
  // An INTEGER array of 11 by 5 has 55 elements and 110 bytes, and takes a block of 112. If this
  // raises, `allocated` is still false.
  a.address = allocate(static_cast<uint32_t>(bytes));
  a.total = static_cast<uint32_t>(total);
  if (a.element == Type::String) a.strings.assign(total, std::string());
  if (a.element == Type::Fixed) std::fill(ram_ + a.address, ram_ + a.address + bytes, uint8_t{' '});
  a.allocated = true;
}

// Does nothing for an array not allocated, so erasing twice is harmless. The string total and the
// fields are settled before the strings are cleared.
void Vm::eraseArray(ArrayData& a) {
  if (!a.allocated) return;
  stringCopies_.clear();
  stringBytes_ -= std::min(stringBytes_, stringTotal(a.strings));
  basic::ForgetFields(a.strings.data(), a.strings.size());
  release(a.address);
  a.strings.clear();
  a.strings.shrink_to_fit();
  a.allocated = false;
  a.address = 0;
  a.total = 0;
}

void Vm::assignString(std::string& target, std::string value) {
  if (value.size() > kMaxStringLength) basic::RaiseError(basic::kErrOutOfStringSpace);
  stringBytes_ += value.size();
  // The old value's bytes no longer count: replacing 100 bytes with 120 adds 20 to the total.
  stringBytes_ -= std::min(stringBytes_, target.size());
  if (stringBytes_ > kMaxStringBytes) {
    stringBytes_ -= value.size();
    basic::RaiseError(basic::kErrOutOfStringSpace);
  }
  target = std::move(value);
}

void Vm::appendString(std::string& target, std::string_view more) {
  // Both limits are tested before anything changes, so a failed append leaves the string and the
  // total as they were.
  if (target.size() + more.size() > kMaxStringLength ||
      stringBytes_ + more.size() > kMaxStringBytes)
    basic::RaiseError(basic::kErrOutOfStringSpace);
  stringBytes_ += more.size();
  target += more;
}

uint16_t Vm::stringAddress(std::string& s) {
  syncStrings();
  const auto known = std::find_if(stringCopies_.begin(), stringCopies_.end(),
                                  [&](const StringCopy& c) { return c.string == &s; });
  if (known != stringCopies_.end()) {
    if (known->bytes.size() == s.size()) return static_cast<uint16_t>(known->offset);
    stringCopies_.erase(known);
  }
  const uint32_t size = static_cast<uint32_t>(std::min<size_t>(s.size(), kMaxStringCopy));
  // A copy is never split across the end of the area: at 0xF000 a copy of 0x1800 bytes would end
  // at 0x10800, so it starts again at 0xC000.
  if (scratch_ + size > 0x10000) scratch_ = kScratchOffset;
  const uint32_t at = scratch_;
  scratch_ += roundUp(size, 2);
  // A copy the new one overwrites is one no longer.
  std::erase_if(stringCopies_, [&](const StringCopy& c) {
    // Two ranges overlap when each starts before the other ends: a new copy at 0xC000 of 16 bytes
    // drops one at 0xC008.
    return c.offset < at + size && at < c.offset + c.bytes.size();
  });
  std::copy(s.begin(), s.begin() + size, ram_ + kDgroupBase + at);
  // A copy cut to kMaxStringCopy is not tracked, since its bytes could not stand for the whole
  // variable.
  if (size == s.size() && size > 0) stringCopies_.push_back({&s, at, s});
  return static_cast<uint16_t>(at);
}

// Compares memory and variable with the bytes both last held to see which side changed. Memory is
// tested first, so it wins when both did.
void Vm::syncStringCopies() {
  for (auto it = stringCopies_.begin(); it != stringCopies_.end();) {
    uint8_t* memory = ram_ + kDgroupBase + it->offset;
    const size_t size = it->bytes.size();
    std::string& variable = *it->string;
    if (std::memcmp(memory, it->bytes.data(), size) != 0) {
      // Written in memory: the variable takes the bytes.
      it->bytes.assign(reinterpret_cast<const char*>(memory), size);
      if (variable.size() == size) variable = it->bytes;
    } else if (variable.size() == size && variable != it->bytes) {
      std::copy(variable.begin(), variable.end(), memory);
      it->bytes = variable;
    }
    // A variable of another length no longer matches its copy, which is forgotten; the next
    // stringAddress makes a new one.
    if (variable.size() != size) {
      it = stringCopies_.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace mq::lang
