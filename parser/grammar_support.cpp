#include "parser/grammar_support.h"

namespace php::parser {

const comment::List& CommentsOfNode(Operand n) {
  if (n.brackets) return n.brackets->comments;
  if (n.node && n.node->Comments() && *n.node->Comments()) return *n.node->Comments();
  return node::EmptyCommentList();
}

comment::List JoinComments(const comment::List& first, const comment::List& then) {
  if (!first || first->empty()) return then;
  std::vector<comment::CommentPtr> joined(*first);
  joined.insert(joined.end(), then->begin(), then->end());
  return comment::MakeList(std::move(joined));
}

NodeValue Bracketed(const token::Token& open, const NodeValue& value, const token::Token& close) {
  return NodeValue(value.Node(),
                   Brackets{open.StartLine, close.EndLine, open.StartPos, close.EndPos,
                            JoinComments(open.Comments(), CommentsOfNode(value))});
}

}  // namespace php::parser
