// The registry and the standard routines: CALL INTERRUPT and INTERRUPTX,
// and the toolkit's.
#include "lang/registry.hpp"

#include "basic/errors.hpp"
#include "lang/code.hpp"
#include "lang/toolkit.hpp"
#include "lang/vm.hpp"

namespace mq::lang {
namespace {

constexpr uint16_t kCarryFlag = 0x0001;

// The register records in the order the period's include file lays them
// out: AX BX CX DX BP SI DI FLAGS, then DS ES for RegTypeX.
enum RegisterWord { kAx, kBx, kCx, kDx, kBp, kSi, kDi, kFlags, kDs, kEs };

uint16_t word(Vm& vm, uint32_t record, int index) {
  return load<uint16_t>(vm.at(record + static_cast<uint32_t>(index) * 2));
}
void setWord(Vm& vm, uint32_t record, int index, uint16_t value) {
  store<uint16_t>(vm.at(record + static_cast<uint32_t>(index) * 2), value);
}

void interrupt(NativeCall& call, bool withSegments) {
  Vm& vm = call.vm();
  const int number = call.integer(0);
  if (number < 0 || number > 255) basic::RaiseError(basic::kErrIllegalFunctionCall);
  const uint32_t in = call.address(1);
  const uint32_t out = call.address(2);
  pc::Regs r;
  r.ax = word(vm, in, kAx);
  r.bx = word(vm, in, kBx);
  r.cx = word(vm, in, kCx);
  r.dx = word(vm, in, kDx);
  r.bp = word(vm, in, kBp);
  r.si = word(vm, in, kSi);
  r.di = word(vm, in, kDi);
  const uint16_t flags = word(vm, in, kFlags);
  r.carry = (flags & kCarryFlag) != 0;
  // Without the X form DS is the data segment and ES whatever it was.
  r.ds = withSegments ? word(vm, in, kDs) : kDgroupSegment;
  r.es = withSegments ? word(vm, in, kEs) : kDgroupSegment;
  if (withSegments && r.ds == 0xFFFF) r.ds = kDgroupSegment;
  if (withSegments && r.es == 0xFFFF) r.es = kDgroupSegment;
  vm.machine().int86(static_cast<uint8_t>(number), r);
  setWord(vm, out, kAx, r.ax);
  setWord(vm, out, kBx, r.bx);
  setWord(vm, out, kCx, r.cx);
  setWord(vm, out, kDx, r.dx);
  setWord(vm, out, kBp, r.bp);
  setWord(vm, out, kSi, r.si);
  setWord(vm, out, kDi, r.di);
  setWord(vm, out, kFlags,
          static_cast<uint16_t>((flags & ~kCarryFlag) | (r.carry ? kCarryFlag : 0)));
  if (withSegments) {
    setWord(vm, out, kDs, r.ds);
    setWord(vm, out, kEs, r.es);
  }
}

}  // namespace

Registry Registry::standard() {
  Registry r;
  const NativeParam number{Type::Integer, false, {}};
  r.add({"INTERRUPT",
         {number, {Type::Record, true, "REGTYPE"}, {Type::Record, true, "REGTYPE"}},
         Type::None,
         [](NativeCall& call) { interrupt(call, false); }});
  r.add({"INTERRUPTX",
         {number, {Type::Record, true, "REGTYPEX"}, {Type::Record, true, "REGTYPEX"}},
         Type::None,
         [](NativeCall& call) { interrupt(call, true); }});
  addToolkit(r);
  return r;
}

void Registry::add(NativeRoutine routine) {
  std::string name = routine.name;
  routines_[name] = std::move(routine);
}

const NativeRoutine* Registry::find(const std::string& upperName) const {
  const auto it = routines_.find(upperName);
  return it == routines_.end() ? nullptr : &it->second;
}

}  // namespace mq::lang
