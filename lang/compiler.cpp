// The compiler's names and expressions: symbol lookup in the procedure and
// the module, places of variables, elements and fields, and typed nodes
// with the period's promotion rules.
#include <algorithm>

#include "lang/compiler_impl.hpp"

namespace mq::lang {

using ast::Expr;
using ast::ExprKind;
using ast::Op;
using namespace nodes;

// Gives the character that ends a variable's key, so X% and X$ are different entries. Fixed
// strings and records have no type character and get control characters, which keep their keys
// apart from the others.
char suffixOf(Type t) {
  switch (t) {
    case Type::Integer:
      return '%';
    case Type::Long:
      return '&';
    case Type::Single:
      return '!';
    case Type::Double:
      return '#';
    case Type::String:
      return '$';
    case Type::Fixed:
      return '\x02';
    default:
      return '\x03';
  }
}

// INTEGER < LONG < SINGLE < DOUBLE: an operation takes its wider operand's type.
Type widest(Type a, Type b) { return static_cast<uint8_t>(a) > static_cast<uint8_t>(b) ? a : b; }

// ---- names ----

Type Compiler::typeOf(const std::string&, char suffix, Type implicit) const {
  // A written type character wins over the implicit type that the expression carries.
  return suffix ? typeOfSuffix(suffix) : implicit;
}

// Looks in the current scope first, then in the module if the name is shared, and last for a
// module constant. It returns null when nothing matches and declares nothing; scalar() is the one
// that declares on first use.
Var* Compiler::findVar(const std::string& name, char suffix, Type implicit) {
  const auto inScope = [&](Scope& s) -> Var* {
    if (!suffix) {
      // A name without a type character goes to its AS declaration before the implicit type is
      // tried. With X AS LONG, plain X finds the key "X&" even where the implicit type is SINGLE.
      if (const auto as = s.asNames.find(name); as != s.asNames.end()) return &s.vars[as->second];
    }
    const std::string key = name + suffixOf(typeOf(name, suffix, implicit));
    if (const auto it = s.vars.find(key); it != s.vars.end()) return &it->second;
    if (suffix) {
      // x% finds x AS INTEGER.
      if (const auto as = s.asNames.find(name); as != s.asNames.end() && as->second == key)
        return &s.vars[key];
    }
    return nullptr;
  };
  if (Var* v = inScope(scope())) return v;
  // The module has no outer scope to search.
  if (scope_ == &module_) return nullptr;
  // The shared sets hold full keys, so the name is first turned into the key it has in the module:
  // that of its AS declaration if there is one, else the name with its type character.
  const std::string key = suffix || !module_.asNames.contains(name)
                              ? name + suffixOf(typeOf(name, suffix, implicit))
                              : module_.asNames[name];
  // A DEF FN body sees the module's variables without any declaration. A procedure sees only those
  // in its own shared set or in the set shared with all procedures.
  if (scope().defFn || scope().shared.contains(key) || sharedAll_.contains(key)) {
    if (Var* v = inScope(module_)) return v;
  }
  // Module constants are seen everywhere.
  if (Var* v = inScope(module_); v != nullptr && v->where == Var::Constant) return v;
  return nullptr;
}

// Reserves storage and returns a physical address for a global, but an offset within the frame for
// a local. The two are not interchangeable; Var::where tells which one Var::at holds.
uint32_t Compiler::allocateBytes(Scope& s, uint32_t bytes, bool global) {
  if (global) {
    const uint32_t at = out_.globalBytes;
    // Sizes are rounded up to an even number, so 5 bytes take 6 and 4 stay 4, and every variable
    // starts at an even offset.
    out_.globalBytes += (bytes + 1) & ~1u;
    // Globals must end at least 0x800 (2048) bytes below the top of the stack, which leaves that
    // much room for the stack.
    if (kGlobalsOffset + out_.globalBytes > kStackTopOffset - 0x800)
      fail(statementPos_, "Out of memory");
    return kDgroupBase + kGlobalsOffset + at;
  }
  const uint32_t at = s.frameBytes;
  s.frameBytes += (bytes + 1) & ~1u;
  // A frame may reach 32768 bytes exactly; one step more is an error.
  if (s.frameBytes > 0x8000) fail(statementPos_, "Out of memory");
  return at;
}

// The scope decides where the name is found, and the global flag where the value lives. They
// differ for STATIC variables, which are named in a procedure but stored with the globals. A
// declaration under an existing key replaces that entry, so callers look the name up first where
// this matters.
Var& Compiler::declareScalar(Scope& s, const std::string& key, Type t, int fixed, int record,
                             bool asDeclared, const std::string& name, bool global) {
  Var v;
  v.type = t;
  v.fixed = fixed;
  v.record = record;
  // A string has both a numbered slot and four bytes of its own in the globals or the frame;
  // placeOf hands both to the string's place.
  if (t == Type::String) {
    v.where = global ? Var::GlobalStr : Var::LocalStr;
    v.slot = global ? out_.globalStrings++ : s.strings++;
    v.at = allocateBytes(s, 4, global);
  } else {
    // A record's index must be valid by now, since its size is read from the record table.
    const uint32_t size = t == Type::Fixed    ? static_cast<uint32_t>(fixed)
                          : t == Type::Record ? static_cast<uint32_t>(out_.records[record].size)
                                              : static_cast<uint32_t>(scalarSize(t));
    v.where = global ? Var::Global : Var::Local;
    v.at = allocateBytes(s, size, global);
  }
  Var& placed = s.vars[key] = v;
  // Only AS declarations enter asNames, the table that lets a name without a type character find
  // its key.
  if (asDeclared) s.asNames[name] = key;
  return placed;
}

// Finds a variable or declares it on first use, with the type from its suffix or the implicit
// type. Such a variable is never a record or a fixed-length string: those need a declaration.
Var& Compiler::scalar(const std::string& name, char suffix, Type implicit, ast::Pos pos) {
  if (Var* v = findVar(name, suffix, implicit)) return *v;
  const Type t = typeOf(name, suffix, implicit);
  // In module code a procedure's name cannot become a variable. Inside a procedure it may, because
  // a FUNCTION sets its result by assigning to its own name.
  if (procedureIndex_.contains(name) && !scope().isProc) fail(pos, "Duplicate definition");
  const std::string key = name + suffixOf(t);
  // In a STATIC procedure the variable goes to global storage, so its value outlives the call,
  // while its name stays in the procedure's scope.
  if (scope().isStatic) {
    return declareScalar(scope(), key, t, 0, -1, false, name, true);
  }
  return declareScalar(scope(), key, t, 0, -1, false, name, scope_ == &module_);
}

// Searches in the same order as findVar, without the step for constants. Array keys end in "()",
// so X% and X%() are separate variables that can exist side by side.
ArrayVar* Compiler::findArray(const std::string& name, char suffix, Type implicit) {
  const auto inScope = [&](Scope& s) -> ArrayVar* {
    if (!suffix) {
      if (const auto as = s.asArrays.find(name); as != s.asArrays.end())
        return &s.arrays[as->second];
    }
    const std::string key = name + suffixOf(typeOf(name, suffix, implicit)) + "()";
    if (const auto it = s.arrays.find(key); it != s.arrays.end()) return &it->second;
    return nullptr;
  };
  if (ArrayVar* a = inScope(scope())) return a;
  if (scope_ == &module_) return nullptr;
  const std::string key = suffix || !module_.asArrays.contains(name)
                              ? name + suffixOf(typeOf(name, suffix, implicit)) + "()"
                              : module_.asArrays[name];
  // The shared sets are tested with the "()" key, so sharing a scalar X% does not share the array
  // X%().
  if (scope().defFn || scope().shared.contains(key) || sharedAll_.contains(key)) {
    return inScope(module_);
  }
  return nullptr;
}

// Takes only the next array slot and reserves no bytes, unlike declareScalar. Globals and locals
// are numbered separately, so a slot means something only together with its kind.
ArrayVar& Compiler::declareArray(Scope& s, const std::string& key, Type t, int fixed, int record,
                                 bool asDeclared, const std::string& name, bool global) {
  ArrayVar a;
  a.type = t;
  a.fixed = fixed;
  a.record = record;
  if (global) {
    a.ref = {places::ArrayRef::GlobalArray, out_.globalArrays++};
  } else {
    a.ref = {places::ArrayRef::LocalArray, s.arrays_++};
  }
  ArrayVar& placed = s.arrays[key] = a;
  if (asDeclared) s.asArrays[name] = key;
  return placed;
}

// Finds an array or declares it on first use. A new one is global in the module and in STATIC
// procedures, and local otherwise.
ArrayVar& Compiler::array(const std::string& name, char suffix, Type implicit, ast::Pos) {
  if (ArrayVar* a = findArray(name, suffix, implicit)) return *a;
  const Type t = typeOf(name, suffix, implicit);
  const bool global = scope_ == &module_ || scope().isStatic;
  return declareArray(scope(), name + suffixOf(t) + "()", t, 0, -1, false, name, global);
}

// Returns the position in the record table, the number that Var, ArrayVar and the places carry as
// their record type. It relies on fail not returning.
int Compiler::recordIndex(const std::string& name, ast::Pos pos) const {
  for (size_t i = 0; i < out_.records.size(); ++i) {
    if (out_.records[i].name == name) return static_cast<int>(i);
  }
  fail(pos, "Type not defined");
}

Type Compiler::declType(const ast::Decl& d, int& fixed, int& record) {
  // Both outputs are reset first, so callers get 0 and -1 for each type that has no length or no
  // record.
  fixed = 0;
  record = -1;
  if (!d.hasAs) return typeOf(d.name, d.suffix, d.implicitType);
  // A name with a type character cannot also have an AS clause, except where the declaration is
  // marked any.
  if (d.suffix && !d.any) fail(d.pos, "Expected: identifier without a type character");
  if (d.asType == Type::Fixed) {
    // The length must be known now, because declareScalar uses it as the variable's size. It is
    // evaluated in the context for constants, with no program running.
    NodePtr n = convert(expr(*d.fixedLength), Type::Long, d.pos);
    if (!n->isConstant()) fail(d.pos, "Invalid constant");
    Vm& none = constantContext();
    const int32_t length = n->evalInt(none);
    // The length is an error outside 1 to 32767, so a fixed string always takes some storage.
    if (length < 1 || length > 32767) fail(d.pos, "Illegal number");
    fixed = length;
  }
  if (d.asType == Type::Record) record = recordIndex(d.typeName, d.pos);
  return d.asType;
}

// ---- places ----

PlacePtr Compiler::placeOf(const Var& v) {
  // Builds a new place on each call, owned by the caller. A constant has no storage and gives
  // null, so callers rule constants out before using the result.
  PlacePtr p;
  switch (v.where) {
    case Var::Global:
      p = std::make_unique<places::Global>(v.type, v.at);
      break;
    case Var::Local:
      p = std::make_unique<places::Local>(v.type, v.at);
      break;
    case Var::Ref:
      p = std::make_unique<places::Reference>(v.type, v.at);
      break;
    case Var::GlobalStr:
      p = std::make_unique<places::GlobalString>(v.slot, v.at);
      break;
    case Var::LocalStr:
      p = std::make_unique<places::LocalString>(v.slot, v.at);
      break;
    case Var::RefStr:
      // Only the slot is passed for a string reference; Var::at plays no part here.
      p = std::make_unique<places::StringReference>(v.slot);
      break;
    case Var::Constant:
      return nullptr;
  }
  // Set for each kind of place: field() and bindings() rely on the record type, and fixed strings
  // carry their length this way.
  p->fixedLength = v.fixed;
  p->recordType = v.record;
  return p;
}

PlacePtr Compiler::element(ArrayVar& a, const Expr& e) {
  const int dims = static_cast<int>(e.args.size());
  // Negative dims means the count is not yet known, and the first use then fixes it. After A(1,
  // 2), a later A(3) is an error.
  if (a.dims >= 0 && a.dims != dims) fail(e.pos, "Wrong number of dimensions");
  if (dims > ArrayData::kMaxDims) fail(e.pos, "Too many dimensions");
  if (a.dims < 0) a.dims = dims;
  std::vector<NodePtr> subscripts;
  for (const auto& arg : e.args) {
    if (!arg) fail(e.pos, "Expected: expression");
    // Subscripts are converted to LONG whatever their type, and each one adds an integer operation
    // to the cost besides that of its own expression.
    subscripts.push_back(longValue(*arg));
    chargeInteger();
  }
  // These bounds let an array work without a DIM. They are enabled only when the array is not
  // marked as declared, and they take the OPTION BASE in force when this use is compiled.
  places::ImplicitBounds implicit;
  implicit.enabled = !a.declared;
  implicit.dims = dims;
  implicit.base = optionBase_;
  implicit.element = a.type;
  implicit.elementSize = scalarSize(a.type);
  auto p = std::make_unique<places::Element>(a.type, a.ref, std::move(subscripts), implicit);
  p->fixedLength = a.fixed;
  p->recordType = a.record;
  return p;
}

// Wraps the record's place in one Field for each name. For P.Q.X, with Q at offset 4 of P and X at
// offset 2 of Q, the result is a field at 2 inside a field at 4 inside P. An empty list returns
// the place unchanged.
PlacePtr Compiler::field(PlacePtr record, int recordType, const std::vector<std::string>& fields,
                         ast::Pos pos) {
  for (const std::string& name : fields) {
    // A negative type means the name before this one was not a record, so nothing may follow it.
    if (recordType < 0) fail(pos, "Expected: end-of-statement");
    const RecordType& r = out_.records[recordType];
    const auto it = std::find_if(r.fields.begin(), r.fields.end(),
                                 [&](const RecordField& f) { return f.name == name; });
    if (it == r.fields.end()) fail(pos, "Element not defined");
    auto f = std::make_unique<places::Field>(it->type, std::move(record),
                                             static_cast<uint32_t>(it->offset));
    f->fixedLength = it->type == Type::Fixed ? it->size : 0;
    f->recordType = it->recordType;
    // The next name is looked up in this field's record type, which becomes -1 or the like only
    // for a field that is no record.
    recordType = it->recordType;
    record = std::move(f);
  }
  return record;
}

// Tells bindings() whether an argument can be passed by reference. Parentheses make a variable an
// expression, so (X) is passed by value and the callee cannot change X.
bool Compiler::isVariable(const Expr& e) {
  if (e.kind != ExprKind::Name || e.keyword || e.parenthesized) return false;
  if (e.hasArgs) {
    if (procedureNamed(e.text) || e.text.starts_with("FN")) return false;
    return true;
  }
  // The type character of a dotted name belongs to its last part, so the first part is looked up
  // without one.
  if (Var* v = findVar(e.parts[0], e.parts.size() == 1 ? e.suffix : 0, e.implicitType)) {
    return v->where != Var::Constant;
  }
  // A FUNCTION's name is a variable only inside that FUNCTION, where it stands for the result;
  // elsewhere it is a call.
  if (const auto p = procedureNamed(e.text); p && out_.procedures[*p].isFunction) {
    return scope().isProc && out_.procedures[scope().proc].name == e.text;
  }
  // A name not seen before counts as a variable, because place() will declare it.
  return !e.text.starts_with("FN");
}

// Finds the storage that a name, element or field refers to, for reading, assigning or passing by
// reference. Names not yet known are declared on the way through scalar() and array().
PlacePtr Compiler::place(const Expr& e) {
  if (e.kind != ExprKind::Name || e.keyword) fail(e.pos, "Expected: variable");
  // A dotted name is a record's fields when its first part is a record.
  const std::string& first = e.parts[0];
  // If the first part is not a record, this falls through and the dots are simply part of the
  // variable's name.
  if (e.parts.size() > 1 && !e.hasArgs) {
    if (Var* v = findVar(first, 0, e.implicitType); v != nullptr && v->type == Type::Record) {
      std::vector<std::string> fields(e.parts.begin() + 1, e.parts.end());
      return field(placeOf(*v), v->record, fields, e.pos);
    }
  }
  if (e.parts.size() > 1 && e.hasArgs) {
    if (ArrayVar* a = findArray(first, 0, e.implicitType);
        a != nullptr && a->type == Type::Record) {
      std::vector<std::string> fields(e.parts.begin() + 1, e.parts.end());
      // Names before the subscripts come first, then those after them, so A.B(1).C selects field B
      // and then C of element 1 of A.
      fields.insert(fields.end(), e.fields.begin(), e.fields.end());
      Expr copy;
      copy.pos = e.pos;
      for (const auto& arg : e.args) (void)arg;
      PlacePtr base = element(*a, e);
      return field(std::move(base), a->record, fields, e.pos);
    }
  }
  if (e.hasArgs) {
    // Empty parentheses mean a whole array, which only an array parameter accepts; bindings()
    // handles that form itself.
    if (e.args.empty()) fail(e.pos, "Expected: expression");
    ArrayVar& a = array(e.text, e.suffix, e.implicitType, e.pos);
    PlacePtr p = element(a, e);
    if (!e.fields.empty()) return field(std::move(p), a.record, e.fields, e.pos);
    return p;
  }
  Var& v = scalar(e.text, e.suffix, e.implicitType, e.pos);
  // A constant cannot be assigned to or passed by reference, and placeOf would return null for it.
  if (v.where == Var::Constant) fail(e.pos, "Duplicate definition");
  return placeOf(v);
}

// Turns a place into a node that loads its value. Globals and locals have an address or offset
// known now, so they get a direct ScalarVar; references, elements and fields go through PlaceVar,
// which keeps the place and asks it at run time.
NodePtr Compiler::read(PlacePtr p) {
  // The charge comes first because the place is moved into the node below.
  chargeFor(p->type);
  switch (p->type) {
    case Type::Integer:
      if (auto* g = dynamic_cast<places::Global*>(p.get()))
        return std::make_unique<ScalarVar<int16_t, false>>(Type::Integer, g->physical);
      if (auto* l = dynamic_cast<places::Local*>(p.get()))
        return std::make_unique<ScalarVar<int16_t, true>>(Type::Integer, l->offset);
      return std::make_unique<PlaceVar<int16_t>>(std::move(p));
    case Type::Long:
      if (auto* g = dynamic_cast<places::Global*>(p.get()))
        return std::make_unique<ScalarVar<int32_t, false>>(Type::Long, g->physical);
      if (auto* l = dynamic_cast<places::Local*>(p.get()))
        return std::make_unique<ScalarVar<int32_t, true>>(Type::Long, l->offset);
      return std::make_unique<PlaceVar<int32_t>>(std::move(p));
    case Type::Single:
      if (auto* g = dynamic_cast<places::Global*>(p.get()))
        return std::make_unique<ScalarVar<float, false>>(Type::Single, g->physical);
      if (auto* l = dynamic_cast<places::Local*>(p.get()))
        return std::make_unique<ScalarVar<float, true>>(Type::Single, l->offset);
      return std::make_unique<PlaceVar<float>>(std::move(p));
    case Type::Double:
      if (auto* g = dynamic_cast<places::Global*>(p.get()))
        return std::make_unique<ScalarVar<double, false>>(Type::Double, g->physical);
      if (auto* l = dynamic_cast<places::Local*>(p.get()))
        return std::make_unique<ScalarVar<double, true>>(Type::Double, l->offset);
      return std::make_unique<PlaceVar<double>>(std::move(p));
    case Type::String:
    case Type::Fixed:
      return std::make_unique<StringVar>(std::move(p));
    default:
      // A whole record has no value node, so it cannot appear within an expression.
      fail(statementPos_, "Type mismatch");
  }
}

// ---- conversions ----

NodePtr Compiler::convert(NodePtr n, Type to, ast::Pos pos) {
  const Type from = n->type;
  // All strings are one kind here: a fixed string is not converted when an ordinary one is wanted.
  if (from == to || (isStringType(from) && isStringType(to))) return n;
  if (isStringType(from) || isStringType(to) || !isNumeric(from) || !isNumeric(to))
    fail(pos, "Type mismatch");
  Vm& none = constantContext();
  // This is asked before the node is moved into its conversion, after which n is empty.
  const bool constant = n->isConstant();
  NodePtr result;
  if (isIntegral(from) && isIntegral(to)) {
    // INTEGER and LONG nodes both answer evalInt with 32 bits, so widening changes only the type.
    // Narrowing needs a node that does work at run time.
    if (to == Type::Long) {
      result = std::make_unique<Retyped>(Type::Long, std::move(n));
    } else {
      result = std::make_unique<NarrowInt>(std::move(n));
    }
  } else if (isIntegral(from)) {
    result = std::make_unique<ToReal>(to, std::move(n));
  } else if (isIntegral(to)) {
    result = std::make_unique<RoundToInt>(to, std::move(n));
    // Rounding is the one conversion here that is charged as a real operation.
    chargeReal();
  } else if (to == Type::Double) {
    // SINGLE values are already computed through evalNum as double, so again only the type
    // changes.
    result = std::make_unique<Retyped>(Type::Double, std::move(n));
  } else {
    result = std::make_unique<ToSingle>(std::move(n));
  }
  if (!constant) return result;
  // Fold a constant's conversion now; one that overflows is the program's
  // error when it runs, as it is where the constant is used.
  try {
    if (isIntegral(to)) return std::make_unique<IntConst>(to, result->evalInt(none));
    return std::make_unique<NumConst>(to, result->evalNum(none));
  } catch (const basic::BasicError&) {
    return result;
  }
}

// Compiles an expression that must be a string; numbers are never turned into text.
NodePtr Compiler::text(const Expr& e) {
  NodePtr n = expr(e);
  if (!isStringType(n->type)) fail(e.pos, "Type mismatch");
  return n;
}

// Accepts any numeric type and leaves it as it is, so callers that need a certain type still have
// to convert.
NodePtr Compiler::numeric(const Expr& e) {
  NodePtr n = expr(e);
  if (!isNumeric(n->type)) fail(e.pos, "Type mismatch");
  return n;
}

namespace {

// Cmp is the node template and T the type in which both operands are compared. The default case
// stands for >=, so callers must check isRelation first.
template <template <class, class> class Cmp, class T>
NodePtr comparison(Op op, NodePtr a, NodePtr b) {
  switch (op) {
    case Op::Eq:
      return std::make_unique<Cmp<T, std::equal_to<>>>(std::move(a), std::move(b));
    case Op::Ne:
      return std::make_unique<Cmp<T, std::not_equal_to<>>>(std::move(a), std::move(b));
    case Op::Lt:
      return std::make_unique<Cmp<T, std::less<>>>(std::move(a), std::move(b));
    case Op::Le:
      return std::make_unique<Cmp<T, std::less_equal<>>>(std::move(a), std::move(b));
    case Op::Gt:
      return std::make_unique<Cmp<T, std::greater<>>>(std::move(a), std::move(b));
    default:
      return std::make_unique<Cmp<T, std::greater_equal<>>>(std::move(a), std::move(b));
  }
}

// Both range tests depend on the order of the Op enumerators: the six relations, and the logical
// operators from And to Imp, must stay together.
bool isRelation(Op op) { return op >= Op::Eq && op <= Op::Ge; }
bool isLogic(Op op) { return op >= Op::And && op <= Op::Imp; }

// A constant subtree computed now; an error is left for the run.
NodePtr fold(NodePtr n) {
  Vm& none = constantContext();
  // If the evaluation raises a BASIC error, n is still whole and goes back as it was, so the error
  // appears when the statement runs and ON ERROR can catch it.
  try {
    switch (n->type) {
      case Type::Integer:
      case Type::Long:
        return std::make_unique<IntConst>(n->type, n->evalInt(none));
      case Type::Single:
      case Type::Double:
        return std::make_unique<NumConst>(n->type, n->evalNum(none));
      default:
        return std::make_unique<StrConst>(n->evalStr(none));
    }
  } catch (const basic::BasicError&) {
    return n;
  }
}

}  // namespace

// Operands are compiled before their operator, so types and constants are known from the bottom
// up. A name is tried in a fixed order: built-in function, then the program's own procedures and
// DEF FN functions, then native functions, and last a variable or array. Changing that order
// changes what existing programs mean.
NodePtr Compiler::expr(const Expr& e) {
  switch (e.kind) {
    case ExprKind::Number:
      if (isIntegral(e.numberType))
        return std::make_unique<IntConst>(e.numberType, static_cast<int32_t>(e.number));
      return std::make_unique<NumConst>(e.numberType, e.number);
    case ExprKind::String:
      return std::make_unique<StrConst>(e.text);
    case ExprKind::Name: {
      if (NodePtr b = builtin(e)) return b;
      if (e.keyword) fail(e.pos, "Expected: expression");
      if (e.hasArgs) {
        if (const auto p = procedureNamed(e.text)) {
          if (!out_.procedures[*p].isFunction) fail(e.pos, "Expected: expression");
          return callFunction(*p, e);
        }
        // DEF FN functions are indexed with their type character, so FNA% and FNA$ are different
        // functions.
        if (const auto f =
                defFnIndex_.find(e.text + suffixOf(typeOf(e.text, e.suffix, e.implicitType)));
            f != defFnIndex_.end()) {
          return callFunction(f->second, e);
        }
        // Names that begin with FN are kept for functions, so an undefined one is an error here
        // and does not quietly become an array.
        if (e.text.starts_with("FN")) fail(e.pos, "Function not defined");
        // A native function's registered name carries its suffix, as SHOUT$.
        const NativeRoutine* r = registry_.find(e.suffix ? e.text + e.suffix : e.text);
        // A routine without a result is no function, so the name then falls through to an array
        // element.
        if (r && r->result != Type::None) return nativeFunction(*r, e);
        return read(place(e));
      }
      // A constant's value replaces its name, so expressions built on it can be folded too.
      if (Var* v = findVar(e.parts[0], e.parts.size() == 1 ? e.suffix : 0, e.implicitType);
          v != nullptr && v->where == Var::Constant) {
        if (isStringType(v->type)) return std::make_unique<StrConst>(v->constText);
        if (isIntegral(v->type))
          return std::make_unique<IntConst>(v->type, static_cast<int32_t>(v->constNumber));
        return std::make_unique<NumConst>(v->type, v->constNumber);
      }
      // A FUNCTION without parameters is called by its name, except inside
      // itself, where the name is its result.
      if (const auto p = procedureNamed(e.text); p && out_.procedures[*p].isFunction) {
        if (!(scope().isProc && scope().proc == *p)) return callFunction(*p, e);
      }
      // As with a FUNCTION, inside its own body a DEF FN name is the result and not another call.
      if (const auto f =
              defFnIndex_.find(e.text + suffixOf(typeOf(e.text, e.suffix, e.implicitType)));
          f != defFnIndex_.end() && !(scope().isProc && scope().proc == f->second)) {
        return callFunction(f->second, e);
      }
      if (e.text.starts_with("FN") && e.parts.size() == 1) fail(e.pos, "Function not defined");
      // Without parentheses, a native function is called only if its name is written with a type
      // character; a plain name stays a variable.
      if (const NativeRoutine* r = registry_.find(e.text + e.suffix);
          e.suffix && r && r->result != Type::None && e.parts.size() == 1)
        return nativeFunction(*r, e);
      return read(place(e));
    }
    case ExprKind::Unary: {
      NodePtr a = expr(*e.left);
      if (!isNumeric(a->type)) fail(e.pos, "Type mismatch");
      // Noted now, because the operand is moved into its new node below.
      const bool constant = a->isConstant();
      NodePtr r;
      if (e.op == Op::Neg) {
        chargeFor(a->type);
        const Type t = a->type;
        if (isIntegral(t)) {
          r = std::make_unique<IntNegate>(t, std::move(a));
        } else {
          r = std::make_unique<RealNegate>(t, std::move(a));
        }
      } else {
        chargeInteger();
        // NOT works on whole numbers: an INTEGER stays one, and anything else becomes a LONG. NOT
        // 2.7 rounds to 3 and gives -4.
        const Type t = a->type == Type::Integer ? Type::Integer : Type::Long;
        r = std::make_unique<LogicalNot>(t, convert(std::move(a), t, e.pos));
      }
      return constant ? fold(std::move(r)) : std::move(r);
    }
    case ExprKind::Binary:
      break;
  }
  NodePtr a = expr(*e.left);
  NodePtr b = expr(*e.right);
  // Both flags are read before the operands are moved, and the result is folded only if both are
  // constant.
  const bool constant = a->isConstant() && b->isConstant();
  const bool strings = isStringType(a->type);
  // A string never mixes with a number, in any operator.
  if (strings != isStringType(b->type)) fail(e.pos, "Type mismatch");
  NodePtr r;
  if (strings) {
    chargeString();
    // Strings can only be joined or compared; every other operator is a type error.
    if (e.op == Op::Add) {
      r = std::make_unique<Concat>(std::move(a), std::move(b));
    } else if (isRelation(e.op)) {
      r = comparison<Comparison, std::string>(e.op, std::move(a), std::move(b));
    } else {
      fail(e.pos, "Type mismatch");
    }
    return constant ? fold(std::move(r)) : std::move(r);
  }
  const Type wide = widest(a->type, b->type);
  if (isRelation(e.op)) {
    // The cost follows the type in which the operands are compared, not that of the result.
    chargeFor(wide);
    a = convert(std::move(a), wide, e.pos);
    b = convert(std::move(b), wide, e.pos);
    if (isIntegral(wide)) {
      r = comparison<Comparison, int32_t>(e.op, std::move(a), std::move(b));
    } else {
      // SINGLE operands are compared as double too, since evalNum yields that for both real types.
      r = comparison<Comparison, double>(e.op, std::move(a), std::move(b));
    }
  } else if (isLogic(e.op) || e.op == Op::IntDiv || e.op == Op::Mod) {
    // Operands rounded to INTEGER when both are, else to LONG.
    const Type t =
        a->type == Type::Integer && b->type == Type::Integer ? Type::Integer : Type::Long;
    chargeInteger();
    a = convert(std::move(a), t, e.pos);
    b = convert(std::move(b), t, e.pos);
    switch (e.op) {
      case Op::IntDiv:
        r = std::make_unique<IntDivide<false>>(t, std::move(a), std::move(b));
        break;
      case Op::Mod:
        r = std::make_unique<IntDivide<true>>(t, std::move(a), std::move(b));
        break;
      case Op::And:
        r = std::make_unique<Logical<Logic::And>>(t, std::move(a), std::move(b));
        break;
      case Op::Or:
        r = std::make_unique<Logical<Logic::Or>>(t, std::move(a), std::move(b));
        break;
      case Op::Xor:
        r = std::make_unique<Logical<Logic::Xor>>(t, std::move(a), std::move(b));
        break;
      case Op::Eqv:
        r = std::make_unique<Logical<Logic::Eqv>>(t, std::move(a), std::move(b));
        break;
      default:
        r = std::make_unique<Logical<Logic::Imp>>(t, std::move(a), std::move(b));
        break;
    }
  } else if (e.op == Op::Div || e.op == Op::Pow) {
    // Division and powers are always real, so 7 / 2 with two INTEGERs gives 3.5 as a SINGLE. The
    // result is a DOUBLE only if an operand is.
    const Type t = wide == Type::Double ? Type::Double : Type::Single;
    chargeReal();
    a = convert(std::move(a), t, e.pos);
    b = convert(std::move(b), t, e.pos);
    if (e.op == Op::Div) {
      r = std::make_unique<RealDivide>(t, std::move(a), std::move(b));
    } else {
      r = std::make_unique<Power>(t, std::move(a), std::move(b));
    }
  } else {
    // The result keeps the wider operand's type and is not widened further: 30000 + 30000 with two
    // INTEGERs is still an INTEGER operation.
    chargeFor(wide);
    a = convert(std::move(a), wide, e.pos);
    b = convert(std::move(b), wide, e.pos);
    if (isIntegral(wide)) {
      if (e.op == Op::Add)
        r = std::make_unique<IntArith<Arith::Add>>(wide, std::move(a), std::move(b));
      else if (e.op == Op::Sub)
        r = std::make_unique<IntArith<Arith::Sub>>(wide, std::move(a), std::move(b));
      else
        r = std::make_unique<IntArith<Arith::Mul>>(wide, std::move(a), std::move(b));
    } else {
      if (e.op == Op::Add)
        r = std::make_unique<RealArith<Arith::Add>>(wide, std::move(a), std::move(b));
      else if (e.op == Op::Sub)
        r = std::make_unique<RealArith<Arith::Sub>>(wide, std::move(a), std::move(b));
      else
        r = std::make_unique<RealArith<Arith::Mul>>(wide, std::move(a), std::move(b));
    }
  }
  // Operands were folded before this, so 1 + 2 * 3 ends as the single constant 7. The charges
  // above were made before folding, so a folded expression still adds its full cost.
  return constant ? fold(std::move(r)) : std::move(r);
}

// ---- calls ----

std::optional<int> Compiler::procedureNamed(const std::string& name) const {
  // The index found here serves for both out_.procedures and params_.
  const auto it = procedureIndex_.find(name);
  if (it == procedureIndex_.end()) return std::nullopt;
  return it->second;
}

// Matches each argument with its parameter and decides how it is passed: by reference to the
// caller's storage where possible, else as a value. Arguments are compiled in the caller's scope,
// so names not seen before are declared there.
std::vector<ops::Binding> Compiler::bindings(int index, const std::vector<ast::ExprPtr>& args,
                                             ast::Pos pos) {
  const std::vector<ParamInfo>& params = params_[index];
  if (args.size() != params.size()) fail(pos, "Argument-count mismatch");
  std::vector<ops::Binding> result;
  const ProcedureCode& proc = out_.procedures[index];
  (void)proc;
  // Numbers and records share one running byte offset, 12 for each, while strings and arrays are
  // counted in slots of their own. For the parameters A%, S$, B#, A% has its reference at 0 and
  // value at 4, S$ takes string slot 0, and B# has 12 and 16.
  uint32_t offset = 0;
  int stringRef = 0, stringValue = 0, arrayRef = 0;
  for (size_t i = 0; i < params.size(); ++i) {
    const ParamInfo& p = params[i];
    const Expr& a = *args[i];
    ops::Binding b;
    b.type = p.type;
    if (p.isArray) {
      // An array argument is written name().
      if (a.kind != ExprKind::Name || !a.hasArgs || !a.args.empty())
        fail(a.pos, "Parameter type mismatch");
      // An array not seen before is declared by this use, in the calling scope.
      ArrayVar& arr = array(a.text, a.suffix, a.implicitType, a.pos);
      if (arr.type != p.type || arr.record != p.record) fail(a.pos, "Parameter type mismatch");
      b.kind = ops::Binding::ArrayArg;
      b.array = arr.ref;
      b.refSlot = arrayRef++;
    } else if (p.type == Type::String || p.type == Type::Fixed) {
      b.refSlot = stringRef++;
      NodePtr n;
      if (!p.byVal && isVariable(a)) {
        PlacePtr pl = place(a);
        // A string element takes a value slot besides its reference slot, where a plain string
        // variable needs only the reference.
        if (pl->type == Type::String && dynamic_cast<places::Element*>(pl.get())) {
          b.kind = ops::Binding::StringElement;
          b.place = std::move(pl);
          b.valueSlot = stringValue++;
        } else if (pl->type == Type::String) {
          b.kind = ops::Binding::StringRef;
          b.place = std::move(pl);
        } else {
          // A fixed-length string cannot be passed as a string reference, so its text is read and
          // passed as a value. A numeric variable also comes this way and is refused below.
          n = read(std::move(pl));
        }
      } else {
        n = text(a);
      }
      // n is null if the string was bound by reference above; only the value case still needs a
      // slot.
      if (n) {
        if (!isStringType(n->type)) fail(a.pos, "Parameter type mismatch");
        b.kind = ops::Binding::StringValue;
        b.value = std::move(n);
        b.valueSlot = stringValue++;
      }
    } else if (p.type == Type::Record) {
      if (!isVariable(a)) fail(a.pos, "Parameter type mismatch");
      PlacePtr pl = place(a);
      // A negative record index in the parameter accepts any record type.
      if (pl->type != Type::Record || (p.record >= 0 && pl->recordType != p.record))
        fail(a.pos, "Parameter type mismatch");
      b.kind = ops::Binding::RecordRef;
      b.place = std::move(pl);
      b.refOffset = offset;
      offset += 12;
    } else {
      b.refOffset = offset;
      // The value follows the 4 bytes of the reference, and the 8 bytes left are enough for a
      // DOUBLE.
      b.valueOffset = offset + 4;
      offset += 12;
      if (!p.byVal && isVariable(a)) {
        PlacePtr pl = place(a);
        // By reference nothing is converted, so the types must match exactly: an INTEGER variable
        // fails for a LONG parameter, while the same variable in parentheses is passed by value. A
        // parameter marked any takes on the variable's type instead.
        if (pl->type != p.type) {
          if (!p.any) fail(a.pos, "Parameter type mismatch");
          b.type = pl->type;
        }
        b.kind = ops::Binding::NumberRef;
        b.place = std::move(pl);
      } else {
        b.kind = ops::Binding::NumberValue;
        b.value = number(a, p.type);
      }
    }
    result.push_back(std::move(b));
  }
  // The string value slots follow the callee's own string locals from 0;
  // the callee reserved them first when it was compiled.
  cost_ += costs_.routineCallNs;
  return result;
}

// Serves FUNCTION and DEF FN alike, since both are entries of out_.procedures. The node's type is
// the procedure's result type, which lets the surrounding expression choose its conversions before
// the call ever runs.
NodePtr Compiler::callFunction(int index, const Expr& e) {
  auto call = std::make_unique<ops::FunctionCall>();
  call->procedure = index;
  call->type = out_.procedures[index].result;
  call->bindings = bindings(index, e.args, e.pos);
  return call;
}

}  // namespace mq::lang
