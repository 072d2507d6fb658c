#pragma once
// A context-free grammar as read from yacc-notation sources: symbols with
// their token codes, value members and precedence, and the numbered rules
// with their C++ actions.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace lalr {

enum class Assoc { None, Left, Right, Nonassoc };

// The codes from 57344 on are the generator's: the error token's, $unk's,
// then those of the tokens declared without a code, in the order of their
// declarations.
inline constexpr int kFirstPrivateCode = 57344;

struct Symbol {
  std::string name;     // T_NAME, 'c' for a character token, or a nonterminal
  bool terminal = false;
  int code = -1;        // token code (terminals)
  bool explicitCode = false;
  std::string tag;      // value member: %token <tag> or %type <tag>
  int prec = 0;         // precedence level, 0 for none
  Assoc assoc = Assoc::None;
  std::string where;    // file:line of the first mention
};

struct Rule {
  int lhs = 0;
  std::vector<int> rhs;
  int prec = 0;  // 0: none
  Assoc assoc = Assoc::None;
  bool hasAction = false;
  std::string action;  // the code between the braces
  std::string where;   // file:line of the rule
  std::string actionFile;
  int actionLine = 0;
};

// The symbols are numbered with all terminals first: 0 $end, 1 error, 2 $unk,
// then the declared terminals in the order of their first declaration, then
// character tokens first met in the rules; the nonterminals follow, $accept
// first. The first rule is $accept: start $end.
struct Grammar {
  std::vector<Symbol> symbols;
  int nTerminals = 0;
  std::vector<Rule> rules;
  int start = -1;
  std::string prologue;  // code of the %{ ... %} blocks, in order

  bool IsTerminal(int s) const { return s < nTerminals; }
  int NonterminalCount() const { return static_cast<int>(symbols.size()) - nTerminals; }
  int Find(const std::string& name) const;  // -1 when unknown
};

struct ReadOptions {
  bool ignorePrecedence = false;  // drop %left/%right/%nonassoc levels (and so every %prec)
  std::vector<std::string> ignorePrecOf;  // drop %prec NAME annotations naming these
};

class GrammarError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One source file: its name (for messages) and its text.
struct Source {
  std::string name;
  std::string text;
};

// Reads the sources as one text in the given order. Throws GrammarError.
Grammar ReadGrammar(const std::vector<Source>& sources, const ReadOptions& options = {});

// Reads files from disk. Throws GrammarError.
std::vector<Source> LoadSources(const std::vector<std::string>& paths);

}  // namespace lalr
