// The compiler: the syntax tree into the flat code a Vm runs. Names are
// resolved to slots and addresses, types to typed nodes with their
// conversions, labels to operation indices; each operation gets its cost
// from the machine's speed profile. Errors come with the period's wording
// ("Type mismatch", "Label not defined") and the place.
#pragma once

#include <optional>
#include <string>

#include "lang/ast.hpp"
#include "lang/code.hpp"
#include "lang/registry.hpp"
#include "pc/clock.hpp"

namespace mq::lang {

struct CompileError {
  ast::Pos pos;
  std::string message;
};

std::optional<CompileError> compile(const ast::Program& program, const Registry& registry,
                                    const pc::SpeedProfile& costs, Program& out);

}  // namespace mq::lang
