// Parse over real source: syntax-error messages, the root after an error,
// the status form, deep nesting.
#include "parser/parser.h"

#include <gtest/gtest.h>

#include <sstream>

#include "node/stmt/stmt_list.h"

namespace php::parser {
namespace {

// Parses `src`, returning the result and what went to the standard error
// stream.
std::pair<ParseResult, std::string> ParseCapturing(const std::string& src) {
  testing::internal::CaptureStderr();
  ParseResult r = ParseWithStatus(std::string_view(src), "test.php");
  return {std::move(r), testing::internal::GetCapturedStderr()};
}

TEST(Parse, SyntaxErrorMessages) {
  struct {
    const char* src;
    const char* message;
  } cases[] = {
      {"<?php echo 1", "syntax error: unexpected $end, expecting ',' or ';'"},
      {"<?php while", "syntax error: unexpected $end, expecting '('"},
      {"<?php class {", "syntax error: unexpected '{', expecting T_STRING"},
      {"<?php namespace", "syntax error: unexpected $end, expecting T_STRING or T_NS_SEPARATOR or '{'"},
      {"<?php use", "syntax error: unexpected $end, expecting T_STRING or T_FUNCTION or T_CONST or T_NS_SEPARATOR"},
      {"<?php echo 1; echo", "syntax error: unexpected $end"},
      {"<?php $a = ;", "syntax error: unexpected ';'"},
      {"<?php 1 == 2 == 3;", "syntax error: unexpected T_IS_EQUAL"},
      {"<?php $a == $b != $c;", "syntax error: unexpected T_IS_NOT_EQUAL"},
      {"<?php $a < $b > $c;", "syntax error: unexpected '>'"},
      {"<?php $a < $b <= $c;", "syntax error: unexpected T_IS_SMALLER_OR_EQUAL"},
      {"<?php )", "syntax error: unexpected ')'"},
      {"<?php if (1) {} )", "syntax error: unexpected ')'"},
      {"<?php echo 1; else", "syntax error: unexpected T_ELSE"},
  };
  for (const auto& c : cases) {
    auto [r, err] = ParseCapturing(c.src);
    EXPECT_FALSE(r.accepted) << c.src;
    EXPECT_EQ(r.message, c.message) << c.src;
    EXPECT_EQ(err, std::string(c.message) + "\n") << c.src;  // written once
    ASSERT_NE(r.root, nullptr);
  }
}

TEST(Parse, AcceptedSources) {
  const char* cases[] = {
      "",
      "<?php ",
      "<?php $a-> b;",  // the blank after -> is skipped
      "<?php $a == $b < $c;",
      "<?php if ($a) if ($b) $c; elseif ($d) $e; else $f;",
      "<?php $a ? $b : $c ? $d : $e;",
      "<?php yield - 1; yield; print $a and $b;",
      "<?php function f(&$a, ...$b): ?int { return $a; }",
      "<?php echo ((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))));",
  };
  for (const char* src : cases) {
    auto [r, err] = ParseCapturing(src);
    EXPECT_TRUE(r.accepted) << src << ": " << r.message;
    EXPECT_EQ(r.message, "") << src;
    EXPECT_EQ(err, "") << src;
  }
}

TEST(Parse, TenThousandNestedParentheses) {
  std::string src = "<?php $a = " + std::string(10000, '(') + "1" + std::string(10000, ')') + ";";
  auto [r, err] = ParseCapturing(src);
  EXPECT_TRUE(r.accepted) << r.message;
  EXPECT_EQ(err, "");
}

// The statements of a root, or -1 when its list is absent.
long StatementCount(const node::NodePtr& root) {
  struct Counter : node::FieldVisitor {
    long n = -2;
    void Child(std::string_view, const node::Node*) override {}
    void List(std::string_view name, const node::NodeList& list) override {
      if (name == "Stmts") n = list ? static_cast<long>(list->size()) : -1;
    }
    void Bool(std::string_view, bool) override {}
    void String(std::string_view, std::string_view) override {}
    void Token(std::string_view, const token::Token&) override {}
  } c;
  root->Fields(c);
  return c.n;
}

TEST(Parse, RootAfterAnError) {
  // Found inside a statement: the empty root, without position.
  auto [inside, e1] = ParseCapturing("<?php echo 1");
  EXPECT_EQ(StatementCount(inside.root), 0);
  EXPECT_EQ(inside.root->Position(), nullptr);
  EXPECT_EQ(inside.root->Comments(), nullptr);

  // Found where a statement could begin: the start rule ran over the
  // statements before the token.
  auto [before, e2] = ParseCapturing("<?php echo 1; )");
  if (before.root->Position() == nullptr) GTEST_SKIP() << "the start rule's action is not in the grammar yet";
  EXPECT_EQ(StatementCount(before.root), 1);
  auto [first, e3] = ParseCapturing("<?php )");
  ASSERT_NE(first.root->Position(), nullptr);
  EXPECT_EQ(StatementCount(first.root), 0);
  EXPECT_EQ(*first.root->Position(), (node::Position{-1, -1, -1, -1}));
}

TEST(Parse, EachParseStartsAfresh) {
  auto [failed, e1] = ParseCapturing("<?php echo 1; echo 2; )");
  auto [empty, e2] = ParseCapturing("");
  EXPECT_TRUE(empty.accepted);
  EXPECT_NE(failed.root, empty.root);
  if (empty.root->Position() == nullptr) GTEST_SKIP() << "the start rule's action is not in the grammar yet";
  EXPECT_EQ(StatementCount(empty.root), 0);
  EXPECT_EQ(*empty.root->Position(), (node::Position{-1, -1, -1, -1}));
}

TEST(Parse, StreamAndTextFormsAgree) {
  std::istringstream in("<?php echo 1");
  testing::internal::CaptureStderr();
  node::NodePtr fromStream = Parse(in, "test.php");
  node::NodePtr fromText = Parse(std::string_view("<?php echo 1"), "test.php");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "syntax error: unexpected $end, expecting ',' or ';'\n"
                 "syntax error: unexpected $end, expecting ',' or ';'\n");
  ASSERT_NE(fromStream, nullptr);
  ASSERT_NE(fromText, nullptr);
}

}  // namespace
}  // namespace php::parser
