// Source to Program, and the run.
#include "lang/interpreter.hpp"

#include <algorithm>

#include "basic/errors.hpp"
#include "lang/chain.hpp"
#include "lang/compiler.hpp"
#include "lang/lexer.hpp"
#include "lang/parser.hpp"
#include "lang/vm.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"

namespace mq::lang {
namespace {

// Turns source text into a Program and runs it. build passes the text through readSource, lex,
// parse and compile in that order and stops at the first stage that fails, turning its error into
// a BuildError that quotes the source line. runCompiled then loops, giving each program a Vm of
// its own and carrying the COMMON values from one to the next whenever a ChainTo is thrown.
std::string moduleName(const std::string& path) {
  std::string base = path;
  if (const size_t slash = base.find_last_of("/\\"); slash != std::string::npos)
    base = base.substr(slash + 1);
  // A dot in first place is kept, so ".bas" becomes ".BAS" while "prog.bas" becomes "PROG".
  if (const size_t dot = base.find_last_of('.'); dot != std::string::npos && dot > 0)
    base.resize(dot);
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return base.empty() ? "MAIN" : base;
}

BuildError at(const Source& source, int lineIndex, int column, const std::string& message) {
  BuildError e;
  e.message = message;
  if (source.lines.empty()) {
    e.file = source.files.empty() ? "" : source.files[0];
    e.line = 1;
    e.column = column;
    return e;
  }
  // Lexer and parser positions are indexes into source.lines, not line numbers of a file. Clamping
  // keeps an index outside the list on a real line.
  const SourceLine& line = source.lines[std::clamp<size_t>(
      static_cast<size_t>(std::max(lineIndex, 0)), 0, source.lines.size() - 1)];
  e.file = source.files[line.file];
  e.line = line.line;
  e.column = column;
  e.sourceLine = line.text;
  return e;
}

}  // namespace

std::string BuildError::text() const {
  std::string out = file + ":" + std::to_string(line);
  if (column > 0) out += ":" + std::to_string(column);
  out += ": " + message + "\n";
  if (!sourceLine.empty()) {
    out += "    " + sourceLine + "\n";
    if (column > 0) {
      std::string caret = "    ";
      for (int i = 1; i < column && i <= static_cast<int>(sourceLine.size()); ++i) {
        // Tabs are copied into the padding so the caret lines up however wide a tab is shown.
        // Column 7 gets six padding characters.
        caret += sourceLine[i - 1] == '\t' ? '\t' : ' ';
      }
      out += caret + "^\n";
    }
  }
  return out;
}

std::optional<BuildError> build(const std::string& name, const std::string& text,
                                const FileLoader& load, const Registry& registry,
                                const pc::SpeedProfile& costs, Program& out) {
  Source source;
  if (auto error = readSource(name, text, load, source)) {
    BuildError e;
    e.file = error->file;
    e.line = error->line;
    e.message = error->message;
    for (const SourceLine& l : source.lines) {
      if (source.files[l.file] == error->file && l.line == error->line) e.sourceLine = l.text;
    }
    return e;
  }
  std::vector<Token> tokens;
  if (auto error = lex(source, tokens))
    return at(source, error->line, error->column, error->message);
  ast::Program tree;
  if (auto error = parse(tokens, tree))
    return at(source, error->pos.line, error->pos.column, error->message);
  out.moduleName = moduleName(name);
  // Only the address is kept, so the registry must outlive the Program.
  out.registry = &registry;
  out.costs = costs;
  if (auto error = compile(tree, registry, costs, out))
    return at(source, error->pos.line, error->pos.column, error->message);
  return std::nullopt;
}

void runCompiled(const Program& program) {
  // CHAIN and RUN end one program's VM and start the next one's.
  std::shared_ptr<const Program> held;
  const Program* current = &program;
  std::vector<CommonValue> common;
  while (true) {
    ChainTo chained;
    {
      Vm vm(*current, pc::machine());
      try {
        giveCommon(vm, common);
      } catch (const basic::BasicError& e) {
        throw pc::ProgramExit{1, basic::errorMessage(e.code) + " in module " + current->moduleName};
      }
      try {
        vm.run();
        return;
      } catch (ChainTo& next) {
        // The values are moved out here because the exception object dies with this handler, while
        // the Vm dies at the end of the block.
        chained = std::move(next);
      }
    }
    if (chained.program) {
      // This may free the program that ran last, so it has to come after its Vm is gone. With no
      // program in the ChainTo, the current one starts again in a new Vm.
      held = std::move(chained.program);
      current = held.get();
    }
    common = std::move(chained.common);
  }
}

}  // namespace mq::lang
