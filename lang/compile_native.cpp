// The compiler's calls of the registry's native routines, as statements
// (CALL) and in expressions: each argument is compiled to the passing its
// parameter takes, a variable of the parameter's own type for one passed
// by reference, a whole array for an array, a value converted to it
// otherwise. A routine works with the program's own tables: the main
// module's VideoData array and font tables are the toolkit's for the length
// of the call (lang/toolkit_tables.hpp).
#include <cmath>
#include <cstring>

#include "lang/compiler_impl.hpp"
#include "lang/toolkit_tables.hpp"

namespace mq::lang {

using ast::Expr;

namespace {

// One call of a native routine with its compiled arguments.
struct NativeInvocation {
  const NativeRoutine* routine = nullptr;
  std::vector<ops::NativeArgument> args;
  ProgramTables tables;

  // The arguments are taken from the program's own arrays before the
  // tables are lent, so an element of a lent array is read where it is.
  NativeCall run(Vm& vm) {
    NativeCall c(vm, ops::evaluateNative(vm, args));
    SharedTablesLoan loan(vm, tables, routine->tables);
    c.lendTables(&loan);
    routine->body(c);
    c.lendTables(nullptr);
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
  void run(Vm& vm) override {
    vm.syncStrings();
    invocation.run(vm);
    vm.syncStrings();
  }
};

}  // namespace

// The main module's array `name` of type `type`, when it has one by the call.
std::optional<places::ArrayRef> Compiler::programArray(const std::string& name, Type type) {
  std::string key = name + suffixOf(type) + "()";
  if (const auto as = module_.asArrays.find(name); as != module_.asArrays.end()) key = as->second;
  const auto it = module_.arrays.find(key);
  if (it == module_.arrays.end() || it->second.type != type) return std::nullopt;
  return it->second.ref;
}

// The arrays the toolkit shares with the program by name.
ProgramTables Compiler::programTables() {
  const auto font = [this](const std::string& kind) {
    return ProgramTables::Font{programArray(kind + "GLYPH", Type::String),
                               programArray(kind + "WIDTH", Type::Integer),
                               programArray(kind + "HEIGHT", Type::Integer)};
  };
  return {programArray("VIDEODATA", Type::Integer), font("GFN"), font("QFN")};
}

// A value where the routine takes a variable goes in a temporary of the
// parameter's type, as the period's compiler passed a constant or an
// expression by reference; what the routine leaves there is dropped.
void Compiler::byReferenceTemporary(ops::NativeArgument& arg, const Expr& value, Type type) {
  NodePtr v = expr(value);
  if (isStringType(v->type) != (type == Type::String)) fail(value.pos, "Parameter type mismatch");
  const std::string hidden = "ARGUMENT " + std::to_string(hiddenCount_++);
  const bool global = scope_ == &module_ || scope().isStatic;
  const Var slot =
      declareScalar(scope(), hidden + suffixOf(type), type, 0, -1, false, hidden, global);
  arg.temporary =
      std::make_unique<ops::AssignPlace>(placeOf(slot), convert(std::move(v), type, value.pos));
  arg.place = placeOf(slot);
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
    if (declared.isArray != param.array) fail(declared.pos, "Parameter type mismatch");
    const bool same = isStringType(t) ? param.type == Type::String : t == param.type;
    if (!same || (t == Type::Record && !param.recordType.empty() &&
                  out_.records[record].name != param.recordType))
      fail(declared.pos, "Parameter type mismatch");
  }
}

NodePtr Compiler::nativeFunction(const NativeRoutine& r, const Expr& e) {
  auto call = std::make_unique<NativeFunctionCall>();
  call->type = r.result;
  call->invocation = {&r, nativeArguments(r, e.args, e.pos), programTables()};
  cost_ += costs_.routineCallNs;
  return call;
}

OperationPtr Compiler::nativeStatement(const NativeRoutine& r,
                                       const std::vector<ast::ExprPtr>& args, ast::Pos pos) {
  auto op = std::make_unique<NativeCallStatement>();
  op->invocation = {&r, nativeArguments(r, args, pos), programTables()};
  cost_ += costs_.routineCallNs;
  return op;
}

}  // namespace mq::lang
