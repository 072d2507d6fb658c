#include "emit.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace lalr {

namespace {

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The array `name` of `type` with the values `v`: with a row length, a
// two-dimensional array of such rows, a line each; else 16 values a line.
// Numbers only, without spaces, so that the large tables compile quickly.
void Array(std::ostringstream& out, const char* type, const std::string& name, const std::vector<int>& v,
           size_t rowLength = 0) {
  out << "const " << type << ' ' << name;
  if (rowLength > 0) out << '[' << v.size() / rowLength << "][" << rowLength << ']';
  else out << '[' << std::max<size_t>(v.size(), 1) << ']';
  out << " = {\n";
  const size_t line = rowLength > 0 ? rowLength : 16;
  for (size_t i = 0; i < v.size(); ++i) {
    if (rowLength > 0 && i % line == 0) out << '{';
    out << v[i] << ',';
    if ((i + 1) % line == 0 || i + 1 == v.size()) out << (rowLength > 0 ? "},\n" : "\n");
  }
  if (v.empty()) out << "0\n";
  out << "};\n\n";
}

// Splits a namespace such as "a::b" for the opening and closing lines.
std::string OpenNs(const std::string& ns) { return "namespace " + ns + " {\n"; }
std::string CloseNs(const std::string& ns) { return "}  // namespace " + ns + "\n"; }

}  // namespace

namespace {

// One "$$" or "$n" of an action: where it is, which value and which member.
struct Ref {
  size_t pos, len;
  int k;  // 0 for $$
  std::string member;
};

// The value references of rule `rule`'s action, in order.
std::vector<Ref> ActionRefs(const Grammar& g, int rule) {
  const Rule& r = g.rules[rule];
  const std::string& code = r.action;
  int n = static_cast<int>(r.rhs.size());
  auto fail = [&](const std::string& what) -> void { throw GrammarError(r.actionFile + ":" + std::to_string(r.actionLine) + ": " + what); };

  std::vector<Ref> refs;
  for (size_t i = 0; i < code.size();) {
    char c = code[i];
    if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < code.size() && code[j] != c) j += code[j] == '\\' ? 2 : 1;
      i = j + 1;
    } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
      size_t e = code.find("*/", i + 2);
      i = e == std::string::npos ? code.size() : e + 2;
    } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
      while (i < code.size() && code[i] != '\n') ++i;
    } else if (c == '$') {
      size_t j = i + 1;
      std::string member;
      if (j < code.size() && code[j] == '<') {
        size_t e = code.find('>', j);
        if (e == std::string::npos) fail("unterminated $<member>");
        member = code.substr(j + 1, e - j - 1);
        j = e + 1;
      }
      int k;
      if (j < code.size() && code[j] == '$') {
        k = 0;
        ++j;
      } else if (j < code.size() && std::isdigit(static_cast<unsigned char>(code[j]))) {
        k = 0;
        while (j < code.size() && std::isdigit(static_cast<unsigned char>(code[j]))) k = k * 10 + (code[j++] - '0');
        if (k < 1 || k > n) fail("$" + std::to_string(k) + " out of range: the rule has " + std::to_string(n) + " symbols");
      } else {
        fail("stray '$' in action");
        return {};
      }
      if (member.empty()) {
        const Symbol& s = g.symbols[k == 0 ? r.lhs : r.rhs[k - 1]];
        if (s.tag.empty())
          fail((k == 0 ? std::string("$$") : '$' + std::to_string(k)) + " of " + s.name + ", which has no <member>");
        member = s.tag;
      }
      refs.push_back({i, j - i, k, member});
      i = j;
    } else {
      ++i;
    }
  }
  return refs;
}

// The kind of member `member`, as the generated code names it.
std::string KindOf(const std::string& member) { return "yySymType::KindOf(\"" + member + "\")"; }

// Makes the slot `slot` hold member `member` (yySymType::Become).
std::string BecomeCall(const std::string& slot, const std::string& member) {
  return slot + ".Become(" + KindOf(member) + "); ";
}

}  // namespace

std::string TranslateAction(const Grammar& g, int rule, const std::string& slots) {
  const std::string& code = g.rules[rule].action;
  const std::vector<Ref> refs = ActionRefs(g, rule);

  // $$ is built in the slot of $1. Where the action writes a member of $$
  // that it also reads from $1, it reads a copy taken before it ran; what it
  // reads of another member of $1 it keeps first (yySymType::Keep moves it
  // out where the two members share their place). Then the slot is made to
  // hold the member written.
  std::set<std::string> written, readFrom1, copied, moved;
  for (const auto& ref : refs) {
    if (ref.k == 0) written.insert(ref.member);
    if (ref.k == 1) readFrom1.insert(ref.member);
  }
  for (const auto& m : readFrom1) (written.count(m) ? copied : moved).insert(m);
  if (written.empty()) moved.clear();
  if (written.size() > 1) {
    const Rule& r = g.rules[rule];
    throw GrammarError(r.actionFile + ":" + std::to_string(r.actionLine) + ": $$ written as two members");
  }

  std::string compact;
  for (char c : code)
    if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
  if (refs.size() == 2 && refs[0].k == 0 && refs[1].k == 1 && refs[0].member == refs[1].member &&
      compact == code.substr(refs[0].pos, 2) + "=" + code.substr(refs[1].pos, 2) + ";")
    return "";  // $$ = $1: already in place

  std::string out;
  for (const auto& m : copied) out += "auto yy1_" + m + " = " + slots + "[0]." + m + "; ";
  for (const auto& m : moved) {
    out += "decltype(auto) yy1_" + m + " = yySymType::Keep<" + KindOf(m) + ", " + KindOf(*written.begin()) + ">(" +
           slots + "[0]." + m + "); ";
  }
  for (const auto& m : written) out += BecomeCall(slots + "[0]", m);
  size_t last = 0;
  for (const auto& ref : refs) {
    out += code.substr(last, ref.pos - last);
    if (ref.k == 1 && (copied.count(ref.member) || moved.count(ref.member))) out += "yy1_" + ref.member;
    else out += slots + "[" + std::to_string(ref.k == 0 ? 0 : ref.k - 1) + "]." + ref.member;
    last = ref.pos + ref.len;
  }
  out += code.substr(last);
  // An action that sets no value leaves the empty value of its symbol's type.
  const std::string& lhsTag = g.symbols[g.rules[rule].lhs].tag;
  if (written.empty() && !lhsTag.empty()) out += ' ' + BecomeCall(slots + "[0]", lhsTag);
  return out;
}

namespace {

// The code that reducing by `rule` runs, empty when there is none: no
// action, or one that only leaves $1 in place.
std::string ActionBody(const Grammar& g, int rule) {
  const Rule& r = g.rules[rule];
  std::string body = r.hasAction ? TranslateAction(g, rule, "yyS") : "";
  if (body.find_first_not_of(" \t\r\n") != std::string::npos) return body;
  // Without an action the value is that of the first symbol, in place; an
  // empty rule's, or one of another type, is the empty value of the type.
  const std::string& lhsTag = g.symbols[r.lhs].tag;
  if (lhsTag.empty() || (!r.rhs.empty() && g.symbols[r.rhs[0]].tag == lhsTag)) return "";
  return BecomeCall("yyS[0]", lhsTag);
}

// The code of a reduction by `rule` (see kRuleBits).
int ReductionCode(const Grammar& g, int rule) {
  const Rule& r = g.rules[rule];
  const int length = static_cast<int>(r.rhs.size());
  if (length >= 1 << kLengthBits)
    throw GrammarError(r.where + ": a rule of " + std::to_string(length) + " symbols, more than the tables encode");
  return rule | length << kRuleBits | (ActionBody(g, rule).empty() ? 0 : 1) << (kRuleBits + kLengthBits);
}

}  // namespace

DenseTables Expand(const Automaton& a) {
  const Grammar& g = *a.grammar;
  const int nT = g.nTerminals;
  const int nNt = g.NonterminalCount();
  const size_t nStates = a.states.size();
  if (g.rules.size() > size_t{1} << kRuleBits)
    throw GrammarError("the grammar has " + std::to_string(g.rules.size() - 1) + " rules, more than the tables encode");
  std::vector<int> codes(g.rules.size());
  for (size_t r = 0; r < g.rules.size(); ++r) codes[r] = ReductionCode(g, static_cast<int>(r));

  DenseTables d;
  const size_t row = static_cast<size_t>(nT) + 1;
  d.action.assign(nStates * row, 0);
  d.first.assign(nStates, 0);
  d.defRed.assign(nStates, 0);
  d.gotos.assign(nStates * static_cast<size_t>(nNt), 0);
  for (size_t s = 0; s < nStates; ++s) {
    const State& st = a.states[s];
    d.defRed[s] = std::max(st.defaultRule, 0);
    const int fallback = st.defaultRule > 0 ? -codes[static_cast<size_t>(st.defaultRule)] : kError;
    bool own = false;
    for (int term = 0; term < nT; ++term) {
      const Action& act = st.explicitActions[static_cast<size_t>(term)];
      int& e = d.action[s * row + static_cast<size_t>(term) + 1];
      switch (act.kind) {
        case Action::None: e = fallback; break;
        case Action::Shift: e = act.target; break;
        case Action::Reduce: e = -codes[static_cast<size_t>(act.target)]; break;
        case Action::Error: e = kError; break;
        case Action::Accept: e = 0; break;
      }
      own = own || act.kind != Action::None;
    }
    d.first[s] = d.action[s * row] = own ? kRead : fallback;
    for (auto [x, target] : st.gotos) d.gotos[s * static_cast<size_t>(nNt) + static_cast<size_t>(x - nT)] = target;
  }

  // A state that only reduces by a rule of one symbol with no action
  // (`full_expr: variable_expr`) needs no lookahead and changes no value:
  // it pops itself and goes to the state below's goto on the rule's
  // left-hand side. The passing gotos go there at once, through every such
  // state in a row. No error can show in a skipped state, so errors show
  // where they did.
  auto skipsTo = [&](int state) {  // the left-hand side, or -1
    const int code = -d.first[static_cast<size_t>(state)];
    if (code <= 0 || code >> kRuleBits != 1) return -1;  // not a reduction of one symbol with no action
    return g.rules[static_cast<size_t>(code & ((1 << kRuleBits) - 1))].lhs - nT;
  };
  d.passing = d.gotos;
  for (size_t s = 0; s < nStates; ++s) {
    for (int nt = 0; nt < nNt; ++nt) {
      int& to = d.passing[s * static_cast<size_t>(nNt) + static_cast<size_t>(nt)];
      for (int steps = 0, lhs; steps < nNt && to > 0 && (lhs = skipsTo(to)) >= 0; ++steps)
        to = d.gotos[s * static_cast<size_t>(nNt) + static_cast<size_t>(lhs)];
    }
  }

  // The codes' internal numbers: characters, then the private codes, then
  // -1 for the rest; codes elsewhere go to the sorted pairs.
  int maxPrivate = kFirstPrivateCode + 1;
  for (int i = 1; i < nT; ++i) maxPrivate = std::max(maxPrivate, g.symbols[static_cast<size_t>(i)].code);
  std::vector<int> tok1(128, 3), tok2(static_cast<size_t>(maxPrivate - kFirstPrivateCode + 1), 3);
  std::vector<std::pair<int, int>> others;
  for (int i = 1; i < nT; ++i) {
    const int code = g.symbols[static_cast<size_t>(i)].code;
    if (code >= 0 && code < 128) tok1[static_cast<size_t>(code)] = i + 1;
    else if (code >= kFirstPrivateCode) tok2[static_cast<size_t>(code - kFirstPrivateCode)] = i + 1;
    else others.push_back({code, i + 1});
  }
  tok1[0] = 1;
  d.tokenIndex = tok1;
  d.tokenIndex.insert(d.tokenIndex.end(), tok2.begin(), tok2.end());
  d.tokenIndex.push_back(-1);
  std::sort(others.begin(), others.end());
  for (auto [code, n] : others) d.tok3.insert(d.tok3.end(), {code, n});
  return d;
}

namespace {

// The header of the token codes: an enum of the named tokens' codes.
std::string TokensHeader(const Grammar& g, const EmitOptions& o) {
  std::ostringstream h;
  int last = kFirstPrivateCode + 1;
  h << "#pragma once\n// Generated by tools/lalr from the grammar; do not edit.\n"
    << "// Token codes that the lexer returns and the grammar reads: a named token's\n"
    << "// code is the one its declaration gives or, without one, the next private\n"
    << "// code from " << kFirstPrivateCode + 2 << " on, in the order of the declarations; a one-character\n"
    << "// token's code is the character's own; 0 or less ends the input.\n\n"
    << OpenNs(o.ns) << "\nenum TokenCode : int {\n";
  for (int i = 3; i < g.nTerminals; ++i) {
    const Symbol& s = g.symbols[static_cast<size_t>(i)];
    if (s.name[0] == '\'') continue;
    h << "  " << s.name << " = " << s.code << ",\n";
    last = std::max(last, s.code);
  }
  h << "};\n\n"
    << "// The error token's code and $unk's, which stands for no token: the first\n"
    << "// private codes.\n"
    << "inline constexpr int kErrorTokenCode = " << kFirstPrivateCode << ";\n"
    << "inline constexpr int kUnknownTokenCode = " << kFirstPrivateCode + 1 << ";\n"
    << "// The highest code of a named token.\n"
    << "inline constexpr int kLastNamedTokenCode = " << last << ";\n\n"
    << CloseNs(o.ns);
  return h.str();
}

}  // namespace

Output Emit(const Automaton& a, const EmitOptions& o) {
  const Grammar& g = *a.grammar;
  int nT = g.nTerminals;
  int nStates = static_cast<int>(a.states.size());
  int nNt = g.NonterminalCount();
  const DenseTables d = Expand(a);
  const size_t tok2Size = d.tokenIndex.size() - 128 - 1;
  Output out;

  std::ostringstream h;
  h << "#pragma once\n// Generated by tools/lalr from the grammar; do not edit.\n#include <cstdint>\n\n" << OpenNs(o.ns)
    << "\nstruct yySymType;\nstruct ParseContext;\n\nnamespace tables {\n\n"
    << "// Internal token numbers run from 1 ($end) to kTokens.\n"
    << "inline constexpr int kTokens = " << nT << ";\n"
    << "inline constexpr int kStates = " << nStates << ";\n"
    << "inline constexpr int kRules = " << g.rules.size() << ";\n"
    << "inline constexpr int kNonterminals = " << nNt << ";\n"
    << "inline constexpr int kEnd = 1, kErrorToken = 2, kUnknown = 3;\n\n"
    << "// The action of state s on internal token number t is yyAction[s][t]:\n"
    << "// above 0 a shift to that state, 0 the accept, kErrorEntry an error,\n"
    << "// else minus a reduction's code, which holds the rule in its low\n"
    << "// kRuleBits bits, then the rule's length in kLengthBits bits, then 1 when\n"
    << "// the rule has an action. Column 0 stands for \"no lookahead read yet\":\n"
    << "// the default reduction of a state that has nothing but that, and kRead\n"
    << "// in every other state; yyFirst holds that column apart.\n"
    << "inline constexpr int kRuleBits = " << kRuleBits << ", kLengthBits = " << kLengthBits << ";\n"
    << "inline constexpr int16_t kErrorEntry = " << kError << ";\n"
    << "inline constexpr int16_t kRead = " << kRead << ";\n"
    << "extern const int16_t yyAction[kStates][kTokens + 1];\n"
    << "extern const int16_t yyFirst[kStates];\n"
    << "// The default reduction of each state (0: none).\n"
    << "extern const int16_t yyDefRed[kStates];\n"
    << "// The state after state s and nonterminal A, yyGoto[s][A]; and in\n"
    << "// yyPassing, past the states whose only step is to reduce by a rule of\n"
    << "// one symbol without an action, which only passes the value on.\n"
    << "extern const int16_t yyGoto[kStates][kNonterminals];\n"
    << "extern const int16_t yyPassing[kStates][kNonterminals];\n"
    << "// Per rule: its left side's nonterminal number.\n"
    << "extern const int16_t yyR1[kRules];\n"
    << "// Per rule: its production as written, \"lhs: rhs ...\".\n"
    << "extern const char* const yyRuleText[kRules];\n"
    << "// Token names, of internal number i at index i - 1.\n"
    << "extern const char* const yyToknames[kTokens];\n"
    << "// Code translation: the internal numbers of the codes 0 to 127, then of\n"
    << "// the codes from kTok2Base on, then -1 for any other code, which the\n"
    << "// sorted code/number pairs of yyTok3 translate.\n"
    << "inline constexpr int kTok2Base = " << kFirstPrivateCode << ";\n"
    << "inline constexpr int kTok2Size = " << tok2Size << ";\n"
    << "extern const int16_t yyTokenIndex[128 + kTok2Size + 1];\n"
    << "inline constexpr int kTok3Size = " << d.tok3.size() / 2 << ";\n"
    << "extern const int32_t yyTok3[];\n\n"
    << "}  // namespace tables\n\n"
    << "// The action of each rule that has one, null for the others. yyS points\n"
    << "// at the slot of the rule's first right-hand value (for an empty rule,\n"
    << "// the free slot above the top), where its result is built in place.\n"
    << "using yyActionFunction = void (*)(yySymType* yyS, ParseContext& yyctx);\n"
    << "extern const yyActionFunction yyActions[tables::kRules];\n\n"
    << CloseNs(o.ns);
  out.header = h.str();

  std::ostringstream c;
  c << "// Generated by tools/lalr from the grammar; do not edit.\n#include \"" << o.headerInclude << "\"\n\n"
    << OpenNs(o.ns) << "namespace tables {\n\n";
  Array(c, "int16_t", "yyAction", d.action, static_cast<size_t>(nT) + 1);
  Array(c, "int16_t", "yyFirst", d.first);
  Array(c, "int16_t", "yyDefRed", d.defRed);
  Array(c, "int16_t", "yyGoto", d.gotos, static_cast<size_t>(nNt));
  Array(c, "int16_t", "yyPassing", d.passing, static_cast<size_t>(nNt));
  std::vector<int> ruleLhs;
  for (const auto& r : g.rules) ruleLhs.push_back(r.lhs - nT);
  Array(c, "int16_t", "yyR1", ruleLhs);
  c << "const char* const yyRuleText[" << g.rules.size() << "] = {\n";
  for (size_t r = 0; r < g.rules.size(); ++r) c << "    " << Quote(RuleText(g, static_cast<int>(r))) << ",\n";
  c << "};\n\n";
  c << "const char* const yyToknames[" << nT << "] = {\n";
  for (int i = 0; i < nT; ++i) c << "    " << Quote(g.symbols[i].name) << ",\n";
  c << "};\n\n";
  Array(c, "int16_t", "yyTokenIndex", d.tokenIndex);
  Array(c, "int32_t", "yyTok3", d.tok3);
  c << "}  // namespace tables\n\n" << CloseNs(o.ns);
  out.tables = c.str();
  out.tokens = TokensHeader(g, o);
  // The actions, each under the grammar line it came from.
  std::string acts = "// Generated by tools/lalr from the grammar; do not edit.\n#include \"" + o.headerInclude + "\"\n";
  for (const auto& inc : o.actionIncludes) acts += "#include \"" + inc + "\"\n";
  if (!g.prologue.empty()) acts += g.prologue + "\n";
  // One function per rule with an action, so that each is small enough for
  // the compiler to inline the builders it calls, and a table of them that
  // the driver calls through.
  acts += '\n' + OpenNs(o.ns) + "\nnamespace {\n\n";
  int line = static_cast<int>(std::count(acts.begin(), acts.end(), '\n'));
  auto add = [&](const std::string& text) {
    acts += text;
    line += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  };
  std::vector<std::string> functions(g.rules.size());
  for (size_t r = 1; r < g.rules.size(); ++r) {
    std::string body = ActionBody(g, static_cast<int>(r));
    if (body.empty()) continue;
    functions[r] = "yyAction" + std::to_string(r);
    add("void " + functions[r] + "([[maybe_unused]] yySymType* yyS, [[maybe_unused]] ParseContext& yyctx) {\n#line " +
        std::to_string(g.rules[r].actionLine) + " " + Quote(g.rules[r].actionFile) + "\n" + body + "\n");
    add("#line " + std::to_string(line + 2) + " " + Quote(o.actionsFileName) + "\n}\n\n");
  }
  acts += "}  // namespace\n\nconst yyActionFunction yyActions[tables::kRules] = {\n";
  for (size_t r = 0; r < g.rules.size(); ++r) acts += "    " + (functions[r].empty() ? "nullptr" : functions[r]) + ",\n";
  acts += "};\n\n" + CloseNs(o.ns);
  out.actions = acts;
  return out;
}

}  // namespace lalr
