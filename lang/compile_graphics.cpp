// The compiler's graphics statements and functions: PSET, PRESET, LINE,
// CIRCLE, PAINT, POINT and PMAP (DRAW and the screen statements have files
// of their own). The parser hands each statement over with its
// points' coordinates first; each becomes one operation calling the run
// time's statement in basic/.
#include "basic/basic.hpp"
#include "lang/compiler_impl.hpp"

namespace mq::lang {

using ast::Expr;
using ast::Stmt;
using namespace nodes;

namespace {

// A null node is an argument left out, and stays distinct from a zero; a value present is narrowed
// to single precision.
basic::OptF optionalReal(Vm& vm, const NodePtr& n) {
  if (!n) return std::nullopt;
  return static_cast<float>(n->evalNum(vm));
}
// Both entries must be non-null. The braces evaluate x before y, which matters when the
// expressions call functions with side effects.
basic::Coord coordAt(Vm& vm, Args& x, size_t first, bool step) {
  return {x[first]->evalNum(vm), x[first + 1]->evalNum(vm), step};
}

// No label means a plain line, "BF" a filled box and any other label an outlined box.
basic::LineShape shapeOf(const Stmt& s) {
  if (s.labels.empty()) return basic::LineShape::Line;
  return s.labels[0] == "BF" ? basic::LineShape::FilledBox : basic::LineShape::Box;
}

}  // namespace

// Answers null both for an index past the end and for a gap between commas, so callers can push
// the result unconditionally and each argument keeps its fixed index in Args.
NodePtr Compiler::optionalArgument(const Stmt& s, size_t i, Type t) {
  if (i >= s.args.size() || !s.args[i]) return nullptr;
  return number(*s.args[i], t);
}

// Each branch checks the argument count, compiles the arguments into fixed positions and emits one
// operation whose lambda evaluates them at run time. False means the statement is none of these
// and nothing was emitted for it here.
bool Compiler::graphicsStatement(const Stmt& s) {
  if (drawStatement(s) || screenStatement(s)) return true;
  const std::string& k = s.name;
  if (k != "PSET" && k != "PRESET" && k != "LINE" && k != "CIRCLE" && k != "PAINT") return false;
  const auto realArg = [&](size_t i) { return optionalArgument(s, i, Type::Double); };
  const auto intArg = [&](size_t i) { return optionalArgument(s, i, Type::Integer); };
  const auto atMost = [&](size_t n) {
    if (s.args.size() > n) fail(s.pos, "Expected: end-of-statement");
  };
  // The flags are settled at compile time and captured by value, so the emitted operations don't
  // refer back to the statement.
  const bool stepFirst = (s.variant & ast::kGraphicsStepFirst) != 0;
  const bool stepSecond = (s.variant & ast::kGraphicsStepSecond) != 0;
  Args a;
  if (k == "PSET" || k == "PRESET") {
    atMost(3);
    a.push_back(realArg(0));
    a.push_back(realArg(1));
    a.push_back(intArg(2));
    const bool set = k == "PSET";
    emit(ops::statement(std::move(a), [set, stepFirst](Vm& vm, Args& x) {
      const basic::Coord at = coordAt(vm, x, 0, stepFirst);
      if (set)
        basic::Pset(at, optionalInt(vm, x[2]));
      else
        basic::Preset(at, optionalInt(vm, x[2]));
    }));
  } else if (k == "LINE") {
    atMost(6);
    const bool fromLast = (s.variant & ast::kGraphicsFromLastPoint) != 0;
    // For LINE -(x, y) the first two entries are null placeholders, which keeps the end point at 2
    // and 3, the colour at 4 and the style at 5. The run-time branch on fromLast then never reads
    // entries 0 and 1.
    for (size_t i = 0; i < 4; ++i) a.push_back(fromLast && i < 2 ? nullptr : realArg(i));
    a.push_back(intArg(4));
    a.push_back(intArg(5));
    const basic::LineShape shape = shapeOf(s);
    emit(ops::statement(std::move(a), [=](Vm& vm, Args& x) {
      const basic::Coord to = coordAt(vm, x, 2, stepSecond);
      const basic::Opt colour = optionalInt(vm, x[4]);
      const basic::Opt style = optionalInt(vm, x[5]);
      if (fromLast)
        basic::LineTo(to, colour, shape, style);
      else
        basic::Line(coordAt(vm, x, 0, stepFirst), to, colour, shape, style);
    }));
  } else if (k == "CIRCLE") {
    atMost(7);
    for (size_t i = 0; i < 3; ++i) a.push_back(realArg(i));
    a.push_back(intArg(3));
    // Gaps stay null: CIRCLE (x, y), r, , , , 0.5 leaves entries 3, 4 and 5 null and puts 0.5 in
    // entry 6.
    for (size_t i = 4; i < 7; ++i) a.push_back(realArg(i));
    emit(ops::statement(std::move(a), [stepFirst](Vm& vm, Args& x) {
      basic::Circle(coordAt(vm, x, 0, stepFirst), x[2]->evalNum(vm), optionalInt(vm, x[3]),
                    optionalReal(vm, x[4]), optionalReal(vm, x[5]), optionalReal(vm, x[6]));
    }));
  } else {
    atMost(5);
    a.push_back(realArg(0));
    a.push_back(realArg(1));
    // Compiled without a wanted type first, because the type of this argument chooses the form: a
    // string is a tile pattern, a number or nothing a colour.
    NodePtr paint = s.args.size() > 2 && s.args[2] ? expr(*s.args[2]) : nullptr;
    if (paint && isStringType(paint->type)) {
      a.push_back(std::move(paint));
      a.push_back(intArg(3));
      a.push_back(s.args.size() > 4 && s.args[4] ? text(*s.args[4]) : nullptr);
      emit(ops::statement(std::move(a), [stepFirst](Vm& vm, Args& x) {
        // Separate locals fix the order of evaluation from left to right; as arguments of a single
        // call, their order would be unspecified.
        const basic::Coord seed = coordAt(vm, x, 0, stepFirst);
        const std::string tile = x[2]->evalStr(vm);
        const basic::Opt border = optionalInt(vm, x[3]);
        // Stays empty when the argument is left out, which Paint can tell apart from an empty
        // string.
        std::optional<std::string> background;
        if (x[4]) background = x[4]->evalStr(vm);
        basic::Paint(seed, tile, border, background);
      }));
    } else {
      // Only the tile form takes a fifth argument, so one given with a numeric colour or none is
      // an error at its own position.
      if (s.args.size() > 4 && s.args[4]) fail(s.args[4]->pos, "Type mismatch");
      // The node already exists, so it is converted in place instead of compiling the expression a
      // second time.
      a.push_back(paint ? convert(std::move(paint), Type::Integer, s.args[2]->pos) : nullptr);
      a.push_back(intArg(3));
      emit(ops::statement(std::move(a), [stepFirst](Vm& vm, Args& x) {
        basic::Paint(coordAt(vm, x, 0, stepFirst), optionalInt(vm, x[2]), optionalInt(vm, x[3]));
      }));
    }
  }
  return true;
}

// Chooses by name and argument count together, so POINT(10, 20) and POINT(0) become different
// nodes, the first INTEGER and the second SINGLE.
NodePtr Compiler::graphicsFunction(const Expr& e) {
  const std::string& name = e.parts[0];
  // Gaps are rejected up front, since the branches below dereference their arguments without a
  // test.
  for (const auto& arg : e.args) {
    if (!arg) fail(e.pos, "Expected: expression");
  }
  Args a;
  if (name == "POINT" && e.args.size() == 2) {
    a.push_back(real(*e.args[0]));
    a.push_back(real(*e.args[1]));
    return lambda(Type::Integer, std::move(a), [](Vm& vm, Args& x) -> int32_t {
      // Held in a local so that x is evaluated before y.
      const double px = x[0]->evalNum(vm);
      return basic::Point(px, x[1]->evalNum(vm));
    });
  }
  // Passed on whatever its argument count, which varptrString checks itself.
  if (name == "VARPTR$") return varptrString(e);
  if (name == "POINT" && e.args.size() == 1) {
    a.push_back(integer(*e.args[0]));
    return lambda(Type::Single, std::move(a), [](Vm& vm, Args& x) -> double {
      return basic::Point(static_cast<int>(x[0]->evalInt(vm)));
    });
  }
  if (name == "PMAP" && e.args.size() == 2) {
    a.push_back(real(*e.args[0]));
    a.push_back(integer(*e.args[1]));
    return lambda(Type::Single, std::move(a), [](Vm& vm, Args& x) -> double {
      const double value = x[0]->evalNum(vm);
      return basic::Pmap(value, x[1]->evalInt(vm));
    });
  }
  // A known name with the wrong number of arguments ends here, such as PMAP with one.
  fail(e.pos, "Argument-count mismatch");
}

}  // namespace mq::lang
