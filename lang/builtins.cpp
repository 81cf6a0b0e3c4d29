// The built-in functions: numbers, strings, the screen and keyboard, files,
// errors and the machine. Each compiles its arguments to the types it
// takes and becomes one node; the work itself is the run time's.
#include <cmath>

#include "basic/basic.hpp"
#include "basic/input.hpp"
#include "basic/machine.hpp"
#include "basic/mbf.hpp"
#include "lang/compiler_impl.hpp"

namespace mq::lang {

using ast::Expr;
using namespace nodes;

namespace {

// The offset and segment of a physical address as VARPTR and VARSEG give
// them: DGROUP's variables by their offset in it, far arrays by paragraph.
uint16_t segmentOf(uint32_t physical) {
  // DGROUP is a 64 KB window with one fixed segment, so two variables inside it differ by offset
  // alone. An address outside it gets the paragraph it lies in: 0x12345, if not in DGROUP, gives
  // segment 0x1234.
  if (physical >= kDgroupBase && physical < kDgroupBase + 0x10000) return kDgroupSegment;
  return static_cast<uint16_t>(physical >> 4);
}
// Takes segmentOf's choice back off the address, so the two results form a pair and must come from
// the same physical address. A far address keeps only its low four bits: 0x12345 with segment
// 0x1234 leaves offset 5.
uint16_t offsetOf(uint32_t physical) {
  return static_cast<uint16_t>(physical - (uint32_t{segmentOf(physical)} << 4));
}

// A real function of a SINGLE gives a SINGLE, of a DOUBLE a DOUBLE.
template <class F>
NodePtr realFunction(Compiler& c, const Expr& arg, F f) {
  NodePtr a = c.numeric(arg);
  // An INTEGER or LONG argument is worked out as a SINGLE too, so SIN(1) is a SINGLE and only
  // SIN(1#) is a DOUBLE. The argument is converted to that type before f sees it, and checkReal
  // gets f's result with the same type.
  const Type t = a->type == Type::Double ? Type::Double : Type::Single;
  Args args;
  args.push_back(c.convert(std::move(a), t, arg.pos));
  c.chargeReal();
  return lambda(t, std::move(args),
                [f, t](Vm& vm, Args& x) -> double { return checkReal(t, f(x[0]->evalNum(vm))); });
}

// Called from inside the run-time lambdas, so a bad value raises a BASIC error while the program
// runs instead of failing its compilation. A comparison with a NaN is false, so a NaN is refused
// as well.
void requireDomain(bool ok) {
  if (!ok) RaiseError(basic::kErrIllegalFunctionCall);
}

}  // namespace

// A string variable is addressed by its four-byte descriptor, not by its characters. The length
// word at +0 and the address word at +2 are filled in from the std::string on each call, so they
// describe the string as it is at that moment. Other types have their own address and need no such
// step.
uint32_t variableAddress(Vm& vm, Place& p) {
  if (p.type != Type::String) return p.address(vm);
  const uint32_t physical = p.descriptor(vm);
  std::string& s = *p.string(vm);
  store<uint16_t>(vm.at(physical), static_cast<uint16_t>(s.size()));
  store<uint16_t>(vm.at(physical + 2), vm.stringAddress(s));
  return physical;
}

// Picks the function by name at compile time and returns a node whose lambda does the work at run
// time. The lambdas capture types, flags and places by value, because this method's locals are
// gone when they run. A null result means that the expression is not a built-in function, which is
// not an error here.
NodePtr Compiler::builtin(const Expr& e) {
  if (!e.keyword) return nullptr;
  const std::string& name = e.parts[0];
  const size_t n = e.args.size();
  // Has to run before arg(i) is used: it refuses a wrong number of arguments and also omitted
  // ones, which the tree holds as nullptr, as in MID$(a$, , 2). With low = 0 a bare name passes,
  // so RND needs no parentheses.
  const auto count = [&](size_t low, size_t high) {
    if (n < low || n > high || (low > 0 && !e.hasArgs)) fail(e.pos, "Argument-count mismatch");
    for (size_t i = 0; i < n; ++i) {
      if (!e.args[i]) fail(e.pos, "Expected: expression");
    }
  };
  // Handed over before the charge below, so these three do not pay for a string operation here.
  if (name == "POINT" || name == "PMAP" || name == "VARPTR$") return graphicsFunction(e);
  const auto arg = [&](size_t i) -> const Expr& { return *e.args[i]; };
  Args a;
  const auto push = [&](NodePtr node) { a.push_back(std::move(node)); };
  // Charged before the name is known, for the numeric functions as well. The last lines of the
  // method take it off again when no name matches.
  chargeString();

  // ---- numbers ----
  if (name == "ABS" || name == "SGN" || name == "INT" || name == "FIX") {
    count(1, 1);
    NodePtr operand = numeric(arg(0));
    const Type t = operand->type;
    push(std::move(operand));
    if (name == "SGN") {
      return lambda(Type::Integer, std::move(a), [t](Vm& vm, Args& x) -> int32_t {
        // The operand keeps its own type, so a LONG is compared as an integer and a real as a
        // double. The two comparisons give 1, 0 or -1; for -7 it is 0 - 1 = -1.
        if (isIntegral(t)) {
          const int32_t v = x[0]->evalInt(vm);
          return (v > 0) - (v < 0);
        }
        const double v = x[0]->evalNum(vm);
        return (v > 0) - (v < 0);
      });
    }
    if (isIntegral(t)) {
      // INT and FIX leave a whole number as it is, so the operand's own node is the result and
      // nothing is added at run time.
      if (name != "ABS") return std::move(a[0]);
      return lambda(t, std::move(a), [t](Vm& vm, Args& x) -> int32_t {
        // Widened to 64 bits first because the absolute value of the lowest LONG, -2147483648,
        // does not fit in 32 bits. The range check then works on the true value; ABS of the
        // INTEGER -32768 arrives there as 32768, one above the INTEGER range.
        return checkIn(t, std::llabs(int64_t{x[0]->evalInt(vm)}));
      });
    }
    if (name == "ABS")
      return lambda(t, std::move(a), [](Vm& vm, Args& x) { return std::fabs(x[0]->evalNum(vm)); });
    // INT rounds down and FIX, below, cuts towards zero. They differ for negative fractions:
    // INT(-2.5) is -3, FIX(-2.5) is -2.
    if (name == "INT")
      return lambda(t, std::move(a), [](Vm& vm, Args& x) { return std::floor(x[0]->evalNum(vm)); });
    return lambda(t, std::move(a), [](Vm& vm, Args& x) { return std::trunc(x[0]->evalNum(vm)); });
  }
  if (name == "SQR") {
    count(1, 1);
    return realFunction(*this, arg(0), [](double x) {
      requireDomain(x >= 0);
      return std::sqrt(x);
    });
  }
  // The comma operator makes count finish before arg(0) is dereferenced; with the two the other
  // way round, SIN without an argument would follow a missing pointer. The functions below keep
  // the same order.
  if (name == "SIN")
    return count(1, 1), realFunction(*this, arg(0), [](double x) { return std::sin(x); });
  if (name == "COS")
    return count(1, 1), realFunction(*this, arg(0), [](double x) { return std::cos(x); });
  if (name == "TAN")
    return count(1, 1), realFunction(*this, arg(0), [](double x) { return std::tan(x); });
  if (name == "ATN")
    return count(1, 1), realFunction(*this, arg(0), [](double x) { return std::atan(x); });
  if (name == "EXP")
    return count(1, 1), realFunction(*this, arg(0), [](double x) { return std::exp(x); });
  if (name == "LOG") {
    count(1, 1);
    return realFunction(*this, arg(0), [](double x) {
      // Zero is refused here, though SQR accepts it, since the logarithm has no value there.
      requireDomain(x > 0);
      return std::log(x);
    });
  }
  // The four conversion functions need no lambda of their own: compiling the argument to the
  // wanted type is the whole job.
  if (name == "CINT") return count(1, 1), number(arg(0), Type::Integer);
  if (name == "CLNG") return count(1, 1), number(arg(0), Type::Long);
  if (name == "CSNG") return count(1, 1), number(arg(0), Type::Single);
  if (name == "CDBL") return count(1, 1), number(arg(0), Type::Double);
  if (name == "RND") {
    count(0, 1);
    // The return type is spelled out because real results travel as double, for a SINGLE as well,
    // and whole numbers as int32_t. Other lambdas here do the same instead of taking over the
    // run-time routine's type.
    if (n == 0)
      return lambda(Type::Single, std::move(a), [](Vm&, Args&) -> double { return basic::Rnd(); });
    push(number(arg(0), Type::Single));
    return lambda(Type::Single, std::move(a), [](Vm& vm, Args& x) -> double {
      return basic::Rnd(static_cast<float>(x[0]->evalNum(vm)));
    });
  }
  if (name == "TIMER") {
    count(0, 0);
    return lambda(Type::Single, std::move(a), [](Vm&, Args&) -> double { return basic::Timer(); });
  }

  // ---- strings ----
  if (name == "LEN") {
    count(1, 1);
    // For a record, a fixed-length string or a number the length is known from the type, so LEN
    // becomes a constant and the variable is not read at run time. Only a variable-length string,
    // or an expression that is not a variable, is evaluated and measured.
    if (isVariable(arg(0))) {
      PlacePtr p = place(arg(0));
      if (p->type == Type::Record)
        return std::make_unique<IntConst>(Type::Integer, out_.records[p->recordType].size);
      if (p->type == Type::Fixed) return std::make_unique<IntConst>(Type::Integer, p->fixedLength);
      if (isNumeric(p->type)) return std::make_unique<IntConst>(Type::Integer, scalarSize(p->type));
      push(read(std::move(p)));
    } else {
      push(text(arg(0)));
    }
    return lambda(Type::Integer, std::move(a), [](Vm& vm, Args& x) -> int32_t {
      return static_cast<int32_t>(x[0]->evalStr(vm).size());
    });
  }
  if (name == "LEFT$" || name == "RIGHT$") {
    count(2, 2);
    push(text(arg(0)));
    push(integer(arg(1)));
    if (name == "LEFT$")
      return lambda(Type::String, std::move(a), [](Vm& vm, Args& x) {
        return basic::Left(x[0]->evalStr(vm), x[1]->evalInt(vm));
      });
    return lambda(Type::String, std::move(a), [](Vm& vm, Args& x) {
      return basic::Right(x[0]->evalStr(vm), x[1]->evalInt(vm));
    });
  }
  if (name == "MID$") {
    count(2, 3);
    push(text(arg(0)));
    push(integer(arg(1)));
    if (n == 3) push(integer(arg(2)));
    return lambda(Type::String, std::move(a), [](Vm& vm, Args& x) {
      // Separate statements fix the order of evaluation as text, start, length; C++ leaves the
      // order open for the arguments of one call.
      const std::string s = x[0]->evalStr(vm);
      const int start = x[1]->evalInt(vm);
      // -1 tells Mid that no length was given. A negative length from the program therefore has to
      // be refused first, or MID$(s$, 2, -1) would pass for the form with two arguments.
      const int length = x.size() == 3 ? x[2]->evalInt(vm) : -1;
      if (x.size() == 3 && length < 0) RaiseError(basic::kErrIllegalFunctionCall);
      return basic::Mid(s, start, length);
    });
  }
  if (name == "INSTR") {
    count(2, 3);
    if (n == 3) push(integer(arg(0)));
    // The optional start comes first, so the two strings are counted from the end: arguments 0 and
    // 1 without a start, 1 and 2 with one. The size of x tells the lambda which form it has.
    push(text(arg(n - 2)));
    push(text(arg(n - 1)));
    return lambda(Type::Integer, std::move(a), [](Vm& vm, Args& x) -> int32_t {
      if (x.size() == 3) {
        const int start = x[0]->evalInt(vm);
        const std::string s = x[1]->evalStr(vm);
        const std::string find = x[2]->evalStr(vm);
        // An empty search string is settled here and does not reach Instr. It is found at the
        // start position while that lies within the text: INSTR(3, "abc", "") is 3, INSTR(4,
        // "abc", "") is 0.
        if (find.empty()) return start <= static_cast<int>(s.size()) ? start : 0;
        return basic::Instr(start, s, find);
      }
      const std::string s = x[0]->evalStr(vm);
      const std::string find = x[1]->evalStr(vm);
      // Same rule with the start taken as 1, so only an empty text gives 0.
      if (find.empty()) return s.empty() ? 0 : 1;
      return basic::Instr(s, find);
    });
  }
  if (name == "CHR$") {
    count(1, 1);
    push(integer(arg(0)));
    return lambda(Type::String, std::move(a),
                  [](Vm& vm, Args& x) { return basic::Chr(x[0]->evalInt(vm)); });
  }
  if (name == "ASC") {
    count(1, 1);
    push(text(arg(0)));
    return lambda(Type::Integer, std::move(a),
                  [](Vm& vm, Args& x) -> int32_t { return basic::Asc(x[0]->evalStr(vm)); });
  }
  if (name == "STR$") {
    count(1, 1);
    NodePtr operand = numeric(arg(0));
    // The operand is not converted, because its type selects the formatting routine: whole
    // numbers, DOUBLE and SINGLE each take their own path.
    const Type t = operand->type;
    push(std::move(operand));
    return lambda(Type::String, std::move(a), [t](Vm& vm, Args& x) {
      if (isIntegral(t)) return basic::Str(x[0]->evalInt(vm));
      if (t == Type::Double) return basic::StrDouble(x[0]->evalNum(vm));
      return basic::Str(x[0]->evalNum(vm));
    });
  }
  if (name == "VAL") {
    count(1, 1);
    push(text(arg(0)));
    return lambda(Type::Double, std::move(a),
                  [](Vm& vm, Args& x) { return basic::Val(x[0]->evalStr(vm)); });
  }
  if (name == "HEX$" || name == "OCT$") {
    count(1, 1);
    NodePtr operand = numeric(arg(0));
    // Reals are converted to LONG, not INTEGER. As evalInt returns 32 bits for both types, isLong
    // has to tell Hex and Oct which width the value had.
    const bool isLong = operand->type != Type::Integer;
    push(convert(std::move(operand), isLong ? Type::Long : Type::Integer, arg(0).pos));
    if (name == "HEX$")
      return lambda(Type::String, std::move(a),
                    [isLong](Vm& vm, Args& x) { return basic::Hex(x[0]->evalInt(vm), isLong); });
    return lambda(Type::String, std::move(a),
                  [isLong](Vm& vm, Args& x) { return basic::Oct(x[0]->evalInt(vm), isLong); });
  }
  if (name == "SPACE$") {
    count(1, 1);
    push(integer(arg(0)));
    return lambda(Type::String, std::move(a),
                  [](Vm& vm, Args& x) { return basic::Space(x[0]->evalInt(vm)); });
  }
  if (name == "STRING$") {
    count(2, 2);
    push(integer(arg(0)));
    NodePtr what = expr(arg(1));
    // The second argument may be a string or a character code. The type decides that once, at
    // compile time, and the lambda only follows the flag.
    const bool isText = isStringType(what->type);
    push(isText ? std::move(what) : convert(std::move(what), Type::Integer, arg(1).pos));
    return lambda(Type::String, std::move(a), [isText](Vm& vm, Args& x) {
      const int times = x[0]->evalInt(vm);
      if (isText) return basic::StringOf(times, x[1]->evalStr(vm));
      return basic::StringOf(times, x[1]->evalInt(vm));
    });
  }
  if (name == "LTRIM$" || name == "RTRIM$" || name == "UCASE$" || name == "LCASE$") {
    count(1, 1);
    push(text(arg(0)));
    if (name == "LTRIM$")
      return lambda(Type::String, std::move(a),
                    [](Vm& vm, Args& x) { return basic::Ltrim(x[0]->evalStr(vm)); });
    if (name == "RTRIM$")
      return lambda(Type::String, std::move(a),
                    [](Vm& vm, Args& x) { return basic::Rtrim(x[0]->evalStr(vm)); });
    if (name == "UCASE$")
      return lambda(Type::String, std::move(a),
                    [](Vm& vm, Args& x) { return basic::Ucase(x[0]->evalStr(vm)); });
    return lambda(Type::String, std::move(a),
                  [](Vm& vm, Args& x) { return basic::Lcase(x[0]->evalStr(vm)); });
  }
  if (name == "MKI$" || name == "MKL$" || name == "MKS$" || name == "MKD$") {
    count(1, 1);
    const Type t = name == "MKI$"   ? Type::Integer
                   : name == "MKL$" ? Type::Long
                   : name == "MKS$" ? Type::Single
                                    : Type::Double;
    // Converting to t first means that the casts below merely bring the value from the evaluator's
    // int32_t or double to the C++ type the routine takes.
    push(number(arg(0), t));
    return lambda(Type::String, std::move(a), [t](Vm& vm, Args& x) {
      switch (t) {
        case Type::Integer:
          return basic::Mki(static_cast<int16_t>(x[0]->evalInt(vm)));
        case Type::Long:
          return basic::Mkl(x[0]->evalInt(vm));
        case Type::Single:
          return basic::Mks(static_cast<float>(x[0]->evalNum(vm)));
        default:
          return basic::Mkd(x[0]->evalNum(vm));
      }
    });
  }
  if (name == "MKSMBF$" || name == "MKDMBF$") {
    count(1, 1);
    const bool single = name == "MKSMBF$";
    push(number(arg(0), single ? Type::Single : Type::Double));
    return lambda(Type::String, std::move(a), [single](Vm& vm, Args& x) {
      const double v = x[0]->evalNum(vm);
      return single ? basic::MksMbf(static_cast<float>(v)) : basic::MkdMbf(v);
    });
  }
  if (name == "CVSMBF" || name == "CVDMBF") {
    count(1, 1);
    push(text(arg(0)));
    if (name == "CVSMBF")
      return lambda(Type::Single, std::move(a),
                    [](Vm& vm, Args& x) -> double { return basic::CvsMbf(x[0]->evalStr(vm)); });
    return lambda(Type::Double, std::move(a),
                  [](Vm& vm, Args& x) { return basic::CvdMbf(x[0]->evalStr(vm)); });
  }
  if (name == "CVI" || name == "CVL") {
    count(1, 1);
    push(text(arg(0)));
    if (name == "CVI")
      return lambda(Type::Integer, std::move(a),
                    [](Vm& vm, Args& x) -> int32_t { return basic::Cvi(x[0]->evalStr(vm)); });
    return lambda(Type::Long, std::move(a),
                  [](Vm& vm, Args& x) -> int32_t { return basic::Cvl(x[0]->evalStr(vm)); });
  }
  if (name == "CVS" || name == "CVD") {
    count(1, 1);
    push(text(arg(0)));
    if (name == "CVS")
      return lambda(Type::Single, std::move(a),
                    [](Vm& vm, Args& x) -> double { return basic::Cvs(x[0]->evalStr(vm)); });
    return lambda(Type::Double, std::move(a),
                  [](Vm& vm, Args& x) { return basic::Cvd(x[0]->evalStr(vm)); });
  }
  if (name == "DATE$" || name == "TIME$") {
    count(0, 0);
    if (name == "DATE$")
      return lambda(Type::String, std::move(a), [](Vm&, Args&) { return basic::Date(); });
    return lambda(Type::String, std::move(a), [](Vm&, Args&) { return basic::Time(); });
  }
  if (name == "COMMAND$") {
    count(0, 0);
    return lambda(Type::String, std::move(a), [](Vm&, Args&) { return basic::Command(); });
  }
  if (name == "ENVIRON$") {
    count(1, 1);
    NodePtr operand = expr(arg(0));
    // A string argument looks a variable up by name; a number is made an INTEGER and passed on as
    // an index.
    const bool byName = isStringType(operand->type);
    push(byName ? std::move(operand) : convert(std::move(operand), Type::Integer, arg(0).pos));
    return lambda(Type::String, std::move(a), [byName](Vm& vm, Args& x) {
      if (byName) return basic::Environ(x[0]->evalStr(vm));
      return basic::Environ(x[0]->evalInt(vm));
    });
  }

  // ---- screen and keyboard ----
  if (name == "INKEY$") {
    count(0, 0);
    return lambda(Type::String, std::move(a), [](Vm&, Args&) { return basic::Inkey(); });
  }
  if (name == "CSRLIN") {
    count(0, 0);
    return lambda(Type::Integer, std::move(a),
                  [](Vm&, Args&) -> int32_t { return basic::Csrlin(); });
  }
  if (name == "POS") {
    count(1, 1);
    // Compiled only so that its type is checked. The lambda does not evaluate it, so a function
    // call written there has no effect at run time.
    push(numeric(arg(0)));
    return lambda(Type::Integer, std::move(a), [](Vm&, Args&) -> int32_t { return basic::Pos(0); });
  }
  if (name == "SCREEN") {
    count(2, 3);
    push(integer(arg(0)));
    push(integer(arg(1)));
    if (n == 3) push(integer(arg(2)));
    return lambda(Type::Integer, std::move(a), [](Vm& vm, Args& x) -> int32_t {
      const int row = x[0]->evalInt(vm);
      const int column = x[1]->evalInt(vm);
      // Without a third argument, or with zero, the flag stays false; && keeps x[2] from being
      // touched when it does not exist.
      const bool colour = x.size() == 3 && x[2]->evalInt(vm) != 0;
      return basic::ScreenAt(row, column, colour);
    });
  }
  if (name == "INPUT$") {
    count(1, 2);
    push(integer(arg(0)));
    if (n == 2) push(integer(arg(1)));
    return lambda(Type::String, std::move(a), [](Vm& vm, Args& x) {
      const int length = x[0]->evalInt(vm);
      // The file number is the second argument in BASIC but the first one of InputChars. Without
      // it the characters come from the keyboard.
      if (x.size() == 2) return basic::InputChars(x[1]->evalInt(vm), length);
      return basic::InputKeys(length);
    });
  }

  // ---- files ----
  if (name == "EOF" || name == "LOF" || name == "LOC" || name == "SEEK") {
    count(1, 1);
    push(integer(arg(0)));
    if (name == "EOF")
      return lambda(Type::Integer, std::move(a), [](Vm& vm, Args& x) -> int32_t {
        // True in BASIC is -1, with all bits set, so that NOT EOF(1) turns it into 0.
        return basic::Eof(x[0]->evalInt(vm)) ? -1 : 0;
      });
    if (name == "LOF")
      return lambda(Type::Long, std::move(a),
                    [](Vm& vm, Args& x) -> int32_t { return basic::Lof(x[0]->evalInt(vm)); });
    if (name == "LOC")
      return lambda(Type::Long, std::move(a),
                    [](Vm& vm, Args& x) -> int32_t { return basic::Loc(x[0]->evalInt(vm)); });
    return lambda(Type::Long, std::move(a), [](Vm& vm, Args& x) -> int32_t {
      return basic::SeekPosition(x[0]->evalInt(vm));
    });
  }
  if (name == "FREEFILE") {
    count(0, 0);
    return lambda(Type::Integer, std::move(a),
                  [](Vm&, Args&) -> int32_t { return basic::FreeFile(); });
  }
  if (name == "FRE") {
    // A string argument or any number but -1 and -2 asks for string space.
    count(1, 1);
    NodePtr operand = expr(arg(0));
    const bool byString = isStringType(operand->type);
    // expr takes operands of different kinds, so a record has to be turned away here before the
    // conversion to LONG.
    if (operand->type == Type::Record) fail(arg(0).pos, "Type mismatch");
    push(byString ? std::move(operand) : convert(std::move(operand), Type::Long, arg(0).pos));
    return lambda(Type::Long, std::move(a), [byString](Vm& vm, Args& x) -> int32_t {
      // The string is still evaluated for its side effects; the comma operator drops the text and
      // leaves 0, which selects string space.
      const int32_t which = byString ? (x[0]->evalStr(vm), 0) : x[0]->evalInt(vm);
      if (which == -1) return static_cast<int32_t>(vm.farHeapFree());
      if (which == -2) return static_cast<int32_t>(vm.stackFree());
      return static_cast<int32_t>(vm.stringSpaceFree());
    });
  }

  // ---- errors ----
  if (name == "ERR") {
    count(0, 0);
    return lambda(Type::Integer, std::move(a), [](Vm& vm, Args&) -> int32_t { return vm.err(); });
  }
  if (name == "ERL") {
    count(0, 0);
    return lambda(Type::Long, std::move(a), [](Vm& vm, Args&) -> int32_t { return vm.erl(); });
  }

  // ---- the machine ----
  if (name == "PEEK") {
    count(1, 1);
    // Compiled as a LONG because offsets up to 65535 do not fit in an INTEGER.
    push(longValue(arg(0)));
    return lambda(Type::Integer, std::move(a), [](Vm& vm, Args& x) -> int32_t {
      const int32_t offset = x[0]->evalInt(vm);
      // Both ways of writing a 16-bit offset are accepted, signed and unsigned. The cast below
      // makes them equal: -1 and 65535 both read offset FFFFh.
      requireDomain(offset >= -32768 && offset <= 65535);
      // String text is kept in std::string objects, so it is synchronised before the read; done
      // afterwards, Peek could return bytes from before the last assignment.
      vm.syncStrings();
      return basic::Peek(vm.defSeg, static_cast<uint16_t>(offset));
    });
  }
  if (name == "INP") {
    count(1, 1);
    push(longValue(arg(0)));
    return lambda(Type::Integer, std::move(a), [](Vm& vm, Args& x) -> int32_t {
      const int32_t port = x[0]->evalInt(vm);
      // Same double range as for PEEK: port -32768 and port 32768 are the same one after the cast.
      requireDomain(port >= -32768 && port <= 65535);
      return basic::Inp(static_cast<uint16_t>(port));
    });
  }
  if (name == "VARPTR" || name == "VARSEG" || name == "SADD") {
    count(1, 1);
    if (!isVariable(arg(0))) fail(arg(0).pos, "Expected: variable");
    PlacePtr p = place(arg(0));
    const bool wantSegment = name == "VARSEG";
    if (name == "SADD") {
      // SADD gives the address of the characters, where VARPTR of the same string gives that of
      // its descriptor. It therefore takes variable-length strings only.
      if (p->type != Type::String) fail(arg(0).pos, "Type mismatch");
      return lambda(Type::Integer, std::move(a),
                    [pl = std::shared_ptr<Place>(std::move(p))](Vm& vm, Args&) -> int32_t {
                      // The 16-bit address is returned as a signed INTEGER, so 40000 comes out as
                      // -25536.
                      return static_cast<int16_t>(vm.stringAddress(*pl->string(vm)));
                    });
    }
    return lambda(
        wantSegment ? Type::Integer : Type::Integer, std::move(a),
        [pl = std::shared_ptr<Place>(std::move(p)), wantSegment](Vm& vm, Args&) -> int32_t {
          // The place is resolved on each evaluation, and for a string this also refreshes the
          // descriptor. VARPTR and VARSEG both start from the full physical address, which keeps
          // their results a matching pair.
          const uint32_t physical = variableAddress(vm, *pl);
          const uint16_t v = wantSegment ? segmentOf(physical) : offsetOf(physical);
          return static_cast<int16_t>(v);
        });
  }
  if (name == "LBOUND" || name == "UBOUND") {
    count(1, 2);
    const Expr& target = arg(0);
    // The array is named without parentheses; with arguments it would mean one of its elements.
    if (target.kind != ast::ExprKind::Name || target.hasArgs) fail(target.pos, "Expected: array");
    ArrayVar* arr = findArray(target.text, target.suffix, target.implicitType);
    if (!arr) fail(target.pos, "Array not defined");
    if (n == 2) push(integer(arg(1)));
    // Copied out so that the lambda holds the reference itself and not the compiler's ArrayVar.
    // The bounds are read at run time, when the array may have been given others.
    const places::ArrayRef ref = arr->ref;
    const bool upper = name == "UBOUND";
    return lambda(Type::Integer, std::move(a), [ref, upper](Vm& vm, Args& x) -> int32_t {
      ArrayData& d = ref.get(vm);
      const int dim = x.empty() ? 1 : x[0]->evalInt(vm);
      // Dimensions count from 1 in BASIC, and the first is meant when none is named; the stored
      // bounds count from 0. An array without storage has no bounds to give and raises the same
      // error as a wrong dimension.
      if (!d.allocated || dim < 1 || dim > d.dims) RaiseError(basic::kErrSubscriptOutOfRange);
      const int32_t low = d.lower[dim - 1];
      // The upper bound is derived from the element count: for 5 TO 9 the lower bound is 5 and the
      // count 5, so 5 + 5 - 1 = 9.
      return upper ? low + d.count[dim - 1] - 1 : low;
    });
  }
  if (NodePtr system = systemFunction(e)) return system;
  // Undoes the charge made before the name tests, since no function was compiled. One that
  // systemFunction accepts has already returned and keeps it.
  cost_ -= costs_.stringOpNs;
  return nullptr;
}

}  // namespace mq::lang
