#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "automaton.h"
#include "emit.h"
#include "grammar.h"

namespace lalr {
namespace {

Grammar Read(const std::string& text, const ReadOptions& opt = {}) { return ReadGrammar({{"test.y", text}}, opt); }

int Sym(const Grammar& g, const std::string& name) {
  int s = g.Find(name);
  EXPECT_GE(s, 0) << name;
  return s;
}

// Runs the automaton over the named tokens as the parser does: an entry of
// the state's own, else its default reduction. The value of a rule with
// several symbols is its values in parentheses; of one symbol, that value.
// Returns the value of the start symbol, or "error at N".
std::string Parse(const Automaton& a, const std::vector<std::string>& input) {
  const Grammar& g = *a.grammar;
  std::vector<int> states{0};
  std::vector<std::string> values{""};
  size_t pos = 0;
  while (true) {
    int t = pos < input.size() ? g.Find(input[pos]) : 0;
    const State& st = a.states[states.back()];
    Action act = st.explicitActions[t];
    if (act.kind == Action::None && st.defaultRule >= 0) act = {Action::Reduce, st.defaultRule};
    switch (act.kind) {
      case Action::Shift: {
        std::string v = input[pos++];
        if (v[0] == '\'') v = v.substr(1, v.size() - 2);
        states.push_back(act.target);
        values.push_back(v);
        break;
      }
      case Action::Reduce: {
        const Rule& r = g.rules[act.target];
        size_t n = r.rhs.size();
        std::string v;
        for (size_t k = values.size() - n; k < values.size(); ++k) v += values[k];
        if (n > 1) v = "(" + v + ")";
        states.resize(states.size() - n);
        values.resize(values.size() - n);
        int target = -1;
        for (auto [x, s] : a.states[states.back()].gotos)
          if (x == r.lhs) target = s;
        states.push_back(target);
        values.push_back(v);
        break;
      }
      case Action::Accept:
        return values.back();
      case Action::Error:
      case Action::None:
        return "error at " + std::to_string(pos);
    }
  }
}

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

const char* kExpr = R"(
%token <token> N 300
%nonassoc '<'
%left '+' '-'
%left '*'
%right UMINUS
%right '^'
%type <node> e
%%
s: e ;
e: e '+' e | e '-' e | e '*' e | e '^' e | e '<' e | '-' e %prec UMINUS | N ;
)";

TEST(Precedence, OperatorsGroupByLevelAndAssociativity) {
  Grammar g = Read(kExpr);
  Automaton a = Build(g);
  EXPECT_TRUE(a.conflicts.empty()) << ConflictReport(a);
  struct Case {
    const char* input;
    const char* parse;
  } cases[] = {
      {"N '+' N '+' N", "((N+N)+N)"},     // left
      {"N '-' N '+' N", "((N-N)+N)"},     // one level, left
      {"N '+' N '*' N", "(N+(N*N))"},     // tighter level shifts
      {"N '*' N '+' N", "((N*N)+N)"},     // looser level reduces
      {"N '^' N '^' N", "(N^(N^N))"},     // right
      {"N '<' N '+' N", "(N<(N+N))"},
      {"N '<' N '<' N", "error at 3"},    // non-associative
      {"'-' N '^' N", "(-(N^N))"},        // %prec: below '^'
      {"'-' N '*' N", "((-N)*N)"},        // %prec: above '*'
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(a, Split(c.input)), c.parse) << c.input;
}

TEST(Precedence, NonAssociativeTieIsAnErrorEntryNotAMissingOne) {
  Grammar g = Read(kExpr);
  Automaton a = Build(g);
  int lt = Sym(g, "'<'");
  int withError = 0;
  for (const auto& st : a.states) {
    if (st.actions[lt].kind != Action::Error) continue;
    ++withError;
    // The reduction of e '<' e stays the default, so the error must be an
    // entry of the state's own.
    EXPECT_GE(st.defaultRule, 0);
    EXPECT_EQ(st.explicitActions[lt].kind, Action::Error);
  }
  EXPECT_EQ(withError, 1);
}

// Shift/reduce conflicts (state and token pairs) of the automaton built
// without precedence declarations, and the states they are in.
void ExpectWithoutPrecedence(const std::vector<Source>& sources, int shiftReduce, int states) {
  ReadOptions opt;
  opt.ignorePrecedence = true;
  Automaton a = Build(ReadGrammar(sources, opt));
  EXPECT_EQ(a.ShiftReduceCount(), shiftReduce);
  EXPECT_EQ(a.ConflictStateCount(), states);
  EXPECT_EQ(a.ReduceReduceCount(), 0);
}

TEST(Precedence, WithoutDeclarationsEveryOperatorPairConflicts) {
  // Five binary operators meet five lookaheads each after "e op e", and the
  // prefix minus meets the five too.
  ExpectWithoutPrecedence({{"test.y", kExpr}}, 30, 6);
}

const char* kDanglingElse = R"(
%token IF 300
%token ELSE 301
%token X 302
%nonassoc NOELSE
%nonassoc ELSE
%%
s: stmt ;
stmt: IF stmt %prec NOELSE | IF stmt ELSE stmt | X ;
)";

TEST(Precedence, DanglingElseBindsToTheInnerIf) {
  Grammar g = Read(kDanglingElse);
  Automaton a = Build(g);
  EXPECT_TRUE(a.conflicts.empty()) << ConflictReport(a);
  EXPECT_EQ(Parse(a, Split("IF IF X ELSE X")), "(IF(IFXELSEX))");
  EXPECT_EQ(Parse(a, Split("IF X ELSE IF X")), "(IFXELSE(IFX))");

  // Without the %prec the same conflict is met, reported, and settled as a
  // shift: the tables stay the same.
  ReadOptions opt;
  opt.ignorePrecOf = {"NOELSE"};
  Automaton b = Build(Read(kDanglingElse, opt));
  ASSERT_EQ(b.conflicts.size(), 1u);
  EXPECT_TRUE(b.conflicts[0].shiftReduce);
  EXPECT_EQ(Dump(a), Dump(b));
}

TEST(Lookaheads, EmptyRulesAndNullableSymbols) {
  Grammar g = Read(R"(
%%
s: a b 'c' list ;
a: %empty ;
b: %empty | 'b' ;
list: %empty | list 'x' ;
)");
  Automaton a = Build(g);
  EXPECT_TRUE(a.conflicts.empty()) << ConflictReport(a);
  EXPECT_EQ(Parse(a, Split("'c'")), "(c)");
  EXPECT_EQ(Parse(a, Split("'b' 'c' 'x' 'x'")), "(bc((x)x))");
  EXPECT_EQ(Parse(a, Split("'b' 'b'")), "error at 1");
  // In the start state, a: . is reduced on 'b' and 'c' (what b can begin
  // with and what follows the nullable b); the only reduction is the default.
  const State& s0 = a.states[0];
  ASSERT_EQ(s0.reductions.size(), 1u);
  const auto& la = a.lookaheads[0][0];
  EXPECT_TRUE(la[Sym(g, "'b'")]);
  EXPECT_TRUE(la[Sym(g, "'c'")]);
  EXPECT_FALSE(la[Sym(g, "'x'")]);
  EXPECT_FALSE(la[0]);
  EXPECT_EQ(s0.defaultRule, s0.reductions[0]);
}

TEST(Lookaheads, LalrButNotSlr) {
  // The classic assignment grammar: SLR(1) has a conflict on '=', LALR(1)
  // none.
  Automaton a = Build(Read(R"(
%token ID
%%
s: l '=' r | r ;
l: '*' r | ID ;
r: l ;
)"));
  EXPECT_TRUE(a.conflicts.empty()) << ConflictReport(a);
  EXPECT_EQ(Parse(a, Split("'*' ID '=' ID")), "((*ID)=ID)");
}

TEST(Conflicts, ReduceReduceOfMergedStatesIsReported) {
  // LR(1) but not LALR(1): merging the two states after 'e' gives both
  // reductions the lookaheads 'c' and 'd'.
  Grammar g = Read(R"(
%%
s: 'a' e 'c' | 'a' f 'd' | 'b' f 'c' | 'b' e 'd' ;
e: 'e' ;
f: 'e' ;
)");
  Automaton a = Build(g);
  EXPECT_EQ(a.ReduceReduceCount(), 2);
  EXPECT_EQ(a.ShiftReduceCount(), 0);
  for (const auto& c : a.conflicts) {
    EXPECT_FALSE(c.shiftReduce);
    EXPECT_EQ(c.rule, 6);   // f: 'e' loses
    EXPECT_EQ(c.other, 5);  // to the earlier e: 'e'
  }
  EXPECT_NE(ConflictReport(a).find("reduce/reduce conflict on 'c'"), std::string::npos);
}

TEST(Defaults, TheReductionOnMostLookaheadsAndNoneWithoutReductions) {
  Grammar g = Read(R"(
%%
s: x 'p' | y 'q' | y 'r' | 'z' ;
x: 'w' ;
y: 'w' ;
)");
  Automaton a = Build(g);
  ASSERT_TRUE(a.conflicts.empty()) << ConflictReport(a);
  int w = -1;
  for (auto [t, target] : a.states[0].shifts)
    if (t == Sym(g, "'w'")) w = target;
  ASSERT_GE(w, 0);
  const State& st = a.states[w];
  EXPECT_EQ(st.defaultRule, 6);  // y: 'w', on 'q' and 'r'
  EXPECT_EQ(st.explicitActions[Sym(g, "'p'")], (Action{Action::Reduce, 5}));
  EXPECT_EQ(st.explicitActions[Sym(g, "'q'")].kind, Action::None);
  EXPECT_EQ(a.states[0].defaultRule, -1);
  // The dump names each reduction's production after its number.
  const std::string dump = Dump(a);
  EXPECT_NE(dump.find("\ndefault 6  y: 'w'\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\nreduce 'p' 5  x: 'w'\n"), std::string::npos) << dump;
  // A wrong token in a state with a default is found only after reducing.
  EXPECT_EQ(Parse(a, Split("'w' 'z'")), "error at 1");
}

TEST(Defaults, AcceptIsOnEndInTheStateAfterTheStartSymbol) {
  Grammar g = Read("%%\ns: 'a' ;\n");
  Automaton a = Build(g);
  ASSERT_EQ(a.states.size(), 3u);  // no state after $end
  int after = a.states[0].gotos.at(0).second;
  EXPECT_EQ(a.states[after].explicitActions[0].kind, Action::Accept);
  EXPECT_EQ(a.states[after].defaultRule, -1);
}

TEST(Reader, TokenNumbersAndCodes) {
  Grammar g = Read(R"(
%token <token> T_B 57347
%left '+' T_A
%token '"'
%%
s: T_A '(' T_B '+' '"' ;
)");
  std::vector<std::string> names;
  for (int t = 0; t < g.nTerminals; ++t) names.push_back(g.symbols[t].name);
  EXPECT_EQ(names, (std::vector<std::string>{"$end", "error", "$unk", "T_B", "'+'", "T_A", "'\"'", "'('"}));
  EXPECT_EQ(g.symbols[Sym(g, "T_B")].code, 57347);
  // The first free private code, the one after error's and $unk's.
  const int first = kFirstPrivateCode + 2;
  EXPECT_EQ(g.symbols[Sym(g, "T_A")].code, first);
  EXPECT_EQ(g.symbols[Sym(g, "'('")].code, '(');
  EXPECT_EQ(g.symbols[Sym(g, "T_B")].tag, "token");
  // The header of the codes names the named tokens only.
  const std::string tokens = Emit(Build(g), {}).tokens;
  EXPECT_NE(tokens.find("enum TokenCode : int {\n  T_B = 57347,\n  T_A = " + std::to_string(first) + ",\n};\n"),
            std::string::npos)
      << tokens;
  EXPECT_NE(tokens.find("kLastNamedTokenCode = 57347;"), std::string::npos) << tokens;
}

TEST(Reader, ErrorsNameTheirPlace) {
  const char* bad[] = {
      "%%\ns: T_X %prec NOPE ;\n",                   // %prec of no token
      "%token A\n%%\ns: A { $$ = $2; } ;\n",         // $2 out of range
      "%token A\n%%\ns: A { $$ = $1; } ;\n",         // no <member> for $$
      "%%\ns: s 'a' ;\n",                            // derives nothing
      "%%\ns: 'a' ;\nt: 'b' ;\n",                    // unreachable
      "%token A\n%%\ns: A { x } A ;\n",              // action in the middle
      "%%\ns: 'a' { unterminated ;\n",
      "%%\ns: 'a' 'a' 'a' 'a' 'a' 'a' 'a' 'a' 'a' 'a' 'a' 'a' 'a' 'a' 'a' 'a' ;\n",  // too long to encode
  };
  for (const char* text : bad) {
    try {
      Grammar g = Read(text);
      Automaton a = Build(g);
      Emit(a, {});
      ADD_FAILURE() << "accepted: " << text;
    } catch (const GrammarError& e) {
      EXPECT_NE(std::string(e.what()).find("test.y:"), std::string::npos) << e.what() << " for " << text;
    }
  }
}

TEST(Actions, ValuesMapToTheirMembers) {
  Grammar g = Read(R"(
%token <token> A
%type <list> l
%type <node> n
%%
l: l n { $$ = $1; $$->push_back($2); } | %empty { $$ = {}; } | A { $$ = $1; } | n A { $<str>$ = $<str>2 + "$"; /* $9 */ };
n: A { $$ = Make($1); } | n A { $$ = $1; } | A A { Use($2); } ;
)");
  // The action makes the slot hold the member it writes, after copying what
  // it reads of that member from $1 and keeping what it reads of another
  // (moved out of the slot where the two members share their place).
  const std::string list = "S[0].Become(yySymType::KindOf(\"list\")); ";
  const std::string node = "S[0].Become(yySymType::KindOf(\"node\")); ";
  EXPECT_EQ(TranslateAction(g, 1, "S"), "auto yy1_list = S[0].list; " + list + " S[0].list = yy1_list; S[0].list->push_back(S[1].node); ");
  EXPECT_EQ(TranslateAction(g, 2, "S"), list + " S[0].list = {}; ");
  EXPECT_EQ(TranslateAction(g, 3, "S"), "decltype(auto) yy1_token = yySymType::Keep<yySymType::KindOf(\"token\"), yySymType::KindOf(\"list\")>(S[0].token); " + list + " S[0].list = yy1_token; ");
  EXPECT_EQ(TranslateAction(g, 4, "S"), "S[0].Become(yySymType::KindOf(\"str\"));  S[0].str = S[1].str + \"$\"; /* $9 */ ");
  EXPECT_EQ(TranslateAction(g, 5, "S"), "decltype(auto) yy1_token = yySymType::Keep<yySymType::KindOf(\"token\"), yySymType::KindOf(\"node\")>(S[0].token); " + node + " S[0].node = Make(yy1_token); ");
  EXPECT_EQ(TranslateAction(g, 6, "S"), "");  // $$ = $1 is already in place
  // An action that sets no value leaves its type's empty value.
  EXPECT_EQ(TranslateAction(g, 7, "S"), " Use(S[1].token);  " + node);
}

// An entry of the dense action rows as the automaton's action.
Action Decode(const Grammar& g, int entry) {
  if (entry == kError) return {Action::Error, 0};
  if (entry == 0) return {Action::Accept, 0};
  if (entry > 0) return {Action::Shift, entry};
  const int code = -entry, rule = code & ((1 << kRuleBits) - 1);
  EXPECT_EQ((code >> kRuleBits) & ((1 << kLengthBits) - 1), static_cast<int>(g.rules[rule].rhs.size())) << rule;
  return {Action::Reduce, rule};
}

// The dense tables hold the automaton's actions and gotos: a state's own
// entry, else its default reduction or the error; the first column is kRead
// where a state has entries of its own; a passing goto ends in a state that
// does not pass its value on, where the goto does.
void ExpectDenseTablesAgree(const Automaton& a) {
  const Grammar& g = *a.grammar;
  const DenseTables d = Expand(a);
  const size_t row = static_cast<size_t>(g.nTerminals) + 1, nNt = static_cast<size_t>(g.NonterminalCount());
  auto passes = [&](int state) {  // the left-hand side of the rule that state passes its value by, or -1
    const int code = -d.first[static_cast<size_t>(state)];
    return code > 0 && code >> kRuleBits == 1 ? g.rules[code & ((1 << kRuleBits) - 1)].lhs - g.nTerminals : -1;
  };
  for (size_t s = 0; s < a.states.size(); ++s) {
    const State& st = a.states[s];
    const Action fallback = st.defaultRule > 0 ? Action{Action::Reduce, st.defaultRule} : Action{Action::Error, 0};
    bool own = false;
    for (int term = 0; term < g.nTerminals; ++term) {
      const Action& want = st.explicitActions[term];
      own = own || want.kind != Action::None;
      ASSERT_EQ(Decode(g, d.action[s * row + static_cast<size_t>(term) + 1]), want.kind == Action::None ? fallback : want)
          << "state " << s << " token " << g.symbols[term].name;
    }
    EXPECT_EQ(d.first[s], d.action[s * row]);
    if (own) EXPECT_EQ(d.first[s], kRead) << "state " << s;
    else EXPECT_EQ(Decode(g, d.first[s]), fallback) << "state " << s;
    EXPECT_EQ(d.defRed[s], std::max(st.defaultRule, 0));
    for (auto [x, target] : st.gotos) {
      const size_t i = s * nNt + static_cast<size_t>(x - g.nTerminals);
      ASSERT_EQ(d.gotos[i], target) << "state " << s << " goto " << g.symbols[x].name;
      const int lhs = passes(target);
      EXPECT_EQ(passes(d.passing[i]), -1) << "state " << s << " goto " << g.symbols[x].name;
      EXPECT_EQ(d.passing[i], lhs < 0 ? target : d.passing[s * nNt + static_cast<size_t>(lhs)])
          << "state " << s << " goto " << g.symbols[x].name;
    }
  }
  // Every token's code translates to its internal number, one more than
  // its symbol's: characters and private codes by the index, the others by
  // the pairs; code 0 is the end.
  EXPECT_EQ(d.tokenIndex[0], 1);
  EXPECT_EQ(d.tokenIndex.back(), -1);
  std::map<int, int> pairs;
  for (size_t i = 0; i + 1 < d.tok3.size(); i += 2) {
    EXPECT_TRUE(pairs.empty() || pairs.rbegin()->first < d.tok3[i]) << "unsorted at " << d.tok3[i];
    pairs[d.tok3[i]] = d.tok3[i + 1];
  }
  for (int i = 1; i < g.nTerminals; ++i) {
    const int code = g.symbols[i].code;
    const size_t index = code < 128 ? static_cast<size_t>(code) : 128 + static_cast<size_t>(code - kFirstPrivateCode);
    EXPECT_EQ(code < 128 || code >= kFirstPrivateCode ? d.tokenIndex.at(index) : pairs[code], i + 1) << g.symbols[i].name;
  }
}

TEST(Tables, DenseEntriesAreTheAutomatonsActions) {
  ExpectDenseTablesAgree(Build(Read(kExpr)));
  ExpectDenseTablesAgree(Build(Read(kDanglingElse)));
}

// The project's grammar, read as the build reads it.
std::vector<Source> ProjectGrammar() {
  std::vector<std::string> files;
  if (std::filesystem::is_directory(LALR_GRAMMAR_DIR))
    for (const auto& e : std::filesystem::directory_iterator(LALR_GRAMMAR_DIR))
      if (e.path().extension() == ".y") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  return LoadSources(files);
}

TEST(ProjectGrammar, PinnedFigures) {
  auto sources = ProjectGrammar();
  if (sources.empty()) GTEST_SKIP() << "no grammar files yet";
  Grammar g = ReadGrammar(sources);
  Automaton a = Build(g);
  EXPECT_EQ(a.states.size(), 931u);
  EXPECT_TRUE(a.conflicts.empty()) << ConflictReport(a);
  ExpectDenseTablesAgree(a);

  ExpectWithoutPrecedence(sources, 1919, 68);

  ReadOptions noElse;
  noElse.ignorePrecOf = {"T_NOELSE"};
  Automaton c = Build(ReadGrammar(sources, noElse));
  ASSERT_EQ(c.conflicts.size(), 2u) << ConflictReport(c);
  std::set<std::string> on;
  for (const auto& k : c.conflicts) on.insert(g.symbols[k.terminal].name);
  EXPECT_EQ(on, (std::set<std::string>{"T_ELSEIF", "T_ELSE"}));
  EXPECT_EQ(Dump(a), Dump(c));  // the conflicts settle as the declarations do

  // Two runs give the same output.
  Output o1 = Emit(a, {});
  Automaton a2 = Build(ReadGrammar(sources));
  Output o2 = Emit(a2, {});
  EXPECT_EQ(o1.tables, o2.tables);
  EXPECT_EQ(o1.actions, o2.actions);
}

}  // namespace
}  // namespace lalr
