// The compiler's run-time statements: PRINT, WRITE, INPUT, the files, DATA
// and READ, and the statements that go straight to the run time (CLS,
// COLOR, LOCATE, POKE, ...). Each becomes one operation calling basic/.
#include <algorithm>

#include "basic/basic.hpp"
#include "basic/data.hpp"
#include "basic/input.hpp"
#include "basic/machine.hpp"
#include "basic/print_using.hpp"
#include "lang/compiler_impl.hpp"

namespace mq::lang {

using ast::Expr;
using ast::Stmt;
using namespace nodes;

namespace {

// Zone width for the lines that PRINT to a file builds itself. On the screen a comma goes to
// basic::Print with Sep::Comma, and this constant plays no part.
constexpr int kZoneWidth = 14;

// The text PRINT gives a value: numbers with their leading blank or sign
// and one trailing blank.
std::string printText(Vm& vm, Node& n) {
  // The blank added after each numeric form is the one writeText takes off again, so the two must
  // change together. An Integer 5 gives " 5 " and -5 gives "-5 "; a string comes back as it is.
  switch (n.type) {
    case Type::Integer:
    case Type::Long:
      return basic::Str(n.evalInt(vm)) + " ";
    case Type::Single:
      return basic::Str(n.evalNum(vm)) + " ";
    case Type::Double:
      return basic::StrDouble(n.evalNum(vm)) + " ";
    default:
      return n.evalStr(vm);
  }
}

// WRITE's form: strings in quotes, numbers without blanks.
std::string writeText(Vm& vm, Node& n) {
  if (isStringType(n.type)) return "\"" + n.evalStr(vm) + "\"";
  // Starts from printText and strips its blanks: " 5 " loses its last character and then its
  // leading blank and becomes "5", while "-5 " becomes "-5" because a sign is not a blank.
  std::string s = printText(vm, n);
  s.pop_back();
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  return s;
}

// Turns one PRINT USING item into what FormatUsing takes: text with isText set, or a number. An
// integral value is read through evalInt and becomes a double in the conditional expression.
basic::UsingValue usingValue(Vm& vm, Node& n) {
  basic::UsingValue v;
  if (isStringType(n.type)) {
    v.isText = true;
    v.text = n.evalStr(vm);
  } else {
    v.number = isIntegral(n.type) ? n.evalInt(vm) : n.evalNum(vm);
  }
  return v;
}

// A null node stands for a statement without a file number and reads as 0.
int fileNumberOf(Vm& vm, Node* n) { return n ? n->evalInt(vm) : 0; }

}  // namespace

// PRINT [#n,] [USING f;] items: each item printed as it comes; ; keeps
// the cursor, , moves to the next zone, a list ending without either ends
// the line.
void Compiler::print(const Stmt& s) {
  // What the operation keeps of each item: its kind and the slot of its compiled expression in
  // Args. Slots 0 and 1 belong to the file number and the USING format, so an arg of 0 can mean
  // that the item has no expression.
  struct Item {
    ast::PrintItem::Kind kind;
    size_t arg;
  };
  Args a;
  // Both slots are filled even when the statement lacks them, with null, so that item expressions
  // start at slot 2 in every form. PRINT #1, A; B gives the slots 1, null, A, B and the items
  // Value 2, Semicolon 0, Value 3.
  a.push_back(s.args[0] ? integer(*s.args[0]) : nullptr);
  a.push_back(s.args[1] ? text(*s.args[1]) : nullptr);
  std::vector<Item> items;
  for (const ast::PrintItem& item : s.items) {
    size_t index = 0;
    if (item.value) {
      index = a.size();
      if (item.kind == ast::PrintItem::Value) {
        NodePtr v = expr(*item.value);
        // Records are refused at compile time because printText has no case for them; its default
        // would ask the node for a string.
        if (v->type == Type::Record) fail(item.value->pos, "Type mismatch");
        a.push_back(std::move(v));
      } else {
        a.push_back(integer(*item.value));
      }
    }
    items.push_back({item.kind, index});
  }
  // The last item decides: PRINT and PRINT A end the line, PRINT A; and PRINT A, leave it open. A
  // closing TAB or SPC ends it too, since just the two separators count here.
  const bool endsLine = s.items.empty() || (s.items.back().kind != ast::PrintItem::Semicolon &&
                                            s.items.back().kind != ast::PrintItem::Comma);
  const bool toPrinter = s.flag;
  if (s.args[1]) {
    emit(ops::statement(std::move(a), [items, endsLine, toPrinter](Vm& vm, Args& x) {
      std::vector<basic::UsingValue> values;
      for (const Item& item : items) {
        // With USING only the values reach the formatter. Separators, TAB and SPC add nothing to
        // the text; a closing separator has already had its effect through endsLine.
        if (item.kind == ast::PrintItem::Value) values.push_back(usingValue(vm, *x[item.arg]));
      }
      const std::string textOut = basic::FormatUsing(x[1]->evalStr(vm), values);
      // By now the format and the values have been evaluated and formatted, so their errors and
      // side effects occur for the printer form too, but no text goes out.
      if (toPrinter) return;
      if (x[0]) {
        basic::PrintFile(x[0]->evalInt(vm), textOut, endsLine);
      } else {
        basic::Print(textOut, endsLine ? basic::Sep::NewLine : basic::Sep::Semicolon);
      }
    }));
    return;
  }
  emit(ops::statement(std::move(a), [items, endsLine, toPrinter](Vm& vm, Args& x) {
    if (toPrinter) {
      // Evaluates each item that has an expression, the counts of TAB and SPC included, and drops
      // the text, as the USING form does.
      for (const Item& item : items)
        if (item.arg) (void)printText(vm, *x[item.arg]);
      return;
    }
    if (x[0]) {
      // A file: zones and TAB counted from the start of this PRINT's text.
      const int file = fileNumberOf(vm, x[0].get());
      // The whole text is gathered before PrintFile is called, so an error raised by a later item
      // leaves the file without any part of this PRINT.
      std::string line;
      for (const Item& item : items) {
        switch (item.kind) {
          case ast::PrintItem::Value:
            line += printText(vm, *x[item.arg]);
            break;
          case ast::PrintItem::Comma:
            // Pads to the next multiple of 14 and adds at least one blank: a line of 5 characters
            // gets 9 more, and a line of 14 gets a full 14 and ends at 28.
            line.append(kZoneWidth - line.size() % kZoneWidth, ' ');
            break;
          case ast::PrintItem::Tab: {
            // Columns count from 1, and smaller values become 1. TAB(10) after 5 characters pads
            // the line to 9, so the next character stands in column 10; a line of 9 or more
            // characters is left alone and no new line begins.
            const int column = std::max(1, x[item.arg]->evalInt(vm));
            if (static_cast<int>(line.size()) < column - 1) line.resize(column - 1, ' ');
            break;
          }
          case ast::PrintItem::Spc:
            // Clamped because the count becomes an unsigned size: a negative one would turn into
            // an enormous length.
            line.append(std::clamp(x[item.arg]->evalInt(vm), 0, 32767), ' ');
            break;
          case ast::PrintItem::Semicolon:
            break;
        }
      }
      basic::PrintFile(file, line, endsLine);
      return;
    }
    // On the screen each item goes out before the next is evaluated, so earlier items already show
    // when a later one raises an error. Values are printed with Sep::Semicolon, and the line end,
    // if there is one, is a call of its own after the loop.
    for (const Item& item : items) {
      switch (item.kind) {
        case ast::PrintItem::Value:
          basic::Print(printText(vm, *x[item.arg]), basic::Sep::Semicolon);
          break;
        case ast::PrintItem::Comma:
          basic::Print("", basic::Sep::Comma);
          break;
        case ast::PrintItem::Tab:
          basic::Tab(x[item.arg]->evalInt(vm));
          break;
        case ast::PrintItem::Spc:
          basic::Spc(x[item.arg]->evalInt(vm));
          break;
        case ast::PrintItem::Semicolon:
          break;
      }
    }
    if (endsLine) basic::Print();
  }));
}

void Compiler::write(const Stmt& s) {
  Args a;
  a.push_back(s.args[0] ? integer(*s.args[0]) : nullptr);
  for (size_t i = 1; i < s.args.size(); ++i) a.push_back(expr(*s.args[i]));
  emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
    std::string line;
    for (size_t i = 1; i < x.size(); ++i) {
      if (i > 1) line += ",";
      line += writeText(vm, *x[i]);
    }
    if (x[0]) {
      basic::PrintFile(x[0]->evalInt(vm), line, true);
    } else {
      basic::Print(line);
    }
  }));
}

namespace {

// Stores an INPUT field in a place: a number through VAL's reading (the
// field was checked numeric), a string as it is.
void storeInput(Vm& vm, Place& p, const std::string& field) {
  if (isStringType(p.type)) {
    ops::storeString(vm, p, field);
    return;
  }
  // The field is read as a double and then narrowed by the target's type: Cint for Integer, Clng
  // for Long, checkReal for the rest. The result is wrapped in a constant node because storeNumber
  // is given a node, not a bare value.
  const double v = basic::Val(field);
  if (isIntegral(p.type)) {
    IntConst c(p.type, p.type == Type::Integer ? basic::Cint(v) : basic::Clng(v));
    ops::storeNumber(vm, p.type, p.address(vm), c);
  } else {
    NumConst c(p.type, checkReal(p.type, v));
    ops::storeNumber(vm, p.type, p.address(vm), c);
  }
}

}  // namespace

// INPUT, LINE INPUT, from the keyboard or a file.
void Compiler::input(const Stmt& s) {
  // The statement's arguments are the file number, the prompt and then the targets, which is why
  // the targets are taken from index 2 on. Variant 1 is LINE INPUT.
  const bool line = s.variant == 1;
  std::vector<std::shared_ptr<Place>> targets;
  for (size_t i = 2; i < s.args.size(); ++i) {
    if (!isVariable(*s.args[i])) fail(s.args[i]->pos, "Expected: variable");
    PlacePtr p = place(*s.args[i]);
    // A record cannot take a field, and LINE INPUT accepts string targets alone, fixed-length ones
    // included.
    if (p->type == Type::Record || (line && !isStringType(p->type)))
      fail(s.args[i]->pos, "Type mismatch");
    // Kept by shared_ptr so that a lambda capturing the list can be copied; a captured unique_ptr
    // would make it move-only.
    targets.push_back(std::move(p));
  }
  Args a;
  a.push_back(s.args[0] ? integer(*s.args[0]) : nullptr);
  std::string prompt;
  // INPUT A and INPUT "Name"; A ask with a question mark, INPUT "Name", A without one, and LINE
  // INPUT without one in either form. The prompt is literal text taken from the tree at compile
  // time, not an expression evaluated later.
  bool question = !line;
  if (s.args[1]) {
    prompt = s.args[1]->text;
    question = !line && s.args[1]->suffix != ',';
  }
  const bool keepLine = s.flag;
  emit(ops::statement(std::move(a), [targets, line, prompt, question, keepLine](Vm& vm, Args& x) {
    if (x[0]) {
      const int file = x[0]->evalInt(vm);
      // Fields from a file are read and stored one at a time, so targets already filled keep their
      // new values when a later read fails.
      for (const auto& p : targets) {
        if (line) {
          ops::storeString(vm, *p, basic::LineInput(file));
        } else if (isStringType(p->type)) {
          ops::storeString(vm, *p, basic::InputString(file));
        } else {
          // The number is turned back into text so that storeInput applies the same narrowing and
          // checks as it does to a typed field.
          NumConst c(Type::Double, basic::InputNumber(file));
          storeInput(vm, *p, basic::StrDouble(c.v));
        }
      }
      return;
    }
    if (line) {
      ops::storeString(vm, *targets[0], basic::InputLine(prompt, false, keepLine));
      return;
    }
    // Tells InputFields, in the order of the targets, which fields must be numbers. The whole
    // answer is in before the first target changes, and the loop below relies on getting one field
    // for each target.
    std::vector<bool> numeric;
    for (const auto& p : targets) numeric.push_back(!isStringType(p->type));
    const std::vector<std::string> fields = basic::InputFields(prompt, question, keepLine, numeric);
    for (size_t i = 0; i < targets.size(); ++i) storeInput(vm, *targets[i], fields[i]);
  }));
}

void Compiler::readData(const Stmt& s) {
  std::vector<std::shared_ptr<Place>> targets;
  for (const ast::ExprPtr& e : s.args) {
    if (!isVariable(*e)) fail(e->pos, "Expected: variable");
    PlacePtr p = place(*e);
    if (p->type == Type::Record) fail(e->pos, "Type mismatch");
    targets.push_back(std::move(p));
  }
  // The operation holds a pointer to the list, not a copy, because DATA compiled after this READ
  // must be seen at run time too. The Program being filled therefore has to stay at its address
  // for as long as its code runs.
  const std::vector<DataItem>* data = &out_.data;
  emit(ops::statement({}, [targets, data](Vm& vm, Args&) {
    for (const auto& p : targets) {
      // A reference to the VM's own position, which RESTORE sets and other READs go on from; at++
      // below moves it for them as well.
      size_t& at = vm.dataPointer();
      if (at >= data->size()) RaiseError(basic::kErrOutOfData);
      // The position moves on before the item is checked, so a text item met by a numeric target
      // has already been passed when the syntax error is raised.
      const std::string& item = (*data)[at++].text;
      if (!isStringType(p->type) && !basic::IsDataNumber(item)) RaiseError(basic::kErrSyntax);
      storeInput(vm, *p, item);
    }
  }));
}

void Compiler::swap(const Stmt& s) {
  if (!isVariable(*s.args[0]) || !isVariable(*s.args[1])) fail(s.pos, "Expected: variable");
  std::shared_ptr<Place> a = place(*s.args[0]);
  std::shared_ptr<Place> b = place(*s.args[1]);
  // With type, record type and fixed length all equal, one size fits both sides. STRING * 5
  // against STRING * 8 is refused, because exchanging 8 bytes would run past the shorter variable.
  if (a->type != b->type || a->recordType != b->recordType || a->fixedLength != b->fixedLength)
    fail(s.args[1]->pos, "Type mismatch");
  const uint32_t size = a->type == Type::Record
                            ? static_cast<uint32_t>(out_.records[a->recordType].size)
                        : a->type == Type::Fixed ? static_cast<uint32_t>(a->fixedLength)
                                                 : static_cast<uint32_t>(scalarSize(a->type));
  chargeFor(a->type);
  emit(ops::statement({}, [a, b, size](Vm& vm, Args&) {
    // Variable-length strings are exchanged as string objects. For the other types the bytes at
    // the two addresses change places, over the size worked out at compile time.
    if (a->type == Type::String) {
      std::swap(*a->string(vm), *b->string(vm));
      return;
    }
    uint8_t* p = vm.at(a->address(vm));
    uint8_t* q = vm.at(b->address(vm));
    std::swap_ranges(p, p + size, q);
  }));
}

void Compiler::open(const Stmt& s) {
  Args a;
  if (s.flag) {
    // OPEN mode$, #n, name$ [, len]
    a.push_back(text(*s.args[0]));
    a.push_back(integer(*s.args[1]));
    a.push_back(text(*s.args[2]));
    a.push_back(s.args[3] ? integer(*s.args[3]) : nullptr);
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      // Just the first letter counts, in either case: "i", "I" and "Input" all open for input. The
      // mode is decoded first, so a bad one raises its error before the file number and the name
      // are evaluated. A missing length becomes 128.
      const std::string mode = basic::Ucase(x[0]->evalStr(vm));
      basic::FileMode m;
      if (mode.starts_with("I"))
        m = basic::FileMode::Input;
      else if (mode.starts_with("O"))
        m = basic::FileMode::Output;
      else if (mode.starts_with("A"))
        m = basic::FileMode::Append;
      else if (mode.starts_with("R"))
        m = basic::FileMode::Random;
      else if (mode.starts_with("B"))
        m = basic::FileMode::Binary;
      else
        RaiseError(basic::kErrBadFileMode);
      const int number = x[1]->evalInt(vm);
      basic::Open(x[2]->evalStr(vm), m, number, x[3] ? x[3]->evalInt(vm) : 128);
    }));
    return;
  }
  // In this form the mode is fixed at compile time and comes in s.variant, whose numbers have to
  // match basic::FileMode for the cast below. The length may be missing from the list or be null;
  // both give 128.
  a.push_back(text(*s.args[0]));
  a.push_back(integer(*s.args[1]));
  a.push_back(s.args.size() > 2 && s.args[2] ? integer(*s.args[2]) : nullptr);
  const auto mode = static_cast<basic::FileMode>(s.variant);
  emit(ops::statement(std::move(a), [mode](Vm& vm, Args& x) {
    const std::string name = x[0]->evalStr(vm);
    const int number = x[1]->evalInt(vm);
    basic::Open(name, mode, number, x[2] ? x[2]->evalInt(vm) : 128);
  }));
}

void Compiler::fieldStatement(const Stmt& s) {
  Args a;
  // The arguments are the file number and then pairs of width and variable; the widths go to a and
  // the variables to vars, so x[i + 1] is the width of vars[i]. FIELD #1, 10 AS A$, 20 AS B$ gives
  // x = 1, 10, 20 and vars = A$, B$.
  a.push_back(integer(*s.args[0]));
  std::vector<std::shared_ptr<Place>> vars;
  for (size_t i = 1; i + 1 < s.args.size(); i += 2) {
    a.push_back(integer(*s.args[i]));
    if (!isVariable(*s.args[i + 1])) fail(s.args[i + 1]->pos, "Expected: variable");
    PlacePtr p = place(*s.args[i + 1]);
    // Field is handed pointers to the strings themselves. A fixed-length string is kept as bytes
    // in the VM's memory and has no such object, so it is refused.
    if (p->type != Type::String) fail(s.args[i + 1]->pos, "Type mismatch");
    vars.push_back(std::move(p));
  }
  emit(ops::statement(std::move(a), [vars](Vm& vm, Args& x) {
    std::vector<std::pair<int, std::string*>> fields;
    for (size_t i = 0; i < vars.size(); ++i)
      fields.emplace_back(x[i + 1]->evalInt(vm), vars[i]->string(vm));
    basic::Field(x[0]->evalInt(vm), std::move(fields));
  }));
}

// GET and PUT: with a variable its bytes go to or from the record (RANDOM)
// or the position (BINARY); without, the FIELD buffer moves.
void Compiler::getPut(const Stmt& s) {
  const bool put = s.variant == 1;
  Args a;
  a.push_back(integer(*s.args[0]));
  a.push_back(s.args[1] ? longValue(*s.args[1]) : nullptr);
  std::shared_ptr<Place> var;
  uint32_t size = 0;
  if (s.args[2]) {
    if (!isVariable(*s.args[2])) fail(s.args[2]->pos, "Expected: variable");
    var = place(*s.args[2]);
    // Number of bytes a record, fixed-length string or number moves. A variable-length string goes
    // by its length at run time and does not use this value.
    size = var->type == Type::Record  ? static_cast<uint32_t>(out_.records[var->recordType].size)
           : var->type == Type::Fixed ? static_cast<uint32_t>(var->fixedLength)
                                      : static_cast<uint32_t>(scalarSize(var->type));
  }
  emit(ops::statement(std::move(a), [put, var, size](Vm& vm, Args& x) {
    const int number = x[0]->evalInt(vm);
    // Stays empty when the statement gives no record or position, and is passed on that way for
    // the run time to choose.
    std::optional<int32_t> at;
    if (x[1]) at = x[1]->evalInt(vm);
    if (!var) {
      if (put)
        basic::Put(number, at);
      else
        basic::Get(number, at);
      return;
    }
    // Asked at run time because the file number is an expression: the same statement may meet a
    // BINARY file once and a RANDOM one the next time.
    const bool binary = basic::FileModeOf(number) == basic::FileMode::Binary;
    if (var->type == Type::String) {
      std::string* value = var->string(vm);
      if (put) {
        if (binary)
          basic::PutBytes(number, at, *value);
        else
          basic::PutRecord(number, at, *value);
      } else {
        // GET starts from a buffer with the string's present content and length; what comes back
        // replaces the variable's value through assignString.
        std::string bytes = *value;
        if (binary)
          basic::GetBytes(number, at, bytes);
        else
          basic::GetRecord(number, at, bytes);
        vm.assignString(*value, std::move(bytes));
      }
      return;
    }
    uint8_t* p = vm.at(var->address(vm));
    if (put) {
      const std::string bytes(reinterpret_cast<const char*>(p), size);
      if (binary)
        basic::PutBytes(number, at, bytes);
      else
        basic::PutRecord(number, at, bytes);
    } else {
      std::string bytes(size, '\0');
      if (binary)
        basic::GetBytes(number, at, bytes);
      else
        basic::GetRecord(number, at, bytes);
      // The buffer may come back with another length, so the copy is held within both the variable
      // and the buffer. A shorter buffer leaves the variable's last bytes as they were.
      std::memcpy(p, bytes.data(), std::min<size_t>(size, bytes.size()));
    }
  }));
}

void Compiler::runTimeStatement(const Stmt& s) {
  if (s.kind == ast::StmtKind::DefSeg) {
    Args a;
    if (!s.args.empty()) a.push_back(longValue(*s.args[0]));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      if (x.empty()) {
        vm.defSeg = kDgroupSegment;
        return;
      }
      const int32_t segment = x[0]->evalInt(vm);
      // Takes a 16-bit number in its signed or unsigned spelling: -1 and 65535 both become 65535
      // in the cast, while 65536 raises the error. POKE, OUT and WAIT use the same range, and all
      // of them compile the number as a Long so that values above 32767 fit.
      if (segment < -32768 || segment > 65535) RaiseError(basic::kErrIllegalFunctionCall);
      vm.defSeg = static_cast<uint16_t>(segment);
    }));
    return;
  }
  if (s.kind == ast::StmtKind::MidAssign) {
    if (!isVariable(*s.args[0])) fail(s.args[0]->pos, "Expected: variable");
    std::shared_ptr<Place> target = place(*s.args[0]);
    if (!isStringType(target->type)) fail(s.args[0]->pos, "Type mismatch");
    Args a;
    a.push_back(integer(*s.args[1]));
    a.push_back(s.args[2] ? integer(*s.args[2]) : nullptr);
    a.push_back(text(*s.args[3]));
    emit(ops::statement(std::move(a), [target](Vm& vm, Args& x) {
      const int start = x[0]->evalInt(vm);
      const std::optional<int> length = optionalInt(vm, x[1]);
      const std::string value = x[2]->evalStr(vm);
      StringVar reader(nullptr);
      // The edit is made on a copy and the whole string is then written back through storeString.
      // A fixed-length target is read from memory as exactly fixedLength bytes.
      std::string current =
          target->type == Type::String
              ? *target->string(vm)
              : std::string(reinterpret_cast<const char*>(vm.at(target->address(vm))),
                            target->fixedLength);
      basic::MidAssign(current, start, length, value);
      ops::storeString(vm, *target, current);
    }));
    return;
  }
  if (s.kind == ast::StmtKind::LsetRset) {
    if (!isVariable(*s.args[0])) fail(s.args[0]->pos, "Expected: variable");
    std::shared_ptr<Place> target = place(*s.args[0]);
    if (!isStringType(target->type)) fail(s.args[0]->pos, "Type mismatch");
    Args a;
    a.push_back(text(*s.args[1]));
    const bool right = s.variant == 1;
    emit(ops::statement(std::move(a), [target, right](Vm& vm, Args& x) {
      const std::string value = x[0]->evalStr(vm);
      // The width is the length the target has now, and it stays the same. With a width of 5, "AB"
      // becomes "AB" and three blanks for LSET, three blanks and "AB" for RSET; "ABCDEFG" is cut
      // to "ABCDE" by both. An empty variable stays empty.
      const size_t width = target->type == Type::String ? target->string(vm)->size()
                                                        : static_cast<size_t>(target->fixedLength);
      std::string fitted = value.substr(0, width);
      if (right)
        fitted.insert(0, width - fitted.size(), ' ');
      else
        fitted.append(width - fitted.size(), ' ');
      if (target->type == Type::String)
        *target->string(vm) = fitted;
      else
        ops::storeFixed(vm, target->address(vm), target->fixedLength, fitted);
    }));
    return;
  }
  // Graphics statements are tried first, then the names below, and systemStatement last, so the
  // earliest taker compiles a name. One that none of them takes is a compile error.
  if (graphicsStatement(s)) return;
  const std::string& k = s.name;
  // For arguments that may be left out: one past the end of the list and one left empty between
  // commas both give null. COLOR , 1 thus fills its three slots with null, 1, null, and the
  // operation can read fixed slot numbers.
  const auto intArg = [&](size_t i) -> NodePtr {
    if (i >= s.args.size() || !s.args[i]) return nullptr;
    return integer(*s.args[i]);
  };
  const auto longArg = [&](size_t i) -> NodePtr {
    if (i >= s.args.size() || !s.args[i]) return nullptr;
    return longValue(*s.args[i]);
  };
  const auto textArg = [&](size_t i) -> NodePtr {
    if (i >= s.args.size() || !s.args[i]) fail(s.pos, "Expected: expression");
    return text(*s.args[i]);
  };
  const auto atMost = [&](size_t n) {
    if (s.args.size() > n) fail(s.pos, "Expected: end-of-statement");
  };
  // Rejects places left empty as well as a list that is too short. Branches that use *s.args[i]
  // directly, such as SOUND, depend on this having run first.
  const auto required = [&](size_t n) {
    for (size_t i = 0; i < n; ++i) {
      if (i >= s.args.size() || !s.args[i]) fail(s.pos, "Expected: expression");
    }
  };
  Args a;
  if (k == "CLS") {
    atMost(1);
    a.push_back(intArg(0));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) { basic::Cls(optionalInt(vm, x[0])); }));
  } else if (k == "COLOR") {
    atMost(3);
    for (size_t i = 0; i < 3; ++i) a.push_back(intArg(i));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      basic::Color(optionalInt(vm, x[0]), optionalInt(vm, x[1]), optionalInt(vm, x[2]));
    }));
  } else if (k == "LOCATE") {
    atMost(5);
    for (size_t i = 0; i < 5; ++i) a.push_back(intArg(i));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      // Read into locals so that the arguments are evaluated from left to right; C++ leaves that
      // order open inside a call's argument list.
      const auto row = optionalInt(vm, x[0]);
      const auto column = optionalInt(vm, x[1]);
      const auto cursor = optionalInt(vm, x[2]);
      const auto start = optionalInt(vm, x[3]);
      const auto stop = optionalInt(vm, x[4]);
      basic::Locate(row, column, cursor);
      // When just one of the two cursor lines is given it serves for both: a start of 6 alone
      // gives CursorShape(6, 6). With neither, the shape is not touched.
      if (start || stop)
        basic::CursorShape(start.value_or(stop.value_or(0)), stop.value_or(start.value_or(0)));
    }));
  } else if (k == "SCREEN") {
    atMost(4);
    for (size_t i = 0; i < 4; ++i) a.push_back(intArg(i));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      basic::Screen(optionalInt(vm, x[0]), optionalInt(vm, x[1]), optionalInt(vm, x[2]),
                    optionalInt(vm, x[3]));
    }));
  } else if (k == "VIEW PRINT") {
    a.push_back(intArg(0));
    a.push_back(intArg(1));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      basic::ViewPrint(optionalInt(vm, x[0]), optionalInt(vm, x[1]));
    }));
  } else if (k == "POKE" || k == "OUT") {
    required(2);
    atMost(2);
    a.push_back(longArg(0));
    a.push_back(intArg(1));
    const bool poke = k == "POKE";
    emit(ops::statement(std::move(a), [poke](Vm& vm, Args& x) {
      const int32_t where = x[0]->evalInt(vm);
      const int value = x[1]->evalInt(vm);
      if (where < -32768 || where > 65535 || value < 0 || value > 255)
        RaiseError(basic::kErrIllegalFunctionCall);
      if (poke) {
        // The byte may belong to a string's storage, so syncStrings runs on both sides of the
        // write, as it does around a native CALL. OUT goes without it.
        vm.syncStrings();
        basic::Poke(vm.defSeg, static_cast<uint16_t>(where), static_cast<uint8_t>(value));
        vm.syncStrings();
      } else
        basic::Out(static_cast<uint16_t>(where), static_cast<uint8_t>(value));
    }));
  } else if (k == "WAIT") {
    required(2);
    atMost(3);
    a.push_back(longArg(0));
    a.push_back(intArg(1));
    a.push_back(intArg(2));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      const int32_t port = x[0]->evalInt(vm);
      if (port < -32768 || port > 65535) RaiseError(basic::kErrIllegalFunctionCall);
      basic::Wait(static_cast<uint16_t>(port), x[1]->evalInt(vm),
                  optionalInt(vm, x[2]).value_or(0));
    }));
  } else if (k == "BEEP") {
    atMost(0);
    emit(ops::statement({}, [](Vm&, Args&) { basic::Beep(); }));
  } else if (k == "SOUND") {
    required(2);
    atMost(2);
    a.push_back(real(*s.args[0]));
    a.push_back(real(*s.args[1]));
    emit(ops::statement(
        std::move(a), [](Vm& vm, Args& x) { basic::Sound(x[0]->evalNum(vm), x[1]->evalNum(vm)); }));
  } else if (k == "SLEEP") {
    atMost(1);
    a.push_back(longArg(0));
    emit(ops::statement(std::move(a),
                        [](Vm& vm, Args& x) { basic::Sleep(optionalInt(vm, x[0]).value_or(0)); }));
  } else if (k == "RANDOMIZE") {
    atMost(1);
    if (!s.args.empty() && s.args[0]) a.push_back(real(*s.args[0]));
    // Without a seed the period's run time asks for one.
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      if (!x.empty()) {
        basic::Randomize(x[0]->evalNum(vm));
        return;
      }
      // Asks for one numeric field through the same InputFields that INPUT uses, with a question
      // mark after the prompt.
      const std::vector<std::string> seed =
          basic::InputFields("Random-number seed (-32768 to 32767)", true, false, {true});
      basic::Randomize(basic::Val(seed[0]));
    }));
  } else if (k == "KILL" || k == "CHDIR" || k == "MKDIR" || k == "RMDIR" || k == "FILES") {
    atMost(1);
    if (k != "FILES") required(1);
    // FILES may go without a name and then uses "*.*" below; the other four have passed
    // required(1).
    if (!s.args.empty() && s.args[0]) a.push_back(textArg(0));
    const std::string which = k;
    emit(ops::statement(std::move(a), [which](Vm& vm, Args& x) {
      const std::string name = x.empty() ? std::string("*.*") : x[0]->evalStr(vm);
      if (which == "KILL")
        basic::Kill(name);
      else if (which == "CHDIR")
        basic::ChDir(name);
      else if (which == "MKDIR")
        basic::MkDir(name);
      else if (which == "RMDIR")
        basic::RmDir(name);
      else
        basic::Files(name);
    }));
  } else if (k == "NAME") {
    a.push_back(textArg(0));
    a.push_back(textArg(1));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      const std::string from = x[0]->evalStr(vm);
      basic::Name(from, x[1]->evalStr(vm));
    }));
  } else if (k == "ERROR") {
    required(1);
    atMost(1);
    a.push_back(intArg(0));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      const int code = x[0]->evalInt(vm);
      // A code outside 1 to 255 raises Illegal function call in its place, so ERROR 300 does not
      // raise 300.
      if (code < 1 || code > 255) RaiseError(basic::kErrIllegalFunctionCall);
      RaiseError(code);
    }));
  } else if (k == "SEEK") {
    required(2);
    atMost(2);
    a.push_back(intArg(0));
    a.push_back(longArg(1));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      const int number = x[0]->evalInt(vm);
      basic::Seek(number, x[1]->evalInt(vm));
    }));
  } else if (k == "CLOSE" || k == "RESET") {
    for (size_t i = 0; i < s.args.size(); ++i) a.push_back(intArg(i));
    emit(ops::statement(std::move(a), [](Vm& vm, Args& x) {
      // CLOSE and RESET compile alike: with no arguments Close is called without a number,
      // otherwise each number is closed in turn.
      if (x.empty()) basic::Close();
      for (auto& n : x) basic::Close(n->evalInt(vm));
    }));
  } else if (k == "BLOAD" || k == "BSAVE") {
    const bool save = k == "BSAVE";
    if (save)
      required(3);
    else
      required(1);
    // BSAVE must have its offset and length, which is why the operation can read *offset and x[2]
    // without a test. BLOAD's offset is optional and its third slot is null.
    atMost(save ? 3 : 2);
    a.push_back(textArg(0));
    a.push_back(longArg(1));
    a.push_back(longArg(2));
    emit(ops::statement(std::move(a), [save](Vm& vm, Args& x) {
      const std::string file = x[0]->evalStr(vm);
      const auto offset = x[1] ? std::optional<int32_t>(x[1]->evalInt(vm)) : std::nullopt;
      // Needed before memory is saved or overwritten, and once more after BLOAD has changed it.
      vm.syncStrings();
      if (save) {
        basic::Bsave(file, vm.defSeg, *offset, x[2]->evalInt(vm));
      } else {
        basic::Bload(file, vm.defSeg, offset);
        vm.syncStrings();
      }
    }));
  } else if (!systemStatement(s)) {
    fail(s.pos, "Advanced feature unavailable");
  }
}

}  // namespace mq::lang
