// The source reader: a program's text as numbered lines, with the
// '$INCLUDE: metacommand expanded in place. It knows nothing of BASIC's
// statements; the lexer takes the lines from here.
//
//   mq::lang::Source source = mq::lang::readSource("PROG.BAS", loadFile);
//   for (const mq::lang::SourceLine& line : source.lines) ...
//
// A missing or looping include is reported as a SourceError naming the line
// of the metacommand; the include depth is bounded.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mq::lang {

struct SourceLine {
  int file = 0;  // index into Source::files
  int line = 0;  // 1-based line number in that file
  std::string text;
};

struct Source {
  std::vector<std::string> files;  // the program first, then each included file
  std::vector<SourceLine> lines;
};

// Reads a file's bytes; none when it cannot be read.
using FileLoader = std::function<std::optional<std::string>(const std::string& name)>;

struct SourceError {
  std::string file;
  int line = 0;
  std::string message;
};

constexpr int kMaxIncludeDepth = 16;
constexpr size_t kMaxSourceLines = 200000;

// Splits text into lines (CR LF, LF or CR; a DOS end-of-file mark ends the
// text) and expands includes through the loader. Returns the error of the
// first include that fails.
std::optional<SourceError> readSource(const std::string& name, const std::string& text,
                                      const FileLoader& load, Source& out);

// The file name of an '$INCLUDE: 'name' metacommand in a comment, if the
// line is one.
std::optional<std::string> includeName(const std::string& line);

// The period's include file of register records for CALL INTERRUPT, which
// the interpreter supplies when a program includes it and it is not there.
bool isInterruptInclude(const std::string& name);
const std::string& interruptIncludeText();

}  // namespace mq::lang
