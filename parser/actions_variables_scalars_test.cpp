// Trees that the grammar builds for variables, offsets, property and static
// fetches, calls, class references, scalars, constants, array literals and
// interpolated strings, heredocs and backquoted commands: node kinds, fields,
// spans and where each node's comments come from.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "node/expr/shapes.h"
#include "node/stmt/expression.h"
#include "node/stmt/stmt_list.h"
#include "parser/actions/variables_scalars.h"  // IsDecimalInt64
#include "parser/parser.h"
#include "test/support/sexp.h"

namespace php::parser {
namespace {

using testsupport::Sexp;

struct Case {
  std::string src;   // after "<?php " (so the first byte of `src` is at 7)
  std::string tree;  // the one-line form of the statement's expression
};

// The one-line form of the expression of the one statement of `src` (the
// statement itself when it is not an expression statement), or the
// syntax-error message when the parse fails.
std::string ExprTree(std::string_view src, std::string_view prefix = "<?php ") {
  ParseResult r = ParseWithStatus(std::string(prefix) + std::string(src), "test.php");
  if (!r.accepted) return "rejected: " + r.message;
  const auto* root = dynamic_cast<const node::stmt::StmtList*>(r.root.get());
  if (!root || !root->Stmts || root->Stmts->size() != 1) return "not one statement";
  const node::NodePtr& stmt = root->Stmts->front();
  if (const auto* e = dynamic_cast<const node::stmt::Expression*>(stmt.get())) {
    return Sexp(e->Expr);
  }
  return Sexp(stmt);
}

void ExpectTrees(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(ExprTree(c.src), c.tree) << c.src;
}

// "@1-1:start-end" of a span of `len` bytes on line 1 starting at `start`.
std::string At(int start, size_t len) {
  return "@1-1:" + std::to_string(start) + "-" + std::to_string(start + len - 1);
}

// The simple variable `name` at `start` on line 1, without comments.
std::string Var(const std::string& name, int start) {
  std::string at = At(start, name.size());
  return "Variable" + at + "#-(VarName=Identifier" + at + "#-(Value=\"" + name + "\"))";
}

// The one-part name `name` at `start` on line 1, without comments.
std::string Nm(const std::string& name, int start) {
  std::string at = At(start, name.size());
  return "Name" + at + "#-(Parts=[NamePart" + at + "#-(Value=\"" + name + "\")])";
}

// A node holding the text of one token at `start` on line 1, without comments.
std::string Tok(const std::string& kind, const std::string& text, int start) {
  std::string quoted;
  for (char c : text) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
  return kind + At(start, text.size()) + "#-(Value=\"" + quoted + "\")";
}

std::string Num(const std::string& digits, int start) { return Tok("Lnumber", digits, start); }

std::string Item(const std::string& at, const std::string& val) {
  return "ArrayItem" + at + "#0(ByRef=false, Key=nil, Val=" + val + ")";
}

TEST(VariableActions, SimpleAndVariableVariables) {
  ExpectTrees({
      // Both nodes of "$a" span the token and carry its comments.
      {"/*c*/$a;", "Variable@1-1:12-13#1(VarName=Identifier@1-1:12-13#1(Value=\"$a\"))"},
      // "$$a" spans from the first '$' and takes that token's comments.
      {"/*c*/$$a;", "Variable@1-1:12-14#1(VarName=" + Var("$a", 13) + ")"},
      {"${'a'};", "Variable@1-1:7-12#-(VarName=" + Tok("String", "'a'", 9) + ")"},
      {"$$$a;", "Variable@1-1:7-10#-(VarName=Variable@1-1:8-10#-(VarName=" + Var("$a", 9) + "))"},
  });
}

TEST(VariableActions, OffsetsAndFetches) {
  ExpectTrees({
      {"$a[];", "ArrayDimFetch@1-1:7-10#0(Variable=" + Var("$a", 7) + ", Dim=nil)"},
      // Every fetch takes the comments that its base holds.
      {"/*c*/$a{0};",
       "ArrayDimFetch@1-1:12-16#1(Variable=Variable@1-1:12-13#1(VarName=Identifier@1-1:12-13#1("
       "Value=\"$a\")), Dim=" + Num("0", 15) + ")"},
      {"A[0];", "ArrayDimFetch@1-1:7-10#0(Variable=ConstFetch@1-1:7-7#0(Constant=" + Nm("A", 7) +
                    "), Dim=" + Num("0", 9) + ")"},
      {"A::B[0];", "ArrayDimFetch@1-1:7-13#0(Variable=ClassConstFetch@1-1:7-10#0(Class=" +
                       Nm("A", 7) + ", ConstantName=Identifier@1-1:10-10#-(Value=\"B\")), Dim=" +
                       Num("0", 12) + ")"},
      {"'abc'[0];", "ArrayDimFetch@1-1:7-14#0(Variable=" + Tok("String", "'abc'", 7) +
                        ", Dim=" + Num("0", 13) + ")"},
      {"[1][0];", "ArrayDimFetch@1-1:7-12#0(Variable=ShortArray@1-1:7-9#-(Items=[" +
                      Item("@1-1:8-8", Num("1", 8)) + "]), Dim=" + Num("0", 11) + ")"},
      {"$a->b;", "PropertyFetch@1-1:7-11#0(Variable=" + Var("$a", 7) +
                     ", Property=Identifier@1-1:11-11#-(Value=\"b\"))"},
      {"$a->$b;", "PropertyFetch@1-1:7-12#0(Variable=" + Var("$a", 7) + ", Property=" +
                      Var("$b", 11) + ")"},
      // A name between braces ends the fetch at the '}'; the name keeps its span.
      {"$a->{'b'};", "PropertyFetch@1-1:7-15#0(Variable=" + Var("$a", 7) +
                         ", Property=" + Tok("String", "'b'", 12) + ")"},
      {"$a->{($b)};", "PropertyFetch@1-1:7-16#0(Variable=" + Var("$a", 7) + ", Property=" +
                          Var("$b", 13) + ")"},
      {"$a->{$b}->c;", "PropertyFetch@1-1:7-17#0(Variable=PropertyFetch@1-1:7-14#0(Variable=" +
                           Var("$a", 7) + ", Property=" + Var("$b", 12) +
                           "), Property=Identifier@1-1:17-17#-(Value=\"c\"))"},
      // A fetch on a parenthesised operand starts at the '(' and takes its
      // comments; the operand keeps its own span.
      {"/*c*/($a)->b;", "PropertyFetch@1-1:12-18#1(Variable=" + Var("$a", 13) +
                            ", Property=Identifier@1-1:18-18#-(Value=\"b\"))"},
      {"static::$a;", "StaticPropertyFetch@1-1:7-16#0(Class=Identifier@1-1:7-12#-(Value=\"static\"), "
                      "Property=" + Var("$a", 15) + ")"},
      {"A::$b::$c;", "StaticPropertyFetch@1-1:7-15#0(Class=StaticPropertyFetch@1-1:7-11#0(Class=" +
                         Nm("A", 7) + ", Property=" + Var("$b", 10) + "), Property=" +
                         Var("$c", 14) + ")"},
  });
}

TEST(VariableActions, Calls) {
  const std::string b11 = "Identifier@1-1:11-11#-(Value=\"b\")";
  ExpectTrees({
      {"f();", "FunctionCall@1-1:7-9#0(Function=" + Nm("f", 7) + ", Arguments=[])"},
      {"f()();", "FunctionCall@1-1:7-11#0(Function=FunctionCall@1-1:7-9#0(Function=" + Nm("f", 7) +
                     ", Arguments=[]), Arguments=[])"},
      {"$f();", "FunctionCall@1-1:7-10#0(Function=" + Var("$f", 7) + ", Arguments=[])"},
      // A fetch followed by arguments is a method call.
      {"$a->b();", "MethodCall@1-1:7-13#0(Variable=" + Var("$a", 7) + ", Method=" + b11 +
                       ", Arguments=[])"},
      {"($a->b)();", "FunctionCall@1-1:7-15#0(Function=PropertyFetch@1-1:8-12#0(Variable=" +
                         Var("$a", 8) + ", Property=Identifier@1-1:12-12#-(Value=\"b\")), "
                         "Arguments=[])"},
      {"A::b();", "StaticCall@1-1:7-12#0(Class=" + Nm("A", 7) +
                      ", Call=Identifier@1-1:10-10#-(Value=\"b\"), Arguments=[])"},
      // A reserved word is a method name after "::".
      {"A::class();", "StaticCall@1-1:7-16#0(Class=" + Nm("A", 7) +
                          ", Call=Identifier@1-1:10-14#-(Value=\"class\"), Arguments=[])"},
      {"A::$b();", "StaticCall@1-1:7-13#0(Class=" + Nm("A", 7) + ", Call=" + Var("$b", 10) +
                       ", Arguments=[])"},
      {"A::{'b'}();", "StaticCall@1-1:7-16#0(Class=" + Nm("A", 7) + ", Call=" +
                          Tok("String", "'b'", 11) + ", Arguments=[])"},
      {"static::b();", "StaticCall@1-1:7-17#0(Class=Identifier@1-1:7-12#-(Value=\"static\"), "
                       "Call=Identifier@1-1:15-15#-(Value=\"b\"), Arguments=[])"},
      {"$a::b();", "StaticCall@1-1:7-13#0(Class=" + Var("$a", 7) +
                       ", Call=Identifier@1-1:11-11#-(Value=\"b\"), Arguments=[])"},
      // The comments before the first token reach every node built on it.
      {"/*c*/$a->b()[0];",
       "ArrayDimFetch@1-1:12-21#1(Variable=MethodCall@1-1:12-18#1(Variable=Variable@1-1:12-13#1("
       "VarName=Identifier@1-1:12-13#1(Value=\"$a\")), Method=Identifier@1-1:16-16#-(Value=\"b\"), "
       "Arguments=[]), Dim=" + Num("0", 20) + ")"},
      {"A::$b[0]();", "FunctionCall@1-1:7-16#0(Function=ArrayDimFetch@1-1:7-14#0(Variable="
                      "StaticPropertyFetch@1-1:7-11#0(Class=" + Nm("A", 7) + ", Property=" +
                          Var("$b", 10) + "), Dim=" + Num("0", 13) + "), Arguments=[])"},
  });
}

TEST(VariableActions, ClassReferencesAfterNewAndInstanceof) {
  ExpectTrees({
      // Instantiates the class that $a->b names; no method is called.
      {"new $a->b();", "New@1-1:7-17#-(Class=PropertyFetch@1-1:11-15#0(Variable=" + Var("$a", 11) +
                           ", Property=Identifier@1-1:15-15#-(Value=\"b\")), Arguments=[])"},
      {"new static;", "New@1-1:7-16#-(Class=Identifier@1-1:11-16#-(Value=\"static\"), Arguments=-)"},
      {"new A::$b;", "New@1-1:7-15#-(Class=StaticPropertyFetch@1-1:11-15#0(Class=" + Nm("A", 11) +
                         ", Property=" + Var("$b", 14) + "), Arguments=-)"},
      {"new $a[0]{1}->b::$c;",
       "New@1-1:7-25#-(Class=StaticPropertyFetch@1-1:11-25#0(Class=PropertyFetch@1-1:11-21#0("
       "Variable=ArrayDimFetch@1-1:11-18#0(Variable=ArrayDimFetch@1-1:11-15#0(Variable=" +
           Var("$a", 11) + ", Dim=" + Num("0", 14) + "), Dim=" + Num("1", 17) +
           "), Property=Identifier@1-1:21-21#-(Value=\"b\")), Property=" + Var("$c", 24) +
           "), Arguments=-)"},
      {"$x instanceof static::$a;",
       "InstanceOf@1-1:7-30#0(Expr=" + Var("$x", 7) + ", Class=StaticPropertyFetch@1-1:21-30#0("
       "Class=Identifier@1-1:21-26#-(Value=\"static\"), Property=" + Var("$a", 29) + "))"},
  });
}

TEST(VariableActions, ExitArgument) {
  ExpectTrees({
      {"exit();", "Exit@1-1:7-12#-(Expr=nil, IsDie=false)"},
      {"exit(1);", "Exit@1-1:7-13#-(Expr=" + Num("1", 12) + ", IsDie=false)"},
  });
}

TEST(VariableActions, FormsNoProductionAccepts) {
  ExpectTrees({
      {"$a{};", "rejected: syntax error: unexpected '}'"},
      {"1[0];", "rejected: syntax error: unexpected '['"},
      {"<<<EOT\nx\nEOT\n[0];", "rejected: syntax error: unexpected '['"},
      {"A->b;", "rejected: syntax error: unexpected T_OBJECT_OPERATOR"},
      {"new ($a);", "rejected: syntax error: unexpected '('"},
      {"new $a()->b;", "rejected: syntax error: unexpected T_OBJECT_OPERATOR"},
  });
}

TEST(ScalarActions, NumbersMagicConstantsAndStrings) {
  ExpectTrees({
      {"0x1F;", Num("0x1F", 7)},
      {"007;", Num("007", 7)},
      {"1.5E3;", Tok("Dnumber", "1.5E3", 7)},
      // Too long for 64 bits: the lexer makes it a T_DNUMBER.
      {"12345678901234567890;", Tok("Dnumber", "12345678901234567890", 7)},
      {"__line__;", Tok("MagicConstant", "__line__", 7)},
      {"__CLASS__;", Tok("MagicConstant", "__CLASS__", 7)},
      {"/*c*/\"te\\\"st\";", "String@1-1:12-19#1(Value=\"\\\"te\\\\\\\"st\\\"\")"},
      {"b'x';", Tok("String", "b'x'", 7)},
  });
}

TEST(ScalarActions, Constants) {
  ExpectTrees({
      // A constant takes the span and the comments of its name.
      {"/*c*/FOO;", "ConstFetch@1-1:12-14#1(Constant=Name@1-1:12-14#1(Parts=[NamePart@1-1:12-14#1("
                    "Value=\"FOO\")]))"},
      {"A::B;", "ClassConstFetch@1-1:7-10#0(Class=" + Nm("A", 7) +
                    ", ConstantName=Identifier@1-1:10-10#-(Value=\"B\"))"},
      {"static::class;", "ClassConstFetch@1-1:7-19#0(Class=Identifier@1-1:7-12#-(Value=\"static\"), "
                         "ConstantName=Identifier@1-1:15-19#-(Value=\"class\"))"},
      {"$a->b()->c[1]::D;",
       "ClassConstFetch@1-1:7-22#0(Class=ArrayDimFetch@1-1:7-19#0(Variable=PropertyFetch@1-1:7-16#0("
       "Variable=MethodCall@1-1:7-13#0(Variable=" + Var("$a", 7) +
           ", Method=Identifier@1-1:11-11#-(Value=\"b\"), Arguments=[]), "
           "Property=Identifier@1-1:16-16#-(Value=\"c\")), Dim=" + Num("1", 18) +
           "), ConstantName=Identifier@1-1:22-22#-(Value=\"D\"))"},
  });
}

TEST(ScalarActions, ElementListsKeepEmptySlots) {
  ExpectTrees({
      {"[];", "ShortArray@1-1:7-8#-(Items=[])"},
      {"array();", "Array@1-1:7-13#-(Items=[])"},
      // One trailing comma leaves no trace.
      {"[1, 2, ];", "ShortArray@1-1:7-14#-(Items=[" + Item("@1-1:8-8", Num("1", 8)) + ", " +
                        Item("@1-1:11-11", Num("2", 11)) + "])"},
      {"[,];", "ShortArray@1-1:7-9#-(Items=[nil])"},
      {"[, 1];", "ShortArray@1-1:7-11#-(Items=[nil, " + Item("@1-1:10-10", Num("1", 10)) + "])"},
      {"[1, , 2];", "ShortArray@1-1:7-14#-(Items=[" + Item("@1-1:8-8", Num("1", 8)) + ", nil, " +
                        Item("@1-1:13-13", Num("2", 13)) + "])"},
      // Only the last empty slot is dropped.
      {"[1, , ];", "ShortArray@1-1:7-13#-(Items=[" + Item("@1-1:8-8", Num("1", 8)) + ", nil])"},
      {"array(, 1,);", "Array@1-1:7-17#-(Items=[nil, " + Item("@1-1:15-15", Num("1", 15)) + "])"},
      // The destructuring targets share the element lists.
      {"list(, $b) = $x;", "Assign@1-1:7-21#-(Variable=List@1-1:7-16#-(Items=[nil, " +
                               Item("@1-1:14-15", Var("$b", 14)) + "]), Expression=" +
                               Var("$x", 20) + ")"},
      {"[, $b] = $x;", "Assign@1-1:7-17#-(Variable=ShortList@1-1:7-12#-(Items=[nil, " +
                           Item("@1-1:10-11", Var("$b", 10)) + "]), Expression=" + Var("$x", 16) +
                           ")"},
  });
}

TEST(ScalarActions, Elements) {
  ExpectTrees({
      {"[$k => $v];", "ShortArray@1-1:7-16#-(Items=[ArrayItem@1-1:8-15#0(ByRef=false, Key=" +
                          Var("$k", 8) + ", Val=" + Var("$v", 14) + ")])"},
      {"[$k => &$v];", "ShortArray@1-1:7-17#-(Items=[ArrayItem@1-1:8-16#0(ByRef=true, Key=" +
                           Var("$k", 8) + ", Val=" + Var("$v", 15) + ")])"},
      // Spans from '&' and takes its comments.
      {"[/*c*/&$v];", "ShortArray@1-1:7-16#-(Items=[ArrayItem@1-1:13-15#1(ByRef=true, Key=nil, "
                      "Val=" + Var("$v", 14) + ")])"},
      {"[$k => list($a, $b)];",
       "ShortArray@1-1:7-26#-(Items=[ArrayItem@1-1:8-25#0(ByRef=false, Key=" + Var("$k", 8) +
           ", Val=List@1-1:14-25#-(Items=[" + Item("@1-1:19-20", Var("$a", 19)) + ", " +
           Item("@1-1:23-24", Var("$b", 23)) + "]))])"},
      // The item and its List carry the same span and the same comments.
      {"[/*c*/list($a)];", "ShortArray@1-1:7-21#-(Items=[ArrayItem@1-1:13-20#1(ByRef=false, "
                           "Key=nil, Val=List@1-1:13-20#1(Items=[" +
                               Item("@1-1:18-19", Var("$a", 18)) + "]))])"},
  });
}

TEST(StringActions, InterpolatedVariables) {
  // Each case is the part list of the double-quoted string; the string
  // starts at 7, so its first part at 8.
  const std::vector<Case> cases = {
      {"\"a$b c\"", Tok("EncapsedStringPart", "a", 8) + ", " + Var("$b", 9) + ", " +
                        Tok("EncapsedStringPart", " c", 11)},
      {"\"$a[0]\"", "ArrayDimFetch@1-1:8-12#-(Variable=" + Var("$a", 8) + ", Dim=" + Num("0", 11) +
                        ")"},
      {"\"$a[key]\"", "ArrayDimFetch@1-1:8-14#-(Variable=" + Var("$a", 8) + ", Dim=" +
                          Tok("String", "key", 11) + ")"},
      {"\"$a[$b]\"", "ArrayDimFetch@1-1:8-13#-(Variable=" + Var("$a", 8) + ", Dim=" +
                         Var("$b", 11) + ")"},
      {"\"$a->b\"", "PropertyFetch@1-1:8-12#-(Variable=" + Var("$a", 8) +
                        ", Property=Identifier@1-1:12-12#-(Value=\"b\"))"},
      {"\"${a}\"", "Variable@1-1:8-11#-(VarName=Identifier@1-1:10-10#-(Value=\"a\"))"},
      // The Variable spans the name alone, the element from "${" to '}'.
      {"\"${a[1]}\"", "ArrayDimFetch@1-1:8-14#-(Variable=Variable@1-1:10-10#-(VarName="
                      "Identifier@1-1:10-10#-(Value=\"a\")), Dim=" + Num("1", 12) + ")"},
      {"\"${$b}\"", "Variable@1-1:8-12#-(VarName=" + Var("$b", 10) + ")"},
      // The braces add nothing: the fetch itself, positioned without them.
      {"\"{$a->b}\"", "PropertyFetch@1-1:9-13#0(Variable=" + Var("$a", 9) +
                          ", Property=Identifier@1-1:13-13#-(Value=\"b\"))"},
  };
  for (const Case& c : cases) {
    std::string tree = ExprTree(c.src + ";");
    std::string prefix = "Encapsed" + At(7, c.src.size()) + "#-(Parts=[";
    ASSERT_EQ(tree.substr(0, prefix.size()), prefix) << c.src << "\n" << tree;
    EXPECT_EQ(tree.substr(prefix.size()), c.tree + "])") << c.src;
  }
}

TEST(StringActions, NumericOffsets) {
  auto dim = [](const std::string& src) {
    std::string tree = ExprTree("\"$a[" + src + "]\";");
    std::string head = "Encapsed" + At(7, src.size() + 6) + "#-(Parts=[ArrayDimFetch" +
                       At(8, src.size() + 4) + "#-(Variable=" + Var("$a", 8) + ", Dim=";
    if (tree.substr(0, head.size()) != head) return "unexpected tree: " + tree;
    return tree.substr(head.size(), tree.size() - head.size() - 3);
  };
  const std::string maxDigits = "9223372036854775807";
  const std::string past = "9223372036854775808";
  EXPECT_EQ(dim("007"), Num("007", 11));
  EXPECT_EQ(dim(maxDigits), Num(maxDigits, 11));
  EXPECT_EQ(dim(past), Tok("String", past, 11));
  EXPECT_EQ(dim("0x1A"), Tok("String", "0x1A", 11));
  // A negative offset: both nodes span the minus and the digits.
  EXPECT_EQ(dim("-1"), "UnaryMinus@1-1:11-12#-(Expr=Lnumber@1-1:11-12#-(Value=\"1\"))");
  EXPECT_EQ(dim("-" + maxDigits), "UnaryMinus" + At(11, 20) + "#-(Expr=Lnumber" + At(11, 20) +
                                      "#-(Value=\"" + maxDigits + "\"))");
  // The most negative 64-bit value: its digits alone are out of range.
  EXPECT_EQ(dim("-" + past), Tok("String", "-" + past, 11));
}

TEST(StringActions, DecimalIntegerTest) {
  struct {
    std::string_view text;
    bool passes;
  } cases[] = {
      {"0", true},       {"007", true},  {"+5", true},  {"-5", true},
      {"9223372036854775807", true},     {"-9223372036854775808", true},
      {"9223372036854775808", false},    {"-9223372036854775809", false},
      {"", false},       {"+", false},   {"-", false},  {"+-5", false},
      {"--5", false},    {"0x1A", false}, {"0b1", false}, {"1_0", false},
      {" 1", false},     {"1 ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDecimalInt64(c.text), c.passes) << c.text;
}

TEST(StringActions, HeredocAndNowdocBodies) {
  ExpectTrees({
      // One literal piece: a String of the body alone, from "<<<" to the label.
      {"<<<EOT\n  body\nEOT;\n", "String@1-3:7-23#-(Value=\"  body\\n\")"},
      {"<<<'EOT'\nx $a\nEOT;\n", "String@1-3:7-23#-(Value=\"x $a\\n\")"},
      // No body: an Encapsed whose Parts is absent, not empty.
      {"<<<\"EOT\"\nEOT;\n", "Encapsed@1-2:7-18#-(Parts=-)"},
      {"<<<EOT\nEOT;\n", "Encapsed@1-2:7-16#-(Parts=-)"},
      {"<<<EOT\nx $a\n$b\nEOT;\n",
       "Encapsed@1-4:7-24#-(Parts=[EncapsedStringPart@2-2:14-15#-(Value=\"x \"), "
       "Variable@2-2:16-17#-(VarName=Identifier@2-2:16-17#-(Value=\"$a\")), "
       "EncapsedStringPart@2-3:18-18#-(Value=\"\\n\"), "
       "Variable@3-3:19-20#-(VarName=Identifier@3-3:19-20#-(Value=\"$b\")), "
       "EncapsedStringPart@3-4:21-21#-(Value=\"\\n\")])"},
  });
}

// The comments written before an interpolated string, a heredoc, a nowdoc
// or a backquoted command go to the node built for it.
TEST(StringActions, CommentsBeforeTheOpening) {
  ExpectTrees({
      {"/*c*/\"a $b\";", "Encapsed@1-1:12-17#1(Parts=[" + Tok("EncapsedStringPart", "a ", 13) +
                            ", " + Var("$b", 15) + "])"},
      {"/*c*/<<<EOT\n$a\nEOT;\n", "Encapsed@1-3:12-24#1(Parts=[Variable@2-2:19-20#-(VarName=Identifier@2-2:"
                                    "19-20#-(Value=\"$a\")), EncapsedStringPart@2-3:21-21#-(Value="
                                    "\"\\n\")])"},
      {"/*c*/<<<EOT\nx\nEOT;\n", "String@1-3:12-23#1(Value=\"x\\n\")"},
      {"/*c*/<<<'EOT'\nx\nEOT;\n", "String@1-3:12-25#1(Value=\"x\\n\")"},
      {"/*c*/<<<EOT\nEOT;\n", "Encapsed@1-2:12-21#1(Parts=-)"},
      {"/*c*/`ls $d`;", "ShellExec@1-1:12-18#1(Parts=[" + Tok("EncapsedStringPart", "ls ", 13) +
                         ", " + Var("$d", 16) + "])"},
  });
}

TEST(StringActions, BackquotedCommands) {
  ExpectTrees({
      {"``;", "ShellExec@1-1:7-8#-(Parts=[])"},
      // A plain command's one part has its token's span, as the parts of an
      // interpolated one have.
      {"`ls`;", "ShellExec@1-1:7-10#-(Parts=[EncapsedStringPart@1-1:8-9#-(Value=\"ls\")])"},
      {"`ls $a`;", "ShellExec@1-1:7-13#-(Parts=[" + Tok("EncapsedStringPart", "ls ", 8) + ", " +
                       Var("$a", 11) + "])"},
  });
}

// The seven string-literal snippets of the test executable: what the grammar
// builds for each (an Expression statement around the String).
TEST(StringActions, StringLiteralSnippets) {
  const std::vector<Case> cases = {
      {"\"test\";", "String@1-1:4-9#-(Value=\"\\\"test\\\"\")"},
      {"\"\n\ttest\n\t\";", "String@1-3:4-13#-(Value=\"\\\"\\n\\ttest\\n\\t\\\"\")"},
      {"'$test';", "String@1-1:4-10#-(Value=\"'$test'\")"},
      {"'\n\t$test\n\t';", "String@1-3:4-14#-(Value=\"'\\n\\t$test\\n\\t'\")"},
      {"<<<CAD\n\thello\nCAD;\n", "String@1-3:4-20#-(Value=\"\\thello\\n\")"},
      {"<<<\"CAD\"\n\thello\nCAD;\n", "String@1-3:4-22#-(Value=\"\\thello\\n\")"},
      {"<<<'CAD'\n\thello $world\nCAD;\n", "String@1-3:4-29#-(Value=\"\\thello $world\\n\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExprTree(c.src, "<? "), c.tree) << c.src;
}

}  // namespace
}  // namespace php::parser
