#include "parser/driver.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <utility>

#include "parser/grammar_tables.h"

namespace php::parser {

namespace t = tables;

namespace {

// A reduction as the action arrays hold it, negated (see yyAction): the
// rule in the low bits, then its length and whether it has an action.
struct Reduction {
  static int Rule(int code) { return code & ((1 << t::kRuleBits) - 1); }
  static int Length(int code) { return (code >> t::kRuleBits) & ((1 << t::kLengthBits) - 1); }
  static bool HasAction(int code) { return ((code >> (t::kRuleBits + t::kLengthBits)) & 1) != 0; }
  // Whether action entry `act` reduces by a rule of one symbol with no
  // action, which leaves the value where it is and only changes the state.
  static bool PassesOn(int act) {
    // A shift's negation, kRead's and kErrorEntry's have other high bits.
    return static_cast<unsigned>(-act) >> t::kRuleBits == 1;
  }
};

// The automaton's steps, each one load from the generated arrays.
struct Automaton {
  // The internal number of token code `code`: codes below 128 and the
  // named tokens' codes from kTok2Base on are one array, after which one
  // marker stands for every other code. Whether a code is a character or a
  // name is as good as random from one token to the next, so the index is
  // chosen with masks, which the compiler does not turn into jumps.
  static int Translate(int code) {
    const auto u = static_cast<unsigned>(code);
    const unsigned named = u - static_cast<unsigned>(t::kTok2Base);
    const unsigned other = 128 + static_cast<unsigned>(t::kTok2Size);
    const unsigned isNamed = 0u - static_cast<unsigned>(named < static_cast<unsigned>(t::kTok2Size));
    const unsigned nonCharacter = ((named + 128) & isNamed) | (other & ~isNamed);
    const unsigned isCharacter = 0u - static_cast<unsigned>(u < 128);
    const unsigned i = (u & isCharacter) | (nonCharacter & ~isCharacter);
    const int tok = t::yyTokenIndex[i];
    if (tok >= 0) return tok;
    return yyTranslate(code);  // the end, and the codes yyTok3 pairs up
  }
  // The action of `state` on internal token number `tok` (0: none read).
  static int Action(int state, int tok) { return t::yyAction[state][tok]; }
  // Action(state, 0) from an array of its own, small enough to stay in the
  // nearest cache: every shift and the start of every step that has yet to
  // read its lookahead look there.
  static int First(int state) { return t::yyFirst[state]; }
  // The left-hand nonterminal of a rule.
  static int LhsOf(int rule) { return t::yyR1[rule]; }
  // The state after `state` and `nonterminal`; kPassing: past the states
  // that only pass a value on.
  template <bool kPassing>
  static int GotoState(int state, int nonterminal) {
    return kPassing ? t::yyPassing[state][nonterminal] : t::yyGoto[state][nonterminal];
  }
};

}  // namespace

int yyTranslate(int code) {
  if (code <= 0) return t::kEnd;
  if (code < 128) return t::yyTokenIndex[code];
  if (code >= t::kTok2Base && code - t::kTok2Base < t::kTok2Size) return t::yyTokenIndex[128 + code - t::kTok2Base];
  const int32_t* pairs = t::yyTok3;
  int lo = 0, hi = t::kTok3Size;
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (pairs[2 * mid] < code) lo = mid + 1;
    else hi = mid;
  }
  if (lo < t::kTok3Size && pairs[2 * lo] == code) return pairs[2 * lo + 1];
  return t::kUnknown;
}

yyLexed yylex1(yyLexer& lexer, yySymType& lval) {
  const int code = lexer.Lex(lval);
  return {code, Automaton::Translate(code)};
}

std::string yyTokname(int c) {
  if (c >= 1 && c <= t::kTokens && t::yyToknames[c - 1][0] != '\0') return t::yyToknames[c - 1];
  return "tok-" + std::to_string(c);
}

std::string yyStatname(int s) { return "state-" + std::to_string(s); }

std::string yyErrorMessage(int state, int lookAhead, bool verbose) {
  if (!verbose) return "syntax error";
  std::string msg = "syntax error: unexpected " + yyTokname(lookAhead);
  // Only a state without any reduction lists what it expects: there, the
  // tokens it could shift are exactly what may follow. (Without a default
  // reduction, the tokens without an entry of their own hold the error.)
  bool reduces = t::yyDefRed[state] != 0;
  std::vector<int> expected;
  for (int tok = 1; tok <= t::kTokens && !reduces; ++tok) {
    const int e = Automaton::Action(state, tok);
    if (e == t::kErrorEntry || e == 0) continue;
    if (e < 0) reduces = true;
    else if (tok > t::kUnknown) expected.push_back(tok);
  }
  if (reduces || expected.empty() || expected.size() > 4) return msg;
  for (size_t i = 0; i < expected.size(); ++i) msg += (i == 0 ? ", expecting " : " or ") + yyTokname(expected[i]);
  return msg;
}

void yyParserImpl::Grow(int index) {
  while (capacity_ <= index) {
    segments_.push_back(std::make_unique<yySymType[]>(kSegmentSlots));
    segmentTable_.push_back(segments_.back().get());
    capacity_ += kSegmentSlots;
  }
  states_.resize(static_cast<std::size_t>(capacity_));
}

namespace {

// The first block of a parse's arena: about what the tree of `sourceBytes`
// of source takes, so that most trees fit in one block.
std::size_t FirstBlock(std::size_t sourceBytes) {
  return std::clamp<std::size_t>(sourceBytes * 4, node::Arena::kMinBlock, std::size_t{64} << 20);
}

}  // namespace

void yyParserImpl::Clear(int from, int to) {
  for (int i = from; i <= to; ++i) Slot(i).Reset();
}

int yyParserImpl::Parse(yyLexer& lexer) {
  ParseContext context;
  return Parse(lexer, context);
}

namespace {

// A line of the trace of a parse (the Run with kTracing): the state the
// step is made in, the step, the name of internal token number `tok` when
// above 0, rule `rule` by number and by production when not negative, and
// the state `to` that a shift or a reduction goes to when not negative.
// Kept out of the loop, which the trace's formatting would swell.
[[gnu::noinline]] void TraceStep(int state, const char* step, int tok, int rule, int to) {
  std::cout << yyStatname(state) << ' ' << step;
  if (tok > 0) std::cout << ' ' << yyTokname(tok);
  if (rule >= 0) std::cout << ' ' << rule << " (" << t::yyRuleText[rule] << ')';
  if (to >= 0) std::cout << " to " << yyStatname(to);
  std::cout << '\n';
}

}  // namespace

// A rule's result is built in place in the slot of its first value, which
// is where it is pushed; a shifted token is moved into its slot. The slots
// of the other values are not emptied when a rule pops them: what they keep
// is never read (a slot is read only by the member its symbol's type names,
// which a shift or an action writes first), and goes when the slot is used
// again or the parse ends. Only an empty rule, whose value is the slot above
// the top as it stands, empties that slot first.
int yyParserImpl::Parse(yyLexer& lexer, ParseContext& ctx) {
  // The tree's storage: every node the actions build goes there, and the
  // handles on the value stack count no reference to it. The root leaves
  // with a handle that keeps it alive.
  auto arena = std::make_shared<node::Arena>(FirstBlock(ctx.sourceBytes));
  node::ArenaScope scope(arena.get());
  ListPoolScope listScope(&lists_);
  char_ = -1;
  Reserve(0);
  int top = -1;
  // The traced run is the rare one: marked so, the compiler spends its
  // inlining on the other.
  int result;
  if (ctx.debug > 0) [[unlikely]] result = Run<true>(lexer, ctx, top);
  else result = Run<false>(lexer, ctx, top);
  char_ = -1;
  Clear(0, capacity_ - 1);
  if (ctx.root && ctx.root.use_count() == 0 && ctx.root->Storage() == arena.get()) {
    ctx.root = node::NodePtr(std::shared_ptr<const node::Arena>(arena), ctx.root.get());
  }
  return result;
}

template <bool kTracing>
int yyParserImpl::Run(yyLexer& lexer, ParseContext& ctx, int& topOut) {
  int tok = 0;  // internal number of the lookahead, 0 when none
  int state = 0;
  int top = -1;
  // The loop keeps the stacks' storage in locals of its own (none of which
  // escapes to the calls it makes); they change only when the stack grows.
  int* states = states_.data();
  yySymType* const* segments = segmentTable_.data();
  auto slot = [](yySymType* const* in, int index) -> yySymType& {
    return in[index >> kSegmentBits][index & (kSegmentSlots - 1)];
  };
  // The action of the state on top, as in the tables; kRead: read first.
  states[++top] = state;
  int act = Automaton::First(state);
  while (true) {
    if (act == t::kRead) {
      // As yylex1 does, without looking the automaton up again.
      char_ = lexer.Lex(lval);
      tok = Automaton::Translate(char_);
      if constexpr (kTracing) TraceStep(state, "reads", tok, -1, -1);
      act = Automaton::Action(state, tok);
    }

    if (act > 0) {  // shift
      Fit(top + 1, states, segments);
      slot(segments, top + 1).token = std::move(lval.token);
      if constexpr (kTracing) TraceStep(state, "shifts", tok, -1, act);
      char_ = -1;
      tok = 0;
      state = act;
      states[++top] = state;
      act = Automaton::First(state);
      continue;
    }
    if (act == 0 || act == t::kErrorEntry) {
      if constexpr (kTracing) TraceStep(state, act == 0 ? "accepts" : "rejects", act == 0 ? 0 : tok, -1, -1);
      topOut = top;
      if (act == 0) return 0;  // accept
      ctx.syntaxError = yyErrorMessage(state, tok, ctx.errorVerbose);
      ctx.errorCode = char_;
      ctx.errorLine = lval.token.StartLine;
      ctx.errorPos = lval.token.StartPos;
      lexer.Error(ctx.syntaxError);
      // No rule shifts the error token, so the search for a state that
      // could recover empties the stack.
      return 1;
    }

    // Reduce.
    const int code = -act;
    const int rule = Reduction::Rule(code);
    const int n = Reduction::Length(code);
    top -= n;
    const int below = states[top];
    // A trace shows every step; otherwise the states that only pass a value
    // on are skipped.
    state = Automaton::GotoState<!kTracing>(below, Automaton::LhsOf(rule));
    // (The state reduced in is still above the new top.)
    if constexpr (kTracing) TraceStep(states[top + n], "reduces by", 0, rule, state);
    if (n == 0) {  // the value starts empty, above the top
      Fit(top + 1, states, segments);
      slot(segments, top + 1).Reset();
    }
    if (Reduction::HasAction(code)) {
      // The action reads its values from consecutive records: those of a
      // rule that spans two segments are moved together and back.
      if (OneSegment(top + 1, top + n)) {
        yyActions[rule](&slot(segments, top + 1), ctx);
      } else {
        gathered_.resize(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
          gathered_[static_cast<std::size_t>(k)] = std::move(slot(segments, top + 1 + k));
          slot(segments, top + 1 + k).Reset();
        }
        yyActions[rule](gathered_.data(), ctx);
        slot(segments, top + 1) = std::move(gathered_[0]);
        for (yySymType& v : gathered_) v.Reset();
      }
    }
    // Where the new state passes the value on under the lookahead (a rule
    // of one symbol with no action), the state would be pushed only to be
    // popped again, back to the same state below: go to that state's goto
    // at once. A trace shows each of these steps. The chain ends: a grammar
    // without conflicts derives no symbol from itself through rules of one
    // symbol.
    act = Automaton::Action(state, tok);
    if constexpr (!kTracing) {
      while (Reduction::PassesOn(act)) {
        state = Automaton::GotoState<true>(below, Automaton::LhsOf(Reduction::Rule(-act)));
        act = Automaton::Action(state, tok);
      }
    }
    states[++top] = state;
  }
}

std::unique_ptr<yyParser> yyNewParser() { return std::make_unique<yyParserImpl>(); }

int yyParse(yyLexer& lexer) {
  ParseContext context;
  return yyParse(lexer, context);
}

int yyParse(yyLexer& lexer, ParseContext& context) {
  auto parser = std::make_unique<yyParserImpl>();
  return parser->Parse(lexer, context);
}

}  // namespace php::parser
