#pragma once
// A compact one-line form of a tree for tests that check what the grammar
// builds:
//   Kind@StartLine-EndLine:StartPos-EndPos#n(Field=..., ...)
// where "@..." is present only for a positioned node, "#n" only for a node
// with comments set (n comments; "#-" for a cell holding no list), a child is
// its own form or nil, a list is [a, b] (an absent list is "-", an absent
// element nil), text is quoted with escapes, a token is tok"text".
#include <string>

#include "node/node.h"

namespace php::testsupport {

std::string Sexp(const node::NodePtr& root);

// The node's kind without namespaces ("Echo", "Plus").
std::string KindName(const node::Node& n);

// The texts of the comments that node `n` holds, in order, separated by
// spaces: "-" for an absent list, "nil" when its comments were never set.
std::string CommentTexts(const node::Node& n);

}  // namespace php::testsupport
