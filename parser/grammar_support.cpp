#include "parser/grammar_support.h"

namespace php::parser {

const comment::List& CommentsOfNode(const NodePtr& n) {
  if (n && n->Comments() && *n->Comments()) return *n->Comments();
  return node::EmptyCommentList();
}

}  // namespace php::parser
