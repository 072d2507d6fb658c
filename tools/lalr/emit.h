#pragma once
// C++ output of the generator: the packed parse tables with the token-name
// and token-code tables (one source and its header) and the dispatch of the
// rules' actions (another source).
#include <string>

#include "automaton.h"

namespace lalr {

struct EmitOptions {
  std::string ns = "php::parser";
  std::string headerInclude = "parser/grammar_tables.h";  // how the sources include the header
  std::string tokensHeader;  // when set, each explicit T_ code is checked against this header
  std::string actionsFileName = "grammar_actions.cpp";  // for the #line after each action
  std::vector<std::string> actionIncludes{"parser/parse_context.h", "parser/sym_type.h"};
};

// The packed tables, in the form the driver reads.
//   pact[s]: base of state s's row in table/check, or kNoEntries when the
//     state has no entry of its own (it reduces by its default unread).
//   entry of (s, t): table[pact[s] + t] when check[...] == t, else none:
//     > 0 shift to that state, < 0 and not kError reduce by -entry,
//     kError error entry, 0 accept.
//   defRed[s]: default reduction, 0 for none.
//   goto of (s, A): table[pgoto[A] + s] when check[...] == s, else defGoto[A].
struct Tables {
  std::vector<int> pact, defRed, pgoto, defGoto, table, check;
};

inline constexpr int kNoEntries = -2147483647 - 1;
inline constexpr int kError = -32768;

Tables Pack(const Automaton& a);

struct Output {
  std::string header, tables, actions;
};

// Throws GrammarError for actions that cannot be translated.
Output Emit(const Automaton& a, const Tables& t, const EmitOptions& options);

// An action's code with $$, $k, $<m>$ and $<m>k replaced by the slots'
// members; `slots` names the array of the rule's right-hand values.
std::string TranslateAction(const Grammar& g, int rule, const std::string& slots);

}  // namespace lalr
