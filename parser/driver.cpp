#include "parser/driver.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "parser/grammar_tables.h"

namespace php::parser {

namespace t = tables;

namespace {

// The entry of `state` on token `tok`, or `none` when it has no entry of
// its own there.
constexpr int kNone = INT32_MIN;

inline int Entry(int state, int tok) {
  int base = t::yyPact[state];
  if (base == t::kNoEntries) return kNone;
  int i = base + tok;
  if (i < 0 || i >= t::kTableSize || t::yyCheck[i] != tok) return kNone;
  return t::yyTable[i];
}

inline int Goto(int state, int nonterminal) {
  int base = t::yyPgoto[nonterminal];
  if (base != t::kNoEntries) {
    int i = base + state;
    if (i >= 0 && i < t::kTableSize && t::yyCheck[i] == state) return t::yyTable[i];
  }
  return t::yyDefGoto[nonterminal];
}

// The action of every state on every token, and the state after every
// state and nonterminal, in plain arrays with the default reductions, the
// default gotos and the errors filled in: the loop then finds each step
// with one load instead of a search through the packed tables and the
// branches it takes. Action entries are as in the packed table (above 0
// shift, 0 accept, kErrorEntry error), a reduction is minus its Reduction
// code (the rule, its length and whether it has an action); column 0
// stands for "no lookahead read yet": it holds the default reduction of a
// state that has nothing but that, and kRead in every other state.
constexpr int kRead = INT16_MIN + 1;

// A reduction as the action arrays hold it: the rule in the low bits, then
// its length and whether it has an action, so that the loop has the length
// at once, without first reading the rule's record (which is only needed
// for the left-hand side).
struct Reduction {
  static constexpr int kRuleBits = 9, kLengthBits = 4;
  static_assert(t::kRules <= 1 << kRuleBits, "rule numbers fit their field");
  static_assert(-kRead >> kRuleBits != 1 && -t::kErrorEntry >> kRuleBits != 1,
                "kRead and kErrorEntry are not reductions");
  // Past the length's field, a code could meet kRead or kErrorEntry.
  static int Encode(int rule) {
    if (t::yyR2[rule] >= 1 << kLengthBits) throw std::length_error("a rule too long to encode");
    return rule | t::yyR2[rule] << kRuleBits | (t::yyHasAction[rule] != 0) << (kRuleBits + kLengthBits);
  }
  static int Rule(int code) { return code & ((1 << kRuleBits) - 1); }
  static int Length(int code) { return (code >> kRuleBits) & ((1 << kLengthBits) - 1); }
  static bool HasAction(int code) { return ((code >> (kRuleBits + kLengthBits)) & 1) != 0; }
  // Whether action entry `act` reduces by a rule of one symbol with no
  // action, which leaves the value where it is and only changes the state.
  static bool PassesOn(int act) {
    // A shift's negation, kRead's and kErrorEntry's have other high bits.
    return static_cast<unsigned>(-act) >> kRuleBits == 1;
  }
};

class Automaton {
 public:
  Automaton()
      : actions_(static_cast<std::size_t>(t::kStates) * kActionRow),
        gotos_(static_cast<std::size_t>(t::kStates) * t::kNonterminals),
        first_(static_cast<std::size_t>(t::kStates)) {
    translate_.assign(t::yyTok1, t::yyTok1 + 128);
    translate_.insert(translate_.end(), t::yyTok2, t::yyTok2 + t::kTok2Size);
    translate_.push_back(-1);  // neither a character nor a named token
    auto entry = [](int e) { return e < 0 && e != t::kErrorEntry ? -Reduction::Encode(-e) : e; };
    for (int state = 0; state < t::kStates; ++state) {
      const int fallback = t::yyDefRed[state] != 0 ? -Reduction::Encode(t::yyDefRed[state]) : t::kErrorEntry;
      int16_t* row = &actions_[static_cast<std::size_t>(state) * kActionRow];
      row[0] = static_cast<int16_t>(t::yyPact[state] == t::kNoEntries ? fallback : kRead);
      first_[static_cast<std::size_t>(state)] = row[0];
      for (int tok = 1; tok <= t::kTokens; ++tok) {
        const int e = Entry(state, tok);
        row[tok] = static_cast<int16_t>(e == kNone ? fallback : entry(e));
      }
      for (int nt = 0; nt < t::kNonterminals; ++nt) {
        gotos_[static_cast<std::size_t>(state) * t::kNonterminals + static_cast<std::size_t>(nt)] =
            static_cast<int16_t>(Goto(state, nt));
      }
    }
    // A state whose only step is to reduce by a rule of one symbol with no
    // action (`full_expr: variable_expr`) needs no lookahead and changes no
    // value: it pops itself and goes to the state below's goto on the
    // rule's left-hand side. The passing gotos go there at once, through
    // every such state in a row. No error can show in a skipped state, so
    // errors show where they did.
    passing_ = gotos_;
    auto skipsTo = [](int state) {  // the left-hand side, or -1
      if (t::yyPact[state] != t::kNoEntries) return -1;
      const int r = t::yyDefRed[state];
      return r != 0 && t::yyR2[r] == 1 && t::yyHasAction[r] == 0 ? int{t::yyR1[r]} : -1;
    };
    for (int state = 0; state < t::kStates; ++state) {
      for (int nt = 0; nt < t::kNonterminals; ++nt) {
        int16_t& to = passing_[static_cast<std::size_t>(state) * t::kNonterminals + static_cast<std::size_t>(nt)];
        for (int steps = 0, lhs; steps < t::kNonterminals && to >= 0 && to < t::kStates &&
                                 (lhs = skipsTo(to)) >= 0;
             ++steps) {
          to = gotos_[static_cast<std::size_t>(state) * t::kNonterminals + static_cast<std::size_t>(lhs)];
        }
      }
    }
  }
  // The internal number of token code `code`: codes below 128 and the
  // named tokens' codes from kTok2Base on are one array, after which one
  // marker stands for every other code. Whether a code is a character or a
  // name is as good as random from one token to the next, so the index is
  // chosen with masks, which the compiler does not turn into jumps.
  int Translate(int code) const {
    const auto u = static_cast<unsigned>(code);
    const unsigned named = u - static_cast<unsigned>(t::kTok2Base);
    const unsigned other = 128 + static_cast<unsigned>(t::kTok2Size);
    const unsigned isNamed = 0u - static_cast<unsigned>(named < static_cast<unsigned>(t::kTok2Size));
    const unsigned nonCharacter = ((named + 128) & isNamed) | (other & ~isNamed);
    const unsigned isCharacter = 0u - static_cast<unsigned>(u < 128);
    const unsigned i = (u & isCharacter) | (nonCharacter & ~isCharacter);
    const int tok = translate_[i];
    if (tok >= 0) return tok;
    return yyTranslate(code);  // the end, and the codes yyTok3 pairs up
  }
  // The action of `state` on internal token number `tok` (0: none read).
  int Action(int state, int tok) const {
    return actions_[static_cast<std::size_t>(state) * kActionRow + static_cast<std::size_t>(tok)];
  }
  // Action(state, 0) from an array of its own, small enough to stay in the
  // nearest cache: every shift and the start of every step that has yet to
  // read its lookahead look there.
  int First(int state) const { return first_[static_cast<std::size_t>(state)]; }
  // The left-hand nonterminal of a rule.
  static int LhsOf(int rule) { return t::yyR1[rule]; }
  // The state after `state` and `nonterminal`; kPassing: past the states
  // that only pass a value on.
  template <bool kPassing>
  int GotoState(int state, int nonterminal) const {
    const std::size_t i = static_cast<std::size_t>(state) * t::kNonterminals + static_cast<std::size_t>(nonterminal);
    return kPassing ? passing_[i] : gotos_[i];
  }

 private:
  static constexpr int kActionRow = t::kTokens + 1;
  std::vector<int16_t> actions_;
  std::vector<int16_t> gotos_;
  std::vector<int16_t> passing_;
  std::vector<int16_t> first_;
  std::vector<int16_t> translate_;
};

const Automaton& TheAutomaton() {
  static const Automaton automaton;
  return automaton;
}

}  // namespace

int yyTranslate(int code) {
  if (code <= 0) return t::kEnd;
  if (code < 128) return t::yyTok1[code];
  if (code >= t::kTok2Base && code - t::kTok2Base < t::kTok2Size) return t::yyTok2[code - t::kTok2Base];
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
  return {code, TheAutomaton().Translate(code)};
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
  // tokens it could shift are exactly what may follow.
  bool reduces = t::yyDefRed[state] != 0;
  std::vector<int> expected;
  for (int tok = 1; tok <= t::kTokens && !reduces; ++tok) {
    int e = Entry(state, tok);
    if (e == kNone || e == t::kErrorEntry || e == 0) continue;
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
  const int result = ctx.debug > 0 ? Run<true>(lexer, ctx, top) : Run<false>(lexer, ctx, top);
  char_ = -1;
  Clear(0, capacity_ - 1);
  if (ctx.root && ctx.root.use_count() == 0 && ctx.root->Storage() == arena.get()) {
    ctx.root = node::NodePtr(std::shared_ptr<const node::Arena>(arena), ctx.root.get());
  }
  return result;
}

template <bool kTracing>
int yyParserImpl::Run(yyLexer& lexer, ParseContext& ctx, int& topOut) {
  const Automaton& automaton = TheAutomaton();
  int tok = 0;  // internal number of the lookahead, 0 when none
  int state = 0;
  int top = -1;
  // One line per token read, shift and reduction; a reduction names its
  // rule by number and by production.
  auto trace = [](int atState, const char* what, int n, const char* production = nullptr) {
    std::cout << yyStatname(atState) << ' ' << what << ' ' << n;
    if (production != nullptr) std::cout << " (" << production << ')';
    std::cout << '\n';
  };
  // The loop keeps the stacks' storage in locals of its own (none of which
  // escapes to the calls it makes); they change only when the stack grows.
  int* states = states_.data();
  yySymType* const* segments = segmentTable_.data();
  auto slot = [](yySymType* const* in, int index) -> yySymType& {
    return in[index >> kSegmentBits][index & (kSegmentSlots - 1)];
  };
  // The action of the state on top, as in the tables; kRead: read first.
  states[++top] = state;
  int act = automaton.First(state);
  while (true) {
    if (act == kRead) {
      // As yylex1 does, without looking the automaton up again.
      char_ = lexer.Lex(lval);
      tok = automaton.Translate(char_);
      if constexpr (kTracing) trace(state, "reads", tok);
      act = automaton.Action(state, tok);
    }

    if (act > 0) {  // shift
      Fit(top + 1, states, segments);
      slot(segments, top + 1).token = std::move(lval.token);
      char_ = -1;
      tok = 0;
      state = act;
      if constexpr (kTracing) trace(state, "shifts to", act);
      states[++top] = state;
      act = automaton.First(state);
      continue;
    }
    if (act == 0 || act == t::kErrorEntry) {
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
    state = automaton.GotoState<!kTracing>(below, Automaton::LhsOf(rule));
    if constexpr (kTracing) trace(state, "reduces by", rule, t::yyRuleText[rule]);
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
    act = automaton.Action(state, tok);
    if constexpr (!kTracing) {
      while (Reduction::PassesOn(act)) {
        state = automaton.GotoState<true>(below, Automaton::LhsOf(Reduction::Rule(-act)));
        act = automaton.Action(state, tok);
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
