#include "parser/grammar_support.h"

#include <cstdint>
#include <vector>

namespace php::parser {

const comment::List& CommentsOfNode(Operand n) {
  if (n.brackets) return n.brackets->comments;
  if (!n.node || !n.node->Comments()) return node::EmptyCommentList();
  // Whether a node holds a list (one built on a token without comments
  // holds none) is as good as random from one operand to the next: the
  // list is chosen with a mask, which the compiler does not turn into a
  // jump.
  const comment::List* cell = n.node->Comments();
  const auto own = reinterpret_cast<std::uintptr_t>(cell);
  const auto empty = reinterpret_cast<std::uintptr_t>(&node::EmptyCommentList());
  const std::uintptr_t held = 0 - static_cast<std::uintptr_t>(*cell != nullptr);
  return *reinterpret_cast<const comment::List*>((own & held) | (empty & ~held));
}

comment::List JoinComments(const comment::List& first, const comment::List& then) {
  if (!first || first->empty()) return then;
  if (!then || then->empty()) return first;
  std::vector<comment::CommentPtr> joined;
  joined.reserve(first->size() + then->size());
  joined.insert(joined.end(), first->begin(), first->end());
  joined.insert(joined.end(), then->begin(), then->end());
  return comment::MakeList(std::move(joined));
}

comment::List ModifierComments(const GrammarList& modifiers, const comment::List& then) {
  // A list is shared, not copied, while at most one of those met holds
  // comments; otherwise all of them are gathered once, in source order, so
  // that a declaration costs time in proportion to its modifiers and their
  // comments.
  const comment::List* only = nullptr;
  std::size_t lists = 0, total = 0;
  for (const NodePtr& m : modifiers) {
    const comment::List& list = CommentsOfNode(m);
    if (list->empty()) continue;
    only = &list;
    ++lists;
    total += list->size();
  }
  if (lists == 0) return then;
  if (lists == 1) return JoinComments(*only, then);
  std::vector<comment::CommentPtr> joined;
  joined.reserve(total + (then ? then->size() : 0));
  for (const NodePtr& m : modifiers) {
    const comment::List& list = CommentsOfNode(m);
    joined.insert(joined.end(), list->begin(), list->end());
  }
  if (then) joined.insert(joined.end(), then->begin(), then->end());
  return comment::MakeList(std::move(joined));
}

NodeValue Bracketed(const token::Token& open, const NodeValue& value, const token::Token& close) {
  return NodeValue(value.Node(),
                   Brackets{open.StartLine, close.EndLine, open.StartPos, close.EndPos,
                            JoinComments(open.Comments(), CommentsOfNode(value))});
}

}  // namespace php::parser
