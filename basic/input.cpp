// INPUT and LINE INPUT from the keyboard: the BIOS keyboard service waits
// for each key (its wait charges emulated time), the text is echoed with
// PRINT.
// Depends on: basic/text, basic/strings, basic/errors, pc/run.
#include "basic/input.hpp"

#include "basic/errors.hpp"
#include "basic/strings.hpp"
#include "basic/text.hpp"
#include "pc/run.hpp"

namespace mq::basic {
namespace {

constexpr uint8_t kKeyRead = 0x00;
constexpr char kEnter = 13;
constexpr char kBackspace = 8;
constexpr char kEscape = 27;

// INT 16h takes its function in AH and returns the character in AL and the scan code in AH. A key
// with no character, such as an arrow, gives AL 0.
pc::Regs readKey() {
  pc::Regs r;
  r.ax = static_cast<uint16_t>(kKeyRead << 8);
  pc::machine().int86(0x16, r);
  return r;
}

// Works from the text cursor: step left, print a blank over the character, step left again because
// Print moved the cursor on. At column 1 nothing is done, so Locate is not asked for column 0.
void eraseBack(size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const int column = Pos();
    const int row = Csrlin();
    if (column > 1) {
      Locate(row, column - 1);
      Print(" ", Sep::Semicolon);
      Locate(row, column - 1);
    }
  }
}

// The early return covers empty and all-blank text, where substr would throw on a start of npos.
std::string trimBlanks(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

bool isNumber(std::string_view text) {
  const std::string s = trimBlanks(text);
  if (s.empty()) return true;  // an empty field is 0
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  // An & with at least one character after it is accepted as it stands, so &HFF and -&H10 pass. A
  // lone & goes on and fails for want of digits.
  if (i + 1 < s.size() && s[i] == '&') return true;
  bool digits = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, digits = true;
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool exponent = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, exponent = true;
    if (!exponent) return false;
  }
  if (i < s.size() && (s[i] == '!' || s[i] == '#' || s[i] == '%' || s[i] == '&')) ++i;
  // Anything left after the optional type mark refuses the field, so "12%" passes and "12AB" does
  // not.
  return i == s.size();
}

}  // namespace

// Keeps the typed text in line and the screen in step with it: each accepted key is appended and
// echoed, each removed one erased. Enter itself is not stored.
std::string InputLine(std::string_view prompt, bool questionMark, bool keepLine) {
  Print(std::string(prompt) + (questionMark ? "? " : ""), Sep::Semicolon);
  std::string line;
  while (true) {
    const pc::Regs key = readKey();
    const char c = static_cast<char>(key.al());
    if (c == kEnter) break;
    if (c == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        eraseBack(1);
      }
      continue;
    }
    if (c == kEscape) {
      // Erase first, since the count comes from the line that is cleared next.
      eraseBack(line.size());
      line.clear();
      continue;
    }
    // Backspace, Esc and Enter are handled above because this test drops codes below 32. The cast
    // keeps characters from 128 up, negative where char is signed, from being dropped too. A full
    // line still takes the editing keys.
    if (c == 0 || static_cast<uint8_t>(c) < 32 || line.size() >= kMaxInputLine) continue;
    line.push_back(c);
    Print(std::string(1, c), Sep::Semicolon);
  }
  if (!keepLine) Print();
  return line;
}

std::optional<std::vector<std::string>> SplitInput(std::string_view line,
                                                   const std::vector<bool>& numeric) {
  std::vector<std::string> fields;
  size_t i = 0;
  while (true) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::string field;
    if (i < line.size() && line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      field = std::string(
          line.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
      // A quoted field without its closing quote runs to the end of the line. After a closing
      // quote only spaces may come before the comma, so "a"b is refused.
      i = end == std::string_view::npos ? line.size() : end + 1;
      while (i < line.size() && line[i] == ' ') ++i;
      if (i < line.size() && line[i] != ',') return std::nullopt;
    } else {
      const size_t end = line.find(',', i);
      field = trimBlanks(
          line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
      i = end == std::string_view::npos ? line.size() : end;
    }
    fields.push_back(field);
    // Tested before stepping over the comma, so "1," goes round once more and yields a second,
    // empty field.
    if (i >= line.size()) break;
    ++i;  // the comma
  }
  if (fields.size() != numeric.size()) return std::nullopt;
  for (size_t f = 0; f < fields.size(); ++f) {
    if (numeric[f] && !isNumber(fields[f])) return std::nullopt;
  }
  return fields;
}

std::vector<std::string> InputFields(std::string_view prompt, bool questionMark, bool keepLine,
                                     const std::vector<bool>& numeric) {
  while (true) {
    const std::string line = InputLine(prompt, questionMark, keepLine);
    if (auto fields = SplitInput(line, numeric)) return *fields;
    // With keepLine the cursor still stands after the typed text, so the message needs a new line
    // first.
    if (keepLine) Print();
    Print("Redo from start");
  }
}

std::string InputKeys(int count) {
  pc::machine().chargeStatement();
  if (count < 1 || count > 32767) RaiseError(kErrIllegalFunctionCall);
  std::string keys;
  while (static_cast<int>(keys.size()) < count) keys.push_back(static_cast<char>(readKey().al()));
  return keys;
}

}  // namespace mq::basic
