#pragma once
// The library's entry point: PHP source text in, syntax tree out.
#include <cstdint>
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
// else an empty statement list). The lexer's own messages (a byte-order mark
// after the start, which stays in the text as content as ParseResult says;
// a read error) go there too, each followed by a line feed.
//
// The tree is a view of its own storage, which the root keeps alive: texts
// (`Value`, `PhpDocComment`, comment texts), child fields, list fields and
// comment lists read out of it are valid only while a handle of the tree
// is held (see node/node.h). A parse that runs out of memory ends with
// std::bad_alloc and leaks nothing.
//
// A stream is read to its end before it is parsed. When it is std::cin
// synchronised with C's stdio (the default), the parse first clears stdin's
// end-of-file and error flags, as clearerr does, so that an end met before
// (a terminal's Ctrl-D, a FIFO's first writer gone, a file read to its end
// that has grown since) does not hide what stdin delivers now. An error
// that the caller met earlier on stdin is then no longer visible through
// ferror; a read error of this parse's own is reported as its read error
// (in ParseWithStatus's result, on the standard error stream by Parse).
node::NodePtr Parse(std::istream& src, std::string_view fName);
node::NodePtr Parse(std::string_view src, std::string_view fName);

// The same parse, also telling whether the input was accepted and where a
// syntax error stands; it writes nothing to the standard error stream, its
// result holds every message. The input is accepted when the grammar
// accepted it and the source was read to its end: a read error makes the
// parse fail even when what was read is a whole program.
//
// Where the lexer parts ways with PHP (the README's "Where this parser and
// PHP part ways" says more): a byte-order mark that opens the input is
// skipped silently; one after it is reported (a message) and kept as
// content: text inside a string, inline HTML or a comment, a syntax error in
// code. A name takes `_`, ASCII letters and digits (an ASCII digit never
// first), the byte 0x7F and the letters and decimal digits of UTF-8 text
// beyond ASCII; any other byte from 0x80 up in a name is a syntax error in
// code (in an interpolated string the name ends there). A block comment
// that is never closed runs to the end of the input and is dropped, with no
// message.
struct ParseResult {
  node::NodePtr root;
  bool accepted = false;
  // The message of what made the parse fail, empty when the input was
  // accepted: the read error when the source could not be read to its end
  // ("NAME:LINE:COL: read error: ...", placed where the reading stopped),
  // else the syntax error. After a read error, what was read is parsed and
  // its tree kept; a syntax error in it, which may be only the effect of the
  // cut, is listed among `messages` but is not the failure.
  std::string message;
  // Every message of the parse, in the order the parse met them: the lexer's
  // own (a byte-order mark after the start; a read error, met at the end of
  // what was read, or after a syntax error that ended the parse before it)
  // and the syntax error.
  std::vector<std::string> messages;
  // Where the syntax error stands: the line and the byte position (both
  // from 1, as in a Position) of the unexpected token's first byte, and its
  // column (from 1, in bytes from the start of its line); for an unexpected
  // end of input, the end of the source (one past its last byte, on its
  // last line). -1 for all three when there was no syntax error, and when
  // the read failed (`message` is then the read error).
  int64_t errorLine = -1;
  int64_t errorPos = -1;
  int64_t errorColumn = -1;
};
// A stream is read as Parse reads it, stdin's flags cleared first (above).
ParseResult ParseWithStatus(std::istream& src, std::string_view fName);
ParseResult ParseWithStatus(std::string_view src, std::string_view fName);

}  // namespace php::parser
