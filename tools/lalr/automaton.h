#pragma once
// The LALR(1) automaton of a grammar and its parse actions: LR(0) states,
// DeRemer-Pennello lookaheads, shift/reduce conflicts settled by precedence
// and associativity as yacc does, and yacc's default reductions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "grammar.h"

namespace lalr {

struct Item {
  int rule;
  int dot;
  friend bool operator==(const Item&, const Item&) = default;
  friend auto operator<=>(const Item&, const Item&) = default;
};

// What a state does on one terminal.
struct Action {
  enum Kind : uint8_t { None, Shift, Reduce, Error, Accept } kind = None;
  int target = 0;  // state for Shift, rule for Reduce
  friend bool operator==(const Action&, const Action&) = default;
};

struct Conflict {
  int state;
  int terminal;
  bool shiftReduce;  // else reduce/reduce
  int rule;          // the reduction that lost (or met the shift)
  int other;         // the winning rule of a reduce/reduce, or the shift target
};

struct State {
  std::vector<Item> kernel;
  std::vector<std::pair<int, int>> shifts;  // terminal, target, by terminal
  std::vector<std::pair<int, int>> gotos;   // nonterminal, target, by symbol
  std::vector<int> reductions;              // rules completed here, in rule order
  // Resolved actions on every terminal, and the default reduction (-1 none).
  // A terminal whose action equals the default reduction is None in
  // `explicitActions` and taken by default.
  std::vector<Action> actions;
  std::vector<Action> explicitActions;
  int defaultRule = -1;
  bool accepts = false;
};

struct Automaton {
  std::shared_ptr<const Grammar> grammar;  // a copy of the grammar built from
  std::vector<State> states;
  std::vector<Conflict> conflicts;
  // The lookaheads of each (state, reduction) before conflicts were settled,
  // for reports.
  std::vector<std::vector<std::vector<bool>>> lookaheads;

  int ShiftReduceCount() const;
  int ReduceReduceCount() const;
  int ConflictStateCount() const;
};

Automaton Build(const Grammar& g);

// One line per state and entry, in a form that does not depend on the
// table encoding; used to compare with other generators. A reduction and
// a default name their rule by number, then by its production.
std::string Dump(const Automaton& a);

// Human-readable conflict report, one line per conflict.
std::string ConflictReport(const Automaton& a);

std::string ItemText(const Grammar& g, const Item& it);

// The production of `rule` as written: "lhs: rhs ...".
std::string RuleText(const Grammar& g, int rule);

}  // namespace lalr
