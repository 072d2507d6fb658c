/*
 * Turns yacc-notation text into a numbered grammar in two stages: a scanner cuts each source into
 * lexemes on one common list, then a reader walks that list once. The scanners share the count of
 * %% marks and the epilogue, so the sections may be spread over several sources. The reader takes
 * the declarations, then the rules, and numbers symbols provisionally by first mention. Only once
 * the rules are complete does it settle the final numbers, token codes and rule precedences and
 * look for useless symbols. Syntax errors are thrown with a file and line, and the first one ends
 * the run.
 */
#include "grammar.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace lalr {

int Grammar::Find(const std::string& name) const {
  for (size_t i = 0; i < symbols.size(); ++i)
    if (symbols[i].name == name) return static_cast<int>(i);
  return -1;
}

// The result keeps the order of the paths, which matters because ReadGrammar treats the sources as
// one text. The first file that cannot be opened ends the call, and what was read before it is
// dropped.
std::vector<Source> LoadSources(const std::vector<std::string>& paths) {
  std::vector<Source> out;
  for (const auto& p : paths) {
    // Binary mode keeps the bytes as they are on disk; a '\r' before a line end is later skipped
    // as white space.
    std::ifstream in(p, std::ios::binary);
    if (!in) throw GrammarError(p + ": cannot open");
    std::ostringstream ss;
    ss << in.rdbuf();
    out.push_back({p, ss.str()});
  }
  return out;
}

namespace {

enum class Tok { Ident, Char, Number, Tag, Directive, Sections, Prologue, Action, Colon, Pipe, Semi, End };

struct Lexeme {
  Tok kind;
  std::string text;  // identifier, character token as written, tag, directive, code
  // Set for Char (the character's code) and Number; it stays 0 for the other kinds.
  int number = 0;
  std::string file;
  int line = 0;
  std::string Where() const { return file + ":" + std::to_string(line); }
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw GrammarError(where + ": " + what);
}

// Splits one source into lexemes. After a second %% the rest of the source
// is code to copy after the actions; it is returned in `epilogue`.
class Scanner {
 public:
  // The source's text is held by reference and must outlive the scanner. The mark count, lexeme
  // list and epilogue belong to the caller and carry over from one source to the next.
  Scanner(const Source& src, int& sectionMarks, std::vector<Lexeme>& out, std::string& epilogue)
      : s_(src.text), file_(src.name), marks_(sectionMarks), out_(out), epilogue_(epilogue) {}

  void Run() {
    while (true) {
      SkipSpace();
      if (i_ >= s_.size()) return;
      char c = s_[i_];
      // Taken before the lexeme is consumed, so a block over several lines is reported at the line
      // where it opens.
      int line = line_;
      if (c == '%' && Peek(1) == '%') {
        i_ += 2;
        Push(Tok::Sections, "%%", line);
        // The count runs over the sources together, so the second %% may stand in another source
        // than the first. The mark itself is pushed both times; the reader steps over the second
        // one after the rules.
        if (++marks_ == 2) {
          epilogue_ += s_.substr(i_);
          i_ = s_.size();
        }
      } else if (c == '%' && Peek(1) == '{') {
        // The block ends at the first %} whatever surrounds it, even inside a string or comment of
        // the code.
        size_t end = s_.find("%}", i_ + 2);
        if (end == std::string::npos) Fail(Where(line), "unterminated %{");
        std::string code = s_.substr(i_ + 2, end - i_ - 2);
        // Advance rather than a plain assignment, because the block may hold newlines that the
        // line count needs.
        Advance(end + 2);
        Push(Tok::Prologue, code, line);
      } else if (c == '%') {
        size_t j = i_ + 1;
        while (j < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[j])) || s_[j] == '_' || s_[j] == '-')) ++j;
        std::string word = s_.substr(i_, j - i_);
        if (word == "%") Fail(Where(line), "stray '%'");
        i_ = j;
        Push(Tok::Directive, word, line);
      } else if (c == '<') {
        size_t end = s_.find('>', i_);
        if (end == std::string::npos) Fail(Where(line), "unterminated <tag>");
        std::string tag = s_.substr(i_ + 1, end - i_ - 1);
        i_ = end + 1;
        Push(Tok::Tag, tag, line);
      } else if (c == '\'') {
        size_t j = i_ + 1;
        // j lands on the place of the closing quote: two past the opening one for 'a', three past
        // it for '\n'.
        if (Peek(1) == '\\') j += 2; else j += 1;
        if (j >= s_.size() || s_[j] != '\'') Fail(Where(line), "bad character token");
        Lexeme l{Tok::Char, s_.substr(i_, j + 1 - i_), 0, file_, line};
        l.number = CharCode(l.text, Where(line));
        out_.push_back(l);
        i_ = j + 1;
      } else if (std::isdigit(static_cast<unsigned char>(c))) {
        size_t j = i_;
        while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) ++j;
        Lexeme l{Tok::Number, s_.substr(i_, j - i_), 0, file_, line};
        l.number = std::stoi(l.text);
        out_.push_back(l);
        i_ = j;
      } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '.') {
        size_t j = i_;
        while (j < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[j])) || s_[j] == '_' || s_[j] == '.')) ++j;
        Push(Tok::Ident, s_.substr(i_, j - i_), line);
        i_ = j;
      } else if (c == '{') {
        ScanAction(line);
      } else if (c == ':' || c == '|' || c == ';') {
        ++i_;
        Push(c == ':' ? Tok::Colon : c == '|' ? Tok::Pipe : Tok::Semi, std::string(1, c), line);
      } else {
        Fail(Where(line), std::string("unexpected character '") + c + "'");
      }
    }
  }

 private:
  // Gives '\0' past the end, so the tests for two-character marks need no bounds check of their
  // own.
  char Peek(size_t k) const { return i_ + k < s_.size() ? s_[i_ + k] : '\0'; }
  std::string Where(int line) const { return file_ + ":" + std::to_string(line); }
  void Push(Tok k, std::string text, int line) { out_.push_back({k, std::move(text), 0, file_, line}); }
  void Advance(size_t to) {
    for (; i_ < to; ++i_)
      if (s_[i_] == '\n') ++line_;
  }

  static int CharCode(const std::string& lit, const std::string& where) {
    // Three characters mean a plain one between quotes, four an escape whose letter is at index 2.
    // The cast keeps bytes above 127 positive: byte 0xE9 gives 233, not a negative code.
    if (lit.size() == 3) return static_cast<unsigned char>(lit[1]);
    switch (lit[2]) {
      case 'n': return '\n';
      case 't': return '\t';
      case 'r': return '\r';
      case '0': return 0;
      case '\\': return '\\';
      case '\'': return '\'';
      case '"': return '"';
      default: Fail(where, "unknown escape in " + lit);
    }
  }

  void SkipSpace() {
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (c == '\n') { ++line_; ++i_; }
      else if (std::isspace(static_cast<unsigned char>(c))) ++i_;
      else if (c == '/' && Peek(1) == '*') {
        size_t end = s_.find("*/", i_ + 2);
        if (end == std::string::npos) Fail(Where(line_), "unterminated comment");
        Advance(end + 2);
      } else if (c == '/' && Peek(1) == '/') {
        while (i_ < s_.size() && s_[i_] != '\n') ++i_;
      } else {
        return;
      }
    }
  }

  // A braced C++ block: braces nest; strings, character literals and
  // comments are skipped whole.
  void ScanAction(int line) {
    // The text pushed leaves out the outer braces: for "{ x }" starting at 0, start is 1 and i_ is
    // 5 after the closing brace, so 3 characters, " x ", are taken.
    size_t start = i_ + 1;
    int depth = 0;
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (c == '{') { ++depth; ++i_; }
      else if (c == '}') {
        ++i_;
        if (--depth == 0) {
          Push(Tok::Action, s_.substr(start, i_ - 1 - start), line);
          return;
        }
      } else if (c == '"' || c == '\'') {
        // Skipping the literal whole keeps a brace such as the one in "}" from changing the depth.
        // A backslash takes the next character with it, so \" does not end the string.
        size_t j = i_ + 1;
        while (j < s_.size() && s_[j] != c) {
          if (s_[j] == '\\') ++j;
          // Tested after the backslash step, so a line continued inside a literal is refused as
          // well.
          if (j < s_.size() && s_[j] == '\n') Fail(Where(line_), "newline in literal");
          ++j;
        }
        Advance(j + 1);
      } else if (c == '/' && Peek(1) == '*') {
        size_t end = s_.find("*/", i_ + 2);
        // Leaves the loop for the failure below it, which names the line where the action opened
        // rather than the comment's.
        if (end == std::string::npos) break;
        Advance(end + 2);
      } else if (c == '/' && Peek(1) == '/') {
        while (i_ < s_.size() && s_[i_] != '\n') ++i_;
      } else {
        Advance(i_ + 1);
      }
    }
    Fail(Where(line), "unterminated action");
  }

  const std::string& s_;
  std::string file_;
  int& marks_;
  std::vector<Lexeme>& out_;
  std::string& epilogue_;
  size_t i_ = 0;
  int line_ = 1;
};

// A symbol while reading, before the final numbering.
struct Pending {
  Symbol sym;
  bool declared = false;  // named in the declarations section
  bool typed = false;     // named by %type
};

class Reader {
 public:
  Reader(std::vector<Lexeme> lex, const ReadOptions& opt) : lex_(std::move(lex)), opt_(opt) {}

  Grammar Run(std::string epilogue) {
    ReadDeclarations();
    ReadRules();
    return Finish(std::move(epilogue));
  }

 private:
  const Lexeme& Cur() const { return lex_[pos_]; }
  // Clamped to the last lexeme, the End mark, so looking ahead at the end of the input still gives
  // a valid lexeme.
  const Lexeme& At(size_t k) const { return lex_[std::min(pos_ + k, lex_.size() - 1)]; }
  bool Is(Tok k) const { return Cur().kind == k; }

  // Returns the provisional number of a name, adding it at first mention. That mention fixes
  // whether it is a terminal: for a known name the argument is ignored, so callers that care must
  // check the kind themselves.
  int Intern(const std::string& name, bool terminal, const Lexeme& where) {
    auto it = index_.find(name);
    if (it != index_.end()) return it->second;
    Pending p;
    p.sym.name = name;
    p.sym.terminal = terminal;
    p.sym.where = where.Where();
    syms_.push_back(p);
    index_[name] = static_cast<int>(syms_.size()) - 1;
    return static_cast<int>(syms_.size()) - 1;
  }

  int DeclareToken(const Lexeme& l) {
    int id = Intern(l.text, true, l);
    Pending& p = syms_[id];
    if (!p.sym.terminal) Fail(l.Where(), l.text + " is a nonterminal, not a token");
    // A token named again, say by %token and then %left, keeps the place of its first declaration;
    // the final numbering follows this order.
    if (!p.declared) {
      p.declared = true;
      declOrder_.push_back(id);
    }
    if (l.kind == Tok::Char) {
      p.sym.code = l.number;
      p.sym.explicitCode = true;
    }
    return id;
  }

  void ReadDeclarations() {
    int level = 0;
    while (!Is(Tok::Sections)) {
      const Lexeme& d = Cur();
      if (d.kind == Tok::End) Fail(d.Where(), "missing %%");
      if (d.kind == Tok::Prologue) {
        prologue_ += d.text;
        ++pos_;
        continue;
      }
      if (d.kind != Tok::Directive) Fail(d.Where(), "expected a declaration, found '" + d.text + "'");
      ++pos_;
      std::string tag;
      // One tag, directly after the directive, applies to the names that follow it.
      if (Is(Tok::Tag)) tag = lex_[pos_++].text;
      if (d.text == "%token") {
        while (Is(Tok::Ident) || Is(Tok::Char)) {
          int id = DeclareToken(lex_[pos_++]);
          if (!tag.empty()) syms_[id].sym.tag = tag;
          if (Is(Tok::Number)) {
            // Character tokens are named as written, with the quotes, so a leading quote tells
            // them from identifiers.
            if (syms_[id].sym.name[0] == '\'') Fail(Cur().Where(), "a character token has its own code");
            syms_[id].sym.code = lex_[pos_++].number;
            syms_[id].sym.explicitCode = true;
          }
        }
      } else if (d.text == "%left" || d.text == "%right" || d.text == "%nonassoc") {
        // Each of these directives opens a tighter level than the one before; the names in one
        // directive share it. Counting starts at 1, since 0 means no precedence.
        ++level;
        Assoc a = d.text == "%left" ? Assoc::Left : d.text == "%right" ? Assoc::Right : Assoc::Nonassoc;
        while (Is(Tok::Ident) || Is(Tok::Char)) {
          int id = DeclareToken(lex_[pos_++]);
          if (!tag.empty()) syms_[id].sym.tag = tag;
          // Relies on the level stored below, so with ignorePrecedence set a repeated token goes
          // unnoticed here.
          if (syms_[id].sym.prec != 0) Fail(lex_[pos_ - 1].Where(), syms_[id].sym.name + " has two precedences");
          if (!opt_.ignorePrecedence) {
            syms_[id].sym.prec = level;
            syms_[id].sym.assoc = a;
          }
        }
      } else if (d.text == "%type") {
        if (tag.empty()) Fail(d.Where(), "%type needs a <member>");
        while (Is(Tok::Ident)) {
          const Lexeme& l = lex_[pos_++];
          // Makes the name a nonterminal before its rules are seen. Should it get none, Finish
          // reports it.
          int id = Intern(l.text, false, l);
          if (syms_[id].sym.terminal) Fail(l.Where(), "%type names the token " + l.text);
          if (syms_[id].typed) Fail(l.Where(), l.text + " has two %type declarations");
          syms_[id].typed = true;
          syms_[id].sym.tag = tag;
        }
      } else if (d.text == "%start") {
        if (!Is(Tok::Ident)) Fail(d.Where(), "%start needs a name");
        const Lexeme& l = lex_[pos_++];
        // Only noted here, because the rules that would make the name known come later; Finish
        // looks it up. A later %start replaces an earlier one.
        startName_ = l.text;
        startWhere_ = l.Where();
      } else {
        Fail(d.Where(), "unsupported declaration " + d.text);
      }
    }
    ++pos_;
  }

  // An identifier not met before is taken as a nonterminal, so a misspelt token name surfaces in
  // Finish as a symbol with no rules.
  int RhsSymbol(const Lexeme& l) {
    if (l.kind == Tok::Char) {
      int id = Intern(l.text, true, l);
      syms_[id].sym.code = l.number;
      syms_[id].sym.explicitCode = true;
      return id;
    }
    return Intern(l.text, false, l);
  }

  void ReadRules() {
    while (!Is(Tok::End) && !Is(Tok::Sections)) {
      // Two lexemes tell the start of a rule. The same left-hand side may head several blocks;
      // their alternatives simply add up.
      if (!Is(Tok::Ident) || At(1).kind != Tok::Colon) Fail(Cur().Where(), "expected 'name:' to start a rule");
      const Lexeme& lhsLex = lex_[pos_];
      int lhs = Intern(lhsLex.text, false, lhsLex);
      if (syms_[lhs].sym.terminal) Fail(lhsLex.Where(), "a token cannot have rules: " + lhsLex.text);
      if (firstLhs_ < 0) firstLhs_ = lhs;
      pos_ += 2;
      while (true) {
        ReadAlternative(lhs, lhsLex);
        if (Is(Tok::Pipe)) { ++pos_; continue; }
        // The semicolon is optional, as ReadAlternative also stops before the next "name:".
        if (Is(Tok::Semi)) ++pos_;
        break;
      }
    }
    if (Is(Tok::Sections)) ++pos_;
    if (!Is(Tok::End)) Fail(Cur().Where(), "unexpected text after the rules");
  }

  void ReadAlternative(int lhs, const Lexeme& lhsLex) {
    RawRule r;
    r.lhs = lhs;
    // An alternative that starts with '|' or ';' is empty and has no lexeme of its own, so it is
    // placed at its left-hand side.
    r.where = (Is(Tok::Pipe) || Is(Tok::Semi)) ? lhsLex.Where() : Cur().Where();
    bool empty = false;
    while (true) {
      const Lexeme& l = Cur();
      if (l.kind == Tok::Ident && At(1).kind == Tok::Colon) break;  // the next rule
      if (l.kind == Tok::Ident || l.kind == Tok::Char) {
        // An action must follow the last symbol; only %prec or %empty may still come after it.
        if (r.hasAction) Fail(l.Where(), "actions in the middle of a rule are not supported");
        r.rhs.push_back(RhsSymbol(l));
        ++pos_;
      } else if (l.kind == Tok::Directive && l.text == "%prec") {
        ++pos_;
        if (!Is(Tok::Ident) && !Is(Tok::Char)) Fail(l.Where(), "%prec needs a token");
        const Lexeme& p = lex_[pos_++];
        // The token must be known by now, from the declarations or, for a character token, from an
        // earlier mention in the rules.
        auto it = index_.find(p.text);
        if (it == index_.end() || !syms_[it->second].sym.terminal) Fail(p.Where(), "%prec names no token: " + p.text);
        if (r.precSym >= 0) Fail(p.Where(), "two %prec in one rule");
        r.precSym = it->second;
      } else if (l.kind == Tok::Directive && l.text == "%empty") {
        empty = true;
        ++pos_;
      } else if (l.kind == Tok::Action) {
        if (r.hasAction) Fail(l.Where(), "two actions in one rule");
        r.hasAction = true;
        r.action = l.text;
        r.actionFile = l.file;
        r.actionLine = l.line;
        ++pos_;
      } else {
        break;
      }
    }
    if (empty && !r.rhs.empty()) Fail(r.where, "%empty in a rule with symbols");
    rules_.push_back(std::move(r));
  }

  // Turns the provisional symbols and raw rules into the grammar. The order matters: newId must be
  // filled before the start symbol and the rules are translated through it, and the codes leave
  // the numbers alone.
  Grammar Finish(std::string epilogue) {
    // Symbols that only appear in rules are nonterminals unless they are
    // character tokens; every nonterminal needs rules.
    std::set<int> withRules;
    for (const auto& r : rules_) withRules.insert(r.lhs);
    if (rules_.empty()) Fail(Cur().Where(), "no rules");

    Grammar g;
    // Maps provisional numbers to final ones; -1 marks a symbol not yet placed.
    std::vector<int> newId(syms_.size(), -1);
    auto add = [&](Symbol s) {
      g.symbols.push_back(std::move(s));
      return static_cast<int>(g.symbols.size()) - 1;
    };
    Symbol end{"$end", true, 0, true, "", 0, Assoc::None, ""};
    Symbol err{"error", true, kFirstPrivateCode, true, "", 0, Assoc::None, ""};
    Symbol unk{"$unk", true, kFirstPrivateCode + 1, true, "", 0, Assoc::None, ""};
    add(end);
    add(err);
    add(unk);
    for (int id : declOrder_) newId[id] = add(syms_[id].sym);
    // Picks up the terminals that no declaration named, which can only be character tokens first
    // met in a rule.
    for (size_t i = 0; i < syms_.size(); ++i)
      if (syms_[i].sym.terminal && newId[i] < 0) newId[i] = add(syms_[i].sym);
    // Fixed between the last terminal and $accept, so that a comparison with it tells the two
    // kinds apart and $accept's own number equals it.
    g.nTerminals = static_cast<int>(g.symbols.size());
    int accept = add(Symbol{"$accept", false, -1, false, "", 0, Assoc::None, ""});
    for (size_t i = 0; i < syms_.size(); ++i) {
      if (syms_[i].sym.terminal) continue;
      if (!withRules.count(static_cast<int>(i))) Fail(syms_[i].sym.where, "no rules for " + syms_[i].sym.name);
      newId[i] = add(syms_[i].sym);
    }

    // Token codes: those written in the grammar, the rest numbered on from
    // the first private code, skipping what is taken.
    std::set<int> taken;
    for (int t = 0; t < g.nTerminals; ++t) {
      if (!g.symbols[t].explicitCode) continue;
      // Catches two spellings of one character as well: '"' and '\"' are different names, but both
      // have code 34. Code 0 belongs to $end, so '\0' is refused too.
      if (!taken.insert(g.symbols[t].code).second && t > 0)
        Fail(g.symbols[t].where, "token code " + std::to_string(g.symbols[t].code) + " used twice");
    }
    // The first two private codes are held by error and $unk. With a token declared as 57347 and
    // two without codes, those two get 57346 and 57348.
    int next = kFirstPrivateCode + 2;
    for (int t = 3; t < g.nTerminals; ++t) {
      if (g.symbols[t].explicitCode) continue;
      while (taken.count(next)) ++next;
      g.symbols[t].code = next;
      taken.insert(next);
    }

    if (!startName_.empty()) {
      auto it = index_.find(startName_);
      if (it == index_.end() || syms_[it->second].sym.terminal) Fail(startWhere_, "bad start symbol " + startName_);
      g.start = newId[it->second];
    } else {
      g.start = newId[firstLhs_];
    }

    Rule acceptRule;
    acceptRule.lhs = accept;
    // 0 is the number of $end.
    acceptRule.rhs = {g.start, 0};
    g.rules.push_back(acceptRule);
    for (const auto& raw : rules_) {
      Rule r;
      r.lhs = newId[raw.lhs];
      for (int s : raw.rhs) r.rhs.push_back(newId[s]);
      r.hasAction = raw.hasAction;
      r.action = raw.action;
      r.where = raw.where;
      r.actionFile = raw.actionFile;
      r.actionLine = raw.actionLine;
      int precSym = -1;
      // A %prec naming an ignored token counts as absent, so the rule falls back to its last
      // terminal. For "IF stmt %prec NOELSE" that is IF, which may have no level at all.
      if (raw.precSym >= 0 &&
          std::find(opt_.ignorePrecOf.begin(), opt_.ignorePrecOf.end(), syms_[raw.precSym].sym.name) ==
              opt_.ignorePrecOf.end())
        precSym = newId[raw.precSym];
      if (precSym < 0)
        for (int s : r.rhs)
          if (g.IsTerminal(s)) precSym = s;  // the last terminal
      if (precSym >= 0) {
        // With '-' at level 2 and UMINUS at level 4, the rule "'-' e %prec UMINUS" gets 4, where
        // its last terminal would have given 2. A token without a level leaves 0.
        r.prec = g.symbols[precSym].prec;
        r.assoc = g.symbols[precSym].assoc;
      }
      g.rules.push_back(std::move(r));
    }
    CheckUseful(g);
    // The epilogue is joined to the code of the %{ blocks, so users of prologue get both in one
    // piece.
    g.prologue = prologue_ + epilogue;
    return g;
  }

  // Every nonterminal must derive some string of tokens and be reachable
  // from the start symbol: useless symbols would otherwise change the
  // automaton silently.
  static void CheckUseful(const Grammar& g) {
    size_t n = g.symbols.size();
    std::vector<bool> productive(n, false);
    for (int t = 0; t < g.nTerminals; ++t) productive[t] = true;
    // Repeats until a pass changes nothing, since a rule may depend on a symbol proved only later.
    // An empty right-hand side counts as productive at once, while "s: s 'a'" alone never does, as
    // it waits for s itself.
    for (bool changed = true; changed;) {
      changed = false;
      for (const auto& r : g.rules) {
        if (productive[r.lhs]) continue;
        if (std::all_of(r.rhs.begin(), r.rhs.end(), [&](int s) { return productive[s]; })) {
          productive[r.lhs] = true;
          changed = true;
        }
      }
    }
    std::vector<bool> reached(n, false);
    // The walk starts from $accept, whose number is the count of terminals, and its one rule leads
    // to the start symbol.
    reached[g.nTerminals] = true;
    for (bool changed = true; changed;) {
      changed = false;
      for (const auto& r : g.rules) {
        if (!reached[r.lhs]) continue;
        for (int s : r.rhs)
          if (!reached[s]) reached[s] = changed = true;
      }
    }
    for (size_t s = g.nTerminals + 1; s < n; ++s) {  // $accept is useful when the start symbol is
      if (!productive[s]) Fail(g.symbols[s].where, "nonterminal derives no token string: " + g.symbols[s].name);
      if (!reached[s]) Fail(g.symbols[s].where, "nonterminal not reachable from the start symbol: " + g.symbols[s].name);
    }
  }

  // A rule as read: lhs, rhs and precSym hold provisional numbers, precSym being -1 without a
  // %prec.
  struct RawRule {
    int lhs = 0;
    std::vector<int> rhs;
    int precSym = -1;
    bool hasAction = false;
    std::string action, where, actionFile;
    int actionLine = 0;
  };

  std::vector<Lexeme> lex_;
  ReadOptions opt_;
  // Never moves past the End lexeme, which the parsing steps test for but do not consume.
  size_t pos_ = 0;
  std::vector<Pending> syms_;
  std::map<std::string, int> index_;
  std::vector<int> declOrder_;
  std::vector<RawRule> rules_;
  std::string prologue_;
  std::string startName_, startWhere_;
  // The first rule's left-hand side, the start symbol when no %start is given.
  int firstLhs_ = -1;
};

}  // namespace

Grammar ReadGrammar(const std::vector<Source>& sources, const ReadOptions& options) {
  std::vector<Lexeme> lex;
  std::string epilogue;
  int marks = 0;
  // The sources are scanned completely before any parsing, so a lexical error in the last one is
  // reported ahead of a syntax error in the first.
  for (const auto& src : sources) Scanner(src, marks, lex, epilogue).Run();
  std::string lastFile = sources.empty() ? "<grammar>" : sources.back().name;
  lex.push_back({Tok::End, "end of input", 0, lastFile, 0});
  return Reader(std::move(lex), options).Run(std::move(epilogue));
}

}  // namespace lalr
