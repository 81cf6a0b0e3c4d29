// The compiler's statements: the program and its procedures, assignments,
// declarations, control flow and calls.
#include <algorithm>

#include "basic/basic.hpp"
#include "basic/data.hpp"
#include "lang/compiler_impl.hpp"

namespace mq::lang {

using ast::Expr;
using ast::Stmt;
using ast::StmtKind;
using namespace nodes;

namespace {

// Makes the assignment for a variable whose address is known at compile time. T is the type the
// value is stored as, which assignment() picks from the variable's BASIC type.
template <class T>
OperationPtr assignFixed(uint32_t address, NodePtr v) {
  return std::make_unique<ops::AssignFixed<T>>(address, std::move(v));
}
// The same for a variable in the procedure's frame: the operand is an offset, since the frame's
// place is not known until the call.
template <class T>
OperationPtr assignLocal(uint32_t offset, NodePtr v) {
  return std::make_unique<ops::AssignLocal<T>>(offset, std::move(v));
}

// True for two plain scalar names spelled alike, suffix included. Anything with an argument list
// or record fields is turned down, so A$(I) = A$(I) + B$ takes the general path in assignment(),
// where the target and the value are handled apart.
bool sameName(const Expr& a, const Expr& b) {
  return a.kind == ast::ExprKind::Name && b.kind == ast::ExprKind::Name && !a.hasArgs &&
         !b.hasArgs && a.text == b.text && a.suffix == b.suffix && a.fields.empty() &&
         b.fields.empty();
}

}  // namespace

void allocateArrayBounds(Vm& vm, ArrayData& a) { vm.allocateArray(a); }

namespace places {
// Gives an array that was used without a DIM its bounds, up to 10 in each dimension: base 0 makes
// 11 elements, 0 to 10, and base 1 makes 10, from 1 to 10.
void allocateImplicit(Vm& vm, ArrayData& array, const ImplicitBounds& bounds) {
  array.element = bounds.element;
  array.elementSize = bounds.elementSize;
  array.dims = bounds.dims;
  for (int d = 0; d < bounds.dims; ++d) {
    array.lower[d] = bounds.base;
    array.count[d] = 11 - bounds.base;
  }
  vm.allocateArray(array);
}
}  // namespace places

// Appends an operation and returns its index, which is what jump targets hold. Charges made since
// the last emit go to this operation, so chargeFor and its kin must be called before the emit they
// belong to. The upper clamp keeps the sum within the 32-bit costNs.
uint32_t Compiler::emit(OperationPtr op) {
  // Every operation costs at least its dispatch, one integer operation, so
  // that no loop runs without emulated time passing.
  op->costNs = static_cast<uint32_t>(std::clamp<uint64_t>(cost_, costs_.integerOpNs, UINT32_MAX));
  cost_ = 0;
  op->line = statementPos_.line;
  op->lineNumber = lineNumber_;
  // Only the first operation emitted after the flag is set is marked as the start of a statement;
  // the flag is cleared at once for the ones that follow.
  op->startsStatement = statementStart_;
  statementStart_ = false;
  out_.code.push_back(std::move(op));
  return here() - 1;
}

// Fills in the jumps of one scope once all its code is out, which is what lets a GOTO name a label
// further down. Each fixup points into an operation or a shared cell, and these keep their
// addresses while the code list grows, because the list holds pointers.
void Compiler::resolveLabels(Scope& s) {
  for (const Fixup& f : s.fixups) {
    const auto it = s.labels.find(f.label);
    if (it == s.labels.end()) fail(f.pos, "Label not defined");
    *f.target = it->second;
  }
  s.fixups.clear();
}

// ---- the program ----

void Compiler::collectTypes() {
  // Fields may be records declared before them.
  for (const ast::TypeDef& t : ast_.types) {
    for (const RecordType& r : out_.records) {
      if (r.name == t.name) fail(t.pos, "Duplicate definition");
    }
    // An empty record of this name is entered before its fields are read, so that a field of the
    // type itself is found with the index self and refused. The real layout is built apart and
    // replaces the placeholder at the end.
    RecordType r;
    r.name = t.name;
    out_.records.push_back(r);
    const int self = static_cast<int>(out_.records.size()) - 1;
    RecordType built;
    built.name = t.name;
    for (const ast::Decl& d : t.fields) {
      RecordField f;
      f.name = d.name;
      int fixed = 0, record = -1;
      f.type = declType(d, fixed, record);
      if (record == self) fail(d.pos, "Type not defined");
      f.recordType = record;
      f.size = f.type == Type::Fixed    ? fixed
               : f.type == Type::Record ? out_.records[record].size
                                        : scalarSize(f.type);
      // Fields follow one another without padding: a STRING * 5 and then an INTEGER lie at offsets
      // 0 and 5, and the record has 7 bytes.
      f.offset = built.size;
      built.size += f.size;
      built.fields.push_back(f);
    }
    out_.records[self] = built;
  }
}

// Enters every SUB and FUNCTION before any body is compiled, so calls may come before the
// definition. procedureIndex_, out_.procedures and params_ must stay in step: one index serves the
// last two. A name taken by a native routine is refused.
void Compiler::collectSignatures() {
  for (const ast::Procedure& p : ast_.procedures) {
    if (procedureIndex_.contains(p.name) || registry_.find(p.name))
      fail(p.pos, "Duplicate definition");
    ProcedureCode code;
    code.name = p.name;
    code.isFunction = p.isFunction;
    if (p.isFunction) {
      int fixed = 0, record = -1;
      // The result type comes from an AS clause if there is one, otherwise from the suffix or the
      // implicit type. Records and fixed-length strings cannot be results.
      code.result = p.result.hasAs ? declType(p.result, fixed, record)
                                   : typeOf(p.name, p.suffix, p.implicitType);
      if (code.result == Type::Record || code.result == Type::Fixed) fail(p.pos, "Type mismatch");
    }
    std::vector<ParamInfo> params;
    for (const ast::Decl& d : p.params) {
      ParamInfo info;
      info.type = declType(d, info.fixed, info.record);
      if (info.type == Type::Fixed) fail(d.pos, "Expected: , or )");
      info.isArray = d.isArray;
      params.push_back(info);
    }
    procedureIndex_[p.name] = static_cast<int>(out_.procedures.size());
    out_.procedures.push_back(code);
    params_.push_back(params);
  }
  // DECLAREs check what they name: a procedure of the program or a native
  // routine; BYVAL marks the parameters that take values.
  for (const ast::Declare& d : ast_.declares) {
    if (const auto p = procedureNamed(d.name)) {
      if (out_.procedures[*p].isFunction != d.isFunction) fail(d.pos, "Duplicate definition");
      if (d.hasParams && d.params.size() != params_[*p].size())
        fail(d.pos, "Argument-count mismatch");
      // Copies BYVAL from the DECLARE to the procedure's own parameters, which the calls are
      // compiled against. The loop is bounded by both lists because a DECLARE without a parameter
      // list skips the count check above.
      for (size_t i = 0; i < d.params.size() && i < params_[*p].size(); ++i) {
        if (d.params[i].byVal) params_[*p][i].byVal = true;
      }
      continue;
    }
    if (const NativeRoutine* r = declaredNative(d)) {
      checkNativeDeclare(*r, d);
      continue;
    }
    // A declared procedure the program never defines fails where it is called.
  }
}

// The order matters. Types come first because signatures may name them, and signatures before any
// code because calls look them up. The main code comes before the procedures, so its shared names
// are known when their bodies are compiled.
void Compiler::run() {
  collectTypes();
  collectSignatures();
  block(ast_.main);
  statementPos_ = {};
  statementStart_ = true;
  // Ends the main program here; without it control would run on into the first procedure's code,
  // which follows directly.
  emit(ops::statement({}, [](Vm&, Args&) { basic::End(); }));
  resolveLabels(module_);
  for (size_t i = 0; i < ast_.procedures.size(); ++i)
    procedure(ast_.procedures[i], static_cast<int>(i));
  // RESTORE labels wait until everything is compiled, since a label and its DATA may stand after
  // the statement that names them.
  for (const RestoreFixup& f : restoreFixups_) {
    const auto it = dataLabels_.find(f.label);
    if (it == dataLabels_.end()) fail(f.pos, "Label not defined");
    *f.item = it->second;
  }
}

// Compiles one body into the shared code list with a scope of its own, and copies the frame's
// sizes to ProcedureCode at the end. The reference to that entry stays good because DEF FN, which
// appends to the same vector, is refused inside a procedure.
void Compiler::procedure(const ast::Procedure& p, int index) {
  Scope s;
  s.isProc = true;
  s.proc = index;
  s.isStatic = p.isStatic;
  scope_ = &s;
  ProcedureCode& code = out_.procedures[index];
  code.entry = here();
  statementPos_ = p.pos;
  lineNumber_ = -1;
  // Parameters first, in the order bindings() fills them.
  const std::vector<ParamInfo>& params = params_[index];
  int stringParams = 0;
  for (const ParamInfo& info : params) {
    if (!info.isArray && isStringType(info.type)) ++stringParams;
  }
  // The scope's string count starts after one slot for each scalar string parameter, so these are
  // part of the total stored in code.strings below.
  s.strings = stringParams;
  int stringRef = 0;
  for (size_t i = 0; i < params.size(); ++i) {
    const ParamInfo& info = params[i];
    const ast::Decl& d = p.params[i];
    const std::string suffixKey = d.name + suffixOf(info.type);
    if (info.isArray) {
      ArrayVar a;
      a.type = info.type;
      a.fixed = info.fixed;
      a.record = info.record;
      // Array parameters are numbered apart from scalars, by arrayRefs, and are entered under a
      // key ending in "()", so A%() and A% do not meet.
      a.ref = {places::ArrayRef::ParamArray, s.arrayRefs++};
      a.declared = true;
      s.arrays[suffixKey + "()"] = a;
      if (d.hasAs) s.asArrays[d.name] = suffixKey + "()";
      continue;
    }
    Var v;
    v.type = info.type;
    v.record = info.record;
    if (isStringType(info.type)) {
      v.where = Var::RefStr;
      v.slot = stringRef++;
    } else {
      // A scalar that is not a string takes 12 bytes of the frame and a string takes a numbered
      // reference. For (A%, B$, C#) A% is at 0, B$ is string reference 0, C# is at 12, and
      // frameBytes ends at 24.
      v.where = Var::Ref;
      v.at = s.frameBytes;
      s.frameBytes += 12;
    }
    s.vars[suffixKey] = v;
    if (d.hasAs) s.asNames[d.name] = suffixKey;
  }
  s.stringRefs = stringRef;
  if (code.isFunction) {
    const std::string key = p.name + suffixOf(code.result);
    // The result is an ordinary local under the function's own name, so assigning to that name in
    // the body sets it. Its slot or offset is recorded for the code that fetches the result.
    Var& result = declareScalar(s, key, code.result, 0, -1, p.result.hasAs, p.name, false);
    if (code.result == Type::String) {
      code.resultString = result.slot;
    } else {
      code.resultOffset = result.at;
    }
  }
  block(p.body);
  statementStart_ = true;
  // The one way out of the body: falling off the end reaches Leave, and every EXIT SUB or EXIT
  // FUNCTION collected so far is pointed at it. The list is then emptied for the next procedure.
  const uint32_t end = emit(std::make_unique<ops::Leave>());
  for (auto& [target, pos] : exitProcedures_) *target = end;
  exitProcedures_.clear();
  resolveLabels(s);
  // Copied only after the body, because locals and the hidden variables of FOR and SELECT CASE
  // enlarge the frame while it is being compiled.
  code.frameBytes = s.frameBytes;
  code.strings = s.strings;
  code.stringRefs = s.stringRefs;
  code.arrays = s.arrays_;
  code.arrayRefs = s.arrayRefs;
  code.defined = true;
  scope_ = &module_;
}

void Compiler::block(const ast::Block& b) {
  for (const ast::StmtPtr& s : b) statement(*s);
}

// ---- statements ----

void Compiler::statement(const Stmt& s) {
  // Sets the state that emit() stamps on operations. Clearing cost_ keeps charges left by a
  // statement that emitted nothing, such as CONST, out of the next one.
  statementPos_ = s.pos;
  statementStart_ = true;
  cost_ = 0;
  switch (s.kind) {
    case StmtKind::Label: {
      if (scope().labels.contains(s.name)) fail(s.pos, "Duplicate label");
      scope().labels[s.name] = here();
      // A label also marks a place in the DATA list: the number of items so far is the index of
      // the next one. After two items the label holds 2, and RESTORE to it makes the third item
      // the next to be read.
      dataLabels_[s.name] = out_.data.size();
      if (s.flag) {
        lineNumber_ = 0;
        // A numeric label becomes the current line number digit by digit: "120" goes 1, 12, 120.
        // Nine digits are the most that are taken, as any nine-digit number fits in an int.
        for (const char c : s.name.substr(0, 9)) lineNumber_ = lineNumber_ * 10 + (c - '0');
        out_.hasLineNumbers = true;
      }
      return;
    }
    case StmtKind::Let:
      return assignment(s);
    case StmtKind::Call:
      return call(s);
    case StmtKind::Print:
      return print(s);
    case StmtKind::Write:
      return write(s);
    case StmtKind::Input:
      return input(s);
    case StmtKind::If:
      return ifStatement(s);
    case StmtKind::Select:
      return selectCase(s);
    case StmtKind::For:
      return forLoop(s);
    case StmtKind::Do:
    case StmtKind::While:
      return doLoop(s);
    case StmtKind::Exit: {
      chargeInteger();
      auto jump = std::make_unique<ops::Jump>();
      // The address of the field stays valid after emit, which moves the owning pointer and not
      // the operation. The loops and procedures patch their exits through such pointers.
      uint32_t* target = &jump->target;
      if (s.name == "FOR" || s.name == "DO") {
        const auto kind = s.name == "FOR" ? LoopContext::For : LoopContext::Do;
        // Searched from the innermost loop outwards for the wanted kind, so EXIT FOR inside a DO
        // that stands in a FOR leaves both. The target is filled in when that loop has been
        // compiled.
        auto it = std::find_if(loops_.rbegin(), loops_.rend(),
                               [&](const LoopContext& l) { return l.kind == kind; });
        if (it == loops_.rend())
          fail(s.pos,
               "EXIT " + s.name + " not within " + (s.name == "FOR" ? "FOR...NEXT" : "DO...LOOP"));
        it->exits.push_back(target);
      } else if (s.name == "DEF") {
        if (!scope().defFn) fail(s.pos, "EXIT DEF not within DEF FN");
        exitProcedures_.emplace_back(target, s.pos);
      } else {
        const bool wantFunction = s.name == "FUNCTION";
        if (!scope().isProc || scope().defFn ||
            out_.procedures[scope().proc].isFunction != wantFunction)
          fail(s.pos, "EXIT " + s.name + " not within " + s.name);
        exitProcedures_.emplace_back(target, s.pos);
      }
      emit(std::move(jump));
      return;
    }
    case StmtKind::Goto:
    case StmtKind::Gosub: {
      chargeInteger();
      if (s.kind == StmtKind::Goto) {
        auto op = std::make_unique<ops::Jump>();
        jumpTo(&op->target, s.name, s.pos);
        emit(std::move(op));
      } else {
        auto op = std::make_unique<ops::Gosub>();
        jumpTo(&op->target, s.name, s.pos);
        emit(std::move(op));
      }
      return;
    }
    case StmtKind::Return: {
      chargeInteger();
      auto op = std::make_unique<ops::Return>();
      if (!s.name.empty()) {
        // The optional is given a value first so that there is a number inside it for jumpTo to
        // point at. A plain RETURN leaves it empty.
        op->target = 0;
        jumpTo(&*op->target, s.name, s.pos);
      }
      emit(std::move(op));
      return;
    }
    case StmtKind::OnJump: {
      chargeInteger();
      auto op = std::make_unique<ops::OnJump>();
      op->selector = integer(*s.args[0]);
      op->isGosub = s.variant == 1;
      // Sized before any address is taken: jumpTo keeps pointers to the elements, and growing the
      // vector afterwards would leave them dangling.
      op->targets.resize(s.labels.size());
      for (size_t i = 0; i < s.labels.size(); ++i) jumpTo(&op->targets[i], s.labels[i], s.pos);
      emit(std::move(op));
      return;
    }
    case StmtKind::OnError: {
      // ON ERROR GOTO 0 switches the handler off, for which the VM uses -1, since 0 is a valid
      // operation index.
      if (s.name == "0") {
        emit(ops::statement({}, [](Vm& vm, Args&) { vm.setErrorHandler(-1); }));
        return;
      }
      // The label may not have an address yet, so the operation shares a cell that is filled in
      // when labels are resolved. Capturing the number itself would freeze it at 0. RESUME with a
      // label and RESTORE use the same device.
      auto target = std::make_shared<uint32_t>(0);
      Scope& saved = scope();
      // The handler is a label of the module's level.
      scope_ = &module_;
      jumpTo(target.get(), s.name, s.pos);
      scope_ = &saved;
      emit(ops::statement(
          {}, [target](Vm& vm, Args&) { vm.setErrorHandler(static_cast<int>(*target)); }));
      return;
    }
    case StmtKind::Resume: {
      if (s.name.empty() || s.name == "NEXT") {
        // The first argument of vm.resume is 0 for a plain RESUME, 1 for RESUME NEXT and 2 for a
        // label, whose address then goes in the second.
        const int how = s.name.empty() ? 0 : 1;
        emit(ops::statement({}, [how](Vm& vm, Args&) { vm.resume(how, 0); }));
        return;
      }
      auto target = std::make_shared<uint32_t>(0);
      jumpTo(target.get(), s.name, s.pos);
      emit(ops::statement({}, [target](Vm& vm, Args&) { vm.resume(2, *target); }));
      return;
    }
    case StmtKind::Dim:
      return dim(s);
    case StmtKind::Erase: {
      for (const ast::ExprPtr& e : s.args) {
        ArrayVar* a = findArray(e->text, e->suffix, e->implicitType);
        // ERASE takes the bare array name, so one written with parentheses is refused with the
        // same error as an unknown one. Each array gets an operation of its own.
        if (!a || e->hasArgs) fail(e->pos, "Array not defined");
        const places::ArrayRef ref = a->ref;
        emit(ops::statement({}, [ref](Vm& vm, Args&) { vm.eraseArray(ref.get(vm)); }));
      }
      return;
    }
    case StmtKind::Const: {
      for (const ast::Decl& d : s.decls) {
        NodePtr value = expr(*d.fixedLength);
        if (!value->isConstant()) fail(d.pos, "Invalid constant");
        // The type is the name's suffix if it has one, otherwise the value's own; a fixed-length
        // string becomes a plain one.
        Type t = d.suffix ? typeOfSuffix(d.suffix) : value->type;
        if (t == Type::Fixed) t = Type::String;
        value = convert(std::move(value), t, d.pos);
        Var v;
        v.where = Var::Constant;
        v.type = t;
        Vm& none = constantContext();
        // A value that was constant before convert() but is not after it did not fit the type, as
        // with CONST A% = 40000. Hence the second test and its different message.
        if (!value->isConstant()) fail(d.pos, "Overflow");
        if (isStringType(t))
          v.constText = value->evalStr(none);
        else if (isIntegral(t))
          v.constNumber = value->evalInt(none);
        else
          v.constNumber = value->evalNum(none);
        const std::string key = d.name + suffixOf(t);
        if (scope().vars.contains(key) || scope().asNames.contains(d.name))
          fail(d.pos, "Duplicate definition");
        scope().vars[key] = v;
        // Also entered under the bare name, so the constant is found without its suffix and the
        // name cannot be taken twice in one scope.
        scope().asNames[d.name] = key;
      }
      return;
    }
    case StmtKind::DefFn:
      return defFn(s);
    case StmtKind::Swap:
      return swap(s);
    case StmtKind::End: {
      Args a;
      if (!s.args.empty()) a.push_back(integer(*s.args[0]));
      if (s.variant == 1) {
        // STOP ends the program where it stands, with its line.
        emit(ops::statement(std::move(a), [](Vm& vm, Args&) {
          basic::Close();
          throw pc::ProgramExit{1, "Program stopped" + vm.errorLocation()};
        }));
        return;
      }
      emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
        // The status is evaluated before the files are closed, so its expression may still use
        // them. Without an argument the status is 0.
        const int status = x.empty() ? 0 : x[0]->evalInt(vm);
        basic::Close();
        throw pc::ProgramExit{status, ""};
      }));
      return;
    }
    case StmtKind::Data: {
      // DATA emits no code. Its items join one list for the whole program in the order they are
      // compiled, which is the order READ goes through them.
      for (const std::string& item : basic::SplitData(s.name)) {
        DataItem d;
        d.text = item;
        d.line = s.pos.line;
        out_.data.push_back(d);
      }
      return;
    }
    case StmtKind::Read:
      return readData(s);
    case StmtKind::Restore: {
      if (s.name.empty()) {
        emit(ops::statement({}, [](Vm& vm, Args&) { vm.dataPointer() = 0; }));
        return;
      }
      auto item = std::make_shared<size_t>(0);
      restoreFixups_.push_back({s.name, s.pos, item});
      emit(ops::statement({}, [item](Vm& vm, Args&) { vm.dataPointer() = *item; }));
      return;
    }
    case StmtKind::OptionBase:
      // Takes effect at compile time: it sets the lower bound for DIMs compiled from here on that
      // do not give one.
      optionBase_ = s.variant;
      return;
    case StmtKind::Open:
      return open(s);
    case StmtKind::Field:
      return fieldStatement(s);
    case StmtKind::GetPut:
      return getPut(s);
    case StmtKind::OnEvent:
    case StmtKind::TrapSwitch:
      return eventStatement(s);
    case StmtKind::Statement:
      // KEY statements come with the same kind as the run-time ones, so they are told apart by
      // name, before the fall through.
      if (s.name.starts_with("KEY")) return eventStatement(s);
      [[fallthrough]];
    case StmtKind::MidAssign:
    case StmtKind::LsetRset:
    case StmtKind::DefSeg:
      return runTimeStatement(s);
    case StmtKind::DefType:
    case StmtKind::Nothing:
      return;
  }
}

// Tries the special forms in turn: records as a block of bytes, a string appended to itself, then
// typed operations for globals and locals. What is left, such as strings and places of other
// kinds, goes to AssignPlace at the end.
void Compiler::assignment(const Stmt& s) {
  const Expr& target = *s.args[0];
  const Expr& value = *s.args[1];
  // A FUNCTION's name inside it is its result.
  PlacePtr p = place(target);
  if (p->type == Type::Record) {
    if (!isVariable(value)) fail(value.pos, "Type mismatch");
    PlacePtr from = place(value);
    if (from->type != Type::Record || from->recordType != p->recordType)
      fail(value.pos, "Type mismatch");
    const uint32_t size = static_cast<uint32_t>(out_.records[p->recordType].size);
    auto to = std::shared_ptr<Place>(std::move(p));
    auto source = std::shared_ptr<Place>(std::move(from));
    emit(ops::statement({}, [to, source, size](Vm& vm, Args&) {
      // memmove and not memcpy, because source and target may be the same record. The equal record
      // types checked above make one size right for both.
      std::memmove(vm.at(to->address(vm)), vm.at(source->address(vm)), size);
    }));
    return;
  }
  // A$ = A$ + B$ is compiled as an append to A$, so the value is not built anew from both parts.
  // This holds when the left side of the outermost + is the target's own name.
  if (p->type == Type::String && value.kind == ast::ExprKind::Binary && value.op == ast::Op::Add &&
      sameName(target, *value.left)) {
    NodePtr tail = text(*value.right);
    chargeString();
    emit(std::make_unique<ops::AppendString>(std::move(p), std::move(tail)));
    return;
  }
  NodePtr v = expr(value);
  if (isStringType(p->type) != isStringType(v->type)) fail(value.pos, "Type mismatch");
  // A fixed-length target gets its value as a plain string; fitting it to the length is left to
  // the store.
  v = convert(std::move(v), p->type == Type::Fixed ? Type::String : p->type, value.pos);
  chargeFor(p->type);
  // For a number at a fixed address the BASIC type chooses the C++ type stored: int16_t for
  // Integer, int32_t for Long, float and double for the others. Strings drop out of the switch to
  // the general store.
  if (auto* g = dynamic_cast<places::Global*>(p.get())) {
    switch (p->type) {
      case Type::Integer:
        emit(assignFixed<int16_t>(g->physical, std::move(v)));
        return;
      case Type::Long:
        emit(assignFixed<int32_t>(g->physical, std::move(v)));
        return;
      case Type::Single:
        emit(assignFixed<float>(g->physical, std::move(v)));
        return;
      case Type::Double:
        emit(assignFixed<double>(g->physical, std::move(v)));
        return;
      default:
        break;
    }
  }
  if (auto* l = dynamic_cast<places::Local*>(p.get())) {
    switch (p->type) {
      case Type::Integer:
        emit(assignLocal<int16_t>(l->offset, std::move(v)));
        return;
      case Type::Long:
        emit(assignLocal<int32_t>(l->offset, std::move(v)));
        return;
      case Type::Single:
        emit(assignLocal<float>(l->offset, std::move(v)));
        return;
      case Type::Double:
        emit(assignLocal<double>(l->offset, std::move(v)));
        return;
      default:
        break;
    }
  }
  emit(std::make_unique<ops::AssignPlace>(std::move(p), std::move(v)));
}

// DIM, REDIM, SHARED, STATIC, COMMON SHARED.
void Compiler::dim(const Stmt& s) {
  // Here shared means DIM SHARED. The other forms are told apart by s.variant: 1 is REDIM, 2
  // SHARED inside a procedure, 3 STATIC and 4 COMMON.
  const bool shared = s.name == "SHARED";
  for (const ast::Decl& d : s.decls) {
    int fixed = 0, record = -1;
    const Type t = declType(d, fixed, record);
    // Suffix and parentheses are part of the key, so A%, A& and A%() are three different
    // variables.
    const std::string key = d.name + suffixOf(t) + (d.isArray ? "()" : "");
    if (s.variant == 2) {
      // SHARED in a procedure: the module's variable of that name.
      if (!scope().isProc) fail(s.pos, "Illegal outside of SUB, FUNCTION or DEF FN");
      scope().shared.insert(key);
      if (d.hasAs) {
        if (d.isArray)
          scope().asArrays[d.name] = key;
        else
          scope().asNames[d.name] = key;
      }
      // findArray and findVar search the current scope, so the module is made current for the
      // lookup. A name it does not have yet is created there, and the procedure's scope is put
      // back afterwards.
      Scope* saved = scope_;
      scope_ = &module_;
      if (d.isArray) {
        if (!findArray(d.name, d.suffix, d.implicitType))
          declareArray(module_, key, t, fixed, record, d.hasAs, d.name, true);
      } else if (!findVar(d.name, d.suffix, d.implicitType)) {
        declareScalar(module_, key, t, fixed, record, d.hasAs, d.name, true);
      }
      scope_ = saved;
      continue;
    }
    // True when the variable keeps one place for the whole run: at module level, under STATIC, or
    // in a procedure that is itself STATIC. Otherwise it belongs to the frame of each call.
    const bool global = scope_ == &module_ || s.variant == 3 || scope().isStatic;
    Scope& owner = scope_ == &module_ || !global ? scope() : scope();
    if (shared || s.variant == 4) {
      if (scope().isProc) fail(s.pos, "Illegal in SUB, FUNCTION or DEF FN");
      sharedAll_.insert(key);
    }
    if (!d.isArray) {
      if (s.variant == 1) fail(d.pos, "Expected: (");
      // Naming a scalar twice is an error for DIM but allowed for STATIC and COMMON, and COMMON
      // then passes the existing variable to commonScalar.
      if (owner.vars.contains(key) || (d.hasAs && owner.asNames.contains(d.name))) {
        if (s.variant == 4 && owner.vars.contains(key)) commonScalar(owner.vars[key]);
        if (s.variant == 4 || s.variant == 3) continue;
        fail(d.pos, "Duplicate definition");
      }
      Var& v = declareScalar(owner, key, t, fixed, record, d.hasAs, d.name, global);
      if (s.variant == 4) commonScalar(v);
      continue;
    }
    ArrayVar* existing = nullptr;
    if (const auto it = owner.arrays.find(key); it != owner.arrays.end()) existing = &it->second;
    if (existing && s.variant != 1) {
      // COMMON a() and STATIC a() name the array without bounds: one DIM follows.
      if (existing->declared && existing->dims >= 0 && s.variant != 4)
        fail(d.pos, "Array already dimensioned");
    }
    ArrayVar& a =
        existing ? *existing : declareArray(owner, key, t, fixed, record, d.hasAs, d.name, global);
    if (s.variant == 4) commonArray(a);
    if (d.bounds.empty()) {
      a.declared = true;
      continue;  // COMMON a() or STATIC a(): its DIM comes later
    }
    const int dims = static_cast<int>(d.bounds.size());
    // dims below 0 means that no bounds have been compiled yet. REDIM may change the number of
    // dimensions; the other forms must agree with what was given before.
    if (a.dims >= 0 && a.dims != dims && s.variant != 1) fail(d.pos, "Wrong number of dimensions");
    if (dims > ArrayData::kMaxDims) fail(d.pos, "Too many dimensions");
    a.dims = dims;
    a.declared = true;
    Args bounds;
    // Each dimension adds two expressions, low and then high, so dimension i is read from x[2 * i]
    // and x[2 * i + 1] below. A missing low bound becomes the OPTION BASE in force at this point
    // of the compilation.
    for (const auto& [low, high] : d.bounds) {
      bounds.push_back(low ? longValue(*low) : std::make_unique<IntConst>(Type::Long, optionBase_));
      bounds.push_back(longValue(*high));
    }
    const places::ArrayRef ref = a.ref;
    const int elementSize = t == Type::Fixed    ? fixed
                            : t == Type::Record ? out_.records[record].size
                                                : scalarSize(t);
    const bool redim = s.variant == 1;
    const bool preserve = s.flag;
    emit(ops::statement(std::move(bounds), [ref, t, elementSize, record, dims, redim, preserve](
                                               Vm& vm, Args& x) {
      ArrayData& arr = ref.get(vm);
      // REDIM PRESERVE keeps the elements in their order of storage.
      std::string keptBytes;
      std::vector<std::string> keptStrings;
      if (arr.allocated) {
        // Reached when the same DIM runs a second time, as in a loop: an allocated array may be
        // given new bounds by REDIM alone.
        if (!redim) RaiseError(basic::kErrDuplicateDefinition);
        if (preserve) {
          // Taken before eraseArray releases the storage. Bytes and strings are saved apart
          // because string elements are held in arr.strings.
          keptBytes.assign(reinterpret_cast<const char*>(vm.at(arr.address)),
                           static_cast<size_t>(arr.total) * static_cast<size_t>(arr.elementSize));
          keptStrings = arr.strings;
        }
        vm.eraseArray(arr);
      }
      arr.element = t;
      arr.elementSize = elementSize;
      arr.recordType = record;
      arr.dims = dims;
      for (int i = 0; i < dims; ++i) {
        const int32_t low = x[2 * i]->evalInt(vm);
        const int32_t high = x[2 * i + 1]->evalInt(vm);
        if (high < low) RaiseError(basic::kErrSubscriptOutOfRange);
        arr.lower[i] = low;
        // Counted in 64 bits because the range of two Longs can exceed one: -2147483648 TO
        // 2147483647 would give 4294967296 and is held at INT32_MAX. 5 TO 9 gives 5.
        arr.count[i] = static_cast<int32_t>(std::min<int64_t>(int64_t{high} - low + 1, INT32_MAX));
      }
      vm.allocateArray(arr);
      if (preserve) {
        // Copies no more than both the old and the new array hold, so shrinking drops the end. If
        // nothing was allocated before, the saved parts are empty and nothing is copied.
        const size_t bytes =
            std::min(keptBytes.size(), static_cast<size_t>(arr.total) * arr.elementSize);
        std::memcpy(vm.at(arr.address), keptBytes.data(), bytes);
        for (size_t i = 0; i < keptStrings.size() && i < arr.strings.size(); ++i)
          vm.assignString(arr.strings[i], std::move(keptStrings[i]));
      }
    }));
  }
}

void Compiler::call(const Stmt& s) {
  // The program's own procedures are looked up first, then the native routines. A function of
  // either kind is refused, since a CALL has no use for a result.
  if (const auto p = procedureNamed(s.name)) {
    if (out_.procedures[*p].isFunction) fail(s.pos, "Expected: statement");
    auto op = std::make_unique<ops::CallProcedure>();
    op->procedure = *p;
    op->bindings = bindings(*p, s.args, s.pos);
    emit(std::move(op));
    return;
  }
  const NativeRoutine* r = registry_.find(s.name);
  if (!r || r->result != Type::None) fail(s.pos, "Subprogram not defined");
  emit(nativeStatement(*r, s.args, s.pos));
}

// Prepares each argument in the way its parameter asks for: a whole array, a variable's place, a
// temporary for an expression passed by reference, or a converted value. The result has one entry
// for each parameter, in order.
std::vector<ops::NativeArgument> Compiler::nativeArguments(const NativeRoutine& r,
                                                           const std::vector<ast::ExprPtr>& given,
                                                           ast::Pos pos) {
  if (r.params.size() != given.size()) fail(pos, "Argument-count mismatch");
  std::vector<ops::NativeArgument> args;
  for (size_t i = 0; i < given.size(); ++i) {
    const NativeParam& param = r.params[i];
    if (!given[i]) fail(pos, "Expected: expression");
    const Expr& a = *given[i];
    ops::NativeArgument arg;
    if (param.array) {
      // A whole array is written name().
      if (a.kind != ast::ExprKind::Name || !a.hasArgs || !a.args.empty())
        fail(a.pos, "Parameter type mismatch");
      const ArrayVar& arr = array(a.text, a.suffix, a.implicitType, a.pos);
      if (arr.type != param.type) fail(a.pos, "Parameter type mismatch");
      arg.array = arr.ref;
    } else if (param.byReference && !isVariable(a)) {
      if (param.type == Type::Record) fail(a.pos, "Parameter type mismatch");
      byReferenceTemporary(arg, a, param.type);
    } else if (param.byReference) {
      arg.place = place(a);
      // By reference the types must match exactly, and an INTEGER variable given for a LONG is
      // refused instead of converted, because the routine works on the variable's own storage. A
      // record must also have the right name unless the parameter leaves it open.
      if (arg.place->type != param.type) fail(a.pos, "Parameter type mismatch");
      if (param.type == Type::Record && !param.recordType.empty() &&
          out_.records[arg.place->recordType].name != param.recordType)
        fail(a.pos, "Parameter type mismatch");
    } else {
      NodePtr value = expr(a);
      if (isStringType(value->type) != (param.type == Type::String))
        fail(a.pos, "Parameter type mismatch");
      arg.value = convert(std::move(value), param.type, a.pos);
    }
    args.push_back(std::move(arg));
  }
  return args;
}

// Each condition jumps past its block when false, and each block but the last ends with a jump to
// the end. With IF, ELSEIF and ELSE there are two conditions and three blocks, so the first two
// blocks get that jump.
void Compiler::ifStatement(const Stmt& s) {
  std::vector<uint32_t*> toEnd;
  std::vector<std::unique_ptr<ops::Jump>> pending;
  for (size_t i = 0; i < s.conds.size(); ++i) {
    // Gives the test of an ELSEIF its own position, so that errors in it are placed there and not
    // in the block before.
    statementPos_ = s.conds[i]->pos;
    NodePtr c = numeric(*s.conds[i]);
    chargeInteger();
    auto test = std::make_unique<ops::JumpIfFalse>(std::move(c));
    ops::JumpIfFalse* t = test.get();
    emit(std::move(test));
    block(s.blocks[i]);
    if (i + 1 < s.blocks.size()) {
      auto jump = std::make_unique<ops::Jump>();
      toEnd.push_back(&jump->target);
      emit(std::move(jump));
    }
    t->target = here();
  }
  if (s.blocks.size() > s.conds.size()) block(s.blocks.back());
  for (uint32_t* t : toEnd) *t = here();
}

void Compiler::selectCase(const Stmt& s) {
  // The tested value is kept in a hidden variable of the scope.
  NodePtr value = expr(*s.args[0]);
  // The value is evaluated once, before the first test, and the clauses compare against the stored
  // copy. The number in the hidden name keeps nested SELECTs apart, and the blank in it keeps it
  // clear of program names.
  const Type t = value->type == Type::Fixed ? Type::String : value->type;
  const std::string hidden = "SELECT " + std::to_string(hiddenCount_++);
  const bool global = scope_ == &module_ || scope().isStatic;
  Var& slot = declareScalar(scope(), hidden + suffixOf(t), t, 0, -1, false, hidden, global);
  const Var copy = slot;
  {
    PlacePtr p = placeOf(copy);
    emit(std::make_unique<ops::AssignPlace>(std::move(p), convert(std::move(value), t, s.pos)));
  }
  std::vector<uint32_t*> toEnd;
  for (const ast::CaseClause& clause : s.cases) {
    statementPos_ = clause.pos;
    statementStart_ = true;
    if (clause.isElse) {
      block(clause.body);
      break;
    }
    // Any test true runs the clause: each test jumps into it; falling
    // through them all jumps past it.
    std::vector<uint32_t*> toBody;
    for (const ast::CaseTest& test : clause.tests) {
      // Builds one comparison of the stored value with a CASE operand. Numbers are first converted
      // to the wider of the two types, so an INTEGER selector against 2.5 is compared as real
      // numbers and not rounded.
      const auto compare = [&](ast::Op op, const ast::Expr& other) {
        ast::Expr left;
        (void)left;
        NodePtr a = read(placeOf(copy));
        NodePtr b = expr(other);
        if (isStringType(a->type) != isStringType(b->type)) fail(other.pos, "Type mismatch");
        chargeFor(t);
        const Type wide = isStringType(t) ? Type::String : widest(a->type, b->type);
        if (!isStringType(t)) {
          a = convert(std::move(a), wide, other.pos);
          b = convert(std::move(b), wide, other.pos);
        }
        NodePtr r;
        using std::make_unique;
        // The tag's type picks how the comparison is made: std::string for text, int32_t for
        // integral numbers, double for the rest. The default case stands for >=.
        const auto build = [&](auto tag) -> NodePtr {
          using T = decltype(tag);
          switch (op) {
            case ast::Op::Eq:
              return make_unique<Comparison<T, std::equal_to<>>>(std::move(a), std::move(b));
            case ast::Op::Ne:
              return make_unique<Comparison<T, std::not_equal_to<>>>(std::move(a), std::move(b));
            case ast::Op::Lt:
              return make_unique<Comparison<T, std::less<>>>(std::move(a), std::move(b));
            case ast::Op::Le:
              return make_unique<Comparison<T, std::less_equal<>>>(std::move(a), std::move(b));
            case ast::Op::Gt:
              return make_unique<Comparison<T, std::greater<>>>(std::move(a), std::move(b));
            default:
              return make_unique<Comparison<T, std::greater_equal<>>>(std::move(a), std::move(b));
          }
        };
        if (isStringType(t)) return build(std::string());
        if (isIntegral(wide)) return build(int32_t{});
        return build(double{});
      };
      NodePtr condition;
      // A range needs the value to be at least the low and at most the high end: CASE 1 TO 5 takes
      // 3, and CASE 5 TO 1 is true for nothing.
      if (test.kind == ast::CaseTest::Range) {
        NodePtr low = compare(ast::Op::Ge, *test.low);
        NodePtr high = compare(ast::Op::Le, *test.high);
        condition =
            std::make_unique<Logical<Logic::And>>(Type::Integer, std::move(low), std::move(high));
      } else {
        condition = compare(test.kind == ast::CaseTest::Is ? test.compare : ast::Op::Eq, *test.low);
      }
      auto jump = std::make_unique<ops::JumpIfTrue>(std::move(condition));
      toBody.push_back(&jump->target);
      emit(std::move(jump));
    }
    auto skip = std::make_unique<ops::Jump>();
    ops::Jump* skipOp = skip.get();
    emit(std::move(skip));
    for (uint32_t* t2 : toBody) *t2 = here();
    block(clause.body);
    auto toEndJump = std::make_unique<ops::Jump>();
    toEnd.push_back(&toEndJump->target);
    emit(std::move(toEndJump));
    // A clause whose tests all fail goes on with whatever follows its body, the next clause or the
    // end of the SELECT.
    skipOp->target = here();
  }
  for (uint32_t* t2 : toEnd) *t2 = here();
}

namespace {

// Lays out a loop as ForStart, body, ForNext, with the two ends sharing one description of
// counter, limit and step. T is the counter's storage type, and local tells whether the two
// offsets lie in the frame or in global storage.
template <class T>
void emitFor(Compiler& c, PlacePtr counter, NodePtr start, NodePtr limit, NodePtr step,
             uint32_t limitAt, uint32_t stepAt, bool local, Type type, const ast::Block& body,
             std::vector<LoopContext>& loops) {
  auto loop = std::make_shared<ops::ForLoop<T>>();
  loop->counter = std::move(counter);
  loop->limitOffset = limitAt;
  loop->stepOffset = stepAt;
  loop->local = local;
  loop->type = type;
  auto first = std::make_unique<ops::ForStart<T>>();
  first->loop = loop;
  first->start = std::move(start);
  first->limit = std::move(limit);
  first->step = std::move(step);
  ops::ForStart<T>* firstOp = first.get();
  c.emit(std::move(first));
  // Taken after ForStart, so the jump back from ForNext does not set the counter, limit and step
  // again.
  const uint32_t bodyStart = c.here();
  loops.push_back({LoopContext::For, {}});
  c.block(body);
  // Charged after the body because each statement in it clears cost_; charges made earlier would
  // not reach ForNext.
  c.chargeFor(type);
  c.chargeInteger();
  auto next = std::make_unique<ops::ForNext<T>>();
  next->loop = loop;
  next->bodyTarget = bodyStart;
  c.statementStart_ = true;
  c.emit(std::move(next));
  // Both ForStart and every EXIT FOR go to the operation after ForNext. These targets can be set
  // only now that the body's length is known.
  firstOp->exitTarget = c.here();
  for (uint32_t* e : loops.back().exits) *e = c.here();
  loops.pop_back();
}

}  // namespace

void Compiler::forLoop(const Stmt& s) {
  const Expr& var = *s.args[0];
  PlacePtr counter = place(var);
  const Type t = counter->type;
  if (!isNumeric(t)) fail(var.pos, "Type mismatch");
  NodePtr start = number(*s.args[1], t);
  NodePtr limit = number(*s.args[2], t);
  // An omitted STEP is handed on as null; the expressions that are given are compiled for the
  // counter's type.
  NodePtr step = s.args[3] ? number(*s.args[3], t) : nullptr;
  chargeFor(t);
  const bool global = scope_ == &module_ || scope().isStatic;
  const std::string hidden = "FOR " + std::to_string(hiddenCount_++);
  // Limit and step are kept in hidden variables, a pair for each loop, so changing a variable used
  // in the TO expression inside the body does not move the limit.
  const uint32_t limitAt =
      declareScalar(scope(), hidden + "L" + suffixOf(t), t, 0, -1, false, hidden, global).at;
  const uint32_t stepAt =
      declareScalar(scope(), hidden + "S" + suffixOf(t), t, 0, -1, false, hidden, global).at;
  switch (t) {
    case Type::Integer:
      return emitFor<int16_t>(*this, std::move(counter), std::move(start), std::move(limit),
                              std::move(step), limitAt, stepAt, !global, t, s.blocks[0], loops_);
    case Type::Long:
      return emitFor<int32_t>(*this, std::move(counter), std::move(start), std::move(limit),
                              std::move(step), limitAt, stepAt, !global, t, s.blocks[0], loops_);
    case Type::Single:
      return emitFor<float>(*this, std::move(counter), std::move(start), std::move(limit),
                            std::move(step), limitAt, stepAt, !global, t, s.blocks[0], loops_);
    default:
      return emitFor<double>(*this, std::move(counter), std::move(start), std::move(limit),
                             std::move(step), limitAt, stepAt, !global, t, s.blocks[0], loops_);
  }
}

// DO [WHILE|UNTIL c] ... LOOP [WHILE|UNTIL c], and WHILE ... WEND.
void Compiler::doLoop(const Stmt& s) {
  // Variants 1 and 2 test at the top, WHILE and UNTIL; 3 and 4 test at the bottom in the same
  // order; any other has no test. WHILE ... WEND is compiled as variant 1.
  const bool isWhile = s.kind == StmtKind::While;
  const int variant = isWhile ? 1 : s.variant;
  const uint32_t top = here();
  ops::JumpIfFalse* exitTest = nullptr;
  ops::JumpIfTrue* exitUntil = nullptr;
  if (variant == 1 || variant == 2) {
    NodePtr c = numeric(*s.conds[0]);
    chargeInteger();
    if (variant == 1) {
      auto t = std::make_unique<ops::JumpIfFalse>(std::move(c));
      exitTest = t.get();
      emit(std::move(t));
    } else {
      auto t = std::make_unique<ops::JumpIfTrue>(std::move(c));
      exitUntil = t.get();
      emit(std::move(t));
    }
  }
  // EXIT DO does not leave a WHILE loop: it has a kind of its own.
  loops_.push_back({isWhile ? LoopContext::While : LoopContext::Do, {}});
  block(s.blocks[0]);
  statementStart_ = true;
  if (!s.conds.empty()) statementPos_ = s.conds[0]->pos;
  if (variant == 3 || variant == 4) {
    NodePtr c = numeric(*s.conds[0]);
    chargeInteger();
    if (variant == 3) {
      // At the bottom the jump goes back to the start, so its sense is the reverse of the one at
      // the top: LOOP WHILE repeats on true, LOOP UNTIL on false.
      auto t = std::make_unique<ops::JumpIfTrue>(std::move(c));
      t->target = top;
      emit(std::move(t));
    } else {
      auto t = std::make_unique<ops::JumpIfFalse>(std::move(c));
      t->target = top;
      emit(std::move(t));
    }
  } else {
    chargeInteger();
    auto back = std::make_unique<ops::Jump>();
    back->target = top;
    emit(std::move(back));
  }
  // The first operation after the loop, where a failed top test and every EXIT DO go.
  const uint32_t after = here();
  if (exitTest) exitTest->target = after;
  if (exitUntil) exitUntil->target = after;
  LoopContext context = std::move(loops_.back());
  loops_.pop_back();
  for (uint32_t* e : context.exits) *e = after;
}

// DEF FNname(params) = expression, or a block up to END DEF: a function of
// the module whose other names are the module's.
void Compiler::defFn(const Stmt& s) {
  const ast::Decl& result = s.decls[0];
  const Type t = typeOf(result.name, result.suffix, result.implicitType);
  const std::string key = result.name + suffixOf(t);
  // The key has the suffix in it, so FNA% and FNA$ are two functions.
  if (defFnIndex_.contains(key)) fail(s.pos, "Duplicate definition");
  if (scope().isProc) fail(s.pos, "Illegal in SUB, FUNCTION or DEF FN");
  ProcedureCode code;
  code.name = result.name;
  code.isFunction = true;
  code.result = t;
  const int index = static_cast<int>(out_.procedures.size());
  out_.procedures.push_back(code);
  std::vector<ParamInfo> params;
  for (size_t i = 1; i < s.decls.size(); ++i) {
    ParamInfo info;
    info.type = declType(s.decls[i], info.fixed, info.record);
    if (s.decls[i].isArray || info.type == Type::Record || info.type == Type::Fixed)
      fail(s.decls[i].pos, "Parameter type mismatch");
    // Parameters of a DEF FN are taken by value, so the body cannot change the caller's variables
    // through them.
    info.byVal = true;
    params.push_back(info);
  }
  params_.push_back(params);
  // Entered before the body is compiled, with the same index into out_.procedures and params_ as
  // any other procedure.
  defFnIndex_[key] = index;
  // The body goes out of line: jump over it.
  auto over = std::make_unique<ops::Jump>();
  ops::Jump* overOp = over.get();
  emit(std::move(over));
  ast::Procedure p;
  p.pos = s.pos;
  p.name = result.name;
  p.isFunction = true;
  Scope fnScope;
  fnScope.isProc = true;
  fnScope.proc = index;
  fnScope.defFn = true;
  Scope* saved = scope_;
  scope_ = &fnScope;
  ProcedureCode& proc = out_.procedures[index];
  proc.entry = here();
  int stringRef = 0;
  int stringParams = 0;
  // The layout of parameters follows procedure(): one string slot for each string, 12 bytes of
  // frame for each other, and both must agree with how a call fills them.
  for (const ParamInfo& info : params) stringParams += isStringType(info.type);
  fnScope.strings = stringParams;
  for (size_t i = 0; i < params.size(); ++i) {
    const ast::Decl& d = s.decls[i + 1];
    Var v;
    v.type = params[i].type;
    if (isStringType(v.type)) {
      v.where = Var::RefStr;
      v.slot = stringRef++;
    } else {
      v.where = Var::Ref;
      v.at = fnScope.frameBytes;
      fnScope.frameBytes += 12;
    }
    fnScope.vars[d.name + suffixOf(v.type)] = v;
    if (d.hasAs) fnScope.asNames[d.name] = d.name + suffixOf(v.type);
  }
  fnScope.stringRefs = stringRef;
  Var& r = declareScalar(fnScope, key, t, 0, -1, false, result.name, false);
  if (t == Type::String)
    proc.resultString = r.slot;
  else
    proc.resultOffset = r.at;
  // The exits collected so far are set aside so that only this body's EXIT DEFs are pointed at its
  // Leave, and are put back afterwards.
  auto outerExits = std::move(exitProcedures_);
  exitProcedures_.clear();
  // The one-line form is compiled as an assignment of its expression, converted to the result's
  // type. In the block form the body assigns to the function's name itself.
  if (!s.args.empty()) {
    NodePtr value = convert(expr(*s.args[0]), t, s.pos);
    PlacePtr place = placeOf(r);
    emit(std::make_unique<ops::AssignPlace>(std::move(place), std::move(value)));
  } else {
    block(s.blocks[0]);
  }
  statementStart_ = true;
  const uint32_t end = emit(std::make_unique<ops::Leave>());
  for (auto& [target, pos] : exitProcedures_) *target = end;
  exitProcedures_ = std::move(outerExits);
  resolveLabels(fnScope);
  proc.frameBytes = fnScope.frameBytes;
  proc.strings = fnScope.strings;
  proc.stringRefs = fnScope.stringRefs;
  proc.arrays = fnScope.arrays_;
  proc.arrayRefs = fnScope.arrayRefs;
  proc.defined = true;
  scope_ = saved;
  // The jump emitted before the body lands here, so reaching a DEF FN in the program's flow runs
  // nothing of it.
  overOp->target = here();
}

// Compiles into out and returns nothing on success. The first error ends the work by an exception,
// which is returned as a value; out then holds whatever had been compiled up to that point.
std::optional<CompileError> compile(const ast::Program& program, const Registry& registry,
                                    const pc::SpeedProfile& costs, Program& out) {
  try {
    Compiler compiler(program, registry, costs, out);
    compiler.run();
  } catch (const CompileFailure& f) {
    return f.error;
  }
  return std::nullopt;
}

}  // namespace mq::lang
