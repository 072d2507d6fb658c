#pragma once
// The interface through which the parser drives a lexer.
#include <string>

#include "parser/sym_type.h"

namespace php::parser {

class yyLexer {
 public:
  virtual ~yyLexer() = default;
  // Reports a syntax-error message.
  virtual void Error(const std::string& message) = 0;
  // Reads the next token into lval.token and returns its code: a T_ code, a
  // character's code, or 0 or less at the end of the input.
  virtual int Lex(yySymType& lval) = 0;
};

}  // namespace php::parser
