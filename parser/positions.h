#pragma once
// Builders of the positions that grammar actions give to new nodes. Each one
// takes the start of the first token, node or list that a production spans
// and the end of the last one. What is absent (a null node, a node without a
// position, an absent or empty list) contributes -1 for its line and its
// position; start and end are taken independently and never compared. A node
// that comes as a grammar value written in brackets (see Operand) starts at
// its opening bracket and ends at its closing one.
#include "comment/comment.h"
#include "node/node.h"
#include "parser/sym_type.h"
#include "token/token.h"

namespace php::parser {

// Lists come either as the grammar builds them (GrammarList) or as a node
// holds them (NodeList); both may be absent.

// From the first element of `list` to its last.
node::PositionPtr NewNodeListPosition(const GrammarList& list);
node::PositionPtr NewNodeListPosition(const node::NodeList& list);

// The span of `n`.
node::PositionPtr NewNodePosition(Operand n);

// The span of token `t`.
node::PositionPtr NewTokenPosition(const token::Token& t);

// From the start of `startToken` to the end of `endToken`.
node::PositionPtr NewTokensPosition(const token::Token& startToken,
                                    const token::Token& endToken);

// From the start of token `t` to the end of `n`.
node::PositionPtr NewTokenNodePosition(const token::Token& t, Operand n);

// From the start of `n` to the end of token `t`.
node::PositionPtr NewNodeTokenPosition(Operand n, const token::Token& t);

// From the start of `startNode` to the end of `endNode`.
node::PositionPtr NewNodesPosition(Operand startNode,
                                   Operand endNode);

// From the first element of `list` to the end of token `t`.
node::PositionPtr NewNodeListTokenPosition(const GrammarList& list, const token::Token& t);
node::PositionPtr NewNodeListTokenPosition(const node::NodeList& list,
                                           const token::Token& t);

// From the start of token `t` to the last element of `list`.
node::PositionPtr NewTokenNodeListPosition(const token::Token& t, const GrammarList& list);
node::PositionPtr NewTokenNodeListPosition(const token::Token& t,
                                           const node::NodeList& list);

// From the start of `n` to the last element of `list`.
node::PositionPtr NewNodeNodeListPosition(Operand n, const GrammarList& list);
node::PositionPtr NewNodeNodeListPosition(Operand n,
                                          const node::NodeList& list);

// To the end of `endToken`, from the first element of `list` when the list is
// present (even empty, which gives -1), else from the start of token `t`.
node::PositionPtr NewOptionalListTokensPosition(const GrammarList& list,
                                                const token::Token& t,
                                                const token::Token& endToken);
node::PositionPtr NewOptionalListTokensPosition(const node::NodeList& list,
                                                const token::Token& t,
                                                const token::Token& endToken);

// The comments that the first element of `list` holds: an absent list when
// `list` is absent or empty, or when that element is null or holds none.
comment::List ListGetFirstNodeComments(const GrammarList& list);
comment::List ListGetFirstNodeComments(const node::NodeList& list);

}  // namespace php::parser
