#pragma once
// The parser driver: the LALR(1) automaton of the grammar, run over the
// tables that tools/lalr generates. It pulls tokens from a yyLexer, keeps
// the values on a stack, runs each reduced rule's action and reports the
// first syntax error through the lexer's Error.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "parser/parse_context.h"
#include "parser/sym_type.h"
#include "parser/yy_lexer.h"

namespace php::parser {

// The parser as its users see it.
class yyParser {
 public:
  virtual ~yyParser() = default;
  // The lookahead code currently held: -1 when none (also once Parse has
  // returned), 0 for a parser that has never run.
  virtual int Lookahead() const = 0;
  // Runs the automaton until the input is accepted (0) or the first syntax
  // error (1).
  virtual int Parse(yyLexer& lexer) = 0;
};

class yyParserImpl final : public yyParser {
 public:
  // The value stack grows by segments of this many slots, which never move:
  // a deep parse never holds two copies of its stack, and a slot's place is
  // a shift and a mask away.
  static constexpr int kSegmentBits = 6;
  static constexpr int kSegmentSlots = 1 << kSegmentBits;

  yyParserImpl() = default;
  yyParserImpl(const yyParserImpl&) = delete;
  yyParserImpl& operator=(const yyParserImpl&) = delete;

  int Lookahead() const override { return char_; }
  // Runs with a context of its own (the root and doc comment go nowhere).
  int Parse(yyLexer& lexer) override;
  // Runs with the actions reaching `context`.
  int Parse(yyLexer& lexer, ParseContext& context);

  // The record into which the lexer stores each token it returns.
  yySymType lval;

 private:
  // Makes room for slot `index`, adding segments: the slots never move.
  void Reserve(int index) {
    if (index >= capacity_) Grow(index);
  }
  void Grow(int index);
  // Reserve for the loop, which keeps the stacks' storage in `states` and
  // `segments`: they are read again when the stack grows.
  void Fit(int index, int*& states, yySymType* const*& segments) {
    if (index < capacity_) return;
    Grow(index);
    states = states_.data();
    segments = segmentTable_.data();
  }
  // The slot at `index` (below the capacity).
  yySymType& Slot(int index) {
    return segments_[static_cast<std::size_t>(index >> kSegmentBits)][index & (kSegmentSlots - 1)];
  }
  // Whether the slots [from, to] lie in one segment (true when to < from).
  static bool OneSegment(int from, int to) { return (from & (kSegmentSlots - 1)) + (to - from) < kSegmentSlots; }
  // The automaton's loop, from an empty stack to the accepting or the
  // failing step; `top` is left at the top of the stack. With kTracing, it
  // writes a line for every step.
  template <bool kTracing>
  int Run(yyLexer& lexer, ParseContext& context, int& top);
  // Drops the values of the slots [from, to].
  void Clear(int from, int to);

  // The storage of the grammar lists while a parse runs; declared before
  // the slots, so that it goes after them.
  ListPool lists_;
  // The lookahead as the lexer returned it; -1 when none is held. (The
  // C++ keyword keeps it from being called char.)
  int char_ = 0;
  std::vector<std::unique_ptr<yySymType[]>> segments_;
  std::vector<yySymType*> segmentTable_;  // the segments' slots, for the loop
  int capacity_ = 0;
  // The values of a rule whose slots span two segments, gathered for its
  // action.
  std::vector<yySymType> gathered_;
  // The automaton's states, one per slot, apart from the values: the loop
  // reads and writes them on every step, the values only when they change.
  std::vector<int> states_;
};

// A new parser that has never run.
std::unique_ptr<yyParser> yyNewParser();

// A new parser run once over `lexer`: 0 accepted, 1 stopped at a syntax error.
int yyParse(yyLexer& lexer);
int yyParse(yyLexer& lexer, ParseContext& context);

// One call of the lexer: the code it returned and the internal number of
// that token.
struct yyLexed {
  int code;
  int token;
};
yyLexed yylex1(yyLexer& lexer, yySymType& lval);

// The internal number of a token code.
int yyTranslate(int code);

// The name of internal token number c, "tok-" and c when there is none.
std::string yyTokname(int c);
// "state-" and s: states have no names.
std::string yyStatname(int s);

// The message for a syntax error in `state` with lookahead number
// `lookAhead`: "syntax error" alone when not verbose.
std::string yyErrorMessage(int state, int lookAhead, bool verbose = true);

}  // namespace php::parser
