// The statements about the program and its surroundings: CLEAR, WIDTH in
// its forms, LOCK and UNLOCK, ENVIRON, TIME$, TRON and TROFF, SHELL, and
// CHAIN and RUN with the COMMON variables they pass on.
#include "basic/files.hpp"
#include "basic/play.hpp"
#include "basic/program.hpp"
#include "basic/strings.hpp"
#include "basic/text.hpp"
#include "lang/chain.hpp"
#include "lang/compiler_impl.hpp"

namespace mq::lang {

using ast::Stmt;
using namespace nodes;

namespace {

constexpr int32_t kMaxRecord = 2147483647;

bool isDeviceName(const std::string& name) {
  static const char* const devices[] = {
      "SCRN:", "CONS:", "LPT1:", "LPT2:", "LPT3:", "COM1:", "COM2:"};
  for (const char* d : devices)
    if (name == d) return true;
  return false;
}

}  // namespace

// The functions about the machine's devices and memory: FILEATTR, ERDEV,
// ERDEV$, SETMEM, LPOS, IOCTL$, and the joystick, light pen and music
// queue, which this PC lacks (they read 0).
NodePtr Compiler::systemFunction(const ast::Expr& e) {
  const std::string& name = e.parts[0];
  const size_t n = e.args.size();
  const auto count = [&](size_t wanted) {
    if (n != wanted || (wanted > 0 && !e.hasArgs)) fail(e.pos, "Argument-count mismatch");
    for (const auto& arg : e.args)
      if (!arg) fail(e.pos, "Expected: expression");
  };
  Args a;
  if (name == "FILEATTR") {
    count(2);
    a.push_back(integer(*e.args[0]));
    a.push_back(integer(*e.args[1]));
    return lambda(Type::Long, std::move(a), [](Vm& vm, Args& x) -> int32_t {
      const int number = x[0]->evalInt(vm);
      const int which = x[1]->evalInt(vm);
      if (which == 2) return basic::FileHandle(number);
      if (which != 1) RaiseError(basic::kErrIllegalFunctionCall);
      switch (basic::FileModeOf(number)) {
        case basic::FileMode::Input:
          return 1;
        case basic::FileMode::Output:
          return 2;
        case basic::FileMode::Random:
          return 4;
        case basic::FileMode::Append:
          return 8;
        default:
          return 32;
      }
    });
  }
  if (name == "ERDEV" || name == "ERDEV$") {
    // No device ever fails here: no code, no name.
    count(0);
    if (name == "ERDEV") return lambda(Type::Integer, {}, [](Vm&, Args&) -> int32_t { return 0; });
    return lambda(Type::String, {}, [](Vm&, Args&) { return std::string(); });
  }
  if (name == "SETMEM") {
    // The far heap is the program's free memory and keeps its size.
    count(1);
    a.push_back(longValue(*e.args[0]));
    return lambda(Type::Long, std::move(a), [](Vm& vm, Args& x) -> int32_t {
      (void)x[0]->evalInt(vm);
      return static_cast<int32_t>(kFarHeapEnd - kFarHeapBase);
    });
  }
  if (name == "LPOS" || name == "STICK" || name == "STRIG" || name == "PEN" || name == "PLAY") {
    count(1);
    a.push_back(integer(*e.args[0]));
    const int high = name == "STICK" ? 3 : name == "STRIG" ? 7 : name == "PEN" ? 9 : 3;
    const bool lpos = name == "LPOS";
    return lambda(Type::Integer, std::move(a), [high, lpos](Vm& vm, Args& x) -> int32_t {
      const int which = x[0]->evalInt(vm);
      if (which < 0 || which > high) RaiseError(basic::kErrIllegalFunctionCall);
      return lpos ? 1 : 0;
    });
  }
  if (name == "IOCTL$") {
    // No device driver takes control strings.
    count(1);
    a.push_back(integer(*e.args[0]));
    return lambda(Type::String, std::move(a), [](Vm& vm, Args& x) -> std::string {
      (void)basic::FileModeOf(x[0]->evalInt(vm));
      RaiseError(basic::kErrIllegalFunctionCall);
    });
  }
  return nullptr;
}

void Compiler::commonScalar(const Var& v) {
  CommonSlot slot;
  slot.type = v.type;
  slot.recordType = v.record;
  if (v.where == Var::GlobalStr) {
    slot.stringSlot = v.slot;
  } else {
    slot.address = v.at;
    slot.bytes = v.type == Type::Fixed    ? v.fixed
                 : v.type == Type::Record ? out_.records[v.record].size
                                          : scalarSize(v.type);
  }
  out_.common.push_back(slot);
}

void Compiler::commonArray(const ArrayVar& a) {
  CommonSlot slot;
  slot.type = a.type;
  slot.recordType = a.record;
  slot.arraySlot = a.ref.slot;
  out_.common.push_back(slot);
}

bool Compiler::systemStatement(const Stmt& s) {
  const std::string& k = s.name;
  const auto arg = [&](size_t i) -> const ast::Expr* {
    return i < s.args.size() ? s.args[i].get() : nullptr;
  };
  const auto atMost = [&](size_t n) {
    if (s.args.size() > n) fail(s.pos, "Expected: end-of-statement");
  };
  const auto required = [&](size_t i) -> const ast::Expr& {
    if (!arg(i)) fail(s.pos, "Expected: expression");
    return *arg(i);
  };
  Args a;
  if (k == "CLEAR") {
    // The sizes of the far heap and the stack are accepted and kept: the
    // model's memory is what it is.
    atMost(3);
    for (size_t i = 0; i < s.args.size(); ++i) a.push_back(arg(i) ? longValue(*arg(i)) : nullptr);
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      for (auto& n : x)
        if (n && n->evalInt(vm) < 0) RaiseError(basic::kErrIllegalFunctionCall);
      vm.clear();
      basic::Close();
    }));
  } else if (k == "WIDTH") {
    atMost(2);
    const bool device = arg(0) && isStringType(expr(*arg(0))->type);
    if (device) {
      // WIDTH "SCRN:", columns is the screen's WIDTH; the other devices
      // print nowhere, so their widths are only checked.
      a.push_back(text(*arg(0)));
      a.push_back(integer(required(1)));
      emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
        const std::string name = basic::Ucase(x[0]->evalStr(vm));
        const int width = x[1]->evalInt(vm);
        if (!isDeviceName(name)) RaiseError(basic::kErrBadFileName);
        if (width < 1 || width > basic::kMaxLineWidth) RaiseError(basic::kErrIllegalFunctionCall);
        if (name == "SCRN:") basic::Width(width, std::nullopt);
      }));
      return true;
    }
    a.push_back(arg(0) ? integer(*arg(0)) : nullptr);
    a.push_back(arg(1) ? integer(*arg(1)) : nullptr);
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      basic::Width(optionalInt(vm, x[0]), optionalInt(vm, x[1]));
    }));
  } else if (k == "WIDTH #") {
    a.push_back(integer(*s.args[0]));
    a.push_back(integer(*s.args[1]));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      const int number = x[0]->evalInt(vm);
      basic::FileWidth(number, x[1]->evalInt(vm));
    }));
  } else if (k == "WIDTH LPRINT") {
    a.push_back(integer(*s.args[0]));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      const int width = x[0]->evalInt(vm);
      if (width < 1 || width > basic::kMaxLineWidth) RaiseError(basic::kErrIllegalFunctionCall);
    }));
  } else if (k == "LOCK" || k == "UNLOCK") {
    // One program uses the files: a lock is checked and holds nothing back.
    a.push_back(integer(*s.args[0]));
    a.push_back(s.args[1] ? longValue(*s.args[1]) : nullptr);
    a.push_back(s.args[2] ? longValue(*s.args[2]) : nullptr);
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      const int number = x[0]->evalInt(vm);
      (void)basic::FileModeOf(number);
      const int32_t start = x[1] ? x[1]->evalInt(vm) : 1;
      const int32_t end = x[2] ? x[2]->evalInt(vm) : start;
      if (start < 1 || end < start || end > kMaxRecord) RaiseError(basic::kErrIllegalFunctionCall);
    }));
  } else if (k == "ENVIRON") {
    atMost(1);
    a.push_back(text(required(0)));
    emit(ops::statement(std::move(a),
                        [](Vm& vm, Args& x) { basic::SetEnviron(x[0]->evalStr(vm)); }));
  } else if (k == "DATE$") {
    a.push_back(text(required(0)));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) { basic::SetDate(x[0]->evalStr(vm)); }));
  } else if (k == "TIME$") {
    a.push_back(text(required(0)));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) { basic::SetTime(x[0]->evalStr(vm)); }));
  } else if (k == "CHAIN") {
    atMost(1);
    a.push_back(text(required(0)));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      std::shared_ptr<const Program> next = loadChained(vm.program(), x[0]->evalStr(vm));
      throw ChainTo{std::move(next), takeCommon(vm)};
    }));
  } else if (k == "RUN") {
    // RUN [file$]: that program, or this one again, from its start with
    // the files closed. RUN with a line number is not kept.
    atMost(1);
    if (arg(0) && !isStringType(expr(*arg(0))->type)) fail(s.pos, "Advanced feature unavailable");
    if (arg(0)) a.push_back(text(*arg(0)));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      std::shared_ptr<const Program> next;
      if (!x.empty()) next = loadChained(vm.program(), x[0]->evalStr(vm));
      basic::Close();
      throw ChainTo{std::move(next), {}};
    }));
  } else if (k == "PLAY") {
    atMost(1);
    a.push_back(text(required(0)));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) { basic::Play(x[0]->evalStr(vm)); }));
  } else if (k == "TRON" || k == "TROFF") {
    // Line tracing is the development environment's; a program runs on.
    atMost(0);
    emit(ops::statement({}, [](Vm&, Args&) {}));
  } else if (k == "SHELL") {
    // The emulated PC has no command interpreter, and the host's is never
    // reached from a program: SHELL is the period's error for a feature
    // the run time lacks, which ON ERROR can catch.
    atMost(1);
    if (arg(0)) a.push_back(text(*arg(0)));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      if (!x.empty()) (void)x[0]->evalStr(vm);
      RaiseError(basic::kErrAdvancedFeature);
    }));
  } else {
    return false;
  }
  return true;
}

}  // namespace mq::lang
