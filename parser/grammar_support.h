#pragma once
// What the grammar's actions use: every node kind, the position builders,
// and the few helpers that the actions share.
#include <memory>
#include <utility>
#include <vector>

#include "node/argument.h"
#include "node/expr/array.h"
#include "node/expr/array_dim_fetch.h"
#include "node/expr/array_item.h"
#include "node/expr/assign_op/assign.h"
#include "node/expr/assign_op/assign_op.h"
#include "node/expr/assign_op/assign_ref.h"
#include "node/expr/assign_op/bitwise_and.h"
#include "node/expr/assign_op/bitwise_or.h"
#include "node/expr/assign_op/bitwise_xor.h"
#include "node/expr/assign_op/concat.h"
#include "node/expr/assign_op/div.h"
#include "node/expr/assign_op/minus.h"
#include "node/expr/assign_op/mod.h"
#include "node/expr/assign_op/mul.h"
#include "node/expr/assign_op/plus.h"
#include "node/expr/assign_op/pow.h"
#include "node/expr/assign_op/shift_left.h"
#include "node/expr/assign_op/shift_right.h"
#include "node/expr/binary_op/binary_op.h"
#include "node/expr/binary_op/bitwise_and.h"
#include "node/expr/binary_op/bitwise_or.h"
#include "node/expr/binary_op/bitwise_xor.h"
#include "node/expr/binary_op/boolean_and.h"
#include "node/expr/binary_op/boolean_or.h"
#include "node/expr/binary_op/coalesce.h"
#include "node/expr/binary_op/concat.h"
#include "node/expr/binary_op/div.h"
#include "node/expr/binary_op/equal.h"
#include "node/expr/binary_op/greater.h"
#include "node/expr/binary_op/greater_or_equal.h"
#include "node/expr/binary_op/identical.h"
#include "node/expr/binary_op/logical_and.h"
#include "node/expr/binary_op/logical_or.h"
#include "node/expr/binary_op/logical_xor.h"
#include "node/expr/binary_op/minus.h"
#include "node/expr/binary_op/mod.h"
#include "node/expr/binary_op/mul.h"
#include "node/expr/binary_op/not_equal.h"
#include "node/expr/binary_op/not_identical.h"
#include "node/expr/binary_op/plus.h"
#include "node/expr/binary_op/pow.h"
#include "node/expr/binary_op/shift_left.h"
#include "node/expr/binary_op/shift_right.h"
#include "node/expr/binary_op/smaller.h"
#include "node/expr/binary_op/smaller_or_equal.h"
#include "node/expr/binary_op/spaceship.h"
#include "node/expr/bitwise_not.h"
#include "node/expr/boolean_not.h"
#include "node/expr/cast/cast.h"
#include "node/expr/cast/cast_array.h"
#include "node/expr/cast/cast_bool.h"
#include "node/expr/cast/cast_double.h"
#include "node/expr/cast/cast_int.h"
#include "node/expr/cast/cast_object.h"
#include "node/expr/cast/cast_string.h"
#include "node/expr/cast/cast_unset.h"
#include "node/expr/class_const_fetch.h"
#include "node/expr/clone.h"
#include "node/expr/closure.h"
#include "node/expr/closure_use.h"
#include "node/expr/const_fetch.h"
#include "node/expr/empty.h"
#include "node/expr/error_suppress.h"
#include "node/expr/eval.h"
#include "node/expr/exit.h"
#include "node/expr/function_call.h"
#include "node/expr/include.h"
#include "node/expr/include_once.h"
#include "node/expr/instance_of.h"
#include "node/expr/isset.h"
#include "node/expr/list.h"
#include "node/expr/method_call.h"
#include "node/expr/new.h"
#include "node/expr/post_dec.h"
#include "node/expr/post_inc.h"
#include "node/expr/pre_dec.h"
#include "node/expr/pre_inc.h"
#include "node/expr/print.h"
#include "node/expr/property_fetch.h"
#include "node/expr/require.h"
#include "node/expr/require_once.h"
#include "node/expr/shapes.h"
#include "node/expr/shell_exec.h"
#include "node/expr/short_array.h"
#include "node/expr/short_list.h"
#include "node/expr/static_call.h"
#include "node/expr/static_property_fetch.h"
#include "node/expr/ternary.h"
#include "node/expr/unary_minus.h"
#include "node/expr/unary_plus.h"
#include "node/expr/variable.h"
#include "node/expr/yield.h"
#include "node/expr/yield_from.h"
#include "node/identifier.h"
#include "node/kind.h"
#include "node/name/fully_qualified.h"
#include "node/name/name.h"
#include "node/name/name_part.h"
#include "node/name/parts_kind.h"
#include "node/name/relative.h"
#include "node/node.h"
#include "node/nullable.h"
#include "node/parameter.h"
#include "node/scalar/dnumber.h"
#include "node/scalar/encapsed.h"
#include "node/scalar/encapsed_string_part.h"
#include "node/scalar/lnumber.h"
#include "node/scalar/magic_constant.h"
#include "node/scalar/string.h"
#include "node/stmt/alt_else.h"
#include "node/stmt/alt_else_if.h"
#include "node/stmt/alt_if.h"
#include "node/stmt/break.h"
#include "node/stmt/case.h"
#include "node/stmt/catch.h"
#include "node/stmt/class.h"
#include "node/stmt/class_const_list.h"
#include "node/stmt/class_method.h"
#include "node/stmt/const_list.h"
#include "node/stmt/constant.h"
#include "node/stmt/continue.h"
#include "node/stmt/copy_with.h"
#include "node/stmt/declare.h"
#include "node/stmt/default.h"
#include "node/stmt/do.h"
#include "node/stmt/echo.h"
#include "node/stmt/else.h"
#include "node/stmt/else_if.h"
#include "node/stmt/expression.h"
#include "node/stmt/finally.h"
#include "node/stmt/for.h"
#include "node/stmt/foreach.h"
#include "node/stmt/function.h"
#include "node/stmt/global.h"
#include "node/stmt/goto.h"
#include "node/stmt/group_use.h"
#include "node/stmt/halt_compiler.h"
#include "node/stmt/if.h"
#include "node/stmt/if_kind.h"
#include "node/stmt/inline_html.h"
#include "node/stmt/interface.h"
#include "node/stmt/label.h"
#include "node/stmt/namespace.h"
#include "node/stmt/nop.h"
#include "node/stmt/property.h"
#include "node/stmt/property_list.h"
#include "node/stmt/return.h"
#include "node/stmt/shapes.h"
#include "node/stmt/static.h"
#include "node/stmt/static_var.h"
#include "node/stmt/stmt_list.h"
#include "node/stmt/switch.h"
#include "node/stmt/throw.h"
#include "node/stmt/trait.h"
#include "node/stmt/trait_method_ref.h"
#include "node/stmt/trait_use.h"
#include "node/stmt/trait_use_alias.h"
#include "node/stmt/trait_use_precedence.h"
#include "node/stmt/try.h"
#include "node/stmt/unset.h"
#include "node/stmt/use.h"
#include "node/stmt/use_list.h"
#include "node/stmt/use_type_kind.h"
#include "node/stmt/while.h"
#include "node/value_kind.h"
#include "parser/parse_context.h"
#include "parser/positions.h"
#include "parser/sym_type.h"

namespace php::parser {

using namespace php::node;          // NOLINT: the actions name kinds unqualified
using namespace php::node::name;    // NOLINT
using namespace php::node::scalar;  // NOLINT
using namespace php::node::stmt;    // NOLINT
using namespace php::node::expr;    // NOLINT
namespace cast = php::node::expr::cast;
namespace assign_op = php::node::expr::assign_op;
namespace binary_op = php::node::expr::binary_op;

// The comment list that node `n` holds, or an empty list when it holds none
// (or is absent): a node built from it always reports a comment list. For a
// value written in brackets, the opening bracket's comments come first.
const comment::List& CommentsOfNode(Operand n);

// The comments of `first` followed by those of `then` (either list may be
// absent), shared rather than copied when one of the two holds none: `then`
// itself when `first` holds none, else `first` when `then` holds none.
comment::List JoinComments(const comment::List& first, const comment::List& then);

// The comment list that node `n` holds as it took it: absent when `n` is
// absent, when its comments were never set or when it took an absent list
// (where CommentsOfNode reports the empty list).
inline comment::List HeldComments(const NodePtr& n) {
  if (!n || !n->Comments()) return nullptr;
  return *n->Comments();
}

// The comments of a declaration that starts with `modifiers` (an absent or
// present list of Identifiers, each holding the comments of its token):
// those written before each modifier, in source order, followed by `then`
// (the comments of the keyword after the modifiers, or absent). The list is
// shared rather than copied when at most one of them holds comments, so
// that a declaration without comments allocates nothing; it is `then` when
// no modifier holds any.
comment::List ModifierComments(const GrammarList& modifiers, const comment::List& then);

// `value` as written between the brackets `open` and `close`, which build
// no node: the value keeps its node, and a node built on it spans the
// brackets and takes the comments of `open` before the value's own.
NodeValue Bracketed(const token::Token& open, const NodeValue& value, const token::Token& close);

// A new present grammar list with no elements, and one with `first` as its
// element.
inline GrammarList NewGrammarList() { return GrammarList::New(); }
inline GrammarList NewGrammarList(NodePtr first) {
  auto list = NewGrammarList();
  NodeAccess::Share(first);
  list->push_back(std::move(first));
  return list;
}

// `list` with `n` appended at the end (in place), passed on. A node in a
// list is shared: finishing it later copies it, leaving the list's element
// as it was.
inline GrammarList Append(GrammarList list, NodePtr n) {
  NodeAccess::Share(n);
  list->push_back(std::move(n));
  return list;
}

// A bracketed list (absent or present) with the token that closes it.
inline std::shared_ptr<NodesWithEndToken> ListWithEndToken(GrammarList nodes,
                                                           const token::Token& endToken) {
  return std::allocate_shared<NodesWithEndToken>(PoolAllocator<NodesWithEndToken>(),
                                                 NodesWithEndToken{std::move(nodes), endToken});
}

// The node given its comments, then its position.
inline NodePtr Finish(NodePtr&& n, const comment::List& comments, const PositionPtr& position) {
  return WithCommentsAndPosition(std::move(n), comments, position);
}

// The builders of a new node `n` by what it starts and ends with. A node
// that starts with a token takes that token's comments; one that starts
// with an operand takes the comments that the operand holds.

// `n` with the comments and the span of token `t`.
inline NodePtr FromToken(NodePtr&& n, const token::Token& t) {
  return WithTokenCommentsAndSpan(std::move(n), t);
}

// `n` with the comments and the span of operand `first`.
inline NodePtr FromNode(NodePtr&& n, Operand first) {
  return Finish(std::move(n), CommentsOfNode(first), NewNodePosition(first));
}

// `n` from token `first` to token `last`.
inline NodePtr SpanTokens(NodePtr&& n, const token::Token& first, const token::Token& last) {
  return Finish(std::move(n), first.Comments(), NewTokensPosition(first, last));
}

// `n` from token `first` to the end of `last` (-1 for the end when `last`
// is absent).
inline NodePtr SpanTokenNode(NodePtr&& n, const token::Token& first, Operand last) {
  return Finish(std::move(n), first.Comments(), NewTokenNodePosition(first, last));
}

// `n` from operand `first` to operand `last`.
inline NodePtr SpanNodes(NodePtr&& n, Operand first, Operand last) {
  return Finish(std::move(n), CommentsOfNode(first), NewNodesPosition(first, last));
}

// `n` from operand `first` to token `last`.
inline NodePtr SpanNodeToken(NodePtr&& n, Operand first, const token::Token& last) {
  return Finish(std::move(n), CommentsOfNode(first), NewNodeTokenPosition(first, last));
}

// An Identifier holding the text of `t` as written, on the token.
inline NodePtr IdentifierOf(const token::Token& t) {
  return FromToken(NewIdentifier(t.Value), t);
}

// "$name": a Variable over the Identifier of the token's text ('$' included);
// both nodes carry the token's comments and span.
inline NodePtr SimpleVariable(const token::Token& t) {
  return FromToken(NewVariable(IdentifierOf(t)), t);
}

}  // namespace php::parser

