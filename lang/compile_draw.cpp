// The compiler's DRAW and VARPTR$. VARPTR$ gives a variable's type byte and
// its offset in DGROUP; DRAW's X and = commands read the variable there as
// the period's run time does (a string through its descriptor). A name
// written in the command string itself (=N; or XA$;) is looked up when the
// program is compiled, in the string constants of the DRAW argument.
#include <cctype>
#include <map>

#include "basic/basic.hpp"
#include "lang/compiler_impl.hpp"

namespace mq::lang {

using ast::Expr;
using ast::Stmt;
using namespace nodes;

namespace {

using NamedPlaces = std::map<std::string, std::shared_ptr<Place>, std::less<>>;

unsigned char varptrType(Type t) {
  switch (t) {
    case Type::Integer:
      return basic::kVarptrInteger;
    case Type::Long:
      return basic::kVarptrLong;
    case Type::Single:
      return basic::kVarptrSingle;
    case Type::Double:
      return basic::kVarptrDouble;
    default:
      return basic::kVarptrString;
  }
}

std::string fixedText(Vm& vm, Place& p) {
  return std::string(reinterpret_cast<const char*>(vm.at(p.address(vm))),
                     static_cast<size_t>(p.fixedLength));
}

// The variables of a running DRAW: VARPTR$ references read DGROUP, names
// the places found at compile time.
class VmDrawVariables : public basic::DrawVariables {
 public:
  VmDrawVariables(Vm& vm, const NamedPlaces& named) : vm_(vm), named_(named) {}

  std::optional<std::string> text(std::string_view ref) override {
    if (Place* p = namedPlace(ref)) {
      if (p->type == Type::String) return *p->string(vm_);
      if (p->type == Type::Fixed) return fixedText(vm_, *p);
      return std::nullopt;
    }
    if (!isVarptr(ref) || static_cast<unsigned char>(ref[0]) != basic::kVarptrString)
      return std::nullopt;
    const uint8_t* descriptor = dgroup(offsetOf(ref));
    const uint16_t length = load<uint16_t>(descriptor);
    const uint16_t at = load<uint16_t>(descriptor + 2);
    return std::string(reinterpret_cast<const char*>(dgroup(at)), length);
  }

  std::optional<double> number(std::string_view ref) override {
    if (Place* p = namedPlace(ref)) return numberAt(p->type, vm_.at(p->address(vm_)));
    if (!isVarptr(ref)) return std::nullopt;
    const auto type = static_cast<unsigned char>(ref[0]);
    const uint8_t* at = dgroup(offsetOf(ref));
    switch (type) {
      case basic::kVarptrInteger:
        return numberAt(Type::Integer, at);
      case basic::kVarptrLong:
        return numberAt(Type::Long, at);
      case basic::kVarptrSingle:
        return numberAt(Type::Single, at);
      case basic::kVarptrDouble:
        return numberAt(Type::Double, at);
      default:
        return std::nullopt;
    }
  }

 private:
  static bool isVarptr(std::string_view ref) {
    return ref.size() == 3 && std::iscntrl(static_cast<unsigned char>(ref[0]));
  }
  static uint16_t offsetOf(std::string_view ref) {
    return static_cast<uint16_t>(static_cast<uint8_t>(ref[1]) | static_cast<uint8_t>(ref[2]) << 8);
  }
  uint8_t* dgroup(uint16_t offset) { return vm_.at(kDgroupBase + offset); }

  static std::optional<double> numberAt(Type t, const uint8_t* p) {
    switch (t) {
      case Type::Integer:
        return load<int16_t>(p);
      case Type::Long:
        return load<int32_t>(p);
      case Type::Single:
        return load<float>(p);
      case Type::Double:
        return load<double>(p);
      default:
        return std::nullopt;
    }
  }

  // A name with its suffix, or without one as whichever variable of that
  // name the program has (strings last).
  Place* namedPlace(std::string_view ref) {
    std::string key(ref);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (const auto it = named_.find(key); it != named_.end()) return it->second.get();
    if (key.empty() || typeOfSuffix(key.back()) != Type::None) return nullptr;
    for (const char suffix : {'%', '&', '!', '#', '$'}) {
      if (const auto it = named_.find(key + suffix); it != named_.end()) return it->second.get();
    }
    return nullptr;
  }

  Vm& vm_;
  const NamedPlaces& named_;
};

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.'; }

// The names a command string writes after X or = and before a semicolon.
void namesIn(const std::string& commands, std::vector<std::string>& names) {
  for (size_t i = 0; i < commands.size(); ++i) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(commands[i])));
    if (c != 'X' && c != '=') continue;
    size_t end = i + 1;
    while (end < commands.size() && commands[end] == ' ') ++end;
    const size_t start = end;
    if (start >= commands.size() || !std::isalpha(static_cast<unsigned char>(commands[start])))
      continue;
    while (end < commands.size() && isNameChar(commands[end])) ++end;
    if (end < commands.size() && std::string_view("%&!#$").find(commands[end]) != std::string::npos)
      ++end;
    if (end < commands.size() && commands[end] == ';')
      names.push_back(commands.substr(start, end - start));
  }
}

void stringConstants(const Expr& e, std::vector<std::string>& names) {
  if (e.kind == ast::ExprKind::String) namesIn(e.text, names);
  if (e.left) stringConstants(*e.left, names);
  if (e.right) stringConstants(*e.right, names);
}

}  // namespace

bool Compiler::drawStatement(const Stmt& s) {
  if (s.name != "DRAW") return false;
  if (s.args.size() != 1 || !s.args[0]) fail(s.pos, "Expected: expression");
  // The names the argument's own constants write are made variables if
  // they are new; then every variable this statement sees can be named.
  std::vector<std::string> names;
  stringConstants(*s.args[0], names);
  for (std::string name : names) {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const char suffix = typeOfSuffix(name.back()) != Type::None ? name.back() : '\0';
    if (suffix) name.pop_back();
    if (!findVar(name, suffix, Type::Single)) scalar(name, suffix, Type::Single, s.pos);
  }
  auto named = std::make_shared<NamedPlaces>();
  const auto addScope = [&](Scope& from, bool sharedOnly) {
    for (const auto& [key, v] : from.vars) {
      if (v.where == Var::Constant) continue;
      if (sharedOnly && !scope().shared.contains(key) && !sharedAll_.contains(key)) continue;
      if (!named->contains(key)) (*named)[key] = std::shared_ptr<Place>(placeOf(v));
    }
    for (const auto& [name, key] : from.asNames) {
      const auto v = from.vars.find(key);
      if (v != from.vars.end() && (*named).contains(key) && !named->contains(name))
        (*named)[name] = (*named)[key];
    }
  };
  addScope(scope(), false);
  if (scope_ != &module_) addScope(module_, true);
  Args a;
  a.push_back(text(*s.args[0]));
  emit(ops::statement(std::move(a), [named](Vm& vm, Args& x) {
    const std::string commands = x[0]->evalStr(vm);
    VmDrawVariables variables(vm, *named);
    basic::Draw(commands, &variables);
  }));
  return true;
}

NodePtr Compiler::varptrString(const Expr& e) {
  if (e.args.size() != 1 || !e.args[0]) fail(e.pos, "Argument-count mismatch");
  const Expr& target = *e.args[0];
  if (!isVariable(target)) fail(target.pos, "Expected: variable");
  std::shared_ptr<Place> p = place(target);
  // A fixed-length string has no descriptor for DRAW's X to follow.
  if (p->type == Type::Record || p->type == Type::Fixed) fail(target.pos, "Type mismatch");
  const unsigned char type = varptrType(p->type);
  return lambda(Type::String, {}, [p, type](Vm& vm, Args&) -> std::string {
    const uint32_t physical = variableAddress(vm, *p);
    // The three bytes hold an offset in DGROUP only: an element of a far
    // array cannot be named so.
    if (physical < kDgroupBase || physical >= kDgroupBase + 0x10000)
      RaiseError(basic::kErrIllegalFunctionCall);
    const auto offset = static_cast<uint16_t>(physical - kDgroupBase);
    std::string bytes(1, static_cast<char>(type));
    bytes += static_cast<char>(offset & 0xFF);
    bytes += static_cast<char>(offset >> 8);
    return bytes;
  });
}

}  // namespace mq::lang
