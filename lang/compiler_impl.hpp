// The compiler's state and its parts, shared by the files that compile
// expressions (compiler.cpp), functions (builtins.cpp), control and
// declarations (compile_statements.cpp) and the run time's statements
// (compile_io.cpp).
#pragma once

#include <map>
#include <set>

#include "lang/compiler.hpp"
#include "lang/ops.hpp"

namespace mq::lang {

struct ProgramTables;

struct CompileFailure {
  CompileError error;
};

struct ParamInfo {
  Type type = Type::Single;
  int fixed = 0;
  int record = -1;
  bool isArray = false;
  bool byVal = false;
  bool any = false;
};

struct Var {
  enum Where : uint8_t { Global, Local, Ref, GlobalStr, LocalStr, RefStr, Constant };
  Where where = Global;
  Type type = Type::Single;
  int fixed = 0;
  int record = -1;
  uint32_t at = 0;  // address, frame offset, descriptor
  int slot = -1;    // string slot
  double constNumber = 0;
  std::string constText;
};

struct ArrayVar {
  Type type = Type::Single;
  int fixed = 0;
  int record = -1;
  places::ArrayRef ref;
  int dims = -1;          // -1 until known
  bool declared = false;  // by DIM, REDIM or as a parameter
};

struct Fixup {
  uint32_t* target;
  std::string label;
  ast::Pos pos;
};

struct Scope {
  bool isProc = false;
  int proc = -1;
  bool isStatic = false;
  bool defFn = false;
  std::map<std::string, Var> vars;
  std::map<std::string, std::string> asNames;  // name -> key of the AS-declared variable
  std::map<std::string, ArrayVar> arrays;
  std::map<std::string, std::string> asArrays;
  std::set<std::string> shared;  // keys and array keys taken from the module
  uint32_t frameBytes = 0;
  int strings = 0, stringRefs = 0, arrays_ = 0, arrayRefs = 0;
  std::map<std::string, uint32_t> labels;
  std::vector<Fixup> fixups;
};

struct LoopContext {
  enum Kind : uint8_t { For, Do, While } kind = For;
  std::vector<uint32_t*> exits;
};

class Compiler {
 public:
  Compiler(const ast::Program& ast, const Registry& registry, const pc::SpeedProfile& costs,
           Program& out)
      : ast_(ast), registry_(registry), costs_(costs), out_(out) {}
  void run();

  // ---- compiler.cpp: names, types, expressions ----
  [[noreturn]] void fail(ast::Pos pos, const std::string& message) const {
    throw CompileFailure{{pos, message}};
  }
  NodePtr expr(const ast::Expr& e);
  NodePtr convert(NodePtr n, Type to, ast::Pos pos);
  NodePtr number(const ast::Expr& e, Type to) { return convert(expr(e), to, e.pos); }
  NodePtr integer(const ast::Expr& e) { return number(e, Type::Integer); }
  NodePtr longValue(const ast::Expr& e) { return number(e, Type::Long); }
  NodePtr real(const ast::Expr& e) { return number(e, Type::Double); }
  NodePtr text(const ast::Expr& e);
  NodePtr numeric(const ast::Expr& e);  // any numeric type
  PlacePtr place(const ast::Expr& e);   // a variable, element or field
  bool isVariable(const ast::Expr& e);  // names a variable (not a call or constant)
  NodePtr read(PlacePtr p);
  void chargeInteger() { cost_ += costs_.integerOpNs; }
  void chargeReal() { cost_ += costs_.realOpNs; }
  void chargeString() { cost_ += costs_.stringOpNs; }
  void chargeFor(Type t) {
    if (isStringType(t))
      chargeString();
    else if (isIntegral(t))
      chargeInteger();
    else
      chargeReal();
  }

  Type typeOf(const std::string& name, char suffix, Type implicit) const;
  Var* findVar(const std::string& name, char suffix, Type implicit);
  Var& scalar(const std::string& name, char suffix, Type implicit, ast::Pos pos);
  ArrayVar* findArray(const std::string& name, char suffix, Type implicit);
  ArrayVar& array(const std::string& name, char suffix, Type implicit, ast::Pos pos);
  Var& declareScalar(Scope& scope, const std::string& key, Type t, int fixed, int record,
                     bool asDeclared, const std::string& name, bool global);
  ArrayVar& declareArray(Scope& scope, const std::string& key, Type t, int fixed, int record,
                         bool asDeclared, const std::string& name, bool global);
  PlacePtr placeOf(const Var& v);
  PlacePtr element(ArrayVar& a, const ast::Expr& e);
  PlacePtr field(PlacePtr record, int recordType, const std::vector<std::string>& fields,
                 ast::Pos pos);
  Type declType(const ast::Decl& d, int& fixed, int& record);
  int recordIndex(const std::string& name, ast::Pos pos) const;
  uint32_t allocateBytes(Scope& scope, uint32_t bytes, bool global);
  NodePtr callFunction(int index, const ast::Expr& e);
  std::vector<ops::Binding> bindings(int index, const std::vector<ast::ExprPtr>& args,
                                     ast::Pos pos);
  std::optional<int> procedureNamed(const std::string& name) const;
  std::vector<ops::NativeArgument> nativeArguments(const NativeRoutine& r,
                                                   const std::vector<ast::ExprPtr>& args,
                                                   ast::Pos pos);

  // ---- builtins.cpp ----
  NodePtr builtin(const ast::Expr& e);  // null when the name is no built-in function

  // ---- compile_statements.cpp ----
  void block(const ast::Block& b);
  void statement(const ast::Stmt& s);
  void assignment(const ast::Stmt& s);
  void dim(const ast::Stmt& s);
  void call(const ast::Stmt& s);
  void forLoop(const ast::Stmt& s);
  void ifStatement(const ast::Stmt& s);
  void selectCase(const ast::Stmt& s);
  void doLoop(const ast::Stmt& s);
  void defFn(const ast::Stmt& s);
  void procedure(const ast::Procedure& p, int index);
  void collectSignatures();
  void collectTypes();

  // ---- compile_io.cpp ----
  void print(const ast::Stmt& s);
  void write(const ast::Stmt& s);
  void input(const ast::Stmt& s);
  void runTimeStatement(const ast::Stmt& s);
  void open(const ast::Stmt& s);
  void fieldStatement(const ast::Stmt& s);
  void getPut(const ast::Stmt& s);
  void readData(const ast::Stmt& s);
  void swap(const ast::Stmt& s);

  // ---- compile_events.cpp, compile_system.cpp ----
  void eventStatement(const ast::Stmt& s);
  bool systemStatement(const ast::Stmt& s);  // false when s is none of them
  NodePtr systemFunction(const ast::Expr& e);  // null when e is none of them
  void commonScalar(const Var& v);             // COMMON: the next slot CHAIN passes on
  void commonArray(const ArrayVar& a);

  // ---- compile_graphics.cpp ----
  bool graphicsStatement(const ast::Stmt& s);  // false when s is no graphics statement
  // Argument i of a statement as a number of type t; null when omitted.
  NodePtr optionalArgument(const ast::Stmt& s, size_t i, Type t);
  NodePtr graphicsFunction(const ast::Expr& e);
  // ---- compile_draw.cpp ----
  bool drawStatement(const ast::Stmt& s);  // false when s is no DRAW
  NodePtr varptrString(const ast::Expr& e);
  // ---- compile_view.cpp: VIEW, WINDOW, PALETTE, PCOPY, GET and PUT of images ----
  bool screenStatement(const ast::Stmt& s);  // false when s is none of them

  // ---- compile_native.cpp: the registry's routines ----
  NodePtr nativeFunction(const NativeRoutine& r, const ast::Expr& e);
  OperationPtr nativeStatement(const NativeRoutine& r, const std::vector<ast::ExprPtr>& args,
                               ast::Pos pos);
  std::optional<places::ArrayRef> programArray(const std::string& name, Type type);
  void byReferenceTemporary(ops::NativeArgument& arg, const ast::Expr& value, Type type);
  ProgramTables programTables();
  void checkNativeDeclare(const NativeRoutine& r, const ast::Declare& d);
  const NativeRoutine* declaredNative(const ast::Declare& d) const;

  // ---- emitting ----
  uint32_t emit(OperationPtr op);
  uint32_t here() const { return static_cast<uint32_t>(out_.code.size()); }
  void jumpTo(uint32_t* target, const std::string& label, ast::Pos pos) {
    scope().fixups.push_back({target, label, pos});
  }
  void resolveLabels(Scope& s);
  Scope& scope() { return *scope_; }
  Scope& module() { return module_; }

  const ast::Program& ast_;
  const Registry& registry_;
  const pc::SpeedProfile& costs_;
  Program& out_;
  Scope module_;
  Scope* scope_ = &module_;
  std::vector<std::vector<ParamInfo>> params_;
  std::map<std::string, int> procedureIndex_;
  std::map<std::string, int> defFnIndex_;
  std::set<std::string> sharedAll_;  // DIM SHARED and COMMON SHARED keys, visible everywhere
  std::vector<LoopContext> loops_;
  std::vector<std::pair<uint32_t*, ast::Pos>> exitProcedures_;
  uint64_t cost_ = 0;
  ast::Pos statementPos_;
  int lineNumber_ = -1;
  bool statementStart_ = true;
  int optionBase_ = 0;
  std::map<std::string, size_t> dataLabels_;  // label -> index of the first DATA item after it
  struct RestoreFixup {
    std::string label;
    ast::Pos pos;
    std::shared_ptr<size_t> item;
  };
  std::vector<RestoreFixup> restoreFixups_;
  int hiddenCount_ = 0;
};

// The value of an omitted statement argument's node (null) is nullopt.
inline std::optional<int> optionalInt(Vm& vm, const NodePtr& n) {
  if (!n) return std::nullopt;
  return n->evalInt(vm);
}

// The address VARPTR gives: a string's descriptor, brought up to date with
// the string's length and a copy of its bytes in DGROUP; else the value's.
uint32_t variableAddress(Vm& vm, Place& p);

char suffixOf(Type t);
Type widest(Type a, Type b);

}  // namespace mq::lang
