#pragma once
// The library's entry point: PHP source text in, syntax tree out.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "node/node.h"

namespace php::parser {

// Parses the whole of `src` (`fName` names it in the lexer's messages) and
// returns the root, a statement list; never null. A syntax error ends the
// parse: its message goes to the standard error stream and the root is what
// the grammar had built by then (the statements completed before the
// unexpected token when it stands where a top-level statement could begin,
// else an empty statement list).
node::NodePtr Parse(std::istream& src, std::string_view fName);
node::NodePtr Parse(std::string_view src, std::string_view fName);

// The same parse, also telling whether the input was accepted and giving
// the messages that were written. The input is accepted when the grammar
// accepted it and the source was read to its end: a read error makes the
// parse fail even when what was read is a whole program. A byte-order mark
// after the start is reported but does not make the parse fail.
struct ParseResult {
  node::NodePtr root;
  bool accepted = false;
  // The message of what made the parse fail: the syntax error, else the
  // read error; empty when the input was accepted.
  std::string message;
  // Every message that the parse wrote to the standard error stream, in the
  // order written: the lexer's own (a byte-order mark after the start, a
  // read error) and the syntax error.
  std::vector<std::string> messages;
};
ParseResult ParseWithStatus(std::istream& src, std::string_view fName);
ParseResult ParseWithStatus(std::string_view src, std::string_view fName);

}  // namespace php::parser
