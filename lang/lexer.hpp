// The lexer: source lines into tokens. Names and keywords come upper-cased
// with their type suffix; numbers carry the type their literal has; REM and
// ' comments are dropped; DATA keeps the raw text of its items.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lang/source.hpp"
#include "lang/types.hpp"

namespace mq::lang {

enum class Tok : uint8_t {
  EndOfLine,
  Colon,
  Number,
  String,
  Name,      // an identifier, with its suffix in `suffix`
  Keyword,   // a reserved word (PRINT, LEFT$, AND, ...)
  Symbol,    // + - * / \ ^ = < > <= >= <> ( ) , ; # .
  DataText,  // the raw items of a DATA statement
  End,
};

struct Token {
  Tok kind = Tok::End;
  std::string text;  // upper-cased name or keyword, string contents, symbol, raw DATA text
  char suffix = 0;   // '%', '&', '!', '#', '$' on names; 0 without
  double number = 0;
  Type numberType = Type::Integer;
  int line = 0;  // index into Source::lines
  int column = 1;
  bool startsLine = false;

  bool is(Tok k, const char* t) const { return kind == k && text == t; }
  bool isKeyword(const char* t) const { return is(Tok::Keyword, t); }
  bool isSymbol(const char* t) const { return is(Tok::Symbol, t); }
};

struct LexError {
  int line = 0;
  int column = 1;
  std::string message;
};

// Lexes every line; on a bad character the error names its place.
std::optional<LexError> lex(const Source& source, std::vector<Token>& out);

bool isKeyword(const std::string& upperName);

}  // namespace mq::lang
