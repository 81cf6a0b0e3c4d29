// The parser: a recursive descent over the token list, one statement at a
// time, blocks nested as the source nests them.
#include "lang/parser.hpp"

#include <array>
#include <set>

namespace mq::lang {
namespace {

using namespace ast;

// Thrown by fail and caught in parse, so the first error abandons the whole parse from however
// deep it was found.
struct Failure {
  SyntaxError error;
};

// Statements that end the block being read; the block's owner takes them.
bool endsBlock(const Token& t, const Token& next) {
  if (t.kind != Tok::Keyword) return false;
  static const std::set<std::string> enders = {"ELSE", "ELSEIF", "LOOP", "WEND", "NEXT", "CASE"};
  if (enders.contains(t.text)) return true;
  // END on its own is a statement, so the word after it has to be looked at: END IF closes a
  // block, END followed by the line's end does not.
  if (t.text == "END" && next.kind == Tok::Keyword) {
    return next.text == "IF" || next.text == "SELECT" || next.text == "SUB" ||
           next.text == "FUNCTION" || next.text == "DEF" || next.text == "TYPE";
  }
  return false;
}

// Keeps one position in the token list that moves forward and never back; choices are made by
// peeking at the current token or the one after it. A parsing method starts at the first token of
// its construct and stops at the first one it has no use for. Statement methods append a finished
// node to the caller's block and leave the statement's terminator for the caller to check.
class Parser {
 public:
  // Every letter starts out as SINGLE; DEFINT and its relatives change the table as they are met.
  Parser(const std::vector<Token>& tokens, Program& out) : t_(tokens), out_(out) {
    defaults_.fill(Type::Single);
  }

  // A closing word that brings statements back here has no open block to close, so it is reported
  // by the opener it lacks, such as NEXT without FOR.
  void program() {
    while (peek().kind != Tok::End) {
      Block block;
      statements(block, true);
      for (auto& s : block) out_.main.push_back(std::move(s));
      if (peek().kind == Tok::End) break;
      // Only a block's closing word stops the main level early.
      fail(peek(), unexpectedCloser(peek()));
    }
  }

 private:
  // ---- tokens ----
  const Token& peek(size_t ahead = 0) const {
    // Looking past the end gives the last token, so a test of peek(1) needs no bounds check. For
    // an empty list size() - 1 would wrap; parse turns that case away first.
    const size_t i = std::min(i_ + ahead, t_.size() - 1);
    return t_[i];
  }
  // The last token is returned but not stepped over, so the position stays a valid index. The
  // reference points into the caller's list and stays good after further calls, which lets methods
  // hold on to a keyword for positions and messages.
  const Token& take() {
    const Token& t = t_[i_];
    if (i_ + 1 < t_.size()) ++i_;
    return t;
  }
  static Pos posOf(const Token& t) { return {t.line, t.column}; }
  [[noreturn]] void fail(const Token& at, const std::string& message) {
    throw Failure{{posOf(at), message}};
  }
  // ELSE counts as an end so that the THEN part of a one-line IF stops in front of it, as in IF a
  // THEN PRINT 1 ELSE PRINT 2. The terminator is looked at, not taken.
  bool atEnd() const {
    const Tok k = peek().kind;
    return k == Tok::EndOfLine || k == Tok::Colon || k == Tok::End || peek().isKeyword("ELSE");
  }
  // The position moves on a match alone, so optional words can be tried one after the other.
  bool acceptKeyword(const char* k) {
    if (!peek().isKeyword(k)) return false;
    take();
    return true;
  }
  bool acceptSymbol(const char* s) {
    if (!peek().isSymbol(s)) return false;
    take();
    return true;
  }
  void expectKeyword(const char* k) {
    if (!acceptKeyword(k)) fail(peek(), std::string("Expected: ") + k);
  }
  void expectSymbol(const char* s) {
    if (!acceptSymbol(s)) fail(peek(), std::string("Expected: ") + s);
  }
  // Checks without taking: the colon or line's end stays for the loop that skips separators.
  void expectEnd() {
    if (!atEnd()) fail(peek(), "Expected: end-of-statement");
  }
  // For END the second word is read at peek(1), counted from the parser's current token and not
  // from t.
  std::string unexpectedCloser(const Token& t) {
    if (t.text == "ELSE" || t.text == "ELSEIF") return t.text + " without IF";
    if (t.text == "LOOP") return "LOOP without DO";
    if (t.text == "WEND") return "WEND without WHILE";
    if (t.text == "NEXT") return "NEXT without FOR";
    if (t.text == "CASE") return "CASE without SELECT";
    if (t.text == "END") {
      const std::string what = peek(1).text;
      if (what == "IF") return "END IF without block IF";
      if (what == "SELECT") return "END SELECT without SELECT CASE";
      if (what == "SUB") return "END SUB without SUB";
      if (what == "FUNCTION") return "END FUNCTION without FUNCTION";
      if (what == "DEF") return "END DEF without DEF";
      if (what == "TYPE") return "END TYPE without TYPE";
    }
    return "Syntax error";
  }

  // Counts nesting while it is in scope, in expressions and in nested blocks alike, so that very
  // deep input ends in an error message instead of ever deeper recursion. The count rises faster
  // than the parentheses do: each pair adds six, one in primary and five in logical for its levels
  // 0 to 4.
  struct Depth {
    Parser& p;
    explicit Depth(Parser& parser, const Token& at) : p(parser) {
      // A throw here skips the destructor and leaves the count raised; that has no effect, as the
      // Failure ends the parse.
      if (++p.depth_ > kMaxNesting) p.fail(at, "Expression too complex");
    }
    ~Depth() { --p.depth_; }
  };

  // ---- blocks ----
  // Reads statements until a closing word (left unread) or the end.
  void statements(Block& block, bool topLevel) {
    while (true) {
      const Token& t = peek();
      if (t.kind == Tok::End) return;
      if (t.kind == Tok::EndOfLine || t.kind == Tok::Colon) {
        take();
        continue;
      }
      if (pendingNext_ > 0) return;
      if (endsBlock(t, peek(1))) return;
      if (t.startsLine) lineLabel(block);
      // A numbered or labelled line may close the block: 100 NEXT, 200 END IF.
      if (endsBlock(peek(), peek(1))) return;
      if (atEnd()) continue;
      // Procedures and types are stored in the program, not in the block, and are looked for at
      // the top level alone. Inside a body the word SUB reaches statement instead and is refused
      // there.
      if (topLevel && procedureOrType()) continue;
      statement(block);
      // A NEXT j, i read by the inner loop closes the outer one too, so the outer body has to stop
      // here and not look for a NEXT of its own.
      if (pendingNext_ > 0) return;
      if (peek().isKeyword("ELSE")) return;
      if (!atEnd()) fail(peek(), "Expected: end-of-statement");
    }
  }

  // Takes a label if the line begins with one and otherwise leaves the position alone. A label
  // becomes a statement of its own, placed before whatever it marks.
  void lineLabel(Block& block) {
    const Token& t = peek();
    // At the start of a line a number can be nothing but a line number, so a form such as 1.5 is
    // refused instead of being passed on.
    if (t.kind == Tok::Number) {
      // A line number: digits alone.
      if (t.text.empty() || t.text.find_first_not_of("0123456789") != std::string::npos)
        fail(t, "Expected: statement");
      auto s = std::make_unique<Stmt>();
      s->kind = StmtKind::Label;
      s->pos = posOf(t);
      s->name = t.text;
      s->flag = true;  // a line number
      take();
      block.push_back(std::move(s));
      return;
    }
    // The colon right behind the name decides: at the start of a line, Foo: is a label and not a
    // call of Foo followed by a separator. A name with a suffix does not qualify. The two takes
    // below pass the name and its colon.
    if (t.kind == Tok::Name && t.suffix == 0 && peek(1).kind == Tok::Colon) {
      auto s = std::make_unique<Stmt>();
      s->kind = StmtKind::Label;
      s->pos = posOf(t);
      s->name = t.text;
      take();
      take();
      block.push_back(std::move(s));
    }
  }

  // SUB, FUNCTION, TYPE and DECLARE live at the module's level.
  bool procedureOrType() {
    const Token& t = peek();
    if (t.isKeyword("SUB") || t.isKeyword("FUNCTION")) {
      procedure();
      return true;
    }
    if (t.isKeyword("TYPE")) {
      typeDef();
      return true;
    }
    if (t.isKeyword("DECLARE")) {
      declare();
      return true;
    }
    return false;
  }

  StmtPtr make(StmtKind kind, const Token& at) {
    auto s = std::make_unique<Stmt>();
    s->kind = kind;
    s->pos = posOf(at);
    return s;
  }

  // ---- names and types ----
  Type implicitOf(const std::string& name) const {
    // The type a name has without a suffix or an AS clause, from its first letter: after DEFINT
    // I-N, INDEX gives 'I' - 'A' = 8 and so INTEGER. It is looked up while parsing, so a later
    // DEFINT leaves the names already read as they were.
    const char c = name.empty() ? 'A' : name[0];
    return c >= 'A' && c <= 'Z' ? defaults_[c - 'A'] : Type::Single;
  }

  const Token& name(const char* what = "identifier") {
    if (peek().kind != Tok::Name) fail(peek(), std::string("Expected: ") + what);
    return take();
  }

  // AS type: INTEGER, LONG, SINGLE, DOUBLE, STRING [* n], ANY or a TYPE name.
  void asClause(Decl& d, bool allowFixed) {
    d.hasAs = true;
    const Token& t = peek();
    if (t.kind == Tok::Keyword) {
      take();
      if (t.text == "INTEGER")
        d.asType = Type::Integer;
      else if (t.text == "LONG")
        d.asType = Type::Long;
      else if (t.text == "SINGLE")
        d.asType = Type::Single;
      else if (t.text == "DOUBLE")
        d.asType = Type::Double;
      else if (t.text == "ANY") {
        // ANY has no type to store, so the type is None and the flag tells what was written.
        d.asType = Type::None;
        d.any = true;
      } else if (t.text == "STRING") {
        // STRING * n becomes Type::Fixed, with n kept as an unevaluated expression. Where a fixed
        // length has no place, as in a parameter list, the star is an error.
        d.asType = Type::String;
        if (acceptSymbol("*")) {
          if (!allowFixed) fail(t, "Expected: , or )");
          d.asType = Type::Fixed;
          d.fixedLength = expression();
        }
      } else {
        fail(t, "Expected: INTEGER or LONG or SINGLE or DOUBLE or STRING or identifier");
      }
      return;
    }
    if (t.kind == Tok::Name && t.suffix == 0) {
      // The name is not looked up here, so the parser accepts a TYPE that is defined further down.
      take();
      d.asType = Type::Record;
      d.typeName = t.text;
      return;
    }
    fail(t, "Expected: INTEGER or LONG or SINGLE or DOUBLE or STRING or identifier");
  }

  // Reads one declared name for DIM and its relatives, for parameters and for TYPE fields. With
  // `bounds` the parentheses hold expressions; without it they merely mark an array, and a number
  // inside them is dropped.
  Decl declName(bool bounds, bool allowFixed) {
    Decl d;
    const Token& n = name();
    d.pos = posOf(n);
    d.name = n.text;
    d.suffix = n.suffix;
    d.implicitType = implicitOf(n.text);
    if (acceptSymbol("(")) {
      d.isArray = true;
      if (!peek().isSymbol(")")) {
        if (!bounds) {
          // A parameter's array may give its number of dimensions.
          if (peek().kind == Tok::Number) take();
        } else {
          // Each dimension is a pair of lower and upper bound, the lower one null if it was not
          // written: a(5, 1 TO 3) gives (null, 5) and (1, 3).
          do {
            ExprPtr first = expression();
            ExprPtr second;
            if (acceptKeyword("TO")) second = expression();
            if (second)
              d.bounds.emplace_back(std::move(first), std::move(second));
            else
              d.bounds.emplace_back(nullptr, std::move(first));
          } while (acceptSymbol(","));
        }
      }
      expectSymbol(")");
    }
    if (acceptKeyword("AS")) asClause(d, allowFixed);
    return d;
  }

  // Gives an empty list both for () and for no parentheses. BYVAL is accepted in a DECLARE alone.
  std::vector<Decl> parameterList(bool inDeclare) {
    std::vector<Decl> params;
    if (!acceptSymbol("(")) return params;
    if (acceptSymbol(")")) return params;
    do {
      bool byVal = false;
      if (acceptKeyword("BYVAL")) {
        if (!inDeclare) fail(peek(), "Expected: identifier");
        byVal = true;
      }
      // SEG is read over and leaves no trace in the Decl.
      acceptKeyword("SEG");
      Decl d = declName(false, false);
      d.byVal = byVal;
      params.push_back(std::move(d));
    } while (acceptSymbol(","));
    expectSymbol(")");
    return params;
  }

  // Reads a whole SUB or FUNCTION and adds it to the program once its END line has been checked.
  // The types in the header are looked up before the body is read, so a DEFINT inside the body
  // does not change them; it does stay in force for the text after the procedure.
  void procedure() {
    const Token& kw = take();
    Procedure p;
    p.pos = posOf(kw);
    p.isFunction = kw.text == "FUNCTION";
    const Token& n = name();
    p.name = n.text;
    p.suffix = n.suffix;
    p.implicitType = implicitOf(n.text);
    p.params = parameterList(false);
    if (p.isFunction && acceptKeyword("AS")) {
      asClause(p.result, false);
    }
    if (acceptKeyword("STATIC")) p.isStatic = true;
    expectEnd();
    statements(p.body, false);
    const Token& end = peek();
    // The closer has to match the opener: END FUNCTION at the end of a SUB is reported as END
    // FUNCTION without FUNCTION. If the tokens run out, the error is placed at the opening line,
    // where the unclosed procedure can be found.
    if (!(end.isKeyword("END") && peek(1).isKeyword(p.isFunction ? "FUNCTION" : "SUB"))) {
      if (end.kind == Tok::End)
        fail(kw, p.isFunction ? "FUNCTION without END FUNCTION" : "SUB without END SUB");
      fail(end, unexpectedCloser(end));
    }
    take();
    take();
    expectEnd();
    out_.procedures.push_back(std::move(p));
  }

  // Fields are read as declarations, one per statement, until END TYPE. The definition joins the
  // program after its last line, and nothing goes into a block.
  void typeDef() {
    const Token& kw = take();
    TypeDef def;
    def.pos = posOf(kw);
    def.name = name().text;
    expectEnd();
    while (true) {
      const Token& t = peek();
      if (t.kind == Tok::EndOfLine || t.kind == Tok::Colon) {
        take();
        continue;
      }
      if (t.kind == Tok::End) fail(kw, "TYPE without END TYPE");
      // END is taken for the closing line whatever follows it, so a word other than TYPE is an
      // error and not a field named END.
      if (t.isKeyword("END")) {
        take();
        expectKeyword("TYPE");
        expectEnd();
        break;
      }
      Decl field = declName(false, true);
      // A field needs an AS type and may have neither a suffix nor parentheses. The error goes to
      // `t`, the field's first token, because declName has already moved past it.
      if (!field.hasAs || field.isArray || field.suffix != 0) fail(t, "Expected: AS");
      // A string field must have a fixed length: n AS STRING * 20 passes, n AS STRING does not.
      if (field.asType == Type::String) fail(t, "Expected: STRING * n");
      def.fields.push_back(std::move(field));
      expectEnd();
    }
    out_.types.push_back(std::move(def));
  }

  // Reads a header without a body. CDECL, ALIAS with its string and the result's AS type are
  // checked for form and then dropped.
  void declare() {
    take();
    Declare d;
    const Token& kw = peek();
    if (!kw.isKeyword("SUB") && !kw.isKeyword("FUNCTION")) fail(kw, "Expected: SUB or FUNCTION");
    take();
    d.isFunction = kw.text == "FUNCTION";
    const Token& n = name();
    d.pos = posOf(n);
    d.name = n.text;
    acceptKeyword("CDECL");
    if (acceptKeyword("ALIAS")) {
      if (peek().kind != Tok::String) fail(peek(), "Expected: string constant");
      take();
    }
    // Has to be looked at before parameterList takes the parenthesis: DECLARE SUB Foo and DECLARE
    // SUB Foo () both give an empty list and differ in this flag alone.
    d.hasParams = peek().isSymbol("(");
    d.params = parameterList(true);
    if (d.isFunction && acceptKeyword("AS")) {
      Decl ignored;
      asClause(ignored, false);
    }
    expectEnd();
    out_.declares.push_back(std::move(d));
  }

  // ---- statements ----
  void statement(Block& block) {
    // Chooses by the first word, with a look at the second where one word starts several forms.
    // The order matters: the special forms of GET, PUT, VIEW, WIDTH and PLAY are tested before the
    // branches that would take the plain word. `k` refers to the token's own text, so it stays
    // good after take().
    const Token& t = peek();
    if (t.kind == Tok::Name) {
      assignmentOrCall(block);
      return;
    }
    if (t.kind != Tok::Keyword) fail(t, "Expected: statement");
    const std::string& k = t.text;
    if (k == "LET") {
      take();
      if (peek().kind != Tok::Name) fail(peek(), "Expected: variable");
      assignmentOrCall(block);
      return;
    }
    if (k == "PRINT" || k == "LPRINT") return print(block);
    if (k == "IF") return ifStatement(block);
    if (k == "FOR") return forStatement(block);
    if (k == "DO") return doStatement(block);
    if (k == "WHILE") return whileStatement(block);
    if (k == "SELECT") return selectStatement(block);
    if (k == "GOTO" || k == "GOSUB") {
      take();
      auto s = make(k == "GOTO" ? StmtKind::Goto : StmtKind::Gosub, t);
      s->name = labelName();
      block.push_back(std::move(s));
      return;
    }
    if (k == "RETURN") {
      take();
      auto s = make(StmtKind::Return, t);
      if (!atEnd()) s->name = labelName();
      block.push_back(std::move(s));
      return;
    }
    if (k == "ON") return onStatement(block);
    if (k == "RESUME") {
      take();
      auto s = make(StmtKind::Resume, t);
      if (acceptKeyword("NEXT"))
        s->name = "NEXT";
      else if (!atEnd())
        s->name = labelName();
      // RESUME 0 means the same as a bare RESUME, so both end up with an empty name. The name NEXT
      // cannot be mistaken for a label, because labelName does not accept a keyword.
      if (s->name == "0") s->name.clear();
      block.push_back(std::move(s));
      return;
    }
    if (k == "EXIT") {
      take();
      auto s = make(StmtKind::Exit, t);
      const Token& what = peek();
      if (!(what.isKeyword("FOR") || what.isKeyword("DO") || what.isKeyword("SUB") ||
            what.isKeyword("FUNCTION") || what.isKeyword("DEF")))
        fail(what, "Expected: DEF or DO or FOR or FUNCTION or SUB");
      s->name = take().text;
      block.push_back(std::move(s));
      return;
    }
    if (k == "DIM" || k == "REDIM" || k == "STATIC" || k == "SHARED" || k == "COMMON")
      return dim(block);
    if (k == "CONST") return constStatement(block);
    // The six-letter words such as DEFINT and DEFSTR; DEF itself has three letters and is tested
    // on the next line.
    if (k.starts_with("DEF") && k.size() == 6) return defType();
    if (k == "DEF") return def(block);
    if (k == "END") return endStatement(block, 0);
    if (k == "STOP") return endStatement(block, 1);
    if (k == "SYSTEM") return endStatement(block, 2);
    if (k == "CALL") return callStatement(block);
    if (k == "SWAP") {
      take();
      auto s = make(StmtKind::Swap, t);
      s->args.push_back(variable());
      expectSymbol(",");
      s->args.push_back(variable());
      block.push_back(std::move(s));
      return;
    }
    if (k == "ERASE") {
      take();
      auto s = make(StmtKind::Erase, t);
      do s->args.push_back(variable());
      while (acceptSymbol(","));
      block.push_back(std::move(s));
      return;
    }
    if (k == "DATA") {
      take();
      auto s = make(StmtKind::Data, t);
      // The text stays in one piece, as the tokenizer delivered it; a DATA with nothing after it
      // leaves the name empty.
      if (peek().kind == Tok::DataText) s->name = take().text;
      block.push_back(std::move(s));
      return;
    }
    if (k == "READ") {
      take();
      auto s = make(StmtKind::Read, t);
      do s->args.push_back(variable());
      while (acceptSymbol(","));
      block.push_back(std::move(s));
      return;
    }
    if (k == "RESTORE") {
      take();
      auto s = make(StmtKind::Restore, t);
      if (!atEnd()) s->name = labelName();
      block.push_back(std::move(s));
      return;
    }
    if (k == "OPTION") {
      take();
      expectKeyword("BASE");
      auto s = make(StmtKind::OptionBase, t);
      const Token& n = peek();
      if (n.kind != Tok::Number || (n.number != 0 && n.number != 1)) fail(n, "Expected: 0 or 1");
      s->variant = static_cast<int>(take().number);
      block.push_back(std::move(s));
      return;
    }
    if (k == "INPUT") return input(block, false);
    if (k == "LINE") {
      // LINE is taken here so that input finds INPUT as its first word, just as it does for a
      // plain INPUT.
      if (peek(1).isKeyword("INPUT")) {
        take();
        return input(block, true);
      }
      return graphics(block);
    }
    if (k == "PSET" || k == "PRESET" || k == "CIRCLE" || k == "PAINT") return graphics(block);
    if (k == "WRITE") return write(block);
    if (k == "OPEN") return open(block);
    if (k == "FIELD") return field(block);
    // A parenthesis or STEP after the word starts a point on the screen; otherwise a file number
    // follows, and getPut reads the rest.
    if ((k == "GET" || k == "PUT") && (peek(1).isSymbol("(") || peek(1).isKeyword("STEP")))
      return graphicsArray(block, k == "PUT");
    if (k == "GET" || k == "PUT") return getPut(block, k == "PUT");
    if (k == "MID$") return midAssign(block);
    if (k == "LSET" || k == "RSET") {
      take();
      auto s = make(StmtKind::LsetRset, t);
      s->variant = k == "RSET";
      s->args.push_back(variable());
      expectSymbol("=");
      s->args.push_back(expression());
      block.push_back(std::move(s));
      return;
    }
    if (k == "CLOSE") return fileList(block);
    if (k == "NAME") {
      take();
      auto s = make(StmtKind::Statement, t);
      s->name = k;
      s->args.push_back(expression());
      expectKeyword("AS");
      s->args.push_back(expression());
      block.push_back(std::move(s));
      return;
    }
    // VIEW PRINT is held back for its own branch below, which can therefore count on finding
    // PRINT.
    if ((k == "VIEW" && !peek(1).isKeyword("PRINT")) || k == "WINDOW") return viewWindow(block);
    if (k == "PALETTE" && peek(1).isKeyword("USING")) {
      take();
      take();
      auto s = make(StmtKind::Statement, t);
      s->name = "PALETTE USING";
      s->args.push_back(variable());
      block.push_back(std::move(s));
      return;
    }
    if (k == "VIEW") {
      take();
      auto s = make(StmtKind::Statement, t);
      s->name = "VIEW PRINT";
      expectKeyword("PRINT");
      // A bare VIEW PRINT leaves the list empty, which tells it from VIEW PRINT 2 TO 20 with its
      // two arguments.
      if (!atEnd()) {
        s->args.push_back(expression());
        expectKeyword("TO");
        s->args.push_back(expression());
      }
      block.push_back(std::move(s));
      return;
    }
    if (k == "REM") {
      take();
      return;
    }
    // PLAY is both an event source and a statement with a string: PLAY ON and PLAY(0) ON go to
    // eventStatement, PLAY followed by a string literal goes on to genericStatement.
    if (isEventSource(k) && (k != "PLAY" || isSwitchWord(peek(1)))) return eventStatement(block);
    if (k == "LOCK" || k == "UNLOCK") return lockStatement(block);
    if (k == "WIDTH" && (peek(1).isSymbol("#") || peek(1).isKeyword("LPRINT")))
      return widthOfFile(block);
    // These two are functions elsewhere. As a statement they need the = right behind them; without
    // it they reach the refusal at the end.
    if ((k == "DATE$" || k == "TIME$") && peek(1).isSymbol("=")) {
      const Token& kw = take();
      auto s = make(StmtKind::Statement, kw);
      s->name = kw.text;
      take();
      s->args.push_back(expression());
      block.push_back(std::move(s));
      return;
    }
    // Words whose arguments are a plain list between commas share one reader. A keyword found in
    // neither set is refused below.
    static const std::set<std::string> generic = {
        "BEEP", "BLOAD",  "BSAVE", "CHDIR", "CLEAR", "CLS",       "COLOR",   "ERROR", "FILES",
        "KILL", "LOCATE", "MKDIR", "OUT",   "POKE",  "RANDOMIZE", "RESET",   "RMDIR", "SCREEN",
        "SEEK", "SLEEP",  "SOUND", "WAIT",  "WIDTH", "PCOPY",     "PALETTE", "DRAW"};
    static const std::set<std::string> program = {"SHELL", "CHAIN",   "RUN", "TRON",
                                                  "TROFF", "ENVIRON", "PLAY"};
    if (generic.contains(k) || program.contains(k)) return genericStatement(block);
    fail(t, "Advanced feature unavailable");
  }

  // ---- graphics statements ----
  // PSET, PRESET, LINE, CIRCLE and PAINT as a run-time Statement: the
  // points' coordinates come first (x, y per point), then the statement's
  // other arguments in order, an omitted one null; `variant` holds the
  // point flags (kStepFirst, kStepSecond, kFromLastPoint) and `labels` a
  // LINE's B or BF.
  void graphics(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Statement, kw);
    s->name = kw.text;
    if (kw.text == "LINE") {
      // LINE -(x, y) names no first point, so two nulls hold its place and the second point keeps
      // its index: LINE -(10, 20), 4, BF gives null, null, 10, 20, 4 and BF in `labels`.
      if (!peek().isSymbol("-")) {
        if (point(*s)) s->variant |= kGraphicsStepFirst;
      } else {
        s->variant |= kGraphicsFromLastPoint;
        s->args.push_back(nullptr);
        s->args.push_back(nullptr);
      }
      expectSymbol("-");
      if (point(*s)) s->variant |= kGraphicsStepSecond;
      if (acceptSymbol(",")) {
        // A colour left out leaves a null, so a style after it keeps its index too: in LINE (0,
        // 0)-(9, 9), , , 255 the style is still the sixth argument.
        optionalArgument(*s);
        if (acceptSymbol(",")) {
          if (peek().kind == Tok::Name && (peek().text == "B" || peek().text == "BF"))
            s->labels.push_back(take().text);
          if (acceptSymbol(",")) s->args.push_back(expression());
        }
      }
    } else {
      if (point(*s)) s->variant |= kGraphicsStepFirst;
      // The radius is required and comes third, behind the centre. The arguments after it may be
      // left out one by one, each leaving a null.
      if (kw.text == "CIRCLE") {
        expectSymbol(",");
        s->args.push_back(expression());
      }
      while (acceptSymbol(",")) optionalArgument(*s);
    }
    expectEnd();
    block.push_back(std::move(s));
  }

  // VIEW [SCREEN] (x1, y1)-(x2, y2)[, [fill][, border]] and WINDOW [SCREEN]
  // (x1, y1)-(x2, y2): the four coordinates, then VIEW's colours; `flag`
  // for SCREEN; no arguments for the bare statement.
  void viewWindow(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Statement, kw);
    s->name = kw.text;
    if (!atEnd()) {
      s->flag = acceptKeyword("SCREEN");
      // point accepts STEP, which has no meaning in these two statements, so a true result is
      // turned into an error afterwards.
      if (point(*s)) fail(kw, "Expected: (");
      expectSymbol("-");
      if (point(*s)) fail(kw, "Expected: (");
      if (kw.text == "VIEW") {
        while (acceptSymbol(",")) optionalArgument(*s);
      }
    }
    expectEnd();
    block.push_back(std::move(s));
  }

  // GET [STEP](x1, y1)-[STEP](x2, y2), array[(index)] and PUT [STEP](x, y),
  // array[(index)][, action]: the coordinates, then the array element;
  // PUT's action word in `labels`.
  void graphicsArray(Block& block, bool put) {
    const Token& kw = take();
    auto s = make(StmtKind::Statement, kw);
    s->name = put ? "PUT GRAPHICS" : "GET GRAPHICS";
    // GET reads two corners and PUT one, so the array is the fifth argument for GET and the third
    // for PUT.
    if (point(*s)) s->variant |= kGraphicsStepFirst;
    if (!put) {
      expectSymbol("-");
      if (point(*s)) s->variant |= kGraphicsStepSecond;
    }
    expectSymbol(",");
    s->args.push_back(variable());
    if (put && acceptSymbol(",")) {
      const Token& action = peek();
      if (!(action.isKeyword("PSET") || action.isKeyword("PRESET") || action.isKeyword("AND") ||
            action.isKeyword("OR") || action.isKeyword("XOR")))
        fail(action, "Expected: PSET or PRESET or AND or OR or XOR");
      s->labels.push_back(take().text);
    }
    expectEnd();
    block.push_back(std::move(s));
  }

  // [STEP] (x, y); true for STEP.
  bool point(Stmt& s) {
    const bool step = acceptKeyword("STEP");
    expectSymbol("(");
    s.args.push_back(expression());
    expectSymbol(",");
    s.args.push_back(expression());
    expectSymbol(")");
    return step;
  }

  void optionalArgument(Stmt& s) {
    // A left-out argument gets a null so that the later ones can be found by index. The comma that
    // ends it is not taken; the caller's loop needs it.
    if (peek().isSymbol(",") || atEnd())
      s.args.push_back(nullptr);
    else
      s.args.push_back(expression());
  }

  std::string labelName() {
    const Token& t = peek();
    // Numbers and names both come back as text, in the form in which lineLabel stores them, so a
    // jump and its target can be matched as strings. Digits alone count as a line number here as
    // well.
    if (t.kind == Tok::Number && !t.text.empty() &&
        t.text.find_first_not_of("0123456789") == std::string::npos) {
      take();
      return t.text;
    }
    if (t.kind == Tok::Name && t.suffix == 0) {
      take();
      return t.text;
    }
    fail(t, "Expected: label or line number");
  }

  // Foo, Foo(1) and Foo(1) = 2 begin alike, so the left side is read as a variable first, and the
  // = behind it decides between an assignment and a call.
  void assignmentOrCall(Block& block) {
    const Token& start = peek();
    ExprPtr target = variable();
    if (acceptSymbol("=")) {
      auto s = make(StmtKind::Let, start);
      s->args.push_back(std::move(target));
      s->args.push_back(expression());
      block.push_back(std::move(s));
      return;
    }
    // A SUB called without CALL: name [arg, arg...]
    if (!target->fields.empty()) fail(peek(), "Expected: =");
    // The tree built for a variable is taken apart again: its text becomes the procedure's name
    // and its subscripts become the arguments.
    auto s = make(StmtKind::Call, start);
    s->name = target->text;
    if (target->hasArgs) {
      // name (x): the parentheses make x an expression, passed as a copy.
      for (auto& a : target->args) {
        // nameExpr allows an argument to be left out and stores a null for it, which a call of a
        // SUB does not accept.
        if (!a) fail(start, "Expected: expression");
        a->parenthesized = true;
        s->args.push_back(std::move(a));
      }
      if (!atEnd()) fail(peek(), "Expected: end-of-statement");
    } else if (!atEnd()) {
      do s->args.push_back(expression());
      while (acceptSymbol(","));
    }
    block.push_back(std::move(s));
  }

  // Here the parentheses belong to CALL and do not turn arguments into copies: in CALL Foo(x, (y))
  // y alone is marked as parenthesized, by primary.
  void callStatement(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Call, kw);
    const Token& n = peek();
    if (n.kind != Tok::Name) fail(n, "Expected: identifier");
    s->name = take().text;
    if (acceptSymbol("(")) {
      if (!acceptSymbol(")")) {
        do s->args.push_back(expression());
        while (acceptSymbol(","));
        expectSymbol(")");
      }
    }
    block.push_back(std::move(s));
  }

  // Collects arguments by position, with a null for one that was left out: LOCATE , 5 gives null
  // and 5. How many a statement may have is not checked here.
  void genericStatement(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Statement, kw);
    s->name = kw.text;
    if (kw.text == "SEEK") acceptSymbol("#");
    if (!atEnd()) {
      while (true) {
        if (peek().isSymbol(",")) {
          s->args.push_back(nullptr);
        } else {
          s->args.push_back(expression());
        }
        if (!acceptSymbol(",")) break;
        if (atEnd()) s->args.push_back(nullptr);
      }
    }
    block.push_back(std::move(s));
  }

  void fileList(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Statement, kw);
    s->name = kw.text;
    // A bare CLOSE leaves the list empty. The # is optional for each number, so CLOSE #1, 2 names
    // two files.
    if (!atEnd()) {
      do {
        acceptSymbol("#");
        s->args.push_back(expression());
      } while (acceptSymbol(","));
    }
    block.push_back(std::move(s));
  }

  ExprPtr fileNumber() {
    expectSymbol("#");
    return expression();
  }

  // The file and the USING format have fixed places, args[0] and args[1], each null if not given;
  // what is to be printed goes into `items`.
  void print(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Print, kw);
    ExprPtr file;
    if (peek().isSymbol("#")) {
      file = fileNumber();
      // PRINT #1 with nothing behind it is complete without a comma.
      if (!atEnd()) expectSymbol(",");
    }
    s->args.push_back(std::move(file));
    ExprPtr format;
    if (acceptKeyword("USING")) {
      format = expression();
      if (!acceptSymbol(";")) expectSymbol(",");
    }
    s->args.push_back(std::move(format));
    if (kw.text == "LPRINT") s->flag = true;
    // Separators are items of their own: PRINT a; b; gives a, semicolon, b, semicolon, so a
    // separator at the end of the line is not lost. None is demanded between two values, and PRINT
    // "A" "B" gives two value items in a row.
    while (!atEnd()) {
      PrintItem item;
      if (acceptSymbol(",")) {
        item.kind = PrintItem::Comma;
      } else if (acceptSymbol(";")) {
        item.kind = PrintItem::Semicolon;
      } else if (peek().isKeyword("TAB") || peek().isKeyword("SPC")) {
        item.kind = take().text == "TAB" ? PrintItem::Tab : PrintItem::Spc;
        expectSymbol("(");
        item.value = expression();
        expectSymbol(")");
      } else {
        item.value = expression();
      }
      s->items.push_back(std::move(item));
    }
    block.push_back(std::move(s));
  }

  // args[0] is the file, or null if none was given, so the values start at args[1] in both cases.
  void write(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Write, kw);
    ExprPtr file;
    if (peek().isSymbol("#")) {
      file = fileNumber();
      if (!atEnd()) expectSymbol(",");
    }
    s->args.push_back(std::move(file));
    if (!atEnd()) {
      do s->args.push_back(expression());
      while (acceptSymbol(","));
    }
    block.push_back(std::move(s));
  }

  // Serves INPUT and LINE INPUT, which differ in `variant` and in the number of variables: LINE
  // INPUT stops after one. The variables start at args[2], behind the file and the prompt, of
  // which one at least is null.
  void input(Block& block, bool line) {
    const Token& kw = take();
    auto s = make(StmtKind::Input, kw);
    s->variant = line;
    ExprPtr file, prompt;
    if (peek().isSymbol("#")) {
      file = fileNumber();
      expectSymbol(",");
    } else {
      if (acceptSymbol(";")) s->flag = true;  // the cursor stays on the line after Enter
      // A prompt has to be a string literal; a name such as a$ in this place is already the first
      // variable to be filled.
      if (peek().kind == Tok::String) {
        // The prompt is an ordinary string node, with its suffix field borrowed to remember the
        // comma. primary does not set a suffix on strings, so the mark means nothing outside of
        // INPUT.
        prompt = std::make_unique<Expr>();
        prompt->kind = ExprKind::String;
        prompt->pos = posOf(peek());
        prompt->text = take().text;
        // ";" adds the question mark, "," not.
        if (acceptSymbol(","))
          prompt->suffix = ',';
        else
          expectSymbol(";");
      }
    }
    s->args.push_back(std::move(file));
    s->args.push_back(std::move(prompt));
    do s->args.push_back(variable());
    while (!line && acceptSymbol(","));
    block.push_back(std::move(s));
  }

  // Two spellings give two layouts, told apart by `flag`. A comma after the first expression means
  // the form with the mode first, stored as mode, file number, name and length. The other form
  // stores name, file number and length, and its mode goes into `variant`. In both the length
  // comes last and is null if not given.
  void open(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Open, kw);
    ExprPtr first = expression();
    if (acceptSymbol(",")) {
      // OPEN "O", #1, "NAME" [, len]
      s->flag = true;
      s->args.push_back(std::move(first));
      acceptSymbol("#");
      s->args.push_back(expression());
      expectSymbol(",");
      s->args.push_back(expression());
      s->args.push_back(acceptSymbol(",") ? expression() : nullptr);
      block.push_back(std::move(s));
      return;
    }
    s->args.push_back(std::move(first));
    s->variant = 3;  // RANDOM unless FOR says otherwise
    if (acceptKeyword("FOR")) {
      const Token& m = take();
      static const std::array<const char*, 5> modes = {"INPUT", "OUTPUT", "APPEND", "RANDOM",
                                                       "BINARY"};
      // The mode is stored as its index in the list, so FOR APPEND gives 2 and FOR BINARY 4; -1
      // means that no word matched. Changing the order of the list changes the stored numbers, and
      // also the 3 set above for RANDOM.
      s->variant = -1;
      for (int i = 0; i < 5; ++i) {
        if (m.isKeyword(modes[i])) s->variant = i;
      }
      if (s->variant < 0) fail(m, "Expected: INPUT or OUTPUT or APPEND or RANDOM or BINARY");
    }
    // ACCESS and the sharing words after it are read over and leave nothing in the node: ACCESS
    // READ LOCK WRITE AS #1 is stored like AS #1.
    if (acceptKeyword("ACCESS")) {
      while (peek().isKeyword("READ") || peek().isKeyword("WRITE")) take();
    }
    while (peek().kind == Tok::Keyword && (peek().text == "SHARED" || peek().text == "LOCK" ||
                                           peek().text == "READ" || peek().text == "WRITE"))
      take();
    expectKeyword("AS");
    acceptSymbol("#");
    s->args.push_back(expression());
    ExprPtr length;
    // LEN is accepted as a plain name and as a keyword. Without it the statement ends here, with a
    // null for the length.
    if (peek().kind == Tok::Name && peek().text == "LEN") {
      take();
    } else if (!acceptKeyword("LEN")) {
      s->args.push_back(nullptr);
      block.push_back(std::move(s));
      return;
    }
    expectSymbol("=");
    s->args.push_back(expression());
    block.push_back(std::move(s));
  }

  // Behind the file number the list runs in pairs of a width and its variable: FIELD #1, 20 AS a$,
  // 4 AS b$ gives 1, 20, a$, 4, b$.
  void field(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Field, kw);
    acceptSymbol("#");
    s->args.push_back(expression());
    while (acceptSymbol(",")) {
      s->args.push_back(expression());
      expectKeyword("AS");
      s->args.push_back(variable());
    }
    block.push_back(std::move(s));
  }

  // Stores three arguments whatever was written: GET #1, , r gives 1, null, r, while GET #1, 5
  // gives 1, 5, null.
  void getPut(Block& block, bool put) {
    const Token& kw = take();
    auto s = make(StmtKind::GetPut, kw);
    s->variant = put;
    acceptSymbol("#");
    s->args.push_back(expression());
    ExprPtr record, var;
    if (acceptSymbol(",")) {
      if (!peek().isSymbol(",") && !atEnd()) record = expression();
      if (acceptSymbol(",")) var = variable();
    }
    s->args.push_back(std::move(record));
    s->args.push_back(std::move(var));
    block.push_back(std::move(s));
  }

  // MID$ at the start of a statement is a target, not a function. Four arguments are stored in
  // either form: MID$(a$, 2) = x$ gives a$, 2, null and x$, the null standing for the length.
  void midAssign(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::MidAssign, kw);
    expectSymbol("(");
    s->args.push_back(variable());
    expectSymbol(",");
    s->args.push_back(expression());
    s->args.push_back(acceptSymbol(",") ? expression() : nullptr);
    expectSymbol(")");
    expectSymbol("=");
    s->args.push_back(expression());
    block.push_back(std::move(s));
  }

  // END, STOP and SYSTEM share one node, with variant 0, 1 and 2. STOP reads no value, so one
  // written behind it stays unread and fails the caller's end-of-statement check.
  void endStatement(Block& block, int variant) {
    const Token& kw = take();
    auto s = make(StmtKind::End, kw);
    s->variant = variant;
    if (!atEnd() && variant != 1) {
      if (peek().kind == Tok::Keyword) fail(peek(), unexpectedCloser(kw));
      s->args.push_back(expression());
    }
    block.push_back(std::move(s));
  }

  // Changes the table of default types at once and adds no statement, so it acts by its place in
  // the text and not when the program runs. DEFINT A-C, X sets the entries 0, 1, 2 and 23.
  void defType() {
    const Token& kw = take();
    Type type = Type::Single;
    if (kw.text == "DEFINT")
      type = Type::Integer;
    else if (kw.text == "DEFLNG")
      type = Type::Long;
    else if (kw.text == "DEFDBL")
      type = Type::Double;
    else if (kw.text == "DEFSTR")
      type = Type::String;
    else if (kw.text != "DEFSNG")
      fail(kw, "Syntax error");
    do {
      const Token& from = peek();
      // A letter arrives as a name of one character, so a longer name or one with a suffix is
      // refused.
      if (from.kind != Tok::Name || from.text.size() != 1 || from.suffix != 0)
        fail(from, "Expected: letter");
      take();
      char last = from.text[0];
      if (acceptSymbol("-")) {
        const Token& to = peek();
        if (to.kind != Tok::Name || to.text.size() != 1 || to.suffix != 0)
          fail(to, "Expected: letter");
        take();
        last = to.text[0];
      }
      for (char c = from.text[0]; c <= last; ++c) defaults_[c - 'A'] = type;
    } while (acceptSymbol(","));
  }

  // Reads three forms: DEF SEG, a one-line function with its expression in args, and a longer one
  // with its statements in blocks[0]. A function's node has either the expression or the block,
  // which tells the last two apart.
  void def(Block& block) {
    const Token& kw = take();
    Depth depth(*this, kw);
    if (peek().isKeyword("SEG")) {
      take();
      auto s = make(StmtKind::DefSeg, kw);
      // A bare DEF SEG leaves args empty, so it can be told from one with an address.
      if (acceptSymbol("=")) s->args.push_back(expression());
      block.push_back(std::move(s));
      return;
    }
    const Token& n = peek();
    if (n.kind != Tok::Name || !n.text.starts_with("FN")) fail(n, "Expected: FN name or SEG");
    take();
    auto s = make(StmtKind::DefFn, kw);
    s->name = n.text;
    Decl result;
    result.name = n.text;
    result.suffix = n.suffix;
    result.implicitType = implicitOf(n.text);
    // decls[0] describes the function itself, with its suffix and default type for the result; the
    // parameters follow from decls[1] on.
    s->decls.push_back(std::move(result));
    for (Decl& p : parameterList(false)) s->decls.push_back(std::move(p));
    if (acceptSymbol("=")) {
      s->args.push_back(expression());
      block.push_back(std::move(s));
      return;
    }
    expectEnd();
    s->blocks.emplace_back();
    statements(s->blocks[0], false);
    if (!(peek().isKeyword("END") && peek(1).isKeyword("DEF"))) {
      if (peek().kind == Tok::End) fail(kw, "DEF without END DEF");
      fail(peek(), unexpectedCloser(peek()));
    }
    take();
    take();
    block.push_back(std::move(s));
  }

  // `variant` tells the statements apart: 0 for DIM, 1 for REDIM, 2 for SHARED, 3 for STATIC and 4
  // for COMMON.
  void dim(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Dim, kw);
    if (kw.text == "REDIM") {
      s->variant = 1;
      // PRESERVE is not looked for as a keyword but as a name with this text, right behind REDIM.
      if (peek().kind == Tok::Name && peek().text == "PRESERVE") {
        take();
        s->flag = true;
      }
    } else if (kw.text == "SHARED") {
      s->variant = 2;
    } else if (kw.text == "STATIC") {
      s->variant = 3;
    } else if (kw.text == "COMMON") {
      s->variant = 4;
      // The name of a COMMON block is checked for form and dropped.
      if (acceptSymbol("/")) {
        name();
        expectSymbol("/");
      }
    }
    // SHARED as the second word goes into `name`, since `variant` already holds the first word.
    if ((s->variant == 0 || s->variant == 1 || s->variant == 4) && acceptKeyword("SHARED")) {
      s->name = "SHARED";
    }
    // DIM and REDIM give an array its size; in the other statements the parentheses merely say
    // that the name is an array.
    const bool bounds = s->variant == 0 || s->variant == 1;
    do s->decls.push_back(declName(bounds, true));
    while (acceptSymbol(","));
    block.push_back(std::move(s));
  }

  void constStatement(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Const, kw);
    do {
      Decl d;
      const Token& n = name();
      d.pos = posOf(n);
      d.name = n.text;
      d.suffix = n.suffix;
      d.implicitType = implicitOf(n.text);
      expectSymbol("=");
      // The value travels in the Decl's fixedLength field, although no length is meant: CONST n =
      // 3 * 4 stores the whole product there, unevaluated.
      d.fixedLength = expression();
      s->decls.push_back(std::move(d));
    } while (acceptSymbol(","));
    block.push_back(std::move(s));
  }

  // ---- event trapping ----
  static bool isEventSource(const std::string& k) {
    return k == "TIMER" || k == "KEY" || k == "PEN" || k == "PLAY" || k == "STRIG" || k == "COM" ||
           k == "UEVENT";
  }
  static bool isSwitchWord(const Token& t) {
    return t.isKeyword("ON") || t.isKeyword("OFF") || t.isKeyword("STOP") || t.isSymbol("(");
  }

  // source[(n)] ON | OFF | STOP, and KEY's own forms: KEY ON, KEY OFF,
  // KEY LIST, KEY n, text$.
  void eventStatement(Block& block) {
    const Token& kw = take();
    // KEY(n) ON switches a trap like the other sources and goes on below. Without the parenthesis
    // it is one of KEY's own forms, which become a Statement with a name for each.
    if (kw.text == "KEY" && !peek().isSymbol("(")) {
      auto s = make(StmtKind::Statement, kw);
      if (acceptKeyword("ON")) {
        s->name = "KEY ON";
      } else if (acceptKeyword("OFF")) {
        s->name = "KEY OFF";
      } else if (acceptKeyword("LIST")) {
        s->name = "KEY LIST";
      } else {
        s->name = "KEY";
        s->args.push_back(expression());
        expectSymbol(",");
        s->args.push_back(expression());
      }
      block.push_back(std::move(s));
      return;
    }
    auto s = make(StmtKind::TrapSwitch, kw);
    s->name = kw.text;
    // The entry is null for a source without a number, as in TIMER ON, so args has one element in
    // either case.
    s->args.push_back(eventNumber());
    if (acceptKeyword("ON"))
      s->variant = 0;
    else if (acceptKeyword("OFF"))
      s->variant = 1;
    else if (acceptKeyword("STOP"))
      s->variant = 2;
    else
      fail(peek(), "Expected: ON, OFF or STOP");
    block.push_back(std::move(s));
  }

  ExprPtr eventNumber() {
    if (!acceptSymbol("(")) return nullptr;
    ExprPtr n = expression();
    expectSymbol(")");
    return n;
  }

  // LOCK and UNLOCK [#]n [, record | [start] TO end]: args file, start, end.
  void lockStatement(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Statement, kw);
    s->name = kw.text;
    acceptSymbol("#");
    s->args.push_back(expression());
    ExprPtr start, end;
    if (acceptSymbol(",")) {
      // LOCK #1, 5 gives the start 5 and a null end, LOCK #1, TO 9 a null start and the end 9, and
      // LOCK #1 two nulls. A single record is thus told from a range by its missing end.
      if (!peek().isKeyword("TO")) start = expression();
      if (acceptKeyword("TO")) end = expression();
      if (!start && !end) fail(peek(), "Expected: expression");
    }
    s->args.push_back(std::move(start));
    s->args.push_back(std::move(end));
    block.push_back(std::move(s));
  }

  // WIDTH #n, width and WIDTH LPRINT width.
  void widthOfFile(Block& block) {
    const Token& kw = take();
    auto s = make(StmtKind::Statement, kw);
    if (acceptKeyword("LPRINT")) {
      s->name = "WIDTH LPRINT";
    } else {
      s->name = "WIDTH #";
      expectSymbol("#");
      s->args.push_back(expression());
      expectSymbol(",");
    }
    // The width comes last in both forms: second behind the file number, or alone for LPRINT.
    s->args.push_back(expression());
    block.push_back(std::move(s));
  }

  void onStatement(Block& block) {
    const Token& kw = take();
    // Event sources are tried before the general form because TIMER, PEN, PLAY and STRIG are
    // functions as well. Right behind ON they name an event and have to be followed by GOSUB.
    if (peek().kind == Tok::Keyword && isEventSource(peek().text)) {
      auto s = make(StmtKind::OnEvent, kw);
      s->name = take().text;
      s->args.push_back(eventNumber());
      expectKeyword("GOSUB");
      s->labels.push_back(labelName());
      block.push_back(std::move(s));
      return;
    }
    if (acceptKeyword("ERROR")) {
      auto s = make(StmtKind::OnError, kw);
      expectKeyword("GOTO");
      // The 0 of ON ERROR GOTO 0 is kept as a label name here, unlike the 0 of RESUME.
      s->name = labelName();
      block.push_back(std::move(s));
      return;
    }
    auto s = make(StmtKind::OnJump, kw);
    s->args.push_back(expression());
    if (acceptKeyword("GOSUB"))
      s->variant = 1;
    else
      expectKeyword("GOTO");
    // The order has to be kept: the selector's value picks a label by its position, counted from
    // 1.
    do s->labels.push_back(labelName());
    while (acceptSymbol(","));
    block.push_back(std::move(s));
  }

  // IF cond THEN ... in its one-line or block form.
  void ifStatement(Block& block) {
    // conds[i] belongs to blocks[i], and a block beyond the last condition is the ELSE part. The
    // one-line form, the GOTO form and the block form keep to this same layout.
    const Token& kw = take();
    Depth depth(*this, kw);
    auto s = make(StmtKind::If, kw);
    s->conds.push_back(expression());
    if (acceptKeyword("GOTO")) {
      s->blocks.emplace_back();
      // IF c GOTO 100 is stored as if it read IF c THEN GOTO 100; the jump takes its position from
      // the IF.
      auto jump = make(StmtKind::Goto, kw);
      jump->name = labelName();
      s->blocks[0].push_back(std::move(jump));
      singleLineElse(*s);
      block.push_back(std::move(s));
      return;
    }
    expectKeyword("THEN");
    // What follows THEN decides the form: a line that ends there starts a block IF, which runs to
    // its END IF.
    if (peek().kind == Tok::EndOfLine || peek().kind == Tok::End) {
      blockIf(*s, kw);
      block.push_back(std::move(s));
      return;
    }
    s->blocks.emplace_back();
    singleLineBranch(s->blocks[0], kw);
    singleLineElse(*s);
    block.push_back(std::move(s));
  }

  // The statements of one branch of a one-line IF: a line number alone is a
  // GOTO; otherwise statements to the ELSE or the line's end.
  void singleLineBranch(Block& branch, const Token& kw) {
    if (peek().kind == Tok::Number) {
      auto jump = make(StmtKind::Goto, kw);
      jump->name = labelName();
      branch.push_back(std::move(jump));
      return;
    }
    while (true) {
      if (peek().kind == Tok::EndOfLine || peek().kind == Tok::End || peek().isKeyword("ELSE"))
        return;
      if (peek().kind == Tok::Colon) {
        take();
        continue;
      }
      // An IF inside the branch takes the nearest ELSE: in IF a THEN IF b THEN x ELSE y the inner
      // statement has consumed the ELSE before this loop looks again. A second ELSE on the line
      // then goes to the outer IF.
      statement(branch);
      if (!atEnd()) fail(peek(), "Expected: end-of-statement");
    }
  }

  void singleLineElse(Stmt& s) {
    if (!peek().isKeyword("ELSE")) return;
    const Token& kw = take();
    s.blocks.emplace_back();
    singleLineBranch(s.blocks.back(), kw);
  }

  // Each pass of the loop begins at the word that ended the body before it. `kw` is the opening
  // IF, where the error is placed when the text ends without END IF.
  void blockIf(Stmt& s, const Token& kw) {
    s.blocks.emplace_back();
    statements(s.blocks.back(), false);
    while (true) {
      const Token& t = peek();
      if (t.isKeyword("ELSEIF")) {
        take();
        s.conds.push_back(expression());
        expectKeyword("THEN");
        s.blocks.emplace_back();
        statements(s.blocks.back(), false);
        continue;
      }
      if (t.isKeyword("ELSE")) {
        take();
        s.blocks.emplace_back();
        statements(s.blocks.back(), false);
        // Nothing but END IF may follow the ELSE part, so a second ELSE, or an ELSEIF after it, is
        // refused here. The END IF itself is taken on the next pass.
        if (!(peek().isKeyword("END") && peek(1).isKeyword("IF"))) {
          if (peek().kind == Tok::End) fail(kw, "Block IF without END IF");
          fail(peek(), unexpectedCloser(peek()));
        }
        continue;
      }
      if (t.isKeyword("END") && peek(1).isKeyword("IF")) {
        take();
        take();
        return;
      }
      if (t.kind == Tok::End) fail(kw, "Block IF without END IF");
      fail(t, unexpectedCloser(t));
    }
  }

  // args holds the counter, the start, the limit and the step, the step being null if not written.
  // The loop ends at its own NEXT or with a name left over from a NEXT that has closed an inner
  // loop as well.
  void forStatement(Block& block) {
    const Token& kw = take();
    Depth depth(*this, kw);
    auto s = make(StmtKind::For, kw);
    const Token& n = peek();
    if (n.kind != Tok::Name) fail(n, "Expected: variable");
    s->args.push_back(variable());
    // Something with subscripts, such as a(1), cannot be the counter; the error is placed at its
    // name.
    if (s->args[0]->hasArgs || !s->args[0]->fields.empty()) fail(n, "Expected: simple variable");
    expectSymbol("=");
    s->args.push_back(expression());
    expectKeyword("TO");
    s->args.push_back(expression());
    s->args.push_back(acceptKeyword("STEP") ? expression() : nullptr);
    expectEnd();
    s->blocks.emplace_back();
    statements(s->blocks[0], false);
    // After NEXT k, j, i the innermost loop has used k and left j and i pending. Each enclosing
    // body then stops at once, and its loop comes through here, takes the name at the front and
    // reads no further NEXT. The names are thus checked from the inner loop outwards.
    if (pendingNext_ > 0) {
      --pendingNext_;
      // Copied, because the erase below destroys the element.
      const std::string var = pendingNames_.front();
      pendingNames_.erase(pendingNames_.begin());
      // The name's own token has already been passed, so an error is placed at the current token
      // instead.
      checkNextName(var, *s, peek());
    } else {
      const Token& next = peek();
      if (!next.isKeyword("NEXT")) {
        if (next.kind == Tok::End) fail(kw, "FOR without NEXT");
        fail(next, unexpectedCloser(next));
      }
      take();
      // A bare NEXT closes this loop and no other, with no name to compare.
      if (!atEnd()) {
        const Token& v = name("variable");
        checkNextName(v.text + (v.suffix ? std::string(1, v.suffix) : ""), *s, v);
        while (acceptSymbol(",")) {
          const Token& more = name("variable");
          pendingNames_.push_back(more.text + (more.suffix ? std::string(1, more.suffix) : ""));
          ++pendingNext_;
        }
      }
    }
    block.push_back(std::move(s));
  }

  // The suffix may be dropped in the NEXT but not added: FOR i% accepts both NEXT i% and NEXT i,
  // while FOR i refuses NEXT i%.
  void checkNextName(const std::string& written, const Stmt& s, const Token& at) {
    const Expr& var = *s.args[0];
    const std::string own = var.text + (var.suffix ? std::string(1, var.suffix) : "");
    if (written != own && written != var.text) fail(at, "NEXT without FOR");
  }

  // `variant` says where the test stands: 0 for none, 1 for WHILE and 2 for UNTIL behind DO, 3 for
  // WHILE and 4 for UNTIL behind LOOP. conds is empty for 0 and has one entry otherwise.
  void doStatement(Block& block) {
    const Token& kw = take();
    Depth depth(*this, kw);
    auto s = make(StmtKind::Do, kw);
    if (acceptKeyword("WHILE")) {
      s->variant = 1;
      s->conds.push_back(expression());
    } else if (acceptKeyword("UNTIL")) {
      s->variant = 2;
      s->conds.push_back(expression());
    }
    expectEnd();
    s->blocks.emplace_back();
    statements(s->blocks[0], false);
    const Token& loop = peek();
    if (!loop.isKeyword("LOOP")) {
      if (loop.kind == Tok::End) fail(kw, "DO without LOOP");
      fail(loop, unexpectedCloser(loop));
    }
    take();
    // If DO already had a test, one behind LOOP is not read, and the word left over fails the
    // caller's end-of-statement check.
    if (s->variant == 0) {
      if (acceptKeyword("WHILE")) {
        s->variant = 3;
        s->conds.push_back(expression());
      } else if (acceptKeyword("UNTIL")) {
        s->variant = 4;
        s->conds.push_back(expression());
      }
    }
    block.push_back(std::move(s));
  }

  // A missing WEND is reported at the WHILE, while a closing word that belongs to another block is
  // reported where it stands.
  void whileStatement(Block& block) {
    const Token& kw = take();
    Depth depth(*this, kw);
    auto s = make(StmtKind::While, kw);
    s->conds.push_back(expression());
    expectEnd();
    s->blocks.emplace_back();
    statements(s->blocks[0], false);
    const Token& wend = peek();
    if (!wend.isKeyword("WEND")) {
      if (wend.kind == Tok::End) fail(kw, "WHILE without WEND");
      fail(wend, unexpectedCloser(wend));
    }
    take();
    block.push_back(std::move(s));
  }

  // args[0] is the value under test, and `cases` holds the clauses in the order of the text. A
  // clause's body is read by statements, which stops at the next CASE or at END SELECT and leaves
  // that word for this loop.
  void selectStatement(Block& block) {
    const Token& kw = take();
    Depth depth(*this, kw);
    expectKeyword("CASE");
    auto s = make(StmtKind::Select, kw);
    s->args.push_back(expression());
    expectEnd();
    while (peek().kind == Tok::EndOfLine || peek().kind == Tok::Colon) take();
    while (true) {
      const Token& t = peek();
      if (t.isKeyword("END") && peek(1).isKeyword("SELECT")) {
        take();
        take();
        break;
      }
      if (t.kind == Tok::End) fail(kw, "SELECT without END SELECT");
      // The first CASE's line number or label stands before the SELECT;
      // the later ones end the clause before them.
      if (s->cases.empty() && t.startsLine && !t.isKeyword("CASE")) {
        // lineLabel adds to the block around the SELECT. That block's growth is the sign that a
        // label was taken, and the CASE is then looked for again from the next token.
        const size_t labels = block.size();
        lineLabel(block);
        if (block.size() != labels) continue;
      }
      // Also reached when a body was stopped by a closing word of another kind: a stray NEXT
      // inside a clause is reported as a missing CASE.
      if (!t.isKeyword("CASE")) fail(t, "Expected: CASE");
      take();
      CaseClause clause;
      clause.pos = posOf(t);
      if (acceptKeyword("ELSE")) {
        clause.isElse = true;
      } else {
        do clause.tests.push_back(caseTest());
        while (acceptSymbol(","));
      }
      statements(clause.body, false);
      s->cases.push_back(std::move(clause));
    }
    block.push_back(std::move(s));
  }

  // A test is a comparison, a range with TO, or a single value in `low`. IS may be left out before
  // an operator, so CASE IS > 5 and CASE > 5 give the same test.
  CaseTest caseTest() {
    CaseTest test;
    if (acceptKeyword("IS")) {
      test.kind = CaseTest::Is;
      const Token& op = peek();
      const std::optional<Op> rel = relation(op);
      if (!rel) fail(op, "Expected: relational operator");
      take();
      test.compare = *rel;
      test.low = expression();
      return test;
    }
    if (const auto rel = relation(peek())) {
      take();
      test.kind = CaseTest::Is;
      test.compare = *rel;
      test.low = expression();
      return test;
    }
    test.low = expression();
    if (acceptKeyword("TO")) {
      test.kind = CaseTest::Range;
      test.high = expression();
    }
    return test;
  }

  // Looks without taking. The empty result for other tokens is what ends the loop in relational
  // and sends caseTest on to a plain value.
  static std::optional<Op> relation(const Token& t) {
    if (t.kind != Tok::Symbol) return std::nullopt;
    if (t.text == "=") return Op::Eq;
    if (t.text == "<>") return Op::Ne;
    if (t.text == "<") return Op::Lt;
    if (t.text == "<=") return Op::Le;
    if (t.text == ">") return Op::Gt;
    if (t.text == ">=") return Op::Ge;
    return std::nullopt;
  }

  // ---- expressions ----
  // A variable, array element, record field or call: name[.part][(args)][.field].
  ExprPtr variable() {
    // A function word passes here too and is marked in nameExpr by `keyword`, so this method does
    // not settle whether the result can be assigned to.
    const Token& n = peek();
    if (n.kind != Tok::Name && !(n.kind == Tok::Keyword && isFunctionWord(n.text)))
      fail(n, "Expected: variable");
    return nameExpr();
  }

  // Records what was written and does not decide what it means: a(1) may be an array element or a
  // function call, and in assignmentOrCall a SUB with its argument.
  ExprPtr nameExpr() {
    const Token& n = take();
    Depth depth(*this, n);
    auto e = std::make_unique<Expr>();
    e->kind = ExprKind::Name;
    e->pos = posOf(n);
    e->keyword = n.kind == Tok::Keyword;
    e->parts.push_back(n.text);
    e->suffix = n.suffix;
    // Dots before the parentheses are kept in two ways, as parts and joined in `text`, so a.b can
    // be read as a record's field or as one dotted name. The chain ends at a part with a suffix
    // and does not start after a keyword.
    while (!e->keyword && e->suffix == 0 && peek().isSymbol(".") && peek(1).kind == Tok::Name) {
      take();
      const Token& part = take();
      e->parts.push_back(part.text);
      e->suffix = part.suffix;
    }
    e->text = e->parts[0];
    for (size_t i = 1; i < e->parts.size(); ++i) e->text += "." + e->parts[i];
    // The first letter of the first part decides the default type, whatever the other parts are
    // called.
    e->implicitType = implicitOf(e->parts[0]);
    if (peek().isSymbol("(")) {
      take();
      // Set for empty parentheses as well, so f() and f stay different although neither has
      // arguments.
      e->hasArgs = true;
      if (!acceptSymbol(")")) {
        while (true) {
          // hashArgs gets one entry for each entry of args: INPUT$(5, #1) gives 5 and 1 with false
          // and true. An argument left out before a comma becomes null.
          bool hash = acceptSymbol("#");
          if (peek().isSymbol(",")) {
            e->args.push_back(nullptr);
          } else {
            e->args.push_back(expression());
          }
          e->hashArgs.push_back(hash);
          if (!acceptSymbol(",")) break;
        }
        expectSymbol(")");
      }
      // Fields behind the parentheses go into `fields` and not into parts: p(3).x gives the text
      // p, the argument 3 and the field x.
      while (peek().isSymbol(".") && peek(1).kind == Tok::Name) {
        take();
        e->fields.push_back(take().text);
      }
    }
    return e;
  }

  // Tells which keywords may start an expression; primary refuses the others. Some of them, such
  // as SCREEN, SEEK and TIMER, also start statements, and it is the place where the word stands
  // that decides how it is read.
  static bool isFunctionWord(const std::string& k) {
    static const std::set<std::string> words = {
        "ABS",      "ASC",     "ATN",    "CDBL",   "CHR$",    "CINT",    "CLNG",     "COMMAND$",
        "COS",      "CSNG",    "CSRLIN", "CVD",    "CVI",     "CVL",     "CVS",      "DATE$",
        "ENVIRON$", "EOF",     "ERL",    "ERR",    "EXP",     "FIX",     "FRE",      "FREEFILE",
        "HEX$",     "INKEY$",  "INP",    "INPUT$", "INSTR",   "INT",     "LBOUND",   "LCASE$",
        "LEFT$",    "LEN",     "LOC",    "LOF",    "LOG",     "LTRIM$",  "MID$",     "MKD$",
        "MKI$",     "MKL$",    "MKS$",   "OCT$",   "PEEK",    "POS",     "RIGHT$",   "RND",
        "RTRIM$",   "SADD",    "SCREEN", "SEEK",   "SGN",     "SIN",     "SPACE$",   "SQR",
        "STR$",     "STRING$", "TAN",    "TIME$",  "TIMER",   "UBOUND",  "UCASE$",   "VAL",
        "VARPTR",   "VARSEG",  "CVSMBF", "CVDMBF", "MKSMBF$", "MKDMBF$", "FILEATTR", "LPOS",
        "POINT",    "PMAP",    "VARPTR$"};
    static const std::set<std::string> machine = {"ERDEV", "ERDEV$", "SETMEM", "STICK",
                                                  "STRIG", "PEN",    "PLAY",   "IOCTL$"};
    return words.contains(k) || machine.contains(k);
  }

  // `at` is the operator's token, so the node's position is that of the operator and not of its
  // left operand.
  ExprPtr binary(Op op, ExprPtr left, ExprPtr right, const Token& at) {
    auto e = std::make_unique<Expr>();
    e->kind = ExprKind::Binary;
    e->pos = posOf(at);
    e->op = op;
    e->left = std::move(left);
    e->right = std::move(right);
    return e;
  }

  // The single operand goes into `left`, as for the left side of a binary node; `right` is not
  // set.
  ExprPtr unary(Op op, ExprPtr operand, const Token& at) {
    auto e = std::make_unique<Expr>();
    e->kind = ExprKind::Unary;
    e->pos = posOf(at);
    e->op = op;
    e->left = std::move(operand);
    return e;
  }

  // Precedence from loosest: IMP, EQV, XOR, OR, AND, NOT, relations, + -,
  // MOD, \, * /, unary -, ^.
  ExprPtr expression() { return logical(0); }

  // One method serves five levels, from IMP at 0 to AND at 4, and each takes its operands from the
  // next level up. In a OR b AND c, level 3 finds the OR and receives b AND c whole from level 4.
  // The loop groups operators of one level from the left.
  ExprPtr logical(int level) {
    static const std::array<std::pair<const char*, Op>, 5> ops = {
        {{"IMP", Op::Imp}, {"EQV", Op::Eqv}, {"XOR", Op::Xor}, {"OR", Op::Or}, {"AND", Op::And}}};
    if (level == 5) return notLevel();
    const Token& at = peek();
    Depth depth(*this, at);
    ExprPtr left = logical(level + 1);
    while (peek().isKeyword(ops[level].first)) {
      const Token& op = take();
      left = binary(ops[level].second, std::move(left), logical(level + 1), op);
    }
    return left;
  }

  // Takes a whole comparison as its operand, so NOT a = b means NOT (a = b). The call to itself
  // allows NOT NOT a.
  ExprPtr notLevel() {
    if (peek().isKeyword("NOT")) {
      const Token& op = take();
      Depth depth(*this, op);
      return unary(Op::Not, notLevel(), op);
    }
    return relational();
  }

  // Comparisons chain from the left: a < b < c compares the result of a < b with c.
  ExprPtr relational() {
    ExprPtr left = additive();
    while (const auto rel = relation(peek())) {
      const Token& op = take();
      left = binary(*rel, std::move(left), additive(), op);
    }
    return left;
  }

  // Plus and minus share a level and group from the left: 10 - 4 - 3 is 6 - 3 = 3.
  ExprPtr additive() {
    ExprPtr left = modulo();
    while (peek().isSymbol("+") || peek().isSymbol("-")) {
      const Token& op = take();
      left = binary(op.text == "+" ? Op::Add : Op::Sub, std::move(left), modulo(), op);
    }
    return left;
  }

  ExprPtr modulo() {
    ExprPtr left = intDivision();
    while (peek().isKeyword("MOD")) {
      const Token& op = take();
      left = binary(Op::Mod, std::move(left), intDivision(), op);
    }
    return left;
  }

  ExprPtr intDivision() {
    ExprPtr left = multiplicative();
    while (peek().isSymbol("\\")) {
      const Token& op = take();
      left = binary(Op::IntDiv, std::move(left), multiplicative(), op);
    }
    return left;
  }

  // The operands come from negation, which is why a * -b needs no parentheses.
  ExprPtr multiplicative() {
    ExprPtr left = negation();
    while (peek().isSymbol("*") || peek().isSymbol("/")) {
      const Token& op = take();
      left = binary(op.text == "*" ? Op::Mul : Op::Div, std::move(left), negation(), op);
    }
    return left;
  }

  // A sign binds more loosely than ^, so -2 ^ 2 is -(2 ^ 2) = -4. The call to itself allows
  // several signs in a row, and a plus leaves no node behind.
  ExprPtr negation() {
    if (peek().isSymbol("-") || peek().isSymbol("+")) {
      const Token& op = take();
      Depth depth(*this, op);
      ExprPtr operand = negation();
      return op.text == "-" ? unary(Op::Neg, std::move(operand), op) : std::move(operand);
    }
    return power();
  }

  // Powers group from the left: 2 ^ 3 ^ 2 is 8 ^ 2 = 64.
  ExprPtr power() {
    ExprPtr left = primary();
    while (peek().isSymbol("^")) {
      const Token& op = take();
      ExprPtr right;
      // A signed exponent goes through negation, which draws a further ^ into it: 2 ^ -2 ^ 2 is 2
      // ^ -4, unlike the grouping from the left without the sign.
      if (peek().isSymbol("-") || peek().isSymbol("+")) {
        right = negation();
      } else {
        right = primary();
      }
      left = binary(Op::Pow, std::move(left), std::move(right), op);
    }
    return left;
  }

  ExprPtr primary() {
    const Token& t = peek();
    Depth depth(*this, t);
    if (t.kind == Tok::Number) {
      take();
      auto e = std::make_unique<Expr>();
      e->kind = ExprKind::Number;
      e->pos = posOf(t);
      e->number = t.number;
      e->numberType = t.numberType;
      return e;
    }
    if (t.kind == Tok::String) {
      take();
      auto e = std::make_unique<Expr>();
      e->kind = ExprKind::String;
      e->pos = posOf(t);
      e->text = t.text;
      return e;
    }
    if (t.isSymbol("(")) {
      take();
      ExprPtr inner = expression();
      expectSymbol(")");
      // The parentheses get no node of their own, just a mark on the inner one. It has to stay,
      // because it is what makes an argument written as (x) a copy.
      inner->parenthesized = true;
      return inner;
    }
    if (t.kind == Tok::Name) return nameExpr();
    if (t.kind == Tok::Keyword && isFunctionWord(t.text)) return nameExpr();
    fail(t, "Expected: expression");
  }

  // The list has to outlive the parser, whose methods hold references into it.
  const std::vector<Token>& t_;
  Program& out_;
  // Index of the current token; take keeps it below t_.size().
  size_t i_ = 0;
  int depth_ = 0;
  // Loops still to be closed by the last NEXT read. It rises and falls together with pendingNames_
  // and equals its size.
  int pendingNext_ = 0;
  // The names still to be matched, from the inner loop to the outer one.
  std::vector<std::string> pendingNames_;
  // Default type by first letter, with A at 0. One table serves the whole text: a procedure
  // neither gets a table of its own nor restores this one at its end.
  std::array<Type, 26> defaults_{};
};

}  // namespace

std::optional<SyntaxError> parse(const std::vector<Token>& tokens, ast::Program& out) {
  // An empty list counts as an empty program. The parser itself needs at least one token, as peek
  // and take index the list without a further check.
  if (tokens.empty()) return std::nullopt;
  try {
    Parser parser(tokens, out);
    parser.program();
  } catch (const Failure& f) {
    // By now `out` may hold procedures, types and declarations read before the error, so it is
    // complete only if no error is returned.
    return f.error;
  }
  return std::nullopt;
}

}  // namespace mq::lang
