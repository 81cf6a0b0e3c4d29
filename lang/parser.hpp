// The parser: tokens into the syntax tree, with the period's wording for
// what it expected ("Expected: end-of-statement") and the place.
//
//   mq::lang::ast::Program program;
//   if (auto error = mq::lang::parse(tokens, program)) report(error->pos, error->message);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lang/ast.hpp"
#include "lang/lexer.hpp"

namespace mq::lang {

struct SyntaxError {
  ast::Pos pos;
  std::string message;
};

constexpr int kMaxNesting = 200;  // expressions and blocks within each other

std::optional<SyntaxError> parse(const std::vector<Token>& tokens, ast::Program& out);

}  // namespace mq::lang
