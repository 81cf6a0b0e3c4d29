// The source reader: lines and the '$INCLUDE: metacommand.
#include "lang/source.hpp"

#include <algorithm>
#include <cctype>

namespace mq::lang {
namespace {

// Turns a program's text into one flat list of lines, with an included file's lines placed right
// after the metacommand line that names it, which itself stays in the list. readSource starts a
// Reader at depth 0; read appends lines, and expand loads an include and calls read again. Both
// share the output and the chain of open names, and the first error ends the whole walk.
constexpr char kDosEndOfFile = 0x1A;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

size_t skipBlanks(const std::string& s, size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

// A last line without a terminator is kept, but a terminator at the very end adds no empty line:
// "A\r\nB" and "A\r\nB\r\n" both give two lines.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == kDosEndOfFile) break;
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(std::move(current));
      current.clear();
      continue;
    }
    current.push_back(c);
  }
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

struct Reader {
  const FileLoader& load;
  Source& out;
  std::vector<std::string> open;  // the include chain, upper-cased, to refuse loops

  std::optional<SourceError> read(const std::string& name, const std::string& text, int depth) {
    const int file = static_cast<int>(out.files.size());
    out.files.push_back(name);
    open.push_back(upper(name));
    const std::vector<std::string> lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int number = static_cast<int>(i + 1);
      // The count spans the program and its includes, and is tested before the append, so a list
      // of exactly kMaxSourceLines is still accepted.
      if (out.lines.size() >= kMaxSourceLines) {
        return SourceError{name, number, "Program too large"};
      }
      out.lines.push_back({file, number, lines[i]});
      const std::optional<std::string> include = includeName(lines[i]);
      if (!include) continue;
      if (auto error = expand(*include, depth)) {
        // An error made by expand itself has no place yet and gets this metacommand's; one from a
        // deeper read already names its own file and line and passes up unchanged.
        if (error->file.empty()) {
          error->file = name;
          error->line = number;
        }
        return error;
      }
    }
    // Leaving the chain here lets a later line include the same file again; only a file still
    // being read is refused.
    open.pop_back();
    return std::nullopt;
  }

  std::optional<SourceError> expand(const std::string& include, int depth) {
    // The program is depth 0, so an include at depth 16 is still read and one at 17 is refused
    // before loading.
    if (depth + 1 > kMaxIncludeDepth) return SourceError{{}, 0, "Include files nested too deeply"};
    if (std::find(open.begin(), open.end(), upper(include)) != open.end()) {
      return SourceError{{}, 0, "Include file includes itself: " + include};
    }
    std::optional<std::string> text = load(include);
    // The loader is asked first, so a program's own copy of the file wins over the built-in text.
    if (!text && isInterruptInclude(include)) text = interruptIncludeText();
    if (!text) return SourceError{{}, 0, "File not found: " + include};
    return read(include, *text, depth + 1);
  }
};

}  // namespace

// The comment must open the line, after an optional line number: "10 REM $INCLUDE: 'QB.BI'" skips
// "10", matches REM and gives QB.BI, while a comment behind a statement gives none.
std::optional<std::string> includeName(const std::string& line) {
  size_t i = skipBlanks(line, 0);
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  i = skipBlanks(line, i);
  if (i < line.size() && line[i] == '\'') {
    ++i;
  } else if (upper(line.substr(i, 3)) == "REM" &&
             (i + 3 >= line.size() || line[i + 3] == ' ' || line[i + 3] == '\t')) {
    i += 3;
  } else {
    return std::nullopt;
  }
  i = skipBlanks(line, i);
  if (upper(line.substr(i, 9)) != "$INCLUDE:") return std::nullopt;
  i = skipBlanks(line, i + 9);
  if (i >= line.size() || line[i] != '\'') return std::nullopt;
  const size_t end = line.find('\'', i + 1);
  if (end == std::string::npos) return std::nullopt;
  std::string name = line.substr(i + 1, end - i - 1);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) return std::nullopt;
  return name;
}

std::optional<SourceError> readSource(const std::string& name, const std::string& text,
                                      const FileLoader& load, Source& out) {
  Reader reader{load, out, {}};
  return reader.read(name, text, 0);
}

bool isInterruptInclude(const std::string& name) {
  std::string base = upper(name);
  if (const size_t slash = base.find_last_of("\\/:"); slash != std::string::npos) {
    base = base.substr(slash + 1);
  }
  return base == "QB.BI";
}

// The field order must match RegisterWord in lang/registry.cpp, which reads the records by
// position: flags is word 7, at byte 14.
const std::string& interruptIncludeText() {
  static const std::string text =
      "TYPE RegType\n"
      "  ax AS INTEGER\n  bx AS INTEGER\n  cx AS INTEGER\n  dx AS INTEGER\n"
      "  bp AS INTEGER\n  si AS INTEGER\n  di AS INTEGER\n  flags AS INTEGER\n"
      "END TYPE\n"
      "TYPE RegTypeX\n"
      "  ax AS INTEGER\n  bx AS INTEGER\n  cx AS INTEGER\n  dx AS INTEGER\n"
      "  bp AS INTEGER\n  si AS INTEGER\n  di AS INTEGER\n  flags AS INTEGER\n"
      "  ds AS INTEGER\n  es AS INTEGER\n"
      "END TYPE\n"
      "DECLARE SUB INTERRUPT (intnum AS INTEGER, inregs AS RegType, outregs AS RegType)\n"
      "DECLARE SUB INTERRUPTX (intnum AS INTEGER, inregs AS RegTypeX, outregs AS RegTypeX)\n";
  return text;
}

}  // namespace mq::lang
