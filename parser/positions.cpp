/*
 * Turns tokens, nodes and lists into source spans. Small helpers first reduce each source to a
 * start point or an end point, and a builder then joins one of each through `Make`. Absence needs
 * no special path in the builders: a helper that finds nothing returns the default point, whose -1
 * values flow into that end of the result and leave the other end as it is. The same null-tolerant
 * walk to a list's first element also serves to fetch its comments. Nothing here keeps state
 * between calls.
 */
#include "parser/positions.h"

#include <cstdint>
#include <vector>

namespace php::parser {
namespace {

// A line and a position; (-1, -1) when taken from something absent.
struct Point {
  int64_t line = -1;
  int64_t pos = -1;
};

// Both empty returns rely on the default values in `Point`, so a null node and a node without a
// position give the same (-1, -1), not zeros.
Point NodeStart(const node::Node* n) {
  if (n == nullptr) return {};
  node::PositionPtr p = n->Position();
  if (!p) return {};
  return {p->StartLine, p->StartPos};
}

Point NodeEnd(const node::Node* n) {
  if (n == nullptr) return {};
  node::PositionPtr p = n->Position();
  if (!p) return {};
  return {p->EndLine, p->EndPos};
}

Point OperandStart(Operand n) {
  if (n.brackets) return {n.brackets->startLine, n.brackets->startPos};
  return NodeStart(n.node.get());
}

Point OperandEnd(Operand n) {
  if (n.brackets) return {n.brackets->endLine, n.brackets->endPos};
  return NodeEnd(n.node.get());
}

// Only the first element gives a list's start and only the last its end.
// `List` is a list as the grammar builds it or as a node holds it.
template <class List>
Point ListStart(const List* list) {
  // The checks run from the outside in, since `front()` needs an element. A first element without
  // a position gives (-1, -1); the second one is not tried.
  if (!list || !*list || (*list)->empty()) return {};
  return NodeStart((*list)->front().get());
}

template <class List>
Point ListEnd(const List* list) {
  if (!list || !*list || (*list)->empty()) return {};
  return NodeEnd((*list)->back().get());
}

Point TokenStart(const token::Token& t) { return {t.StartLine, t.StartPos}; }
Point TokenEnd(const token::Token& t) { return {t.EndLine, t.EndPos}; }

// Both lines go before both positions: start (2, 10) and end (6, 50) become NewPosition(2, 6, 10,
// 50).
node::PositionPtr Make(Point start, Point end) {
  return node::NewPosition(start.line, end.line, start.pos, end.pos);
}

template <class List>
node::PositionPtr OptionalListTokens(const List& list, const token::Token& t,
                                     const token::Token& endToken) {
  // The test is for presence, not for elements. An empty list therefore goes to `ListStart` and
  // yields -1, and `t` is used only when there is no list at all.
  return Make(list ? ListStart(&list) : TokenStart(t), TokenEnd(endToken));
}

template <class List>
comment::List FirstNodeComments(const List& list) {
  // The null test on the first element must come before `Comments()` is called on it. The cell it
  // returns can be empty too, hence the second test before it is dereferenced.
  if (!list || list->empty() || !list->front()) return nullptr;
  const node::CommentsCell& cell = list->front()->Comments();
  return cell ? *cell : nullptr;
}

}  // namespace

node::PositionPtr NewNodeListPosition(const GrammarList& list) {
  return Make(ListStart(&list), ListEnd(&list));
}
node::PositionPtr NewNodeListPosition(const node::NodeList& list) {
  return Make(ListStart(&list), ListEnd(&list));
}

node::PositionPtr NewNodePosition(Operand n) {
  return Make(OperandStart(n), OperandEnd(n));
}

node::PositionPtr NewTokenPosition(const token::Token& t) {
  return Make(TokenStart(t), TokenEnd(t));
}

node::PositionPtr NewTokensPosition(const token::Token& startToken,
                                    const token::Token& endToken) {
  return Make(TokenStart(startToken), TokenEnd(endToken));
}

node::PositionPtr NewTokenNodePosition(const token::Token& t, Operand n) {
  return Make(TokenStart(t), OperandEnd(n));
}

node::PositionPtr NewNodeTokenPosition(Operand n, const token::Token& t) {
  return Make(OperandStart(n), TokenEnd(t));
}

node::PositionPtr NewNodesPosition(Operand startNode,
                                   Operand endNode) {
  return Make(OperandStart(startNode), OperandEnd(endNode));
}

node::PositionPtr NewNodeListTokenPosition(const GrammarList& list, const token::Token& t) {
  return Make(ListStart(&list), TokenEnd(t));
}
node::PositionPtr NewNodeListTokenPosition(const node::NodeList& list,
                                           const token::Token& t) {
  return Make(ListStart(&list), TokenEnd(t));
}

node::PositionPtr NewTokenNodeListPosition(const token::Token& t, const GrammarList& list) {
  return Make(TokenStart(t), ListEnd(&list));
}
node::PositionPtr NewTokenNodeListPosition(const token::Token& t,
                                           const node::NodeList& list) {
  return Make(TokenStart(t), ListEnd(&list));
}

node::PositionPtr NewNodeNodeListPosition(Operand n, const GrammarList& list) {
  return Make(OperandStart(n), ListEnd(&list));
}
node::PositionPtr NewNodeNodeListPosition(Operand n,
                                          const node::NodeList& list) {
  return Make(OperandStart(n), ListEnd(&list));
}

node::PositionPtr NewOptionalListTokensPosition(const GrammarList& list,
                                                const token::Token& t,
                                                const token::Token& endToken) {
  return OptionalListTokens(list, t, endToken);
}
node::PositionPtr NewOptionalListTokensPosition(const node::NodeList& list,
                                                const token::Token& t,
                                                const token::Token& endToken) {
  return OptionalListTokens(list, t, endToken);
}

comment::List ListGetFirstNodeComments(const GrammarList& list) {
  return FirstNodeComments(list);
}
comment::List ListGetFirstNodeComments(const node::NodeList& list) {
  return FirstNodeComments(list);
}

}  // namespace php::parser
