/*
 * Builds LALR(1) parsing tables from a grammar and prints them. Builder::Run works in a fixed
 * order: it derives facts about the symbols, builds the LR(0) states, computes the lookaheads of
 * their reductions, then settles conflicts and picks default reductions. Each stage reads what
 * earlier ones left in the shared Automaton and the Builder's tables. Terminals are numbered below
 * nonterminals, and terminal 0 is the end of input. The counting and text functions at the end
 * work from the finished automaton.
 */
#include "automaton.h"

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>

namespace lalr {

namespace {

// A set of terminals.
class TSet {
 public:
  // Rounds up to whole 64-bit words: 64 terminals take one word, 65 take two. Terminal 70 is then
  // bit 6 of word 1.
  explicit TSet(int n = 0) : w_((n + 63) / 64, 0) {}
  void Set(int i) { w_[i >> 6] |= uint64_t{1} << (i & 63); }
  void Reset(int i) { w_[i >> 6] &= ~(uint64_t{1} << (i & 63)); }
  bool Test(int i) const { return (w_[i >> 6] >> (i & 63)) & 1; }
  // Both sets must be made for the same number of terminals, as the loop runs over this set's
  // words and indexes the other's.
  void Or(const TSet& o) {
    for (size_t k = 0; k < w_.size(); ++k) w_[k] |= o.w_[k];
  }

 private:
  std::vector<uint64_t> w_;
};

// DeRemer and Pennello's digraph: F(x) becomes the union of F over all y
// reachable from x by `rel`, strongly connected components sharing one set.
class Digraph {
 public:
  // `f` is changed in place: it holds the direct sets on entry and the full unions after Run. Both
  // arguments are kept by reference and must outlive the object.
  Digraph(const std::vector<std::vector<int>>& rel, std::vector<TSet>& f)
      : rel_(rel), f_(f), n_(rel.size(), 0) {}
  void Run() {
    for (size_t x = 0; x < rel_.size(); ++x)
      if (n_[x] == 0) Traverse(static_cast<int>(x));
  }

 private:
  // Depth-first search that finds strongly connected components. `n_` is 0 for an unvisited node,
  // a stack depth while the node is open, and the largest int once its component is done. For 0 ->
  // 1 -> 0, node 1 gets depth 2, lowered to 1 by the edge back, so it stays on the stack until
  // node 0 closes the component.
  void Traverse(int x) {
    stack_.push_back(x);
    int d = static_cast<int>(stack_.size());
    n_[x] = d;
    for (int y : rel_[x]) {
      if (n_[y] == 0) Traverse(y);
      // A finished `y` holds the largest int and changes nothing here; an open one lowers `n_[x]`,
      // marking that `x` is not the root of its component.
      n_[x] = std::min(n_[x], n_[y]);
      f_[x].Or(f_[y]);
    }
    // `x` reached nothing older on the stack, so it is the root, and its set has gathered those of
    // the whole component. The other members get a copy of it.
    if (n_[x] == d) {
      while (true) {
        int top = stack_.back();
        stack_.pop_back();
        n_[top] = std::numeric_limits<int>::max();
        if (top == x) break;
        f_[top] = f_[x];
      }
    }
  }

  const std::vector<std::vector<int>>& rel_;
  std::vector<TSet>& f_;
  std::vector<int> n_;
  std::vector<int> stack_;
};

class Builder {
 public:
  explicit Builder(std::shared_ptr<const Grammar> g) : gp_(std::move(g)), g_(*gp_), nT_(g_.nTerminals), nSym_(static_cast<int>(g_.symbols.size())) {}

  Automaton Run() {
    Prepare();
    BuildStates();
    ComputeLookaheads();
    Resolve();
    // Moves the result out, so a Builder serves for one Run.
    return std::move(a_);
  }

 private:
  // Gives -1 when the dot stands at the end of the rule, which marks a reduction.
  int SymbolAfterDot(const Item& it) const {
    const auto& rhs = g_.rules[it.rule].rhs;
    return it.dot < static_cast<int>(rhs.size()) ? rhs[it.dot] : -1;
  }

  void Prepare() {
    rulesOf_.assign(nSym_, {});
    for (size_t r = 0; r < g_.rules.size(); ++r) rulesOf_[g_.rules[r].lhs].push_back(static_cast<int>(r));
    nullable_.assign(nSym_, false);
    // Repeats until a pass finds nothing new, because a rule may depend on a symbol shown nullable
    // later in the same pass. Empty right-hand sides start it off: all_of is true for them.
    for (bool changed = true; changed;) {
      changed = false;
      for (const auto& r : g_.rules) {
        if (nullable_[r.lhs]) continue;
        if (std::all_of(r.rhs.begin(), r.rhs.end(), [&](int s) { return nullable_[s]; }))
          nullable_[r.lhs] = changed = true;
      }
    }
    // Left corners: the nonterminals that can begin a derivation of each.
    leftCorner_.assign(nSym_, std::vector<bool>(nSym_, false));
    for (int a = nT_; a < nSym_; ++a) {
      std::vector<int> work{a};
      leftCorner_[a][a] = true;
      while (!work.empty()) {
        int b = work.back();
        work.pop_back();
        for (int r : rulesOf_[b]) {
          const auto& rhs = g_.rules[r].rhs;
          // Looks at the first symbol alone, even if that is nullable, because closure expands
          // just the symbol right after the dot.
          if (!rhs.empty() && !g_.IsTerminal(rhs[0]) && !leftCorner_[a][rhs[0]]) {
            leftCorner_[a][rhs[0]] = true;
            work.push_back(rhs[0]);
          }
        }
      }
    }
  }

  // Adds the rules of every nonterminal that can come up at a dot, in one pass over the rules,
  // using the left corners worked out by Prepare.
  std::vector<Item> Closure(const std::vector<Item>& kernel) const {
    std::vector<bool> nts(nSym_, false);
    for (const auto& it : kernel) {
      int x = SymbolAfterDot(it);
      // Leaves out terminals and the -1 of a finished item as well.
      if (x >= nT_)
        for (int b = nT_; b < nSym_; ++b)
          if (leftCorner_[x][b]) nts[b] = true;
    }
    std::vector<Item> out = kernel;
    for (size_t r = 0; r < g_.rules.size(); ++r)
      if (nts[g_.rules[r].lhs]) out.push_back({static_cast<int>(r), 0});
    // Sorted items make equal kernels come out in the same order, without which StateOf would not
    // recognise a state it already has.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }

  // Returns the number of the state with this kernel, appending the state if it is new. Whoever
  // calls it must not hold a reference into `a_.states` across the call, since the vector may
  // move.
  int StateOf(std::vector<Item> kernel) {
    auto [it, fresh] = index_.try_emplace(kernel, static_cast<int>(a_.states.size()));
    if (fresh) {
      State s;
      s.kernel = std::move(kernel);
      a_.states.push_back(std::move(s));
    }
    return it->second;
  }

  void BuildStates() {
    a_.grammar = gp_;
    // State 0 starts with the dot at the front of rule 0, the $accept rule.
    StateOf({{0, 0}});
    // The list grows while the loop runs, so the size is read afresh each time and new states get
    // their turn.
    for (size_t s = 0; s < a_.states.size(); ++s) {
      std::vector<Item> items = Closure(a_.states[s].kernel);
      // The map's order leaves shifts and gotos sorted by symbol, which the binary search in Goto
      // needs.
      std::map<int, std::vector<Item>> next;  // by symbol number
      std::vector<int> reductions;
      for (const auto& it : items) {
        int x = SymbolAfterDot(it);
        if (x < 0) reductions.push_back(it.rule);
        else if (x == 0) a_.states[s].accepts = true;  // $accept: start . $end
        else next[x].push_back({it.rule, it.dot + 1});
      }
      // Rule order matters later: Resolve lets the first reduction in this list win.
      std::sort(reductions.begin(), reductions.end());
      a_.states[s].reductions = reductions;
      for (auto& [x, kernel] : next) {
        int t = StateOf(kernel);
        if (g_.IsTerminal(x)) a_.states[s].shifts.push_back({x, t});
        else a_.states[s].gotos.push_back({x, t});
      }
    }
  }

  // The state reached from `s` over symbol `x`, or -1 if there is none. The -1 in the search key
  // sorts before every real target, so the search lands on the pair for `x` itself.
  int Goto(int s, int x) const {
    const auto& v = g_.IsTerminal(x) ? a_.states[s].shifts : a_.states[s].gotos;
    auto it = std::lower_bound(v.begin(), v.end(), std::pair<int, int>{x, -1});
    return it != v.end() && it->first == x ? it->second : -1;
  }

  // Finds, for each nonterminal transition, the terminals that can follow it, then gives each
  // reduction the union over the transitions it may complete. The first Digraph run adds what can
  // be read past nullable nonterminals; the second adds what follows an enclosing rule, and needs
  // the first run's sets as its start.
  void ComputeLookaheads() {
    // Number the nonterminal transitions.
    std::vector<std::pair<int, int>> trans;  // state, nonterminal
    // A flat table: the transition from state `s` over `x` sits at `s * nSym_ + x`, and -1 means
    // there is none.
    std::vector<int> transIndex(a_.states.size() * nSym_, -1);
    for (size_t s = 0; s < a_.states.size(); ++s)
      for (auto [x, t] : a_.states[s].gotos) {
        transIndex[s * nSym_ + x] = static_cast<int>(trans.size());
        trans.push_back({static_cast<int>(s), x});
      }
    size_t nTrans = trans.size();

    // Direct reads and the reads relation.
    std::vector<TSet> f(nTrans, TSet(nT_));
    std::vector<std::vector<int>> reads(nTrans);
    for (size_t i = 0; i < nTrans; ++i) {
      int r = Goto(trans[i].first, trans[i].second);
      for (auto [t, unused] : a_.states[r].shifts) f[i].Set(t);
      // The end of input is recorded as `accepts` and not as a shift, so it has to be added by
      // hand.
      if (a_.states[r].accepts) f[i].Set(0);
      // If `c` can be empty, whatever can be read after it can also be read here.
      for (auto [c, unused] : a_.states[r].gotos)
        if (nullable_[c]) reads[i].push_back(transIndex[r * nSym_ + c]);
    }
    Digraph(reads, f).Run();

    // Includes and lookback.
    std::vector<std::vector<int>> includes(nTrans);
    std::map<std::pair<int, int>, std::vector<int>> lookback;  // (state, rule) -> transitions
    for (size_t i = 0; i < nTrans; ++i) {
      auto [p, b] = trans[i];
      // Follows each rule of `b` from state `p`. The transitions exist, since the closure of `p`
      // contains these rules at dot 0.
      for (int r : rulesOf_[b]) {
        const auto& rhs = g_.rules[r].rhs;
        int q = p;
        for (size_t k = 0; k < rhs.size(); ++k) {
          int x = rhs[k];
          if (!g_.IsTerminal(x)) {
            bool restNullable = true;
            for (size_t m = k + 1; m < rhs.size() && restNullable; ++m) restNullable = nullable_[rhs[m]];
            // When the rest of the rule can vanish, what follows `b` also follows `x`. For b: x c
            // with `c` nullable, the transition over `x` takes in the one over `b`.
            if (restNullable) includes[transIndex[q * nSym_ + x]].push_back(static_cast<int>(i));
          }
          q = Goto(q, x);
        }
        // `q` is now the state where the rule is complete; for an empty rule that is still `p`.
        lookback[{q, r}].push_back(static_cast<int>(i));
      }
    }
    Digraph(includes, f).Run();

    a_.lookaheads.resize(a_.states.size());
    for (size_t s = 0; s < a_.states.size(); ++s) {
      // The sets are pushed in the order of `reductions`, so the two lists share an index.
      for (int r : a_.states[s].reductions) {
        TSet la(nT_);
        auto it = lookback.find({static_cast<int>(s), r});
        if (it != lookback.end())
          for (int i : it->second) la.Or(f[i]);
        std::vector<bool> v(nT_);
        for (int t = 0; t < nT_; ++t) v[t] = la.Test(t);
        a_.lookaheads[s].push_back(std::move(v));
      }
    }
  }

  // Settles each state's conflicts as yacc does: precedence and
  // associativity first; what they leave goes to the shift, or to the
  // earlier rule; then picks the default reduction.
  void Resolve() {
    for (size_t s = 0; s < a_.states.size(); ++s) {
      State& st = a_.states[s];
      std::vector<bool> shift(nT_, false);
      for (auto [t, unused] : st.shifts) shift[t] = true;
      if (st.accepts) shift[0] = true;
      // Works on a copy, so `a_.lookaheads` keeps the sets as they were before precedence was
      // applied.
      std::vector<std::vector<bool>> la = a_.lookaheads[s];
      std::vector<bool> error(nT_, false);
      for (size_t i = 0; i < st.reductions.size(); ++i) {
        const Rule& r = g_.rules[st.reductions[i]];
        // Precedence 0 means none was given; such a conflict is left for the loop below to record.
        if (r.prec == 0) continue;
        for (int t = 0; t < nT_; ++t) {
          if (!la[i][t] || !shift[t] || g_.symbols[t].prec == 0) continue;
          int tp = g_.symbols[t].prec;
          // With a left-associative + of precedence 1 and a * of 2, the state after E + E reduces
          // on + (equal and left) but shifts on * (2 > 1).
          if (tp < r.prec || (tp == r.prec && g_.symbols[t].assoc == Assoc::Left)) {
            shift[t] = false;
          } else if (tp > r.prec || g_.symbols[t].assoc == Assoc::Right) {
            la[i][t] = false;
          } else {  // non-associative: neither
            shift[t] = false;
            la[i][t] = false;
            error[t] = true;
          }
        }
      }
      st.actions.assign(nT_, Action{});
      for (size_t i = 0; i < st.reductions.size(); ++i) {
        int rule = st.reductions[i];
        for (int t = 0; t < nT_; ++t) {
          if (!la[i][t]) continue;
          Action& act = st.actions[t];
          if (shift[t]) {
            // The shift wins, and the losing rule is recorded beside the shift's target. The
            // action itself is filled in after this loop.
            a_.conflicts.push_back({static_cast<int>(s), t, true, rule, Goto(static_cast<int>(s), t)});
          } else if (act.kind == Action::Reduce) {
            // An earlier rule already holds the terminal and keeps it; `act.target` records that
            // winner.
            a_.conflicts.push_back({static_cast<int>(s), t, false, rule, act.target});
          } else {
            act = {Action::Reduce, rule};
          }
        }
      }
      for (auto [t, target] : st.shifts)
        if (shift[t]) st.actions[t] = {Action::Shift, target};
      if (st.accepts) st.actions[0] = {Action::Accept, 0};
      // Runs last, so a non-associative error overrides a reduction by another rule on the same
      // terminal.
      for (int t = 0; t < nT_; ++t)
        if (error[t]) st.actions[t] = {Action::Error, 0};

      // The default reduction: the one on the most terminals; a state whose
      // only action is one reduction takes it whatever the lookahead.
      bool shiftsError = Goto(static_cast<int>(s), 1) >= 0;
      // A state that can shift terminal 1, the error token, gets no default reduction.
      if (!st.reductions.empty() && !shiftsError) {
        if (st.reductions.size() == 1 && st.shifts.empty() && !st.accepts) {
          st.defaultRule = st.reductions[0];
        } else {
          int best = 0;
          for (int rule : st.reductions) {
            int n = 0;
            for (const auto& act : st.actions) n += act.kind == Action::Reduce && act.target == rule;
            // The strict comparison gives a tie to the earlier rule, and a rule left with no
            // terminals cannot be chosen.
            if (n > best) {
              best = n;
              st.defaultRule = rule;
            }
          }
        }
      }
      // The same table without the entries that the default covers. An error entry stays if there
      // is a default, which would otherwise reduce on that terminal.
      st.explicitActions = st.actions;
      for (auto& act : st.explicitActions) {
        if (act.kind == Action::Reduce && act.target == st.defaultRule) act = {};
        if (act.kind == Action::Error && st.defaultRule < 0) act = {};
      }
    }
  }

  // Must be declared before `g_`, which is bound to the object it points to.
  std::shared_ptr<const Grammar> gp_;
  const Grammar& g_;
  int nT_, nSym_;
  Automaton a_;
  std::vector<std::vector<int>> rulesOf_;
  std::vector<bool> nullable_;
  std::vector<std::vector<bool>> leftCorner_;
  std::map<std::vector<Item>, int> index_;
};

}  // namespace

// Copies the grammar and shares it with the result, so the automaton does not depend on the life
// of `g`.
Automaton Build(const Grammar& g) { return Builder(std::make_shared<const Grammar>(g)).Run(); }

// Counts pairs of state and terminal, not entries: two rules that lose to the same shift count
// once.
int Automaton::ShiftReduceCount() const {
  std::map<std::pair<int, int>, bool> seen;
  for (const auto& c : conflicts)
    if (c.shiftReduce) seen[{c.state, c.terminal}] = true;
  return static_cast<int>(seen.size());
}

// Counts entries: three rules competing for one terminal, with no shift, make two.
int Automaton::ReduceReduceCount() const {
  return static_cast<int>(std::count_if(conflicts.begin(), conflicts.end(), [](const Conflict& c) { return !c.shiftReduce; }));
}

int Automaton::ConflictStateCount() const {
  std::vector<int> s;
  for (const auto& c : conflicts) s.push_back(c.state);
  // std::unique drops only neighbouring duplicates, hence the sort.
  std::sort(s.begin(), s.end());
  return static_cast<int>(std::unique(s.begin(), s.end()) - s.begin());
}

std::string ItemText(const Grammar& g, const Item& it) {
  const Rule& r = g.rules[it.rule];
  std::string out = g.symbols[r.lhs].name + ":";
  // Runs one step past the last symbol so that a final dot is printed: for a: b c, dot 1 gives "a:
  // b . c" and dot 2 "a: b c .".
  for (size_t k = 0; k <= r.rhs.size(); ++k) {
    if (static_cast<int>(k) == it.dot) out += " .";
    if (k < r.rhs.size()) out += " " + g.symbols[r.rhs[k]].name;
  }
  return out;
}

// A dot of -1 matches no position, so the rule prints without one.
std::string RuleText(const Grammar& g, int rule) { return ItemText(g, {rule, -1}); }

// Writes the rules, then each state in number order. Shifts that lost a conflict are left out, and
// reductions covered by the default show up just in its line.
std::string Dump(const Automaton& a) {
  const Grammar& g = *a.grammar;
  std::ostringstream out;
  for (size_t r = 0; r < g.rules.size(); ++r) {
    out << "rule " << r << ' ' << g.symbols[g.rules[r].lhs].name << " :";
    for (int x : g.rules[r].rhs) out << ' ' << g.symbols[x].name;
    out << '\n';
  }
  for (size_t s = 0; s < a.states.size(); ++s) {
    const State& st = a.states[s];
    out << "state " << s << "\nkernel";
    for (const auto& it : st.kernel) out << ' ' << it.rule << '.' << it.dot;
    out << '\n';
    for (auto [t, target] : st.shifts)
      if (st.actions[t].kind == Action::Shift) out << "shift " << g.symbols[t].name << ' ' << target << '\n';
    for (auto [x, target] : st.gotos) out << "goto " << g.symbols[x].name << ' ' << target << '\n';
    for (int t = 0; t < g.nTerminals; ++t) {
      const Action& act = st.explicitActions[t];
      if (act.kind == Action::Reduce)
        out << "reduce " << g.symbols[t].name << ' ' << act.target << "  " << RuleText(g, act.target) << '\n';
      // Read from the full actions, because the explicit ones drop errors in states without a
      // default.
      if (st.actions[t].kind == Action::Error) out << "error " << g.symbols[t].name << '\n';
      if (act.kind == Action::Accept) out << "accept " << g.symbols[t].name << '\n';
    }
    if (st.defaultRule >= 0) out << "default " << st.defaultRule << "  " << RuleText(g, st.defaultRule) << '\n';
  }
  return out.str();
}

// Writes one line for each recorded conflict, naming the winner first. The rules are shown with
// the dot at their end, and the place in brackets is that of the losing rule.
std::string ConflictReport(const Automaton& a) {
  const Grammar& g = *a.grammar;
  std::ostringstream out;
  for (const auto& c : a.conflicts) {
    out << "state " << c.state << ": " << (c.shiftReduce ? "shift/reduce" : "reduce/reduce") << " conflict on "
        << g.symbols[c.terminal].name << ": ";
    if (c.shiftReduce)
      out << "shift to state " << c.other << " or reduce by " << ItemText(g, {c.rule, static_cast<int>(g.rules[c.rule].rhs.size())});
    else
      out << "reduce by " << ItemText(g, {c.other, static_cast<int>(g.rules[c.other].rhs.size())}) << " or by "
          << ItemText(g, {c.rule, static_cast<int>(g.rules[c.rule].rhs.size())});
    out << " (" << g.rules[c.rule].where << ")\n";
  }
  return out.str();
}

}  // namespace lalr
