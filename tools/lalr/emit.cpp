#include "emit.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace lalr {

namespace {

// One vector to place in the shared table: its keys and values.
struct Vec {
  std::vector<std::pair<int, int>> entries;  // key, value, by key
  bool isRow;                                // a state's row, else a goto column
  int index;
};

int EntryValue(const Action& act) {
  switch (act.kind) {
    case Action::Shift: return act.target;
    case Action::Reduce: return -act.target;
    case Action::Error: return kError;
    case Action::Accept: return 0;
    case Action::None: break;
  }
  return 0;
}

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

template <typename T>
void Array(std::ostringstream& out, const char* type, const std::string& name, const std::vector<T>& v) {
  out << "const " << type << ' ' << name << '[' << std::max<size_t>(v.size(), 1) << "] = {";
  for (size_t i = 0; i < v.size(); ++i) {
    out << (i % 16 == 0 ? "\n   " : "") << ' ';
    if (v[i] == kNoEntries) out << "kNoEntries";
    else if (v[i] == kError) out << "kErrorEntry";
    else out << v[i];
    out << ',';
  }
  if (v.empty()) out << "0";
  out << "\n};\n\n";
}

// Splits a namespace such as "a::b" for the opening and closing lines.
std::string OpenNs(const std::string& ns) { return "namespace " + ns + " {\n"; }
std::string CloseNs(const std::string& ns) { return "}  // namespace " + ns + "\n"; }

}  // namespace

Tables Pack(const Automaton& a) {
  const Grammar& g = *a.grammar;
  int nStates = static_cast<int>(a.states.size());
  int nNt = g.NonterminalCount();
  Tables t;
  t.pact.assign(nStates, kNoEntries);
  t.defRed.assign(nStates, 0);
  t.pgoto.assign(nNt, kNoEntries);
  t.defGoto.assign(nNt, 0);

  std::vector<Vec> vecs;
  for (int s = 0; s < nStates; ++s) {
    const State& st = a.states[s];
    t.defRed[s] = st.defaultRule > 0 ? st.defaultRule : 0;
    Vec v{{}, true, s};
    for (int term = 0; term < g.nTerminals; ++term)
      if (st.explicitActions[term].kind != Action::None) v.entries.push_back({term + 1, EntryValue(st.explicitActions[term])});
    if (!v.entries.empty()) vecs.push_back(std::move(v));
  }
  // Goto columns: the most frequent target is the default.
  std::vector<std::vector<std::pair<int, int>>> cols(nNt);
  for (int s = 0; s < nStates; ++s)
    for (auto [x, target] : a.states[s].gotos) cols[x - g.nTerminals].push_back({s, target});
  for (int x = 0; x < nNt; ++x) {
    std::map<int, int> freq;
    for (auto [s, target] : cols[x]) ++freq[target];
    int best = 0, bestN = 0;
    for (auto [target, n] : freq)
      if (n > bestN) best = target, bestN = n;
    t.defGoto[x] = best;
    Vec v{{}, false, x};
    for (auto [s, target] : cols[x])
      if (target != best) v.entries.push_back({s, target});
    if (!v.entries.empty()) vecs.push_back(std::move(v));
  }

  // First fit, the largest vectors first. Bases are distinct, so a lookup
  // can never match an entry that another vector placed; identical rows
  // share one base.
  std::stable_sort(vecs.begin(), vecs.end(), [](const Vec& x, const Vec& y) { return x.entries.size() > y.entries.size(); });
  std::vector<bool> used;
  std::set<int> bases;
  std::map<std::vector<std::pair<int, int>>, int> rowBase;
  size_t lowFree = 0;
  for (const Vec& v : vecs) {
    if (v.isRow) {
      auto it = rowBase.find(v.entries);
      if (it != rowBase.end()) {
        t.pact[v.index] = it->second;
        continue;
      }
    }
    while (lowFree < used.size() && used[lowFree]) ++lowFree;
    int base = static_cast<int>(lowFree) - v.entries.front().first;
    for (;; ++base) {
      if (bases.count(base)) continue;
      bool fits = true;
      for (auto [k, value] : v.entries) {
        size_t i = static_cast<size_t>(base + k);
        if (i < used.size() && used[i]) {
          fits = false;
          break;
        }
      }
      if (fits) break;
    }
    bases.insert(base);
    for (auto [k, value] : v.entries) {
      size_t i = static_cast<size_t>(base + k);
      if (i >= used.size()) {
        used.resize(i + 1, false);
        t.table.resize(i + 1, 0);
        t.check.resize(i + 1, -1);
      }
      used[i] = true;
      t.table[i] = value;
      t.check[i] = k;
    }
    if (v.isRow) {
      t.pact[v.index] = base;
      rowBase[v.entries] = base;
    } else {
      t.pgoto[v.index] = base;
    }
  }
  return t;
}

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
          fail((k == 0 ? std::string("$$") : "$" + std::to_string(k)) + " of " + s.name + ", which has no <member>");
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
  if (written.empty() && !lhsTag.empty()) out += " " + BecomeCall(slots + "[0]", lhsTag);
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

}  // namespace

Output Emit(const Automaton& a, const Tables& t, const EmitOptions& o) {
  const Grammar& g = *a.grammar;
  int nT = g.nTerminals;
  int nStates = static_cast<int>(a.states.size());
  int nNt = g.NonterminalCount();
  Output out;

  std::ostringstream h;
  h << "#pragma once\n// Generated by tools/lalr from the grammar; do not edit.\n#include <cstdint>\n\n" << OpenNs(o.ns)
    << "\nstruct yySymType;\nstruct ParseContext;\n\nnamespace tables {\n\n"
    << "// Internal token numbers run from 1 ($end) to kTokens.\n"
    << "inline constexpr int kTokens = " << nT << ";\n"
    << "inline constexpr int kStates = " << nStates << ";\n"
    << "inline constexpr int kRules = " << g.rules.size() << ";\n"
    << "inline constexpr int kNonterminals = " << nNt << ";\n"
    << "inline constexpr int kTableSize = " << std::max<size_t>(t.table.size(), 1) << ";\n"
    << "inline constexpr int kEnd = 1, kErrorToken = 2, kUnknown = 3;\n"
    << "// yyPact of a state without entries of its own, and the error entry.\n"
    << "inline constexpr int32_t kNoEntries = INT32_MIN;\n"
    << "inline constexpr int16_t kErrorEntry = INT16_MIN;\n"
    << "// Codes 57344 and up that yyTok2 translates.\n"
    << "inline constexpr int kTok2Base = 57344;\n\n"
    << "// The entry of state s on token t is yyTable[yyPact[s] + t] when\n"
    << "// yyCheck[yyPact[s] + t] == t: above 0 a shift to that state, 0 the\n"
    << "// accept, kErrorEntry an error, else a reduction by minus the entry.\n"
    << "// Without one, yyDefRed[s] is the rule to reduce (0: an error).\n"
    << "extern const int32_t yyPact[kStates];\n"
    << "extern const int16_t yyDefRed[kStates];\n"
    << "// The goto of state s on nonterminal A is yyTable[yyPgoto[A] + s] when\n"
    << "// yyCheck[yyPgoto[A] + s] == s, else yyDefGoto[A].\n"
    << "extern const int32_t yyPgoto[kNonterminals];\n"
    << "extern const int16_t yyDefGoto[kNonterminals];\n"
    << "extern const int16_t yyTable[kTableSize];\n"
    << "extern const int16_t yyCheck[kTableSize];\n"
    << "// Per rule: its left side's nonterminal number and its length.\n"
    << "extern const int16_t yyR1[kRules];\n"
    << "extern const uint8_t yyR2[kRules];\n"
    << "// Per rule: 1 when it has an action of its own (else its value is its\n"
    << "// first right-hand value, already in place, and there is nothing to run).\n"
    << "extern const uint8_t yyHasAction[kRules];\n"
    << "// Per rule: its production as written, \"lhs: rhs ...\".\n"
    << "extern const char* const yyRuleText[kRules];\n"
    << "// Token names, of internal number i at index i - 1.\n"
    << "extern const char* const yyToknames[kTokens];\n"
    << "// Code translation: codes 0 to 127 by yyTok1, kTok2Base and up by\n"
    << "// yyTok2, others by the sorted code/number pairs of yyTok3.\n"
    << "extern const uint8_t yyTok1[128];\n"
    << "extern const int kTok2Size;\n"
    << "extern const int16_t yyTok2[];\n"
    << "extern const int kTok3Size;\n"
    << "extern const int32_t yyTok3[];\n\n"
    << "}  // namespace tables\n\n"
    << "// The action of each rule that has one (yyHasAction), null for the\n"
    << "// others. yyS points at the slot of the rule's first right-hand value\n"
    << "// (for an empty rule, the free slot above the top), where its result\n"
    << "// is built in place.\n"
    << "using yyActionFunction = void (*)(yySymType* yyS, ParseContext& yyctx);\n"
    << "extern const yyActionFunction yyActions[tables::kRules];\n\n"
    << CloseNs(o.ns);
  out.header = h.str();

  std::ostringstream c;
  c << "// Generated by tools/lalr from the grammar; do not edit.\n#include \"" << o.headerInclude << "\"\n";
  if (!o.tokensHeader.empty()) c << "#include \"" << o.tokensHeader << "\"\n";
  c << "\n" << OpenNs(o.ns) << "namespace tables {\n\n";
  Array(c, "int32_t", "yyPact", t.pact);
  Array(c, "int16_t", "yyDefRed", t.defRed);
  Array(c, "int32_t", "yyPgoto", t.pgoto);
  Array(c, "int16_t", "yyDefGoto", t.defGoto);
  Array(c, "int16_t", "yyTable", t.table);
  Array(c, "int16_t", "yyCheck", t.check);
  std::vector<int> ruleLhs, ruleLength;
  for (const auto& r : g.rules) {
    ruleLhs.push_back(r.lhs - nT);
    ruleLength.push_back(static_cast<int>(r.rhs.size()));
  }
  Array(c, "int16_t", "yyR1", ruleLhs);
  Array(c, "uint8_t", "yyR2", ruleLength);
  std::vector<int> hasAction(g.rules.size(), 0);
  for (size_t r = 1; r < g.rules.size(); ++r) hasAction[r] = ActionBody(g, static_cast<int>(r)).empty() ? 0 : 1;
  Array(c, "uint8_t", "yyHasAction", hasAction);
  c << "const char* const yyRuleText[" << g.rules.size() << "] = {\n";
  for (size_t r = 0; r < g.rules.size(); ++r) c << "    " << Quote(RuleText(g, static_cast<int>(r))) << ",\n";
  c << "};\n\n";
  c << "const char* const yyToknames[" << nT << "] = {\n";
  for (int i = 0; i < nT; ++i) c << "    " << Quote(g.symbols[i].name) << ",\n";
  c << "};\n\n";

  std::vector<int> tok1(128, 3), tok2, tok3;
  int maxPrivate = 57345;
  for (int i = 1; i < nT; ++i)
    if (g.symbols[i].code >= 57344) maxPrivate = std::max(maxPrivate, g.symbols[i].code);
  tok2.assign(maxPrivate - 57344 + 1, 3);
  for (int i = 1; i < nT; ++i) {
    int code = g.symbols[i].code;
    if (code >= 0 && code < 128) tok1[code] = i + 1;
    else if (code >= 57344) tok2[code - 57344] = i + 1;
    else tok3.insert(tok3.end(), {code, i + 1});
  }
  tok1[0] = 1;
  std::vector<std::pair<int, int>> pairs;
  for (size_t i = 0; i < tok3.size(); i += 2) pairs.push_back({tok3[i], tok3[i + 1]});
  std::sort(pairs.begin(), pairs.end());
  tok3.clear();
  for (auto [code, n] : pairs) tok3.insert(tok3.end(), {code, n});
  Array(c, "uint8_t", "yyTok1", tok1);
  c << "const int kTok2Size = " << tok2.size() << ";\n";
  Array(c, "int16_t", "yyTok2", tok2);
  c << "const int kTok3Size = " << pairs.size() << ";\n";
  Array(c, "int32_t", "yyTok3", tok3);
  c << "}  // namespace tables\n\n";
  if (!o.tokensHeader.empty()) {
    c << "// The codes of the grammar and of " << o.tokensHeader << " must agree.\n";
    for (int i = 3; i < nT; ++i)
      if (g.symbols[i].explicitCode && g.symbols[i].name[0] != '\'')
        c << "static_assert(" << o.ns << "::" << g.symbols[i].name << " == " << g.symbols[i].code << ");\n";
    c << "\n";
  }
  c << CloseNs(o.ns);
  out.tables = c.str();

  // The actions, each under the grammar line it came from.
  std::string acts = "// Generated by tools/lalr from the grammar; do not edit.\n#include \"" + o.headerInclude + "\"\n";
  for (const auto& inc : o.actionIncludes) acts += "#include \"" + inc + "\"\n";
  if (!g.prologue.empty()) acts += g.prologue + "\n";
  // One function per rule with an action, so that each is small enough for
  // the compiler to inline the builders it calls, and a table of them that
  // the driver calls through.
  acts += "\n" + OpenNs(o.ns) + "\nnamespace {\n\n";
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
