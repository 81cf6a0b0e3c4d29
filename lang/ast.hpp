// The syntax tree the parser builds and the compiler reads. It keeps the
// program's shape (blocks, procedures, records) and every node's place in
// the source for messages; it holds no run-time values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lang/types.hpp"

namespace mq::lang::ast {

struct Pos {
  int line = 0;  // index into Source::lines
  int column = 1;
};

enum class Op : uint8_t {
  Add,
  Sub,
  Mul,
  Div,
  IntDiv,
  Mod,
  Pow,
  Eq,
  Ne,
  Lt,
  Le,
  Gt,
  Ge,
  And,
  Or,
  Xor,
  Eqv,
  Imp,
  Neg,
  Not,
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

enum class ExprKind : uint8_t { Number, String, Name, Unary, Binary };

struct Expr {
  ExprKind kind = ExprKind::Number;
  Pos pos;
  // Number
  double number = 0;
  Type numberType = Type::Integer;
  // String: its text. Name: the name (upper-cased; dotted parts joined by
  // "." when they are one name), its suffix and the type a name without a
  // suffix takes from the DEFtype statements in force.
  std::string text;
  char suffix = 0;
  Type implicitType = Type::Single;
  std::vector<std::string> parts;   // the name's dotted parts before any arguments
  bool hasArgs = false;             // name(...), also name()
  std::vector<ExprPtr> args;        // an omitted argument is nullptr
  std::vector<bool> hashArgs;       // the argument was written #n
  std::vector<std::string> fields;  // .field.field after name(args)
  bool keyword = false;             // a reserved word used as a function (LEFT$, TIMER)
  bool parenthesized = false;       // (x): an expression, so an argument passes a copy
  // Unary, Binary
  Op op = Op::Add;
  ExprPtr left, right;
};

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

// A variable, array, parameter or field as DIM, TYPE, SUB and friends
// declare it.
struct Decl {
  Pos pos;
  std::string name;
  char suffix = 0;
  Type implicitType = Type::Single;
  bool isArray = false;                             // name() or name(bounds)
  std::vector<std::pair<ExprPtr, ExprPtr>> bounds;  // lower (may be null) TO upper
  bool hasAs = false;
  Type asType = Type::None;  // INTEGER ... STRING, Record for a TYPE name
  std::string typeName;      // the record type's name
  ExprPtr fixedLength;       // STRING * n
  bool byVal = false;
  bool any = false;  // AS ANY in a DECLARE
};

struct PrintItem {
  enum Kind : uint8_t { Value, Comma, Semicolon, Tab, Spc } kind = Value;
  ExprPtr value;
};

struct CaseTest {
  enum Kind : uint8_t { Equal, Range, Is } kind = Equal;
  Op compare = Op::Eq;  // for IS
  ExprPtr low, high;
};

struct CaseClause {
  Pos pos;
  bool isElse = false;
  std::vector<CaseTest> tests;
  Block body;
};

enum class StmtKind : uint8_t {
  Label,   // name: a label or line number
  Let,     // args[0] = args[1]
  Call,    // name, args (a SUB or a built-in statement by name)
  Print,   // items; args[0] file number or null; args[1] USING format or null
  Write,   // args: file (or null) then values
  Input,   // args[0] file or null, args[1] prompt or null, rest targets; variant 1: LINE INPUT
  If,      // conds with blocks, last block ELSE when blocks > conds
  Select,  // args[0] the test; cases
  For,     // args: var, start, end, step (or null); blocks[0]; name: NEXT variable(s)
  Do,      // variant: 0 plain, 1 WHILE at top, 2 UNTIL at top, 3 WHILE at bottom, 4 UNTIL at bottom
  While,   // args[0]; blocks[0]
  Exit,    // name: FOR, DO, SUB, FUNCTION, DEF
  Goto,    // name
  Gosub,   // name
  Return,  // name (optional target)
  OnJump,  // args[0]; labels; variant 0 GOTO, 1 GOSUB
  OnError,     // name: label or "0"
  Resume,      // name: "" | "NEXT" | label
  Dim,         // decls; variant 1 REDIM, 2 SHARED, 3 STATIC, 4 COMMON SHARED; flags: PRESERVE
  Erase,       // args: array names
  Const,       // decls with args as values (decl.fixedLength holds the value)
  DefType,     // handled by the parser; kept for nothing
  DefFn,       // name, decls params; args[0] single-line value or blocks[0]
  Swap,        // args[0], args[1]
  End,         // args[0] optional status; variant 1 STOP, 2 SYSTEM
  Data,        // name: raw text
  Read,        // args targets
  Restore,     // name label or ""
  OptionBase,  // number in variant
  Open,        // args: name, mode, number, len; variant: the mode
  Field,       // args[0] file; then pairs width, var
  Statement,   // a run-time statement by keyword: name; args in order (omitted = null)
  MidAssign,   // MID$(target, start[, length]) = value: args target, start, length, value
  LsetRset,    // variant 0 LSET, 1 RSET; args target, value
  GetPut,      // variant 0 GET, 1 PUT; args file, record, variable
  DefSeg,      // args[0] or null
  OnEvent,     // ON source[(n)] GOSUB label: name the source, args[0] n or null, labels[0]
  TrapSwitch,  // source[(n)] ON/OFF/STOP: name the source, args[0] n or null; variant 0/1/2
  Nothing,
};

// The point flags of a graphics statement (Stmt::variant).
constexpr int kGraphicsStepFirst = 1;      // STEP on the first point
constexpr int kGraphicsStepSecond = 2;     // STEP on LINE's second point
constexpr int kGraphicsFromLastPoint = 4;  // LINE -(x, y)

struct Stmt {
  StmtKind kind = StmtKind::Nothing;
  Pos pos;
  std::string name;
  std::vector<ExprPtr> args;
  std::vector<ExprPtr> conds;
  std::vector<Block> blocks;
  std::vector<std::string> labels;
  std::vector<Decl> decls;
  std::vector<CaseClause> cases;
  std::vector<PrintItem> items;
  int variant = 0;
  bool flag = false;
};

struct Procedure {
  Pos pos;
  std::string name;
  char suffix = 0;
  Type implicitType = Type::Single;
  bool isFunction = false;
  bool isStatic = false;
  std::vector<Decl> params;
  Decl result;  // for FUNCTION: the name's type
  Block body;
};

struct Declare {
  Pos pos;
  std::string name;
  bool isFunction = false;
  std::vector<Decl> params;
  bool hasParams = false;
};

struct TypeDef {
  Pos pos;
  std::string name;
  std::vector<Decl> fields;
};

struct Program {
  Block main;
  std::vector<Procedure> procedures;
  std::vector<Declare> declares;
  std::vector<TypeDef> types;
};

}  // namespace mq::lang::ast
