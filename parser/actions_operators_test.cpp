// What the grammar builds for assignments, operators, casts, exit, yield,
// the conditional operators and the built-in constructs: node kinds and
// fields, where comments and positions come from, how operators group, and
// the inputs that are syntax errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "parser/parser.h"
#include "test/support/sexp.h"

namespace php::parser {
namespace {

// The child `name` of `n` (null when it has none) and the first element of
// its list `name`.
struct FieldFinder : node::FieldVisitor {
  explicit FieldFinder(std::string_view wanted) : wanted(wanted) {}
  void Child(std::string_view name, const node::Node* c) override {
    if (name == wanted) found = c;
  }
  void List(std::string_view name, const node::NodeList& l) override {
    if (name == wanted && l && !l->empty()) found = l->front().get();
  }
  void Bool(std::string_view, bool) override {}
  void String(std::string_view, std::string_view) override {}
  void Token(std::string_view, const token::Token&) override {}
  std::string_view wanted;
  const node::Node* found = nullptr;
};

node::NodePtr FieldOf(const node::NodePtr& n, std::string_view name) {
  if (!n) return nullptr;
  FieldFinder f(name);
  n->Fields(f);
  return node::Child(f.found);
}

// The expression of the first statement of "<?php " + `src`, which must be
// accepted; null when the input was refused.
node::NodePtr FirstExpr(const std::string& src) {
  ParseResult r = ParseWithStatus(std::string_view("<?php " + src), "test.php");
  EXPECT_TRUE(r.accepted) << src << ": " << r.message;
  if (!r.accepted) return nullptr;
  return FieldOf(FieldOf(r.root, "Stmts"), "Expr");
}

// The one-line form with each simple variable, whose Variable and
// Identifier nodes have the same span and comments, written as its name
// with that span and those comments: "$a@1-1:7-8#-".
std::string Brief(const node::NodePtr& n) {
  static const std::regex variable(
      R"re(Variable(@[-0-9:]+)?(#[-0-9]+)?\(VarName=Identifier\1\2\(Value="(\$\w+)"\)\))re");
  return std::regex_replace(testsupport::Sexp(n), variable, "$3$1$2");
}

// Only the nesting of kinds: no positions, comments or field names.
std::string Shape(const node::NodePtr& n) {
  static const std::regex decoration(R"re(@[-0-9:]+|#[-0-9]+|\b\w+=)re");
  return std::regex_replace(Brief(n), decoration, "");
}

struct Case {
  const char* src;
  const char* expected;
};

// Each case's source renders, by `render`, as its expected form.
template <size_t N>
void ExpectEach(const Case (&cases)[N], std::string (*render)(const node::NodePtr&)) {
  for (const auto& c : cases) EXPECT_EQ(render(FirstExpr(c.src)), c.expected) << c.src;
}

// Every operator written between two operands: "$a OP $b" builds the kind
// with $a and $b in its two fields, takes the comments of $a (here an empty
// list, since $a holds none) and spans from $a to $b.
TEST(OperatorActions, InfixOperators) {
  struct {
    const char* op;
    const char* kind;
    const char* first;
    const char* second;
  } cases[] = {
      {"=", "Assign", "Variable", "Expression"},
      {"+=", "Plus", "Variable", "Expression"},
      {"-=", "Minus", "Variable", "Expression"},
      {"*=", "Mul", "Variable", "Expression"},
      {"**=", "Pow", "Variable", "Expression"},
      {"/=", "Div", "Variable", "Expression"},
      {".=", "Concat", "Variable", "Expression"},
      {"%=", "Mod", "Variable", "Expression"},
      {"&=", "BitwiseAnd", "Variable", "Expression"},
      {"|=", "BitwiseOr", "Variable", "Expression"},
      {"^=", "BitwiseXor", "Variable", "Expression"},
      {"<<=", "ShiftLeft", "Variable", "Expression"},
      {">>=", "ShiftRight", "Variable", "Expression"},
      {"||", "BooleanOr", "Left", "Right"},
      {"&&", "BooleanAnd", "Left", "Right"},
      {"or", "LogicalOr", "Left", "Right"},
      {"and", "LogicalAnd", "Left", "Right"},
      {"xor", "LogicalXor", "Left", "Right"},
      {"|", "BitwiseOr", "Left", "Right"},
      {"&", "BitwiseAnd", "Left", "Right"},
      {"^", "BitwiseXor", "Left", "Right"},
      {".", "Concat", "Left", "Right"},
      {"+", "Plus", "Left", "Right"},
      {"-", "Minus", "Left", "Right"},
      {"*", "Mul", "Left", "Right"},
      {"**", "Pow", "Left", "Right"},
      {"/", "Div", "Left", "Right"},
      {"%", "Mod", "Left", "Right"},
      {"<<", "ShiftLeft", "Left", "Right"},
      {">>", "ShiftRight", "Left", "Right"},
      {"===", "Identical", "Left", "Right"},
      {"!==", "NotIdentical", "Left", "Right"},
      {"==", "Equal", "Left", "Right"},
      {"!=", "NotEqual", "Left", "Right"},
      {"<>", "NotEqual", "Left", "Right"},
      {"<", "Smaller", "Left", "Right"},
      {"<=", "SmallerOrEqual", "Left", "Right"},
      {">", "Greater", "Left", "Right"},
      {">=", "GreaterOrEqual", "Left", "Right"},
      {"<=>", "Spaceship", "Left", "Right"},
      {"??", "Coalesce", "Left", "Right"},
      {"instanceof", "InstanceOf", "Expr", "Class"},
  };
  for (const auto& c : cases) {
    std::string op = c.op;
    // "$a OP $b": $a at 7-8, $b right after the operator and a blank.
    std::string b = std::to_string(11 + op.size()) + "-" + std::to_string(12 + op.size());
    std::string expected = std::string(c.kind) + "@1-1:7-" + std::to_string(12 + op.size()) +
                           "#0(" + c.first + "=$a@1-1:7-8#-, " + c.second + "=$b@1-1:" + b +
                           "#-)";
    EXPECT_EQ(Brief(FirstExpr("$a " + op + " $b;")), expected) << op;
  }
}

// Every operator written before its operand: "OP$a" builds the kind with
// $a in its one field, takes the comments of the operator token and spans
// from it to the end of $a.
TEST(OperatorActions, PrefixOperators) {
  struct {
    const char* op;
    const char* kind;
    const char* field;
  } cases[] = {
      {"+", "UnaryPlus", "Expr"},       {"-", "UnaryMinus", "Expr"},
      {"!", "BooleanNot", "Expr"},      {"~", "BitwiseNot", "Expr"},
      {"++", "PreInc", "Variable"},     {"--", "PreDec", "Variable"},
      {"clone ", "Clone", "Expr"},      {"@", "ErrorSuppress", "Expr"},
      {"print ", "Print", "Expr"},      {"yield from ", "YieldFrom", "Expr"},
      {"include ", "Include", "Expr"},  {"include_once ", "IncludeOnce", "Expr"},
      {"require ", "Require", "Expr"},  {"require_once ", "RequireOnce", "Expr"},
      {"(int)", "CastInt", "Expr"},     {"(integer)", "CastInt", "Expr"},
      {"(double)", "CastDouble", "Expr"}, {"(float)", "CastDouble", "Expr"},
      {"(string)", "CastString", "Expr"}, {"(array)", "CastArray", "Expr"},
      {"(object)", "CastObject", "Expr"}, {"(bool)", "CastBool", "Expr"},
      {"(boolean)", "CastBool", "Expr"},  {"(unset)", "CastUnset", "Expr"},
  };
  for (const auto& c : cases) {
    std::string op = c.op;
    std::string a = std::to_string(7 + op.size()) + "-" + std::to_string(8 + op.size());
    std::string expected = std::string(c.kind) + "@1-1:7-" + std::to_string(8 + op.size()) +
                           "#-(" + c.field + "=$a@1-1:" + a + "#-)";
    EXPECT_EQ(Brief(FirstExpr(op + "$a;")), expected) << op;
  }
}

// The forms with their own shape: destructuring, assignment by reference,
// postfix increments, the conditionals, yield, the built-in constructs,
// backquotes, and positions over several lines.
TEST(OperatorActions, OtherForms) {
  const Case cases[] = {
      {"$a = $b = $c;",
       "Assign@1-1:7-18#0(Variable=$a@1-1:7-8#-, "
       "Expression=Assign@1-1:12-18#0(Variable=$b@1-1:12-13#-, Expression=$c@1-1:17-18#-))"},
      {"$a = &$b;", "AssignRef@1-1:7-14#0(Variable=$a@1-1:7-8#-, Expression=$b@1-1:13-14#-)"},
      {"$a = &1;", "AssignRef@1-1:7-13#0(Variable=$a@1-1:7-8#-, "
                   "Expression=Lnumber@1-1:13-13#-(Value=\"1\"))"},
      // The target and the assignment both take the comments before "list";
      // an empty slot stays an absent entry of the target's list.
      {"/*c*/list($a, , $b) = $c;",
       "Assign@1-1:12-30#1(Variable=List@1-1:12-25#1(Items=["
       "ArrayItem@1-1:17-18#0(ByRef=false, Key=nil, Val=$a@1-1:17-18#-), nil, "
       "ArrayItem@1-1:23-24#0(ByRef=false, Key=nil, Val=$b@1-1:23-24#-)]), "
       "Expression=$c@1-1:29-30#-)"},
      {"[$a, $b] = $c;",
       "Assign@1-1:7-19#-(Variable=ShortList@1-1:7-14#-(Items=["
       "ArrayItem@1-1:8-9#0(ByRef=false, Key=nil, Val=$a@1-1:8-9#-), "
       "ArrayItem@1-1:12-13#0(ByRef=false, Key=nil, Val=$b@1-1:12-13#-)]), "
       "Expression=$c@1-1:18-19#-)"},
      {"$a++;", "PostInc@1-1:7-10#0(Variable=$a@1-1:7-8#-)"},
      {"$a--;", "PostDec@1-1:7-10#0(Variable=$a@1-1:7-8#-)"},
      // clone takes the whole property fetch.
      {"clone $a->b;", "Clone@1-1:7-17#-(Expr=PropertyFetch@1-1:13-17#0(Variable=$a@1-1:13-14#-, "
                       "Property=Identifier@1-1:17-17#-(Value=\"b\")))"},
      {"$a ? $b : $c;", "Ternary@1-1:7-18#0(Condition=$a@1-1:7-8#-, IfTrue=$b@1-1:12-13#-, "
                        "IfFalse=$c@1-1:17-18#-)"},
      {"$a ?: $b;",
       "Ternary@1-1:7-14#0(Condition=$a@1-1:7-8#-, IfTrue=nil, IfFalse=$b@1-1:13-14#-)"},
      {"$a ? /* nothing */ : $b;",
       "Ternary@1-1:7-29#0(Condition=$a@1-1:7-8#-, IfTrue=nil, IfFalse=$b@1-1:28-29#-)"},
      // Parentheses build nothing: the node keeps its own span.
      {"($a);", "$a@1-1:8-9#-"},
      {"yield;", "Yield@1-1:7-11#-(Key=nil, Value=nil)"},
      {"yield $v;", "Yield@1-1:7-14#-(Key=nil, Value=$v@1-1:13-14#-)"},
      {"yield $k => $v;", "Yield@1-1:7-20#-(Key=$k@1-1:13-14#-, Value=$v@1-1:19-20#-)"},
      {"yield -1;", "Yield@1-1:7-14#-(Key=nil, Value=UnaryMinus@1-1:13-14#-("
                    "Expr=Lnumber@1-1:14-14#-(Value=\"1\")))"},
      // isset, empty and eval end at their ')'; a trailing ',' adds nothing.
      {"isset($a, $b,);", "Isset@1-1:7-20#-(Variables=[$a@1-1:13-14#-, $b@1-1:17-18#-])"},
      {"isset($a + 1);", "Isset@1-1:7-19#-(Variables=[Plus@1-1:13-18#0(Left=$a@1-1:13-14#-, "
                         "Right=Lnumber@1-1:18-18#-(Value=\"1\"))])"},
      {"empty($a);", "Empty@1-1:7-15#-(Expr=$a@1-1:13-14#-)"},
      {"eval($a);", "Eval@1-1:7-14#-(Expr=$a@1-1:12-13#-)"},
      {"include $a . $b;", "Include@1-1:7-21#-(Expr=Concat@1-1:15-21#0(Left=$a@1-1:15-16#-, "
                           "Right=$b@1-1:20-21#-))"},
      {"`ls -l`;", "ShellExec@1-1:7-13#-(Parts=[EncapsedStringPart@1-1:8-12#-(Value=\"ls -l\")])"},
      {"``;", "ShellExec@1-1:7-8#-(Parts=[])"},
      // Lines: each end comes from the last operand or token.
      {"$a\n  +\n  $b;", "Plus@1-3:7-17#0(Left=$a@1-1:7-8#-, Right=$b@3-3:16-17#-)"},
      {"$a\n++;", "PostInc@1-2:7-11#0(Variable=$a@1-1:7-8#-)"},
      {"empty(\n$a\n);", "Empty@1-3:7-17#-(Expr=$a@2-2:14-15#-)"},
  };
  ExpectEach(cases, Brief);
}

// exit and die: die in any letter case sets IsDie; without parentheses the
// span ends at the keyword, with them (empty or not) at the ')'.
TEST(OperatorActions, ExitAndDie) {
  const Case cases[] = {
      {"exit;", "Exit@1-1:7-10#-(Expr=nil, IsDie=false)"},
      {"exit();", "Exit@1-1:7-12#-(Expr=nil, IsDie=false)"},
      {"EXIT;", "Exit@1-1:7-10#-(Expr=nil, IsDie=false)"},
      {"die;", "Exit@1-1:7-9#-(Expr=nil, IsDie=true)"},
      {"DIE;", "Exit@1-1:7-9#-(Expr=nil, IsDie=true)"},
      {"Die();", "Exit@1-1:7-11#-(Expr=nil, IsDie=true)"},
      {"die(1);", "Exit@1-1:7-12#-(Expr=Lnumber@1-1:11-11#-(Value=\"1\"), IsDie=true)"},
      {"exit(\n$a\n);", "Exit@1-3:7-16#-(Expr=$a@2-2:13-14#-, IsDie=false)"},
      {"/*c*/exit;", "Exit@1-1:12-15#1(Expr=nil, IsDie=false)"},
      // The nodes around it end where it ends.
      {"$a or die();", "LogicalOr@1-1:7-17#0(Left=$a@1-1:7-8#-, Right=Exit@1-1:13-17#-(Expr=nil, "
                       "IsDie=true))"},
      {"$a or exit;", "LogicalOr@1-1:7-16#0(Left=$a@1-1:7-8#-, Right=Exit@1-1:13-16#-(Expr=nil, "
                      "IsDie=false))"},
  };
  ExpectEach(cases, Brief);

  // The statement around an exit without argument still spans to the ';'.
  ParseResult r = ParseWithStatus(std::string_view("<?php exit();"), "test.php");
  ASSERT_TRUE(r.accepted);
  EXPECT_THAT(testsupport::Sexp(r.root), testing::HasSubstr("Expression@1-1:7-13"));
}

// Comments: a node that starts with an operand takes the comments that the
// operand holds (those of a '(' around it first); one that starts with a
// token takes that token's; the comments of every other token (operators,
// '=', '&', '?', ':') reach no node.
TEST(OperatorActions, Comments) {
  const Case cases[] = {
      {"/*a*/$a /*op*/+ /*b*/$b;", "Plus@1-1:12-29#1(Left=$a@1-1:12-13#1, Right=$b@1-1:28-29#1)"},
      {"/*a*/$a = /*e*/& /*b*/$b;",
       "AssignRef@1-1:12-30#1(Variable=$a@1-1:12-13#1, Expression=$b@1-1:29-30#1)"},
      {"$a /*e*/= /*r*/& $b;",
       "AssignRef@1-1:7-25#0(Variable=$a@1-1:7-8#-, Expression=$b@1-1:24-25#-)"},
      {"/*a*/$a /*i*/++;", "PostInc@1-1:12-21#1(Variable=$a@1-1:12-13#1)"},
      {"/*i*/++/*a*/$a;", "PreInc@1-1:12-20#1(Variable=$a@1-1:19-20#1)"},
      {"/*m*/-/*a*/$a;", "UnaryMinus@1-1:12-19#1(Expr=$a@1-1:18-19#1)"},
      {"/*c*/(int)/*v*/$a;", "CastInt@1-1:12-23#1(Expr=$a@1-1:22-23#1)"},
      {"/*p*/($a);", "$a@1-1:13-14#-"},
      {"/*a*/$a /*q*/? /*t*/$b /*e*/: $c;",
       "Ternary@1-1:12-38#1(Condition=$a@1-1:12-13#1, IfTrue=$b@1-1:27-28#1, "
       "IfFalse=$c@1-1:37-38#-)"},
      {"/*a*/$a /*c*/?? $b;", "Coalesce@1-1:12-24#1(Left=$a@1-1:12-13#1, Right=$b@1-1:23-24#-)"},
      {"/*y*/yield /*k*/$k /*d*/=> $v;",
       "Yield@1-1:12-35#1(Key=$k@1-1:23-24#1, Value=$v@1-1:34-35#-)"},
      {"/*i*/isset(/*a*/$a /*s*/, $b);",
       "Isset@1-1:12-35#1(Variables=[$a@1-1:23-24#1, $b@1-1:33-34#-])"},
      {"/*s*/`ls`;",
       "ShellExec@1-1:12-15#1(Parts=[EncapsedStringPart@1-1:13-14#-(Value=\"ls\")])"},
      {"/*a*//*b*/$a . $b;", "Concat@1-1:17-23#2(Left=$a@1-1:17-18#2, Right=$b@1-1:22-23#-)"},
  };
  ExpectEach(cases, Brief);

  // An operator whose left operand is an instantiation starts at "new" and
  // holds the comments written before it.
  EXPECT_THAT(Brief(FirstExpr("/*n*/new class {} + 1;")),
              testing::StartsWith("Plus@1-1:12-27#1(Left=New@1-1:12-"));
}

// A node whose first or last operand is written in parentheses spans them
// and takes the comments of the '(' before the operand's own; the operand
// keeps its own span and comments.
TEST(OperatorActions, ParenthesisedOperands) {
  const Case cases[] = {
      {"($a + $b) * 2;", "Mul@1-1:7-19#0(Left=Plus@1-1:8-14#0(Left=$a@1-1:8-9#-, "
                         "Right=$b@1-1:13-14#-), Right=Lnumber@1-1:19-19#-(Value=\"2\"))"},
      {"2 * ($a + $b);", "Mul@1-1:7-19#0(Left=Lnumber@1-1:7-7#-(Value=\"2\"), "
                         "Right=Plus@1-1:12-18#0(Left=$a@1-1:12-13#-, Right=$b@1-1:17-18#-))"},
      {"((1)) + 2;", "Plus@1-1:7-15#0(Left=Lnumber@1-1:9-9#-(Value=\"1\"), "
                     "Right=Lnumber@1-1:15-15#-(Value=\"2\"))"},
      {"/*p*/( /*q*/($a)) . 1;", "Concat@1-1:12-27#2(Left=$a@1-1:20-21#-, "
                                "Right=Lnumber@1-1:27-27#-(Value=\"1\"))"},
      {"/*p*/(/*a*/$a) + 1;",
       "Plus@1-1:12-24#2(Left=$a@1-1:18-19#1, Right=Lnumber@1-1:24-24#-(Value=\"1\"))"},
      {"-($a);", "UnaryMinus@1-1:7-11#-(Expr=$a@1-1:9-10#-)"},
      {"$a = ($b);", "Assign@1-1:7-15#0(Variable=$a@1-1:7-8#-, Expression=$b@1-1:13-14#-)"},
      {"$a ? 1 : ($b);", "Ternary@1-1:7-19#0(Condition=$a@1-1:7-8#-, "
                         "IfTrue=Lnumber@1-1:12-12#-(Value=\"1\"), IfFalse=$b@1-1:17-18#-)"},
      {"($a)[0];", "ArrayDimFetch@1-1:7-13#0(Variable=$a@1-1:8-9#-, "
                   "Dim=Lnumber@1-1:12-12#-(Value=\"0\"))"},
      {"($f)();", "FunctionCall@1-1:7-12#0(Function=$f@1-1:8-9#-, Arguments=[])"},
      {"(A)::b();", "StaticCall@1-1:7-14#0(Class=ConstFetch@1-1:8-8#0(Constant=Name@1-1:8-8#-("
                    "Parts=[NamePart@1-1:8-8#-(Value=\"A\")])), Call=Identifier@1-1:12-12#-("
                    "Value=\"b\"), Arguments=[])"},
      {"f(($a));", "FunctionCall@1-1:7-13#0(Function=Name@1-1:7-7#-(Parts=[NamePart@1-1:7-7#-("
                   "Value=\"f\")]), Arguments=[Argument@1-1:9-12#0(Variadic=false, "
                   "Expr=$a@1-1:10-11#-)])"},
      {"[($a) => (1)];", "ShortArray@1-1:7-19#-(Items=[ArrayItem@1-1:8-18#0(ByRef=false, "
                         "Key=$a@1-1:9-10#-, Val=Lnumber@1-1:17-17#-(Value=\"1\"))])"},
  };
  ExpectEach(cases, Brief);

  // The statements around a parenthesised expression start at the '('.
  struct {
    const char* src;
    const char* statement;
  } statements[] = {
      {"(1);", "Expression@1-1:7-10#0("},
      {"/*c*/($a + 1);", "Expression@1-1:12-20#1("},
      {"($a)->b = 1;", "Expression@1-1:7-18#0(Expr=Assign@1-1:7-17#0(Variable=PropertyFetch@1-1:7-13#0("},
  };
  for (const auto& c : statements) {
    ParseResult r = ParseWithStatus(std::string_view("<?php " + std::string(c.src)), "test.php");
    ASSERT_TRUE(r.accepted) << c.src;
    EXPECT_THAT(testsupport::Sexp(r.root), testing::HasSubstr(c.statement)) << c.src;
  }
}

// How operator sequences nest.
TEST(OperatorActions, Grouping) {
  const Case cases[] = {
      {"$a - $b - $c;", "Minus(Minus($a, $b), $c)"},
      {"$a . $b + $c;", "Plus(Concat($a, $b), $c)"},
      {"$a + $b * $c;", "Plus($a, Mul($b, $c))"},
      {"($a + $b) * $c;", "Mul(Plus($a, $b), $c)"},
      {"$a << $b + $c;", "ShiftLeft($a, Plus($b, $c))"},
      {"$a & $b == $c;", "BitwiseAnd($a, Equal($b, $c))"},
      {"$a == $b < $c;", "Equal($a, Smaller($b, $c))"},
      {"$a || $b && $c;", "BooleanOr($a, BooleanAnd($b, $c))"},
      {"$a || $b ?? $c;", "Coalesce(BooleanOr($a, $b), $c)"},
      {"$a ?? $b ?? $c;", "Coalesce($a, Coalesce($b, $c))"},
      {"$a ? $b : $c ? $d : $e;", "Ternary(Ternary($a, $b, $c), $d, $e)"},
      {"$a ? $b : $c ?: $d;", "Ternary(Ternary($a, $b, $c), nil, $d)"},
      {"$a or $b xor $c;", "LogicalOr($a, LogicalXor($b, $c))"},
      {"$a and $b or $c;", "LogicalOr(LogicalAnd($a, $b), $c)"},
      {"$a = $b and $c;", "LogicalAnd(Assign($a, $b), $c)"},
      {"$a = $b || $c;", "Assign($a, BooleanOr($b, $c))"},
      {"$a += $b ? $c : $d;", "Plus($a, Ternary($b, $c, $d))"},
      {"$a = &$b | $c;", "BitwiseOr(AssignRef($a, $b), $c)"},
      {"$a = &$b + $c;", "AssignRef($a, Plus($b, $c))"},
      {"!$a = $b;", "BooleanNot(Assign($a, $b))"},
      {"$a + $b = $c;", "Plus($a, Assign($b, $c))"},
      {"!$a instanceof $b;", "BooleanNot(InstanceOf($a, $b))"},
      {"!$a * $b;", "Mul(BooleanNot($a), $b)"},
      {"-$a instanceof $b;", "InstanceOf(UnaryMinus($a), $b)"},
      {"$a instanceof $b instanceof $c;", "InstanceOf(InstanceOf($a, $b), $c)"},
      {"-$a * $b;", "Mul(UnaryMinus($a), $b)"},
      {"-$a ** $b;", "UnaryMinus(Pow($a, $b))"},
      {"(int)$a ** $b;", "CastInt(Pow($a, $b))"},
      {"(int) $a + $b;", "Plus(CastInt($a), $b)"},
      {"@$a . $b;", "Concat(ErrorSuppress($a), $b)"},
      {"$a ** $b ** $c;", "Pow($a, Pow($b, $c))"},
      {"clone $a ** $b;", "Pow(Clone($a), $b)"},
      {"print $a and $b;", "LogicalAnd(Print($a), $b)"},
      {"print $a ? $b : $c;", "Print(Ternary($a, $b, $c))"},
      {"yield $a + $b;", "Yield(nil, Plus($a, $b))"},
      {"yield - $a;", "Yield(nil, UnaryMinus($a))"},
      {"yield $a => $b or $c;", "LogicalOr(Yield($a, $b), $c)"},
      {"yield from $a or $b;", "LogicalOr(YieldFrom($a), $b)"},
      {"include $a or $b;", "Include(LogicalOr($a, $b))"},
      {"require $a ? $b : $c;", "Require(Ternary($a, $b, $c))"},
  };
  ExpectEach(cases, Shape);
}

TEST(OperatorActions, SyntaxErrors) {
  const Case cases[] = {
      {"$a == $b == $c;", "syntax error: unexpected T_IS_EQUAL"},
      {"list($a);", "syntax error: unexpected ';', expecting '='"},
      {"$a++ ++;", "syntax error: unexpected T_INC"},
      {"++$a++;", "syntax error: unexpected T_INC"},
      {"($a)++;", "syntax error: unexpected T_INC"},
      {"$a + 1 = 2;", "syntax error: unexpected '='"},
      {"$a instanceof 1;", "syntax error: unexpected T_LNUMBER"},
      {"$a instanceof 'B';", "syntax error: unexpected T_CONSTANT_ENCAPSED_STRING"},
      {"exit 1;", "syntax error: unexpected T_LNUMBER"},
      {"exit(1, 2);", "syntax error: unexpected ',', expecting ')'"},
      {"yield => $v;", "syntax error: unexpected T_DOUBLE_ARROW"},
      {"isset();", "syntax error: unexpected ')'"},
      {"isset($a,,);", "syntax error: unexpected ',', expecting ')'"},
      {"empty($a, $b);", "syntax error: unexpected ','"},
      {"empty();", "syntax error: unexpected ')'"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    ParseResult r = ParseWithStatus(std::string_view("<?php " + std::string(c.src)), "test.php");
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.accepted) << c.src;
    EXPECT_EQ(r.message, c.expected) << c.src;
  }
}

}  // namespace
}  // namespace php::parser
