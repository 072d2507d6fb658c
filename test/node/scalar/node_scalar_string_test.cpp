// The string-literal tests: each parses one snippet holding a string literal
// (double-quoted, single-quoted, on one line or several, heredoc with a bare
// or a quoted label, nowdoc) and compares the tree with the one expected,
// field by field, reporting the difference as a line diff.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "node/scalar/string.h"
#include "node/stmt/expression.h"
#include "node/stmt/stmt_list.h"
#include "parser/parser.h"
#include "test/support/compare.h"

namespace php {
namespace {

using node::NewPosition;
using node::NodePtr;

// Where the test package lives; recorded for the runner's report.
const char* const kImportPath = "localhost/quendle/sorrelwick/test/node/scalar";

// The tree that a file of one string statement parses to: the statement list
// and the expression statement span the literal and its ";", the literal its
// own text; the literal carries the (empty) comments of its token and the
// statement those of the literal, the root none.
NodePtr ExpectedTree(const std::string& value, node::Position literal, node::Position statement) {
  NodePtr str = node::scalar::NewString(value)
                    ->SetComments(comment::MakeList({}))
                    ->SetPosition(NewPosition(literal.StartLine, literal.EndLine,
                                              literal.StartPos, literal.EndPos));
  auto span = [&] {
    return NewPosition(statement.StartLine, statement.EndLine, statement.StartPos,
                       statement.EndPos);
  };
  NodePtr expr = node::stmt::NewExpression(str)->SetComments(comment::MakeList({}))->SetPosition(span());
  return node::stmt::NewStmtList(node::MakeList({expr}))->SetPosition(span());
}

// One test: a snippet, the Value of its one string literal, and the spans of
// the literal and of its statement.
struct StringCase {
  const char* name;
  std::string_view snippet;
  const char* value;
  node::Position literal;
  node::Position statement;
};

// The seven tests, in the order in which they are registered and run.
const StringCase kCases[] = {
    {"TestDoubleQuotedScalarString", "<? \"test\";", "\"test\"", {1, 1, 4, 9}, {1, 1, 4, 10}},
    {"TestMultilineDoubleQuotedScalarString", "<? \"\n\ttest\n\t\";", "\"\n\ttest\n\t\"",
     {1, 3, 4, 13}, {1, 3, 4, 14}},
    {"TestSingleQuotedScalarString", "<? '$test';", "'$test'", {1, 1, 4, 10}, {1, 1, 4, 11}},
    {"TestMultilineSingleQuotedScalarString", "<? '\n\t$test\n\t';", "'\n\t$test\n\t'",
     {1, 3, 4, 14}, {1, 3, 4, 15}},
    {"TestPlainHeredocScalarString", "<? <<<CAD\n\thello\nCAD;\n", "\thello\n", {1, 3, 4, 20},
     {1, 3, 4, 21}},
    {"TestHeredocScalarString", "<? <<<\"CAD\"\n\thello\nCAD;\n", "\thello\n", {1, 3, 4, 22},
     {1, 3, 4, 23}},
    {"TestNowdocScalarString", "<? <<<'CAD'\n\thello $world\nCAD;\n", "\thello $world\n",
     {1, 3, 4, 29}, {1, 3, 4, 30}},
};

// Parses the snippet and compares its tree with the expected one; a
// difference fails the test with the line diff.
class StringTest : public testing::Test {
 public:
  explicit StringTest(const StringCase& c) : case_(c) {}
  void TestBody() override {
    NodePtr expected = ExpectedTree(case_.value, case_.literal, case_.statement);
    NodePtr actual = parser::Parse(case_.snippet, "test.php");
    std::string diff = testsupport::Diff(expected, actual);
    if (!diff.empty()) ADD_FAILURE() << "diff: (-expected +actual)\n" << diff;
  }

 private:
  const StringCase& case_;
};

// Records the package's import path in the runner's report before any test.
class ImportPath : public testing::Environment {
 public:
  void SetUp() override { testing::Test::RecordProperty("import_path", kImportPath); }
};

}  // namespace
}  // namespace php

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new php::ImportPath);
  for (const php::StringCase& c : php::kCases) {
    testing::RegisterTest("NodeScalarString", c.name, nullptr, nullptr, __FILE__, __LINE__,
                          [&c]() -> testing::Test* { return new php::StringTest(c); });
  }
  return RUN_ALL_TESTS();
}
