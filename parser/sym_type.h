#pragma once
// The semantic value record: one per parser stack slot, and the one into which
// the lexer stores each token it returns.
#include <memory>
#include <string>
#include <vector>

#include "node/node.h"
#include "token/token.h"

namespace php::parser {

// An optional one-token marker ("&", "..."): whether it is present, and its
// token when it is.
struct BoolWithToken {
  bool value = false;
  token::Token token;
};

// The value target of a foreach and whether it was written with "&".
struct ForeachVariable {
  node::NodePtr node;
  bool byRef = false;
};

// A bracketed list together with the token that closes it.
struct NodesWithEndToken {
  std::shared_ptr<std::vector<node::NodePtr>> nodes;  // absent or present
  token::Token endToken;
};

// A list under construction: null is an absent list. Grammar actions append
// to it in place; a node receives it as its (immutable) NodeList.
using GrammarList = std::shared_ptr<std::vector<node::NodePtr>>;

struct yySymType {
  int yys = 0;
  node::NodePtr node;
  token::Token token;
  BoolWithToken boolWithToken;
  GrammarList list;
  ForeachVariable foreachVariable;
  std::shared_ptr<NodesWithEndToken> nodesWithEndToken;
  std::string str;
};

}  // namespace php::parser
