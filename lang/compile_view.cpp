// The compiler's screen statements: VIEW and WINDOW (with SCREEN), PALETTE
// and PALETTE USING, PCOPY, and GET and PUT of graphics arrays. Each
// becomes one operation calling the run time's statement in basic/.
#include "basic/basic.hpp"
#include "lang/compiler_impl.hpp"

namespace mq::lang {

using ast::Expr;
using ast::Stmt;
using namespace nodes;

namespace {

// The bytes of a numeric array from one element to the array's end, as GET,
// PUT and PALETTE USING see them.
struct ArrayBytes {
  // The reference is resolved again through the Vm at each use, because an array's address and
  // size are run-time data.
  places::ArrayRef ref;
  std::shared_ptr<Place> element;  // null for the array's first element
  // Yields a view into the program's memory and copies nothing. The view runs from the chosen
  // element to the array's end: ten 2-byte elements at address 1000 with the element at 1006 give
  // end 1020 and a span of 14 bytes.
  std::span<uint8_t> get(Vm& vm) const {
    ArrayData& d = ref.get(vm);
    // This check comes before any address is computed, so an array without storage is a run-time
    // error the program can catch.
    if (!d.allocated) RaiseError(basic::kErrIllegalFunctionCall);
    const uint32_t end = d.address + d.total * static_cast<uint32_t>(d.elementSize);
    const uint32_t at = element ? element->address(vm) : d.address;
    return {vm.at(at), end - at};
  }
};

// The array a statement names, with or without an element's subscripts;
// string arrays live outside the data segment and cannot be used.
ArrayBytes arrayBytes(Compiler& c, const Expr& e) {
  // A field of an element, as in A(1).B, is refused here, since the statements work on whole
  // elements.
  if (e.kind != ast::ExprKind::Name || !e.fields.empty()) c.fail(e.pos, "Expected: array");
  // findArray only looks a name up, where array() would declare it, so a misspelt name is an error
  // and not a new empty array.
  ArrayVar* array = c.findArray(e.text, e.suffix, e.implicitType);
  if (array == nullptr) c.fail(e.pos, "Array not defined");
  if (array->type == Type::String) c.fail(e.pos, "Type mismatch");
  ArrayBytes bytes{array->ref, nullptr};
  // The element is held by a shared pointer so that ArrayBytes can be copied into the statement's
  // lambda; copies share one place.
  if (e.hasArgs) bytes.element = c.element(*array, e);
  return bytes;
}

}  // namespace

// Returns false, with nothing emitted, when the statement's name is none of those handled here.
bool Compiler::screenStatement(const Stmt& s) {
  const std::string& k = s.name;
  const auto realArg = [&](size_t i) { return optionalArgument(s, i, Type::Double); };
  const auto intArg = [&](size_t i) { return optionalArgument(s, i, Type::Integer); };
  Args a;
  if (k == "VIEW" || k == "WINDOW") {
    const bool view = k == "VIEW";
    if (s.args.size() > 6) fail(s.pos, "Expected: end-of-statement");
    for (size_t i = 0; i < 4 && i < s.args.size(); ++i) a.push_back(realArg(i));
    // Colour and border are pushed even when left out, so the lambda can index slots 4 and 5 after
    // the four coordinates. Bare VIEW puts them in slots 0 and 1, but its branch returns before
    // reading any slot.
    if (view) {
      a.push_back(intArg(4));
      a.push_back(intArg(5));
    }
    const bool screen = s.flag;
    const bool bare = s.args.empty();
    emit(ops::statement(std::move(a), [view, screen, bare](Vm& vm, Args& x) {
      if (bare) {
        if (view)
          basic::View();
        else
          basic::Window();
        return;
      }
      // Separate statements fix the order in which the coordinates are evaluated; C++ leaves the
      // order of a call's arguments open.
      const double x1 = x[0]->evalNum(vm);
      const double y1 = x[1]->evalNum(vm);
      const double x2 = x[2]->evalNum(vm);
      const double y2 = x[3]->evalNum(vm);
      if (view)
        basic::View(x1, y1, x2, y2, screen, optionalInt(vm, x[4]), optionalInt(vm, x[5]));
      else
        basic::Window(x1, y1, x2, y2, screen);
    }));
    return true;
  }
  if (k == "GET GRAPHICS" || k == "PUT GRAPHICS") {
    const bool put = k == "PUT GRAPHICS";
    // PUT has one corner and GET two, so the array's expression is argument 2 or argument 4.
    const size_t coords = put ? 2 : 4;
    for (size_t i = 0; i < coords; ++i) a.push_back(realArg(i));
    const ArrayBytes array = arrayBytes(*this, *s.args[coords]);
    const bool stepFirst = (s.variant & ast::kGraphicsStepFirst) != 0;
    const bool stepSecond = (s.variant & ast::kGraphicsStepSecond) != 0;
    if (!put) {
      emit(ops::statement(std::move(a), [=](Vm& vm, Args& x) {
        // Braces evaluate x before y, which parentheses around a call's arguments would not
        // promise.
        const basic::Coord from{x[0]->evalNum(vm), x[1]->evalNum(vm), stepFirst};
        const basic::Coord to{x[2]->evalNum(vm), x[3]->evalNum(vm), stepSecond};
        basic::GetImage(from, to, array.get(vm));
      }));
      return true;
    }
    // XOR is the action both when no word is given and when the word is none of the four tested
    // below.
    basic::PutAction action = basic::PutAction::Xor;
    if (!s.labels.empty()) {
      const std::string& word = s.labels[0];
      action = word == "PSET"     ? basic::PutAction::Pset
               : word == "PRESET" ? basic::PutAction::Preset
               : word == "AND"    ? basic::PutAction::And
               : word == "OR"     ? basic::PutAction::Or
                                  : basic::PutAction::Xor;
    }
    emit(ops::statement(std::move(a), [=](Vm& vm, Args& x) {
      const basic::Coord at{x[0]->evalNum(vm), x[1]->evalNum(vm), stepFirst};
      basic::PutImage(at, array.get(vm), action);
    }));
    return true;
  }
  if (k == "PALETTE") {
    // PALETTE takes no arguments or exactly two, both present, which is why the lambda below uses
    // its two nodes without a null test.
    if (s.args.size() == 1 || s.args.size() > 2 ||
        (s.args.size() == 2 && (!s.args[0] || !s.args[1])))
      fail(s.pos, s.args.size() > 2 ? "Expected: end-of-statement" : "Expected: ,");
    if (s.args.empty()) {
      emit(ops::statement({}, [](Vm&, Args&) { basic::Palette(); }));
      return true;
    }
    a.push_back(intArg(0));
    a.push_back(optionalArgument(s, 1, Type::Long));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      const int attribute = x[0]->evalInt(vm);
      basic::Palette(attribute, x[1]->evalInt(vm));
    }));
    return true;
  }
  if (k == "PALETTE USING") {
    const ArrayBytes array = arrayBytes(*this, *s.args[0]);
    // The lookup cannot give null here, because arrayBytes has already failed for a name without
    // an array.
    const Type type = findArray(s.args[0]->text, s.args[0]->suffix, s.args[0]->implicitType)->type;
    if (type != Type::Integer && type != Type::Long) fail(s.args[0]->pos, "Type mismatch");
    emit(ops::statement({}, [array, type](Vm& vm, Args&) {
      const std::span<uint8_t> bytes = array.get(vm);
      if (type == Type::Integer) {
        // The elements are copied from raw bytes into a typed vector: a span of 32 bytes gives 16
        // INTEGER values, or 8 in the LONG branch.
        std::vector<int16_t> colours(bytes.size() / 2);
        for (size_t i = 0; i < colours.size(); ++i) colours[i] = load<int16_t>(&bytes[2 * i]);
        basic::PaletteUsing(std::span<const int16_t>(colours));
      } else {
        std::vector<int32_t> colours(bytes.size() / 4);
        for (size_t i = 0; i < colours.size(); ++i) colours[i] = load<int32_t>(&bytes[4 * i]);
        basic::PaletteUsing(std::span<const int32_t>(colours));
      }
    }));
    return true;
  }
  if (k == "PCOPY") {
    if (s.args.size() != 2 || !s.args[0] || !s.args[1]) fail(s.pos, "Expected: ,");
    a.push_back(intArg(0));
    a.push_back(intArg(1));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      // The source page is evaluated in its own statement so that it comes before the destination.
      const int from = x[0]->evalInt(vm);
      basic::Pcopy(from, x[1]->evalInt(vm));
    }));
    return true;
  }
  return false;
}

}  // namespace mq::lang
