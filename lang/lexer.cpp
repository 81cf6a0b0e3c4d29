// The lexer: characters into tokens, line by line.
#include "lang/lexer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

namespace mq::lang {
namespace {

// Cuts source lines into one flat token list for the parser. lex makes a LineLexer for each line,
// and its run looks at the next character and hands over to name, number, radixNumber or dataText,
// or takes the token itself. They all share the cursor i_, and each leaves it just past what it
// took. A line closes with an EndOfLine token even when it is blank or a comment, and the list
// closes with End. The first error stops the work, leaving the tokens found so far in the output.
constexpr size_t kMaxNameLength = 40;

// Reserved words, sorted for binary search.
constexpr std::string_view kKeywords[] = {
    "ABS",      "ACCESS",  "ALIAS",   "AND",     "ANY",      "APPEND",   "AS",       "ASC",
    "ATN",      "BASE",    "BEEP",    "BINARY",  "BLOAD",    "BSAVE",    "BYVAL",    "CALL",
    "CALLS",    "CASE",    "CDBL",    "CDECL",   "CHAIN",    "CHDIR",    "CHR$",     "CINT",
    "CIRCLE",   "CLEAR",   "CLNG",    "CLOSE",   "CLS",      "COLOR",    "COM",      "COMMAND$",
    "COMMON",   "CONST",   "COS",     "CSNG",    "CSRLIN",   "CVD",      "CVDMBF",   "CVI",
    "CVL",      "CVS",     "CVSMBF",  "DATA",    "DATE$",    "DECLARE",  "DEF",      "DEFDBL",
    "DEFINT",   "DEFLNG",  "DEFSNG",  "DEFSTR",  "DIM",      "DO",       "DOUBLE",   "DRAW",
    "ELSE",     "ELSEIF",  "END",     "ENVIRON", "ENVIRON$", "EOF",      "EQV",      "ERASE",
    "ERDEV",    "ERDEV$",  "ERL",     "ERR",     "ERROR",    "EXIT",     "EXP",      "FIELD",
    "FILEATTR", "FILES",   "FIX",     "FOR",     "FRE",      "FREEFILE", "FUNCTION", "GET",
    "GOSUB",    "GOTO",    "HEX$",    "IF",      "IMP",      "INKEY$",   "INP",      "INPUT",
    "INPUT$",   "INSTR",   "INT",     "INTEGER", "IOCTL",    "IOCTL$",   "IS",       "KEY",
    "KILL",     "LBOUND",  "LCASE$",  "LEFT$",   "LEN",      "LET",      "LINE",     "LIST",
    "LOC",      "LOCAL",   "LOCATE",  "LOCK",    "LOF",      "LOG",      "LONG",     "LOOP",
    "LPOS",     "LPRINT",  "LSET",    "LTRIM$",  "MID$",     "MKD$",     "MKDIR",    "MKDMBF$",
    "MKI$",     "MKL$",    "MKS$",    "MKSMBF$", "MOD",      "NAME",     "NEXT",     "NOT",
    "OCT$",     "OFF",     "ON",      "OPEN",    "OPTION",   "OR",       "OUT",      "OUTPUT",
    "PAINT",    "PALETTE", "PCOPY",   "PEEK",    "PEN",      "PLAY",     "PMAP",     "POINT",
    "POKE",     "POS",     "PRESET",  "PRINT",   "PSET",     "PUT",      "RANDOM",   "RANDOMIZE",
    "READ",     "REDIM",   "REM",     "RESET",   "RESTORE",  "RESUME",   "RETURN",   "RIGHT$",
    "RMDIR",    "RND",     "RSET",    "RTRIM$",  "RUN",      "SADD",     "SCREEN",   "SEEK",
    "SEG",      "SELECT",  "SETMEM",  "SGN",     "SHARED",   "SHELL",    "SIGNAL",   "SIN",
    "SINGLE",   "SLEEP",   "SOUND",   "SPACE$",  "SPC",      "SQR",      "STATIC",   "STEP",
    "STICK",    "STOP",    "STR$",    "STRIG",   "STRING",   "STRING$",  "SUB",      "SWAP",
    "SYSTEM",   "TAB",     "TAN",     "THEN",    "TIME$",    "TIMER",    "TO",       "TROFF",
    "TRON",     "TYPE",    "UBOUND",  "UCASE$",  "UEVENT",   "UNLOCK",   "UNTIL",    "USING",
    "VAL",      "VARPTR",  "VARPTR$", "VARSEG",  "VIEW",     "WAIT",     "WEND",     "WHILE",
    "WIDTH",    "WINDOW",  "WRITE",   "XOR",
};

bool isSuffix(char c) { return c == '%' || c == '&' || c == '!' || c == '#' || c == '$'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The cast matters: isalpha is undefined for negative values, which a plain char above 127 can
// have.
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
char up(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// A literal's type as the period's compiler gives it: INTEGER while it
// fits and has no point or exponent, then LONG, then SINGLE for up to seven
// digits, DOUBLE beyond.
Type literalType(double value, bool integral, int digits) {
  // The minus sign is a symbol of its own, so value is not negative here: -32768 arrives as "-"
  // and the LONG 32768.
  if (integral && value >= -32768 && value <= 32767) return Type::Integer;
  if (integral && value >= -2147483648.0 && value <= 2147483647.0) return Type::Long;
  // Whole numbers too large for a LONG land here as well: 3000000000 has ten digits and becomes a
  // DOUBLE.
  return digits > 7 ? Type::Double : Type::Single;
}

class LineLexer {
 public:
  // Text and token list are held by reference, so both must outlive the lexer.
  LineLexer(const std::string& text, int line, std::vector<Token>& out)
      : s_(text), line_(line), out_(out) {}

  std::optional<LexError> run() {
    bool first = true;
    while (true) {
      while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
      if (i_ >= s_.size()) break;
      const size_t start = i_;
      const char c = s_[i_];
      Token t;
      t.line = line_;
      t.column = static_cast<int>(start) + 1;
      // Set on the first token of the line only; a DataText or EndOfLine token never has it.
      t.startsLine = first;
      first = false;
      if (c == '\'') break;
      if (isLetter(c)) {
        if (!name(t)) return LexError{line_, t.column, "Identifier too long"};
        // Leaves before the push, so REM gives no token, but the EndOfLine after the loop is still
        // added.
        if (t.kind == Tok::Keyword && t.text == "REM") break;
        out_.push_back(t);
        // The items must be taken raw right after the keyword, before the loop can split them into
        // names and numbers.
        if (t.kind == Tok::Keyword && t.text == "DATA") dataText();
        continue;
      }
      // A point starts a number only when a digit follows, as in .5; otherwise it falls through to
      // the symbols.
      if (isDigit(c) || (c == '.' && i_ + 1 < s_.size() && isDigit(s_[i_ + 1]))) {
        if (!number(t)) return LexError{line_, t.column, "Overflow"};
        out_.push_back(t);
        continue;
      }
      if (c == '&') {
        if (!radixNumber(t)) return LexError{line_, t.column, "Overflow"};
        out_.push_back(t);
        continue;
      }
      if (c == '"') {
        ++i_;
        const size_t end = s_.find('"', i_);
        t.kind = Tok::String;
        // A string without a closing quote runs to the end of the line and is no error. The quotes
        // are not part of the text.
        t.text = s_.substr(i_, end == std::string::npos ? std::string::npos : end - i_);
        i_ = end == std::string::npos ? s_.size() : end + 1;
        out_.push_back(t);
        continue;
      }
      if (c == ':') {
        t.kind = Tok::Colon;
        t.text = ":";
        ++i_;
        out_.push_back(t);
        continue;
      }
      if (std::string_view("+-*/\\^=<>(),;#.").find(c) != std::string_view::npos) {
        t.kind = Tok::Symbol;
        t.text = std::string(1, c);
        ++i_;
        // Joins <=, <> and >= when nothing stands between the two characters. Other pairs, such as
        // =<, stay two symbols.
        if (i_ < s_.size() &&
            ((c == '<' && (s_[i_] == '=' || s_[i_] == '>')) || (c == '>' && s_[i_] == '='))) {
          t.text.push_back(s_[i_++]);
        }
        out_.push_back(t);
        continue;
      }
      return LexError{line_, t.column, "Expected: statement"};
    }
    Token end;
    end.kind = Tok::EndOfLine;
    end.line = line_;
    end.column = static_cast<int>(s_.size()) + 1;
    out_.push_back(end);
    return std::nullopt;
  }

 private:
  bool name(Token& t) {
    std::string text;
    while (i_ < s_.size() && (isLetter(s_[i_]) || isDigit(s_[i_]))) text.push_back(up(s_[i_++]));
    // The suffix is not counted, so forty characters and a $ still pass.
    if (text.size() > kMaxNameLength) return false;
    t.kind = Tok::Name;
    if (i_ < s_.size() && isSuffix(s_[i_])) {
      // A keyword spelled with $ (LEFT$) is one word; other suffixes type a name.
      const std::string withSuffix = text + s_[i_];
      // LEFT$ becomes one keyword with the $ in its text, while A$ becomes the name A with $ in
      // suffix.
      if (s_[i_] == '$' && isKeyword(withSuffix)) {
        t.kind = Tok::Keyword;
        t.text = withSuffix;
        ++i_;
        return true;
      }
      t.suffix = s_[i_++];
    }
    t.text = text;
    if (t.suffix == 0 && isKeyword(text)) t.kind = Tok::Keyword;
    return true;
  }

  void dataText() {
    Token t;
    t.kind = Tok::DataText;
    t.line = line_;
    t.column = static_cast<int>(i_) + 1;
    bool quoted = false;
    // A colon ends the items only outside quotes. For DATA "A:B",2: PRINT the text is everything
    // from the space after DATA through the 2, and the cursor stays on the second colon for run to
    // take.
    while (i_ < s_.size() && (quoted || s_[i_] != ':')) {
      if (s_[i_] == '"') quoted = !quoted;
      t.text.push_back(s_[i_++]);
    }
    out_.push_back(t);
  }

  // Copies the literal into digits in a form strtod reads, then settles its type. A false return
  // is reported by run as an overflow.
  bool number(Token& t) {
    std::string digits;
    bool integral = true;
    int significant = 0;
    bool leading = true;
    while (i_ < s_.size() && (isDigit(s_[i_]) || s_[i_] == '.')) {
      if (s_[i_] == '.') {
        // A second point ends the number: 1.2.3 gives 1.2 and then .3.
        if (!integral) break;
        integral = false;
      } else if (s_[i_] != '0' || !leading) {
        leading = false;
        // Zeros before the first other digit do not count toward the precision: 0.001 has one
        // significant digit, 1.50 has three.
        ++significant;
      }
      digits.push_back(s_[i_++]);
    }
    bool doubleExponent = false;
    if (i_ < s_.size() && (up(s_[i_]) == 'E' || up(s_[i_]) == 'D')) {
      // Looks ahead with j and leaves i_ alone until a digit is certain. In 1E+X the number is
      // just 1, and E starts the next token.
      size_t j = i_ + 1;
      if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
      if (j < s_.size() && isDigit(s_[j])) {
        doubleExponent = up(s_[i_]) == 'D';
        // strtod does not know D as an exponent letter, so both letters are written as e, and
        // doubleExponent remembers the difference.
        digits.push_back('e');
        ++i_;
        if (s_[i_] == '+' || s_[i_] == '-') digits.push_back(s_[i_++]);
        while (i_ < s_.size() && isDigit(s_[i_])) digits.push_back(s_[i_++]);
        // An exponent rules out INTEGER and LONG even for a whole value: 1E2 is a SINGLE.
        integral = false;
      }
    }
    const double value = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(value)) return false;
    t.kind = Tok::Number;
    t.number = value;
    t.numberType = doubleExponent ? Type::Double : literalType(value, integral, significant);
    // Beyond a single's range a literal is a DOUBLE, unless its suffix says SINGLE.
    const bool beyondSingle = value > std::numeric_limits<float>::max();
    if (t.numberType == Type::Single && beyondSingle) t.numberType = Type::Double;
    if (i_ < s_.size() && isSuffix(s_[i_]) && s_[i_] != '$') {
      const Type wanted = typeOfSuffix(s_[i_++]);
      // A suffix may not change the value: 40000% and 2.5% both fail.
      if (wanted == Type::Integer && !(integral && value <= 32767)) return false;
      if (wanted == Type::Long && !(integral && value <= 2147483647.0)) return false;
      if (wanted == Type::Single && beyondSingle) return false;
      t.numberType = wanted;
    }
    // The token holds the value as a single stores it, so 0.1 is already about 0.1000000015 when
    // the parser sees it.
    if (t.numberType == Type::Single) t.number = static_cast<float>(value);
    t.text = digits;
    return true;
  }

  // &H hexadecimal, &O or & octal: INTEGER while four (six) digits fit in 16
  // bits, as two's complement, else LONG.
  bool radixNumber(Token& t) {
    ++i_;
    int base = 8;
    if (i_ < s_.size() && up(s_[i_]) == 'H') {
      base = 16;
      ++i_;
    } else if (i_ < s_.size() && up(s_[i_]) == 'O') {
      ++i_;
    }
    uint64_t value = 0;
    size_t count = 0;
    while (i_ < s_.size()) {
      const char c = up(s_[i_]);
      int d = isDigit(c) ? c - '0' : (base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1);
      // A digit too big for the base ends the number, so &O18 gives 1 and then 8.
      if (d < 0 || d >= base) break;
      value = value * base + d;
      // Checked after each digit, so value is at most 32 bits wide before the next multiplication
      // and cannot wrap in 64.
      if (value > 0xFFFFFFFFull) return false;
      ++i_;
      ++count;
    }
    bool forceLong = false;
    if (i_ < s_.size() && s_[i_] == '&') {
      // The trailing & keeps a small value from being read as 16-bit two's complement: &HFFFF is
      // -1, &HFFFF& is 65535.
      forceLong = true;
      ++i_;
    } else if (i_ < s_.size() && s_[i_] == '%') {
      ++i_;
    }
    t.kind = Tok::Number;
    if (value <= 0xFFFF && !forceLong) {
      t.number = static_cast<int16_t>(static_cast<uint16_t>(value));
      t.numberType = Type::Integer;
    } else {
      // The same wrap at 32 bits: &H10000 is 65536, &HFFFFFFFF is -1.
      t.number = static_cast<int32_t>(static_cast<uint32_t>(value));
      t.numberType = Type::Long;
    }
    // Without digits the token is still the number 0, and the text "&" alone tells it from a
    // written zero.
    t.text = count == 0 ? "&" : "&number";
    return true;
  }

  const std::string& s_;
  size_t i_ = 0;
  int line_;
  std::vector<Token>& out_;
};

}  // namespace

// Expects an upper-cased name, with the $ where the word has one. The first call sorts a copy of
// the table, so the search does not depend on the order the words are listed in.
bool isKeyword(const std::string& upperName) {
  static const std::vector<std::string_view> sorted = [] {
    std::vector<std::string_view> v(std::begin(kKeywords), std::end(kKeywords));
    std::sort(v.begin(), v.end());
    return v;
  }();
  return std::binary_search(sorted.begin(), sorted.end(), std::string_view(upperName));
}

std::optional<LexError> lex(const Source& source, std::vector<Token>& out) {
  for (size_t i = 0; i < source.lines.size(); ++i) {
    // The index i, not a file's line number, goes into the tokens; source.lines maps it back to
    // file and line.
    LineLexer lexer(source.lines[i].text, static_cast<int>(i), out);
    if (auto error = lexer.run()) return error;
  }
  Token end;
  end.kind = Tok::End;
  // End takes the last line's index, so an error at the end of the program still points to a real
  // line.
  end.line = source.lines.empty() ? 0 : static_cast<int>(source.lines.size()) - 1;
  out.push_back(end);
  return std::nullopt;
}

const char* typeName(Type t) {
  switch (t) {
    case Type::Integer:
      return "INTEGER";
    case Type::Long:
      return "LONG";
    case Type::Single:
      return "SINGLE";
    case Type::Double:
      return "DOUBLE";
    case Type::String:
    // Fixed-length strings share the name STRING; types without a case give an empty name.
    case Type::Fixed:
      return "STRING";
    case Type::Record:
      return "record";
    default:
      return "";
  }
}

}  // namespace mq::lang
