// The interpreter's stages put together: source text to a compiled Program
// (reader, lexer, parser, compiler), and the run of a Program on the
// current machine.
//
//   mq::lang::Program program;
//   if (auto error = mq::lang::build("PROG.BAS", text, loader, registry, speed, program)) {
//     std::cerr << error->text();   // PROG.BAS:3:7: Expected: end-of-statement, the line, a caret
//   }
//   mq::lang::runCompiled(program);  // inside a pc::RunScope
#pragma once

#include <optional>
#include <string>

#include "lang/code.hpp"
#include "lang/registry.hpp"
#include "lang/source.hpp"
#include "pc/clock.hpp"

namespace mq::lang {

// An error found before the run, with its place in the source.
struct BuildError {
  std::string file;
  int line = 0;    // 1-based, in that file
  int column = 0;  // 1-based; 0 when the error names a whole line
  std::string message;
  std::string sourceLine;

  // "file:line:column: message", then the source line and a caret under the column.
  std::string text() const;
};

std::optional<BuildError> build(const std::string& name, const std::string& text,
                                const FileLoader& load, const Registry& registry,
                                const pc::SpeedProfile& costs, Program& out);

// Runs a compiled program on the current run's machine until END (which
// throws pc::ProgramExit) or the end of the main module. A run-time error
// that the program does not trap ends it with the period's message and
// place ("Subscript out of range in line 120").
void runCompiled(const Program& program);

}  // namespace mq::lang
