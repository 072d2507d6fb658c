/*
 * Checks the one-line tree form against exact strings, including its marks for absent parts.
 */
#include "test/support/sexp.h"

#include <gtest/gtest.h>

#include "node/argument.h"
#include "node/identifier.h"
#include "node/name/name.h"
#include "node/scalar/string.h"

namespace php::testsupport {
namespace {

TEST(Sexp, CompactForm) {
  // An empty comment list must show as "#0", and the newline in the value as an escape, so the
  // form stays on one line.
  node::NodePtr s = node::scalar::NewString("'a\n'")
                        ->SetComments(comment::MakeList({}))
                        ->SetPosition(node::NewPosition(1, 2, 4, 8));
  EXPECT_EQ(Sexp(node::NewArgument(s, true)),
            "Argument(Variadic=true, Expr=String@1-2:4-8#0(Value=\"'a\\n'\"))");
  EXPECT_EQ(Sexp(node::name::NewName(node::MakeList({nullptr, node::NewIdentifier("x")}))),
            "Name(Parts=[nil, Identifier(Value=\"x\")])");
  // A null list prints as "-", not "[]".
  EXPECT_EQ(Sexp(node::name::NewName(nullptr)), "Name(Parts=-)");
  EXPECT_EQ(Sexp(nullptr), "nil");
}

}  // namespace
}  // namespace php::testsupport
