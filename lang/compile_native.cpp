// The compiler's calls of the registry's native routines, as statements
// (CALL) and in expressions: each argument is compiled to the passing its
// parameter takes, a variable of the parameter's own type for one passed
// by reference, a value converted to it otherwise. A routine works with the
// program's own settings table: the main module's VideoData array is the
// toolkit's table for the length of the call.
#include <cmath>
#include <cstring>

#include "lang/compiler_impl.hpp"
#include "video/video_data.hpp"

namespace mq::lang {

using ast::Expr;

namespace {

// One call of a native routine with its compiled arguments.
struct NativeInvocation {
  const NativeRoutine* routine = nullptr;
  std::vector<ops::NativeArgument> args;
  std::optional<places::ArrayRef> videoData;

  // The program's VideoData elements, or null while it has none that
  // cover every slot.
  uint8_t* programTable(Vm& vm) const {
    if (!videoData) return nullptr;
    const ArrayData& a = videoData->get(vm);
    if (!a.allocated || a.total < video::kVideoDataSlots) return nullptr;
    return vm.at(a.address);
  }

  NativeCall run(Vm& vm) {
    uint8_t* program = programTable(vm);
    if (!program) {
      if (routine->usesVideoData) basic::RaiseError(basic::kErrSubscriptOutOfRange);
      return call(vm);
    }
    video::VideoDataTable& table = video::VideoData.table();
    constexpr size_t kBytes = sizeof(video::VideoDataTable);
    std::memcpy(table.data(), program, kBytes);
    // The table goes back to the program also when the routine ends in an
    // error the program may catch.
    struct CopyBack {
      uint8_t* to;
      const video::VideoDataTable& from;
      ~CopyBack() { std::memcpy(to, from.data(), kBytes); }
    } copyBack{program, table};
    return call(vm);
  }

  NativeCall call(Vm& vm) {
    NativeCall c(vm, ops::evaluateNative(vm, args));
    routine->body(c);
    return c;
  }
};

struct NativeFunctionCall : Node {
  NativeInvocation invocation;
  int32_t evalInt(Vm& vm) override {
    const double result = invocation.run(vm).resultNumber();
    return nodes::checkIn(type, static_cast<int64_t>(std::nearbyint(result)));
  }
  double evalNum(Vm& vm) override {
    return nodes::checkReal(type, invocation.run(vm).resultNumber());
  }
  std::string evalStr(Vm& vm) override { return invocation.run(vm).resultText(); }
};

struct NativeCallStatement : Operation {
  NativeInvocation invocation;
  void run(Vm& vm) override { invocation.run(vm); }
};

}  // namespace

// The main module's INTEGER array VideoData, when it has one by the call.
std::optional<places::ArrayRef> Compiler::programVideoData() {
  const std::string name = "VIDEODATA";
  std::string key = name + "%()";
  if (const auto as = module_.asArrays.find(name); as != module_.asArrays.end()) key = as->second;
  const auto it = module_.arrays.find(key);
  if (it == module_.arrays.end() || it->second.type != Type::Integer) return std::nullopt;
  return it->second.ref;
}

// The routine a DECLARE names; a function's registered name carries its
// result's suffix, which the DECLARE may leave out.
const NativeRoutine* Compiler::declaredNative(const ast::Declare& d) const {
  if (const NativeRoutine* r = registry_.find(d.name)) return r;
  if (!d.isFunction) return nullptr;
  for (const char suffix : {'%', '&', '!', '#', '$'}) {
    if (const NativeRoutine* r = registry_.find(d.name + suffix)) return r;
  }
  return nullptr;
}

// A DECLARE of a native routine names as many parameters as it takes, each
// of its type (or AS ANY).
void Compiler::checkNativeDeclare(const NativeRoutine& r, const ast::Declare& d) {
  if (!d.hasParams) return;
  if (d.params.size() != r.params.size()) fail(d.pos, "Argument-count mismatch");
  for (size_t i = 0; i < d.params.size(); ++i) {
    const ast::Decl& declared = d.params[i];
    if (declared.any) continue;
    int fixed = 0;
    int record = -1;
    const Type t = declType(declared, fixed, record);
    const NativeParam& param = r.params[i];
    const bool same = isStringType(t) ? param.type == Type::String : t == param.type;
    if (!same || (t == Type::Record && !param.recordType.empty() &&
                  out_.records[record].name != param.recordType))
      fail(declared.pos, "Parameter type mismatch");
  }
}

NodePtr Compiler::nativeFunction(const NativeRoutine& r, const Expr& e) {
  auto call = std::make_unique<NativeFunctionCall>();
  call->type = r.result;
  call->invocation = {&r, nativeArguments(r, e.args, e.pos), programVideoData()};
  cost_ += costs_.routineCallNs;
  return call;
}

OperationPtr Compiler::nativeStatement(const NativeRoutine& r,
                                       const std::vector<ast::ExprPtr>& args, ast::Pos pos) {
  auto op = std::make_unique<NativeCallStatement>();
  op->invocation = {&r, nativeArguments(r, args, pos), programVideoData()};
  cost_ += costs_.routineCallNs;
  return op;
}

}  // namespace mq::lang
