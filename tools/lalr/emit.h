#pragma once
// C++ output of the generator: the parse tables with the token-name and
// token-code tables (one source and its header), the dispatch of the
// rules' actions (another source) and the token codes' header.
#include <string>

#include "automaton.h"

namespace lalr {

struct EmitOptions {
  std::string ns = "php::parser";
  std::string headerInclude = "parser/grammar_tables.h";  // how the sources include the header
  std::string actionsFileName = "grammar_actions.cpp";  // for the #line after each action
  std::vector<std::string> actionIncludes{"parser/parse_context.h", "parser/sym_type.h"};
};

// A reduction as the action rows hold it, negated: the rule in the low
// kRuleBits bits, then its length in kLengthBits bits, then 1 when it has
// an action to run. The driver has the length at once, without first
// reading the rule's record (which it needs only for the left-hand side).
inline constexpr int kRuleBits = 9, kLengthBits = 4;
// The error entry, and the first column of a state that reads its
// lookahead before it acts. Negated, both lie past every reduction's code.
inline constexpr int kError = -32768;
inline constexpr int kRead = -32767;

// The tables the driver reads, each step one load.
//   action[s * (nTerminals + 1) + t], for internal token number t (1 is
//     $end): > 0 shift to that state, 0 accept, kError error, else minus a
//     reduction's code. The state's default reduction (or the error) fills
//     the tokens without an entry of their own. Column 0 stands for "no
//     lookahead read yet": the default reduction of a state that has
//     nothing but that, and kRead in every other state.
//   first[s]: column 0 of state s's row, apart, for a smaller array.
//   gotos[s * nNonterminals + A]: the state after s and nonterminal A (0
//     where there is none).
//   passing: the same, past the states whose only step is to reduce by a
//     rule of one symbol with no action, which needs no lookahead and
//     leaves the value where it is.
//   defRed[s]: the default reduction, 0 for none.
//   tokenIndex: the internal number of the codes 0 to 127, then of the
//     private codes from kFirstPrivateCode on, then -1 for every other code.
//   tok3: the other codes as sorted code, internal-number pairs.
struct DenseTables {
  std::vector<int> action, first, gotos, passing, defRed, tokenIndex, tok3;
};

// Throws GrammarError for a rule too long, or a grammar with too many
// rules, for the reductions' encoding, and for actions that cannot be
// translated.
DenseTables Expand(const Automaton& a);

struct Output {
  std::string header, tables, actions, tokens;
};

// Throws GrammarError as Expand does.
Output Emit(const Automaton& a, const EmitOptions& options);

// An action's code with $$, $k, $<m>$ and $<m>k replaced by the slots'
// members; `slots` names the array of the rule's right-hand values.
std::string TranslateAction(const Grammar& g, int rule, const std::string& slots);

}  // namespace lalr
