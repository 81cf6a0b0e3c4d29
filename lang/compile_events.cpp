// The event trapping statements: ON source GOSUB, source ON/OFF/STOP, and
// KEY's display and definitions. The handlers are labels of the module's
// level, as ON ERROR's are.
#include "basic/function_keys.hpp"
#include "lang/compiler_impl.hpp"

namespace mq::lang {

using ast::Stmt;
using namespace nodes;

namespace {

constexpr int kUserKeyDefinitionLength = 2;  // CHR$(shift flags) + CHR$(scan code)

// The trap a statement names; a source without a number (TIMER, PEN) is 0.
int trapOf(const std::string& source, Vm& vm, Node* number) {
  return EventTraps::indexOf(source, number ? number->evalInt(vm) : 0);
}

}  // namespace

void Compiler::eventStatement(const Stmt& s) {
  const std::string source = s.name;
  // ON TIMER(seconds) and KEY(n), STRIG(n)...: the sources with a number;
  // TIMER ON, PEN ON and UEVENT ON name none (STRIG ON is the older form).
  if (s.kind == ast::StmtKind::OnEvent || s.kind == ast::StmtKind::TrapSwitch) {
    const bool unnumbered = source == "PEN" || source == "UEVENT" ||
                            (source == "TIMER" && s.kind == ast::StmtKind::TrapSwitch);
    const bool optional = source == "STRIG" && s.kind == ast::StmtKind::TrapSwitch;
    if (unnumbered && s.args[0]) fail(s.pos, "Expected: ON, OFF or STOP");
    if (!unnumbered && !optional && !s.args[0]) fail(s.pos, "Expected: (");
  }
  Args a;
  if (s.kind == ast::StmtKind::OnEvent) {
    out_.trapsEvents = true;
    a.push_back(s.args[0] ? (source == "TIMER" ? longValue(*s.args[0]) : integer(*s.args[0]))
                          : nullptr);
    auto target = std::make_shared<uint32_t>(0);
    const bool off = s.labels[0] == "0";
    if (!off) {
      Scope& saved = scope();
      scope_ = &module_;
      jumpTo(target.get(), s.labels[0], s.pos);
      scope_ = &saved;
    }
    emit(ops::statement(std::move(a), [source, target, off](Vm& vm, Args& x) {
      if (source == "TIMER") {
        vm.events().setTimerInterval(vm.machine(), x[0]->evalInt(vm));
        vm.events().setHandler(EventTraps::kTimer, off ? -1 : static_cast<int>(*target));
        return;
      }
      vm.events().setHandler(trapOf(source, vm, x[0].get()), off ? -1 : static_cast<int>(*target));
    }));
    return;
  }
  if (s.kind == ast::StmtKind::TrapSwitch) {
    if (s.args[0]) a.push_back(integer(*s.args[0]));
    const auto state = static_cast<EventSwitch>(s.variant == 0   ? EventSwitch::On
                                                : s.variant == 1 ? EventSwitch::Off
                                                                 : EventSwitch::Stop);
    emit(ops::statement(std::move(a), [source, state](Vm& vm, Args& x) {
      vm.events().switchTo(vm.machine(), trapOf(source, vm, x.empty() ? nullptr : x[0].get()),
                           state);
    }));
    return;
  }
  // KEY ON, KEY OFF, KEY LIST, KEY n, text$.
  if (s.name == "KEY ON") {
    emit(ops::statement({}, [](Vm&, Args&) { basic::KeyLineOn(); }));
  } else if (s.name == "KEY OFF") {
    emit(ops::statement({}, [](Vm&, Args&) { basic::KeyLineOff(); }));
  } else if (s.name == "KEY LIST") {
    emit(ops::statement({}, [](Vm&, Args&) { basic::KeyList(); }));
  } else {
    a.push_back(integer(*s.args[0]));
    a.push_back(text(*s.args[1]));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      const int key = x[0]->evalInt(vm);
      const std::string value = x[1]->evalStr(vm);
      if (key >= kFirstUserKey && key <= kLastUserKey) {
        if (value.size() < kUserKeyDefinitionLength) RaiseError(basic::kErrIllegalFunctionCall);
        vm.events().defineKey(key, static_cast<uint8_t>(value[0]), static_cast<uint8_t>(value[1]));
        return;
      }
      basic::KeyText(key, value);
    }));
  }
}

}  // namespace mq::lang
