#pragma once
// Helpers of the grammar actions of names and of the top level: namespaced
// names, namespace declarations and use declarations.
#include <stdexcept>
#include <utility>

#include "parser/grammar_support.h"

namespace php::parser {

// `n` built over the segments `parts` of a name: it takes the comments of the
// first segment (those written before the name).
inline NodePtr OnNameParts(NodePtr&& n, const GrammarList& parts, PositionPtr position) {
  return Finish(std::move(n), ListGetFirstNodeComments(parts), std::move(position));
}

// The plain Name over `parts`, spanning from the first segment to the last.
inline NodePtr NameOverParts(const GrammarList& parts) {
  return OnNameParts(NewName(parts), parts, NewNodeListPosition(parts));
}

// `parts` with segment `t` appended. A later segment spans its own word but
// carries the comments of the name's first segment; comments written before
// it or before its separator belong to no node.
inline GrammarList AppendNamePart(GrammarList parts, const token::Token& t) {
  NodePtr part = OnNameParts(NewNamePart(t.Value), parts, NewTokenPosition(t));
  return Append(std::move(parts), std::move(part));
}

// A use clause "Name" or "Name as Alias" (`alias` null when none), with no
// use type; it takes the comments of the name's first segment.
inline NodePtr UseClause(const GrammarList& parts, NodePtr alias, PositionPtr position) {
  return OnNameParts(NewUse(nullptr, NameOverParts(parts), std::move(alias)), parts,
                     std::move(position));
}

// The group use or use clause `n` with its use type set to `type` ("function"
// or "const"); its own comments and position stay. The grammar passes no
// other kind: any other node is a fault of the grammar, and throws.
inline NodePtr WithUseType(const NodePtr& n, NodePtr type) {
  if (const auto* group = dynamic_cast<const GroupUse*>(n.get())) {
    return group->SetUseType(std::move(type));
  }
  if (const auto* use = dynamic_cast<const Use*>(n.get())) return use->SetUseType(std::move(type));
  throw std::logic_error("WithUseType: the node is neither a GroupUse nor a Use");
}

// A group "\Prefix\{...}" written with a leading separator, as the group
// rules build it: it holds the separator's comments, which the declaration
// over it (GroupUseDecl) places after those of `use`.
inline NodePtr RootedGroupUse(const token::Token& separator, const GrammarList& prefix,
                              GrammarList clauses) {
  return WithComments(NewGroupUse(nullptr, NameOverParts(prefix), std::move(clauses)),
                      separator.Comments());
}

// The declaration "use [type] group;" over the group `group` that a group
// rule built, with its use type `type` (null when none). It spans from `use`
// to ';' and takes the comments of `use` followed by those of the group's
// leading separator (which the group holds; none without one). The type's
// Identifier keeps the type keyword's own.
inline NodePtr GroupUseDecl(const token::Token& use, const NodePtr& type, NodePtr group,
                            const token::Token& semi) {
  comment::List comments = JoinComments(use.Comments(), HeldComments(group));
  if (type) group = WithUseType(group, type);
  return Finish(std::move(group), comments, NewTokensPosition(use, semi));
}

// A clause of a mixed group written with its own use type "function b" or
// "const C as D": it spans from the type keyword to the end of its name or
// alias and takes the type keyword's comments, which the type's Identifier
// keeps as well (those before the name stay with the name).
inline NodePtr TypedUseClause(const NodePtr& type, const NodePtr& clause) {
  return Finish(WithUseType(clause, type), HeldComments(type), NewNodesPosition(type, clause));
}

}  // namespace php::parser
