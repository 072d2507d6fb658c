// Checks the generator's automaton against the one bison builds from the
// same grammar: same rules, one state more in bison's (its final state after
// $end), no conflict, and per state, matched by kernel items, the same
// shifts, gotos, explicit reductions, non-associative error entries and
// default reduction.
//
// usage: lalr_bison_check BISON DUMP WORKDIR grammar.y...
// DUMP is the generator's --dump output for the same grammar files.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Exits with status 2 when the file can't be opened, the status of a usage error, so that status 1
// is left for a failed bison run or a difference.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << path << "\n";
    std::exit(2);
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

using Kernel = std::set<std::pair<int, int>>;

// One automaton in the terms both sides share.
struct StateInfo {
  // Pairs of rule number and dot position. As a set it compares equal whatever order the items
  // were listed in, and it can serve as a map key.
  Kernel kernel;
  // Keyed by symbol name, with targets in the machine's own state numbers; main renumbers bison's
  // before it compares them.
  std::map<std::string, int> shifts, gotos;
  std::map<std::string, int> reductions;  // explicit, by lookahead
  std::set<std::string> errors;
  int defaultRule = -1;
  bool accepts = false;  // on $end
};

struct Machine {
  std::vector<std::string> rules;  // "lhs : rhs ..." by rule number
  std::vector<StateInfo> states;
};

// The generator's dump, line by line.
Machine ReadDump(const std::string& text) {
  Machine m;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string word;
    // The first word tells the kind of line. All kinds but "rule" and "state" apply to the state
    // opened last, so a "state" line has to come before them.
    ls >> word;
    if (word == "rule") {
      int n;
      ls >> n;
      std::string rest;
      std::getline(ls, rest);
      // The rest still starts with the blank after the number: "rule 3 e : t" leaves " e : t" and
      // stores "e : t". The number itself is dropped, so a rule's index is its place in the dump.
      m.rules.push_back(rest.substr(1));
    } else if (word == "state") {
      m.states.emplace_back();
    } else if (word == "kernel") {
      std::string item;
      while (ls >> item) {
        size_t dot = item.find('.');
        // An item is written rule.dot, so "12.3" becomes {12, 3}.
        m.states.back().kernel.insert({std::stoi(item.substr(0, dot)), std::stoi(item.substr(dot + 1))});
      }
    } else {
      std::string sym;
      int n = 0;
      // On a "default" line the rule number lands in `sym`, and n means nothing; that is why the
      // default is converted from `sym` below.
      ls >> sym >> n;
      StateInfo& s = m.states.back();
      if (word == "shift") s.shifts[sym] = n;
      else if (word == "goto") s.gotos[sym] = n;
      else if (word == "reduce") s.reductions[sym] = n;
      else if (word == "error") s.errors.insert(sym);
      else if (word == "accept") s.accepts = true;
      else if (word == "default") s.defaultRule = std::stoi(sym);
    }
  }
  return m;
}

// A minimal reader of bison's XML report: elements, attributes and text.
struct XmlEvent {
  enum { Open, Close, Text } kind;
  // The element's name for Open and Close, the unescaped text itself for Text. Only Open events
  // fill `attrs`.
  std::string name;
  std::map<std::string, std::string> attrs;
};

// One pass from left to right, so decoded characters are not decoded again: "&amp;lt;" gives
// "&lt;", not "<". An '&' that starts none of these entities is copied as it is.
std::string Unescape(const std::string& s) {
  static const std::pair<const char*, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    bool done = false;
    if (s[i] == '&')
      for (auto [e, c] : kEntities)
        if (s.compare(i, std::string(e).size(), e) == 0) {
          out += c;
          i += std::string(e).size();
          done = true;
          break;
        }
    if (!done) out += s[i++];
  }
  return out;
}

std::vector<XmlEvent> ParseXml(const std::string& x) {
  std::vector<XmlEvent> ev;
  size_t i = 0;
  while (i < x.size()) {
    if (x[i] != '<') {
      size_t e = x.find('<', i);
      std::string text = Unescape(x.substr(i, e - i));
      // Indentation between elements is dropped; other text keeps its outer blanks.
      if (text.find_first_not_of(" \t\r\n") != std::string::npos) ev.push_back({XmlEvent::Text, text, {}});
      i = e == std::string::npos ? x.size() : e;
      continue;
    }
    // A tag ends at the first '>', so attribute values must have theirs written as "&gt;".
    size_t e = x.find('>', i);
    std::string tag = x.substr(i + 1, e - i - 1);
    i = e + 1;
    if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
    if (tag[0] == '/') {
      ev.push_back({XmlEvent::Close, tag.substr(1), {}});
      continue;
    }
    bool selfClosing = tag.back() == '/';
    if (selfClosing) tag.pop_back();
    XmlEvent open{XmlEvent::Open, "", {}};
    // Without attributes k is npos: the name is then the whole tag and the loop below does not
    // run.
    size_t k = tag.find_first_of(" \t\n");
    open.name = tag.substr(0, k);
    // Each round reads one name="value" pair from k on. In `item rule-number="3" dot="1"` k starts
    // at 4, the '=' is at 16 and the quotes at 17 and 19, so the next round starts at 20.
    while (k != std::string::npos && k < tag.size()) {
      size_t eq = tag.find('=', k);
      if (eq == std::string::npos) break;
      size_t nameStart = tag.find_first_not_of(" \t\n", k);
      std::string name = tag.substr(nameStart, eq - nameStart);
      size_t q1 = tag.find('"', eq);
      size_t q2 = tag.find('"', q1 + 1);
      open.attrs[name] = Unescape(tag.substr(q1 + 1, q2 - q1 - 1));
      k = q2 + 1;
    }
    ev.push_back(open);
    // A self-closing element also gets a Close, so that ReadBison can pop its path once for each
    // Open.
    if (selfClosing) ev.push_back({XmlEvent::Close, open.name, {}});
  }
  return ev;
}

Machine ReadBison(const std::string& xml) {
  Machine m;
  // The names of the open elements, innermost last. Text is understood by its place here: an lhs
  // starts a rule, each symbol under rhs is appended to it, and the closing of the rule element
  // stores it. A rule without symbols stays "x :".
  std::vector<std::string> path;
  std::string rule;
  for (const auto& e : ParseXml(xml)) {
    if (e.kind == XmlEvent::Text) {
      if (path.size() >= 2 && path[path.size() - 2] == "rhs" && path.back() == "symbol") rule += " " + e.name;
      if (!path.empty() && path.back() == "lhs") rule = e.name + " :";
      continue;
    }
    if (e.kind == XmlEvent::Close) {
      if (e.name == "rule") m.rules.push_back(rule);
      path.pop_back();
      continue;
    }
    path.push_back(e.name);
    auto at = [&](const char* k) {
      auto it = e.attrs.find(k);
      return it == e.attrs.end() ? std::string() : it->second;
    };
    if (e.name == "state") m.states.emplace_back();
    // Elements ahead of the first state have no state to go to.
    if (m.states.empty()) continue;
    StateInfo& s = m.states.back();
    if (e.name == "item") {
      int r = std::stoi(at("rule-number")), d = std::stoi(at("dot"));
      // Items with the dot at 0 are not kernel items but follow from the kernel, except rule 0's,
      // which is the kernel of the start state.
      if (d > 0 || r == 0) s.kernel.insert({r, d});
    } else if (e.name == "transition") {
      (at("type") == "shift" ? s.shifts : s.gotos)[at("symbol")] = std::stoi(at("state"));
    } else if (e.name == "error") {
      s.errors.insert(at("symbol"));
    } else if (e.name == "reduction" && at("enabled") == "true") {
      std::string r = at("rule");
      // "accept" is no number and must not reach stoi. main recognizes acceptance by the shift on
      // $end instead.
      if (r == "accept") continue;
      if (at("symbol") == "$default") s.defaultRule = std::stoi(r);
      else s.reductions[at("symbol")] = std::stoi(r);
    }
  }
  return m;
}

// The grammar for bison: the same text without the C++ code (prologue
// blocks, actions, epilogue) and with a value union naming every member.
std::string BisonGrammar(const std::string& text) {
  std::string out;
  std::set<std::string> tags;
  // Counts the "%%" marks passed: 0 in the declarations, 1 in the rules. The second mark ends the
  // copy.
  int sections = 0;
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '/' && i + 1 < text.size() && (text[i + 1] == '*' || text[i + 1] == '/')) {
      size_t e = text[i + 1] == '*' ? text.find("*/", i + 2) + 2 : text.find('\n', i);
      out += text.substr(i, e - i);
      i = e;
    } else if (c == '\'') {
      // The search starts behind the quoted character, or behind the escaped one, so '\'' ends at
      // its last quote. Copying the literal whole also keeps a '{' token from being taken for an
      // action.
      size_t e = text.find('\'', i + (text[i + 1] == '\\' ? 3 : 2));
      out += text.substr(i, e + 1 - i);
      i = e + 1;
    } else if (c == '%' && text.compare(i, 2, "%{") == 0) {
      i = text.find("%}", i) + 2;
    } else if (c == '%' && text.compare(i, 2, "%%") == 0) {
      if (++sections == 2) break;
      out += "%%";
      i += 2;
    } else if (c == '<' && sections == 0) {
      size_t e = text.find('>', i);
      // A tag used in several declarations gives one union member, since `tags` is a set.
      tags.insert(text.substr(i + 1, e - i - 1));
      out += text.substr(i, e + 1 - i);
      i = e + 1;
    } else if (c == '{' && sections == 1) {
      // Drops the action up to its matching brace. Strings, character literals and comments are
      // stepped over so that braces inside them don't count.
      int depth = 0;
      while (i < text.size()) {
        char d = text[i];
        if (d == '"' || d == '\'') {
          size_t j = i + 1;
          while (j < text.size() && text[j] != d) j += text[j] == '\\' ? 2 : 1;
          i = j + 1;
          continue;
        }
        if (d == '/' && i + 1 < text.size() && text[i + 1] == '*') {
          i = text.find("*/", i + 2) + 2;
          continue;
        }
        if (d == '/' && i + 1 < text.size() && text[i + 1] == '/') {
          // Stops at the newline, not behind it, so that it is still copied below.
          i = text.find('\n', i);
          continue;
        }
        if (d == '\n') out += '\n';  // keep the line numbers
        ++i;
        if (d == '{') ++depth;
        if (d == '}' && --depth == 0) break;
      }
    } else {
      out += c;
      ++i;
    }
  }
  // The members can all be int: the actions are gone and the parser bison writes is not compiled
  // here, so only the names matter.
  std::string head = "%define lr.type lalr\n%define lr.default-reduction most\n%union {\n";
  for (const auto& t : tags) head += "  int " + t + ";\n";
  return head + "}\n" + out;
}

int failures = 0;
void Fail(const std::string& what) {
  // Counts every failure but prints the first 50; main reports the total.
  if (++failures <= 50) std::cerr << what << "\n";
}

std::string KernelText(const Kernel& k) {
  std::string s;
  for (auto [r, d] : k) s += ' ' + std::to_string(r) + "." + std::to_string(d);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: lalr_bison_check BISON DUMP WORKDIR grammar.y...\n";
    return 2;
  }
  std::string bison = argv[1], work = argv[3];
  std::filesystem::create_directories(work);
  std::string text;
  // The newline keeps the last line of one file from running into the first of the next.
  for (int i = 4; i < argc; ++i) text += ReadFile(argv[i]) + "\n";
  {
    // The block closes the stream, so the grammar is fully written before bison reads it.
    std::ofstream out(work + "/grammar.y", std::ios::binary);
    out << BisonGrammar(text);
  }
  // All warnings are off but those on conflicts, which the search of the log below relies on.
  std::string cmd = "'" + bison + "' -Wnone -Wconflicts-sr -Wconflicts-rr --xml='" + work + "/grammar.xml' -o '" + work +
                    "/grammar.tab.c' '" + work + "/grammar.y' 2>'" + work + "/bison.log'";
  int rc = std::system(cmd.c_str());
  // Read before the status is checked, so that bison's messages show when it fails, too.
  std::string log = ReadFile(work + "/bison.log");
  std::cerr << log;
  if (rc != 0) {
    std::cerr << "bison failed\n";
    return 1;
  }
  if (log.find("conflict") != std::string::npos) Fail("bison reports conflicts");

  Machine ours = ReadDump(ReadFile(argv[2]));
  Machine theirs = ReadBison(ReadFile(work + "/grammar.xml"));
  std::cout << "states: " << ours.states.size() << " (bison " << theirs.states.size() << ")\n";
  if (ours.rules != theirs.rules) Fail("the rules differ");
  if (theirs.states.size() != ours.states.size() + 1) Fail("bison should have exactly one state more");

  // The two programs number states in their own ways, but a kernel identifies an LR(0) state, so
  // it serves to pair them.
  std::map<Kernel, int> byKernel;
  for (size_t s = 0; s < ours.states.size(); ++s) byKernel[ours.states[s].kernel] = static_cast<int>(s);
  // Bison's state numbers in ours; its final state has none.
  std::vector<int> map(theirs.states.size(), -1);
  int finals = 0;
  for (size_t b = 0; b < theirs.states.size(); ++b) {
    auto it = byKernel.find(theirs.states[b].kernel);
    if (it != byKernel.end()) map[b] = it->second;
    else if (theirs.states[b].kernel == Kernel{{0, 2}}) ++finals;
    else Fail("bison state " + std::to_string(b) + " has a kernel of no state of ours:" + KernelText(theirs.states[b].kernel));
  }
  if (finals != 1) Fail("bison should have one final state");

  for (size_t b = 0; b < theirs.states.size(); ++b) {
    // The final state, or one already reported as unmatched.
    if (map[b] < 0) continue;
    const StateInfo& t = theirs.states[b];
    const StateInfo& o = ours.states[map[b]];
    std::string where = "state " + std::to_string(map[b]) + " (bison " + std::to_string(b) + "): ";
    std::map<std::string, int> shifts;
    bool accepts = false;
    for (auto [sym, target] : t.shifts) {
      // Bison shifts $end into its final state, where our dump has an accept. If $end leads to
      // state 9 and map[9] is -1, this sets `accepts` and records no shift.
      if (sym == "$end" && target >= 0 && map[target] < 0) accepts = true;
      else shifts[sym] = map[target];
    }
    std::map<std::string, int> gotos;
    // A goto to an unmatched state becomes -1 and so shows as a difference.
    for (auto [sym, target] : t.gotos) gotos[sym] = map[target];
    if (shifts != o.shifts) Fail(where + "shifts differ");
    if (gotos != o.gotos) Fail(where + "gotos differ");
    if (accepts != o.accepts) Fail(where + "accept differs");
    if (t.reductions != o.reductions) Fail(where + "explicit reductions differ");
    if (t.errors != o.errors) Fail(where + "error entries differ");
    if (t.defaultRule != o.defaultRule)
      Fail(where + "default reduction " + std::to_string(o.defaultRule) + ", bison's " + std::to_string(t.defaultRule));
  }
  if (failures) {
    std::cerr << failures << " differences\n";
    return 1;
  }
  std::cout << "the automata agree\n";
  return 0;
}
