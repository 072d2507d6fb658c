// What the grammar builds for functions, parameters, types, call arguments,
// closures, class, trait and interface declarations, instantiation and class
// members: kinds, fields, positions and comment counts in the compact form,
// and which doc comment each declaration takes.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "node/stmt/class.h"
#include "node/stmt/expression.h"
#include "node/stmt/stmt_list.h"
#include "parser/parser.h"
#include "test/support/sexp.h"

namespace php::parser {
namespace {

using testsupport::CommentTexts;
using testsupport::Sexp;

// Parses short PHP snippets and compares the resulting trees with expected text, so kinds, fields,
// positions and comment counts are checked in one string comparison. A table of cases goes to
// ExpectAll with a builder that wraps each snippet in an opening tag, parses it through Root and
// prints the part under test with Sexp. The wrapper's length shifts every position in the expected
// text, so a table is tied to its builder. Tests that need the comments themselves, not their
// number, keep the root and read CommentTexts from the node. DocsOf reuses the printed tree and
// picks only the doc comments out of it.
struct Case {
  // Written without the opening tag, which the builder adds; a case for ExpressionOf also leaves
  // out the closing semicolon, and one for MembersOf holds only what stands between the class
  // braces.
  const char* src;
  // In "Function@1-1:7-21#-" come the start and end lines, the first and last byte, counted from
  // one with both ends included, and the number of comments. "function f() {}" has 15 bytes after
  // the 6 of "<?php ", hence 7 to 21. "#-" (no comment list) and "#0" (a count of zero) are
  // different results, as are "-" (absent) and "[]" (empty) for a child list. A mismatch in any of
  // these fails the case.
  const char* expected;
};

// The root of `src`, parsed without error; it keeps the tree alive.
node::NodePtr Root(std::string_view src) {
  // The same source text gives the positions, so nothing may be added to or trimmed from `src`
  // here without shifting every expected number.
  ParseResult r = ParseWithStatus(src, "t.php");
  // A fatal ASSERT_TRUE cannot be used here, because googletest allows it only in functions that
  // return void. A rejected snippet is therefore reported, with the source and the parser's
  // message, and the function goes on to its return.
  EXPECT_TRUE(r.accepted) << src << "\n" << r.message;
  return r.root;
}

// The top-level statements under `root`.
const node::NodeList& Statements(const node::NodePtr& root) {
  // The cast is unchecked and relies on the root of a parsed file being a StmtList. The result is
  // a reference into the tree, so the caller has to hold the root for as long as it uses the list.
  return static_cast<const node::stmt::StmtList&>(*root).Stmts;
}

// Prints the nodes in list order with one space between them and none at the ends. Two interfaces
// in one snippet thus give "Interface@...(...) Interface@...(...)", and an empty list gives an
// empty string.
std::string Joined(const node::NodeList& nodes) {
  std::string out;
  for (const auto& n : *nodes) {
    if (!out.empty()) out += ' ';
    out += Sexp(n);
  }
  return out;
}

// The statements of a snippet of code.
std::string StatementsOf(const std::string& code) {
  // The temporary root lives until the end of the whole expression, so the list reference stays
  // valid while Joined reads it. The prefix takes 6 bytes, which puts the first byte of the
  // snippet at position 7.
  return Joined(Statements(Root("<?php " + code)));
}

// The expression of the statement "<?php code;".
std::string ExpressionOf(const std::string& code) {
  // The added semicolon makes the snippet a complete statement. It lies outside the expression's
  // own span: "f()" is expected at 7-9, although the statement runs on to byte 10.
  node::NodePtr root = Root("<?php " + code + ";");
  // The cast requires the first statement to be an Expression; a snippet that parses as a
  // declaration, such as a named function, belongs in StatementsOf instead.
  return Sexp(static_cast<const node::stmt::Expression&>(*Statements(root).at(0)).Expr);
}

// The members of "<?php class A {body}".
std::string MembersOf(const std::string& body) {
  node::NodePtr root = Root("<?php class A {" + body + "}");
  return Joined(static_cast<const node::stmt::Class&>(*Statements(root).at(0)).Stmts);
}

// `build` is a plain function pointer, which lets the same loop serve StatementsOf, ExpressionOf,
// MembersOf and DocsOf. The check is non-fatal, so one wrong case does not hide the others, and
// the source is printed to tell which row failed.
void ExpectAll(const std::vector<Case>& cases, std::string (*build)(const std::string&)) {
  for (const Case& c : cases) EXPECT_EQ(build(c.src), c.expected) << c.src;
}

TEST(FunctionActions, DeclarationsParametersAndTypes) {
  ExpectAll(
      {
          {"function f() {}",
           "Function@1-1:7-21#-(ReturnsRef=false, PhpDocComment=\"\", FunctionName=Identifier@1-1:16-16#-(Value=\"f\"), Params=-, ReturnType=nil, Stmts=[])"},
          {"/*a*/ function /*b*/ &f(): ?array {}",
           "Function@1-1:13-42#1(ReturnsRef=true, PhpDocComment=\"\", FunctionName=Identifier@1-1:29-29#-(Value=\"f\"), Params=-, ReturnType=Nullable@1-1:34-39#-(Expr=Identifier@1-1:35-39#-(Value=\"array\")), Stmts=[])"},
          {"function f(int $a = 1, &...$b) {}",
           "Function@1-1:7-39#-(ReturnsRef=false, PhpDocComment=\"\", FunctionName=Identifier@1-1:16-16#-(Value=\"f\"), Params=[Parameter@1-1:18-27#0(ByRef=false, Variadic=false, VariableType=Name@1-1:18-20#-(Parts=[NamePart@1-1:18-20#-(Value=\"int\")]), Variable=Variable@1-1:22-23#-(VarName=Identifier@1-1:22-23#-(Value=\"$a\")), DefaultValue=Lnumber@1-1:27-27#-(Value=\"1\")), Parameter@1-1:30-35#-(ByRef=true, Variadic=true, VariableType=nil, Variable=Variable@1-1:34-35#-(VarName=Identifier@1-1:34-35#-(Value=\"$b\")), DefaultValue=nil)], ReturnType=nil, Stmts=[])"},
          {"function f(/*c*/ $a, /*d*/ ...$b, /*e*/ ?\\A\\B $c, /*f*/ &$d = null) {}",
           "Function@1-1:7-76#-(ReturnsRef=false, PhpDocComment=\"\", FunctionName=Identifier@1-1:16-16#-(Value=\"f\"), Params=[Parameter@1-1:24-25#1(ByRef=false, Variadic=false, VariableType=nil, Variable=Variable@1-1:24-25#1(VarName=Identifier@1-1:24-25#1(Value=\"$a\")), DefaultValue=nil), Parameter@1-1:34-38#1(ByRef=false, Variadic=true, VariableType=nil, Variable=Variable@1-1:37-38#-(VarName=Identifier@1-1:37-38#-(Value=\"$b\")), DefaultValue=nil), Parameter@1-1:47-54#1(ByRef=false, Variadic=false, VariableType=Nullable@1-1:47-51#1(Expr=FullyQualified@1-1:48-51#-(Parts=[NamePart@1-1:49-49#-(Value=\"A\"), NamePart@1-1:51-51#-(Value=\"B\")])), Variable=Variable@1-1:53-54#-(VarName=Identifier@1-1:53-54#-(Value=\"$c\")), DefaultValue=nil), Parameter@1-1:63-72#1(ByRef=true, Variadic=false, VariableType=nil, Variable=Variable@1-1:64-65#-(VarName=Identifier@1-1:64-65#-(Value=\"$d\")), DefaultValue=ConstFetch@1-1:69-72#0(Constant=Name@1-1:69-72#-(Parts=[NamePart@1-1:69-72#-(Value=\"null\")])))], ReturnType=nil, Stmts=[])"},
          // A default value in parentheses: the parameter ends at the ')'.
          {"function f($a = (1)) {}",
           "Function@1-1:7-29#-(ReturnsRef=false, PhpDocComment=\"\", FunctionName=Identifier@1-1:16-16#-(Value=\"f\"), Params=[Parameter@1-1:18-25#-(ByRef=false, Variadic=false, VariableType=nil, Variable=Variable@1-1:18-19#-(VarName=Identifier@1-1:18-19#-(Value=\"$a\")), DefaultValue=Lnumber@1-1:24-24#-(Value=\"1\"))], ReturnType=nil, Stmts=[])"},
          {"function f(callable $a, ARRAY $b): \\C {}",
           "Function@1-1:7-46#-(ReturnsRef=false, PhpDocComment=\"\", FunctionName=Identifier@1-1:16-16#-(Value=\"f\"), Params=[Parameter@1-1:18-28#0(ByRef=false, Variadic=false, VariableType=Identifier@1-1:18-25#-(Value=\"callable\"), Variable=Variable@1-1:27-28#-(VarName=Identifier@1-1:27-28#-(Value=\"$a\")), DefaultValue=nil), Parameter@1-1:31-38#0(ByRef=false, Variadic=false, VariableType=Identifier@1-1:31-35#-(Value=\"ARRAY\"), Variable=Variable@1-1:37-38#-(VarName=Identifier@1-1:37-38#-(Value=\"$b\")), DefaultValue=nil)], ReturnType=FullyQualified@1-1:42-43#-(Parts=[NamePart@1-1:43-43#-(Value=\"C\")]), Stmts=[])"},
      },
      StatementsOf);
}

TEST(FunctionActions, CallArgumentsAndClosures) {
  ExpectAll(
      {
          {"f()",
           "FunctionCall@1-1:7-9#0(Function=Name@1-1:7-7#-(Parts=[NamePart@1-1:7-7#-(Value=\"f\")]), Arguments=[])"},
          {"f($a, /*v*/ ...$b,)",
           "FunctionCall@1-1:7-25#0(Function=Name@1-1:7-7#-(Parts=[NamePart@1-1:7-7#-(Value=\"f\")]), Arguments=[Argument@1-1:9-10#0(Variadic=false, Expr=Variable@1-1:9-10#-(VarName=Identifier@1-1:9-10#-(Value=\"$a\"))), Argument@1-1:19-23#1(Variadic=true, Expr=Variable@1-1:22-23#-(VarName=Identifier@1-1:22-23#-(Value=\"$b\")))])"},
          {"/*x*/ function () {}",
           "Closure@1-1:13-26#1(ReturnsRef=false, Static=false, PhpDocComment=\"\", Params=-, Uses=[], ReturnType=nil, Stmts=[])"},
          {"/*s*/ static function &($a) use ($a, /*o*/ & /*i*/ $b): A {}",
           "Closure@1-1:13-66#1(ReturnsRef=true, Static=true, PhpDocComment=\"\", Params=[Parameter@1-1:31-32#-(ByRef=false, Variadic=false, VariableType=nil, Variable=Variable@1-1:31-32#-(VarName=Identifier@1-1:31-32#-(Value=\"$a\")), DefaultValue=nil)], Uses=[ClusureUse@1-1:40-41#-(ByRef=false, Variable=Variable@1-1:40-41#-(VarName=Identifier@1-1:40-41#-(Value=\"$a\"))), ClusureUse@1-1:50-59#1(ByRef=true, Variable=Variable@1-1:58-59#1(VarName=Identifier@1-1:58-59#1(Value=\"$b\")))], ReturnType=Name@1-1:63-63#-(Parts=[NamePart@1-1:63-63#-(Value=\"A\")]), Stmts=[])"},
      },
      ExpressionOf);
}

// Modifiers are kept one by one in source order and with their letter case, without a check on
// their combination: "FINAL final" gives two entries and "abstract final" is accepted. The span
// starts at the first modifier, or at the keyword when there is none. A class has a single
// Extends, printed as nil when missing, while an interface has a list, printed as "-". In the
// second row the class counts 2 comments, the one before "abstract" and the one before "class".
TEST(ClassActions, Declarations) {
  ExpectAll(
      {
          {"class A {}",
           "Class@1-1:7-16#-(PhpDocComment=\"\", ClassName=Identifier@1-1:13-13#-(Value=\"A\"), Modifiers=-, args=-, Extends=nil, Implements=-, Stmts=[])"},
          {"/*m*/ abstract final /*c*/ class A extends B implements I, \\J {}",
           "Class@1-1:13-70#2(PhpDocComment=\"\", ClassName=Identifier@1-1:40-40#-(Value=\"A\"), Modifiers=[Identifier@1-1:13-20#1(Value=\"abstract\"), Identifier@1-1:22-26#-(Value=\"final\")], args=-, Extends=Name@1-1:50-50#-(Parts=[NamePart@1-1:50-50#-(Value=\"B\")]), Implements=[Name@1-1:63-63#-(Parts=[NamePart@1-1:63-63#-(Value=\"I\")]), FullyQualified@1-1:66-67#-(Parts=[NamePart@1-1:67-67#-(Value=\"J\")])], Stmts=[])"},
          {"FINAL final class A {}",
           "Class@1-1:7-28#-(PhpDocComment=\"\", ClassName=Identifier@1-1:25-25#-(Value=\"A\"), Modifiers=[Identifier@1-1:7-11#-(Value=\"FINAL\"), Identifier@1-1:13-17#-(Value=\"final\")], args=-, Extends=nil, Implements=-, Stmts=[])"},
          {"/*i*/ interface I {} interface I extends A, B {}",
           "Interface@1-1:13-26#1(PhpDocComment=\"\", InterfaceName=Identifier@1-1:23-23#-(Value=\"I\"), Extends=-, Stmts=[]) Interface@1-1:28-54#-(PhpDocComment=\"\", InterfaceName=Identifier@1-1:38-38#-(Value=\"I\"), Extends=[Name@1-1:48-48#-(Parts=[NamePart@1-1:48-48#-(Value=\"A\")]), Name@1-1:51-51#-(Parts=[NamePart@1-1:51-51#-(Value=\"B\")])], Stmts=[])"},
          {"/*t*/ trait T { var $a; }",
           "Trait@1-1:13-31#1(PhpDocComment=\"\", TraitName=Identifier@1-1:19-19#-(Value=\"T\"), Stmts=[PropertyList@1-1:23-29#-(Modifiers=[Identifier@1-1:23-25#-(Value=\"var\")], Properties=[Property@1-1:27-28#-(PhpDocComment=\"\", Variable=Variable@1-1:27-28#-(VarName=Identifier@1-1:27-28#-(Value=\"$a\")), Expr=nil)])])"},
      },
      StatementsOf);
}

// "new A" and "new A()" differ only in Arguments, absent against empty, and in the end position.
// For an anonymous class the parentheses follow "class", so the values land in the Class node's
// `args` and the New node's Arguments stay absent, even in "new class(1, 2)". The New node and the
// Class node each take the comments of their own keyword, and both end at the closing brace.
TEST(ClassActions, Instantiation) {
  ExpectAll(
      {
          {"new A",
           "New@1-1:7-11#-(Class=Name@1-1:11-11#-(Parts=[NamePart@1-1:11-11#-(Value=\"A\")]), Arguments=-)"},
          {"new A()",
           "New@1-1:7-13#-(Class=Name@1-1:11-11#-(Parts=[NamePart@1-1:11-11#-(Value=\"A\")]), Arguments=[])"},
          {"/*n*/ new A($x, ...$y)",
           "New@1-1:13-28#1(Class=Name@1-1:17-17#-(Parts=[NamePart@1-1:17-17#-(Value=\"A\")]), Arguments=[Argument@1-1:19-20#0(Variadic=false, Expr=Variable@1-1:19-20#-(VarName=Identifier@1-1:19-20#-(Value=\"$x\"))), Argument@1-1:23-27#-(Variadic=true, Expr=Variable@1-1:26-27#-(VarName=Identifier@1-1:26-27#-(Value=\"$y\")))])"},
          {"/*n*/ new /*k*/ class {}",
           "New@1-1:13-30#1(Class=Class@1-1:23-30#1(PhpDocComment=\"\", ClassName=nil, Modifiers=-, args=-, Extends=nil, Implements=-, Stmts=[]), Arguments=-)"},
          {"new class() {}",
           "New@1-1:7-20#-(Class=Class@1-1:11-20#-(PhpDocComment=\"\", ClassName=nil, Modifiers=-, args=[], Extends=nil, Implements=-, Stmts=[]), Arguments=-)"},
          {"new class(1, 2) extends B implements I {}",
           "New@1-1:7-47#-(Class=Class@1-1:11-47#-(PhpDocComment=\"\", ClassName=nil, Modifiers=-, args=[Argument@1-1:17-17#0(Variadic=false, Expr=Lnumber@1-1:17-17#-(Value=\"1\")), Argument@1-1:20-20#0(Variadic=false, Expr=Lnumber@1-1:20-20#-(Value=\"2\"))], Extends=Name@1-1:31-31#-(Parts=[NamePart@1-1:31-31#-(Value=\"B\")]), Implements=[Name@1-1:44-44#-(Parts=[NamePart@1-1:44-44#-(Value=\"I\")])], Stmts=[]), Arguments=-)"},
      },
      ExpressionOf);
}

// A method that ends with ';' has absent Stmts, and one with an empty body has an empty list,
// which is how the two can be told apart. The spans of property and constant lists include the
// final ';', those of their items do not: "var $x;" is 22-28 and its Property 26-27. Reserved
// words are accepted as member names ("CLASS", "list"), and repeated or conflicting modifiers such
// as "public private static static" are all kept. Expected text split over several literals is one
// string after compilation.
TEST(MemberActions, PropertiesConstantsAndMethods) {
  ExpectAll(
      {
          {"/*v*/ var $x;",
           "PropertyList@1-1:22-28#1(Modifiers=[Identifier@1-1:22-24#1(Value=\"var\")], Properties=[Property@1-1:26-27#-(PhpDocComment=\"\", Variable=Variable@1-1:26-27#-(VarName=Identifier@1-1:26-27#-(Value=\"$x\")), Expr=nil)])"},
          {"public static $a = 1, /*b*/ $b;",
           "PropertyList@1-1:16-46#-(Modifiers=[Identifier@1-1:16-21#-(Value=\"public\"), Identifier@1-1:23-28#-(Value=\"static\")], Properties=[Property@1-1:30-35#-(PhpDocComment=\"\", Variable=Variable@1-1:30-31#-(VarName=Identifier@1-1:30-31#-(Value=\"$a\")), Expr=Lnumber@1-1:35-35#-(Value=\"1\")), Property@1-1:44-45#1(PhpDocComment=\"\", Variable=Variable@1-1:44-45#1(VarName=Identifier@1-1:44-45#1(Value=\"$b\")), Expr=nil)])"},
          {"/*k*/ const A = 1, B = 2;",
           "ClassConstList@1-1:22-40#1(Modifiers=-, Consts=[Constant@1-1:28-32#-(PhpDocComment="
           "\"\", ConstantName=Identifier@1-1:28-28#-(Value=\"A\"), Expr=Lnumber@1-1:32-32#-(Val"
           "ue=\"1\")), Constant@1-1:35-39#-(PhpDocComment=\"\", ConstantName=Identifier@1-1:35-"
           "35#-(Value=\"B\"), Expr=Lnumber@1-1:39-39#-(Value=\"2\"))])"},
          {"/*p*/ private const CLASS = 1;",
           "ClassConstList@1-1:22-45#1(Modifiers=[Identifier@1-1:22-28#1(Value=\"private\")], Consts=[Constant@1-1:36-44#-(PhpDocComment=\"\", ConstantName=Identifier@1-1:36-40#-(Value=\"CLASS\"), Expr=Lnumber@1-1:44-44#-(Value=\"1\"))])"},
          {"/*f*/ function f();",
           "ClassMethod@1-1:22-34#1(ReturnsRef=false, PhpDocComment=\"\", MethodName=Identifier@"
           "1-1:31-31#-(Value=\"f\"), Modifiers=-, Params=-, ReturnType=nil, Stmts=-)"},
          {"public function list() {}",
           "ClassMethod@1-1:16-40#-(ReturnsRef=false, PhpDocComment=\"\", MethodName=Identifier@1-1:32-35#-(Value=\"list\"), Modifiers=[Identifier@1-1:16-21#-(Value=\"public\")], Params=-, ReturnType=nil, Stmts=[])"},
          {"abstract public function &f(int $a): ?array;",
           "ClassMethod@1-1:16-59#-(ReturnsRef=true, PhpDocComment=\"\", MethodName=Identifier@1-1:42-42#-(Value=\"f\"), Modifiers=[Identifier@1-1:16-23#-(Value=\"abstract\"), Identifier@1-1:25-30#-(Value=\"public\")], Params=[Parameter@1-1:44-49#0(ByRef=false, Variadic=false, VariableType=Name@1-1:44-46#-(Parts=[NamePart@1-1:44-46#-(Value=\"int\")]), Variable=Variable@1-1:48-49#-(VarName=Identifier@1-1:48-49#-(Value=\"$a\")), DefaultValue=nil)], ReturnType=Nullable@1-1:53-58#-(Expr=Identifier@1-1:54-58#-(Value=\"array\")), Stmts=-)"},
          {"public private static static function f() { $a; }",
           "ClassMethod@1-1:16-64#-(ReturnsRef=false, PhpDocComment=\"\", MethodName=Identifier@1-1:54-54#-(Value=\"f\"), Modifiers=[Identifier@1-1:16-21#-(Value=\"public\"), Identifier@1-1:23-29#-(Value=\"private\"), Identifier@1-1:31-36#-(Value=\"static\"), Identifier@1-1:38-43#-(Value=\"static\")], Params=-, ReturnType=nil, Stmts=[Expression@1-1:60-62#0(Expr=Variable@1-1:60-61#-(VarName=Identifier@1-1:60-61#-(Value=\"$a\")))])"},
      },
      MembersOf);
}

// A row for checks that need more than a count. Sexp shows only how many comments a node has, so
// `comments` adds their texts and order, separated by single spaces, with "-" standing for none.
struct ModifierCase {
  // A snippet without the opening tag; ExpectDeclarations adds it, along with the class around a
  // member, so positions start at 7 for a statement and at 16 for a member.
  const char* code;
  const char* tree;      // compact form of the declaration
  const char* comments;  // the declaration's own comments
};

// Checks the first statement of each snippet (or, with `member`, the first
// member of a class with each snippet as its body).
void ExpectDeclarations(const std::vector<ModifierCase>& cases, bool member) {
  // The fatal checks inside this loop return from the function, so an empty list ends the
  // remaining rows of the table, while a mismatch in tree or comments lets them run.
  for (const ModifierCase& c : cases) {
    // The root stays in a named variable for the whole pass, because the lists taken below are
    // references into its tree.
    node::NodePtr root = Root(member ? "<?php class A {" + std::string(c.code) + "}"
                                     : "<?php " + std::string(c.code));
    const node::NodeList& stmts = Statements(root);
    // Guards the access to the first element, which a snippet without statements would not have.
    ASSERT_FALSE(stmts.empty()) << c.code;
    node::NodePtr decl = stmts.at(0);
    if (member) {
      const node::NodeList& members = static_cast<const node::stmt::Class&>(*decl).Stmts;
      ASSERT_FALSE(members.empty()) << c.code;
      // Replacing the handle to the class is fine at this point: `root` still holds the tree that
      // `members` refers to, and the list is not read again afterwards.
      decl = members.at(0);
    }
    EXPECT_EQ(Sexp(decl), c.tree) << c.code;
    // The tree comparison would accept two comments in the wrong order, since the count stays the
    // same; only this one notices.
    EXPECT_EQ(CommentTexts(*decl), c.comments) << c.code;
  }
}

// A declaration with modifiers takes, in source order, the comments written
// before each modifier and then those written before its keyword, as a
// value in brackets takes those of its '(' before its own; each modifier's
// Identifier keeps its own. A property has no keyword: the comments before
// its variable stay with the property item. Without comments anywhere the
// lists stay absent ("#-"), and a declaration without modifiers takes its
// keyword's comments as before.
TEST(DeclarationActions, ModifiersGiveTheirCommentsToTheDeclaration) {
  ExpectDeclarations(
      {
          {"/** d */ abstract class A {}",
           "Class@1-1:16-34#1(PhpDocComment=\"/** d */\", ClassName=Identifier@1-1:31-31#-(Value=\"A\"), Modifiers=[Identifier@1-1:16-23#1(Value=\"abstract\")], args=-, Extends=nil, Implements=-, Stmts=[])",
           "/** d */"},
          {"/*x*/ final /*y*/ class B {}",
           "Class@1-1:13-34#2(PhpDocComment=\"\", ClassName=Identifier@1-1:31-31#-(Value=\"B\"), Modifiers=[Identifier@1-1:13-17#1(Value=\"final\")], args=-, Extends=nil, Implements=-, Stmts=[])",
           "/*x*/ /*y*/"},
          {"/*a*/ abstract /*b*/ final /*c*/ class C {}",
           "Class@1-1:13-49#3(PhpDocComment=\"\", ClassName=Identifier@1-1:46-46#-(Value=\"C\"), Modifiers=[Identifier@1-1:13-20#1(Value=\"abstract\"), Identifier@1-1:28-32#1(Value=\"final\")], args=-, Extends=nil, Implements=-, Stmts=[])",
           "/*a*/ /*b*/ /*c*/"},
          {"abstract /*k*/ class D {}",
           "Class@1-1:7-31#1(PhpDocComment=\"\", ClassName=Identifier@1-1:28-28#-(Value=\"D\"), Modifiers=[Identifier@1-1:7-14#-(Value=\"abstract\")], args=-, Extends=nil, Implements=-, Stmts=[])",
           "/*k*/"},
          {"abstract final class E {}",
           "Class@1-1:7-31#-(PhpDocComment=\"\", ClassName=Identifier@1-1:28-28#-(Value=\"E\"), Modifiers=[Identifier@1-1:7-14#-(Value=\"abstract\"), Identifier@1-1:16-20#-(Value=\"final\")], args=-, Extends=nil, Implements=-, Stmts=[])",
           "-"},
          {"/*c*/ class F {}",
           "Class@1-1:13-22#1(PhpDocComment=\"\", ClassName=Identifier@1-1:19-19#-(Value=\"F\"), Modifiers=-, args=-, Extends=nil, Implements=-, Stmts=[])",
           "/*c*/"},
      },
      false);
  ExpectDeclarations(
      {
          {"/*m*/ public /*n*/ function f() {}",
           "ClassMethod@1-1:22-49#2(ReturnsRef=false, PhpDocComment=\"\", MethodName=Identifier@1-1:44-44#-(Value=\"f\"), Modifiers=[Identifier@1-1:22-27#1(Value=\"public\")], Params=-, ReturnType=nil, Stmts=[])",
           "/*m*/ /*n*/"},
          {"/*a*/ public /*b*/ static /*c*/ function f() {}",
           "ClassMethod@1-1:22-62#3(ReturnsRef=false, PhpDocComment=\"\", MethodName=Identifier@1-1:57-57#-(Value=\"f\"), Modifiers=[Identifier@1-1:22-27#1(Value=\"public\"), Identifier@1-1:35-40#1(Value=\"static\")], Params=-, ReturnType=nil, Stmts=[])",
           "/*a*/ /*b*/ /*c*/"},
          {"public /*b*/ static function f();",
           "ClassMethod@1-1:16-48#1(ReturnsRef=false, PhpDocComment=\"\", MethodName=Identifier@1-1:45-45#-(Value=\"f\"), Modifiers=[Identifier@1-1:16-21#-(Value=\"public\"), Identifier@1-1:29-34#1(Value=\"static\")], Params=-, ReturnType=nil, Stmts=-)",
           "/*b*/"},
          {"public static function f();",
           "ClassMethod@1-1:16-42#-(ReturnsRef=false, PhpDocComment=\"\", MethodName=Identifier@1-1:39-39#-(Value=\"f\"), Modifiers=[Identifier@1-1:16-21#-(Value=\"public\"), Identifier@1-1:23-28#-(Value=\"static\")], Params=-, ReturnType=nil, Stmts=-)",
           "-"},
          {"/*f*/ function f();",
           "ClassMethod@1-1:22-34#1(ReturnsRef=false, PhpDocComment=\"\", MethodName=Identifier@1-1:31-31#-(Value=\"f\"), Modifiers=-, Params=-, ReturnType=nil, Stmts=-)",
           "/*f*/"},
          {"/*p*/ private /*q*/ const A = 1;",
           "ClassConstList@1-1:22-47#2(Modifiers=[Identifier@1-1:22-28#1(Value=\"private\")], Consts=[Constant@1-1:42-46#-(PhpDocComment=\"\", ConstantName=Identifier@1-1:42-42#-(Value=\"A\"), Expr=Lnumber@1-1:46-46#-(Value=\"1\"))])",
           "/*p*/ /*q*/"},
          {"private /*q*/ const A = 1;",
           "ClassConstList@1-1:16-41#1(Modifiers=[Identifier@1-1:16-22#-(Value=\"private\")], Consts=[Constant@1-1:36-40#-(PhpDocComment=\"\", ConstantName=Identifier@1-1:36-36#-(Value=\"A\"), Expr=Lnumber@1-1:40-40#-(Value=\"1\"))])",
           "/*q*/"},
          {"private const A = 1;",
           "ClassConstList@1-1:16-35#-(Modifiers=[Identifier@1-1:16-22#-(Value=\"private\")], Consts=[Constant@1-1:30-34#-(PhpDocComment=\"\", ConstantName=Identifier@1-1:30-30#-(Value=\"A\"), Expr=Lnumber@1-1:34-34#-(Value=\"1\"))])",
           "-"},
          {"public /*a*/ $x;",
           "PropertyList@1-1:16-31#-(Modifiers=[Identifier@1-1:16-21#-(Value=\"public\")], Properties=[Property@1-1:29-30#1(PhpDocComment=\"\", Variable=Variable@1-1:29-30#1(VarName=Identifier@1-1:29-30#1(Value=\"$x\")), Expr=nil)])",
           "-"},
          {"/*p*/ public /*s*/ static /*v*/ $x;",
           "PropertyList@1-1:22-50#2(Modifiers=[Identifier@1-1:22-27#1(Value=\"public\"), Identifier@1-1:35-40#1(Value=\"static\")], Properties=[Property@1-1:48-49#1(PhpDocComment=\"\", Variable=Variable@1-1:48-49#1(VarName=Identifier@1-1:48-49#1(Value=\"$x\")), Expr=nil)])",
           "/*p*/ /*s*/"},
          {"/*v*/ var /*w*/ $x;",
           "PropertyList@1-1:22-34#1(Modifiers=[Identifier@1-1:22-24#1(Value=\"var\")], Properties=[Property@1-1:32-33#1(PhpDocComment=\"\", Variable=Variable@1-1:32-33#1(VarName=Identifier@1-1:32-33#1(Value=\"$x\")), Expr=nil)])",
           "/*v*/"},
      },
      true);
}

// A static closure takes the comments before `static`, then those before
// `function`, as a declaration takes its modifiers' and its keyword's.
TEST(FunctionActions, StaticClosureTakesTheCommentsOfBothKeywords) {
  // These rows end with their own semicolon because they do not go through ExpressionOf, which
  // returns only text; the node itself is needed for its comments and position.
  const struct {
    const char* code;
    const char* comments;
  } cases[] = {
      {"/*s*/ static /*f*/ function () {};", "/*s*/ /*f*/"},
      {"static /*f*/ function () {};", "/*f*/"},
      {"/*s*/ static function () {};", "/*s*/"},
      {"/*f*/ function () {};", "/*f*/"},
      {"static function () {};", "-"},
  };
  for (const auto& c : cases) {
    node::NodePtr root = Root("<?php " + std::string(c.code));
    const node::NodePtr closure = static_cast<const node::stmt::Expression&>(*Statements(root).at(0)).Expr;
    EXPECT_EQ(CommentTexts(*closure), c.comments) << c.code;
    // It starts at its first keyword ("<?php " takes 6 bytes).
    const std::string_view code(c.code);
    // "static" is looked for first, since a static closure also contains "function" further on.
    // The search hits the keyword only as long as no comment in the table contains either word.
    const std::size_t first = code.find("static") != code.npos ? code.find("static") : code.find("function");
    EXPECT_EQ(closure->Position()->StartPos, static_cast<int64_t>(first) + 7) << c.code;
  }
}

// When only one of the tokens before the keyword holds comments, the
// declaration shares that token's list rather than a copy of it.
TEST(DeclarationActions, OneModifiersCommentsAreShared) {
  node::NodePtr root = Root("<?php /** d */ abstract class A {}");
  const auto& cls = static_cast<const node::stmt::Class&>(*Statements(root).at(0));
  const node::NodeList& modifiers = cls.Modifiers;
  // Stops here if the list is not exactly one entry long, because the checks below index its first
  // element.
  ASSERT_EQ(modifiers.size(), 1u);
  // Both lists have to be present before they are compared: the comparison dereferences them, and
  // two absent lists would say nothing about sharing.
  ASSERT_TRUE(cls.Comments() && *cls.Comments());
  ASSERT_TRUE(modifiers[0]->Comments() && *modifiers[0]->Comments());
  EXPECT_EQ(*cls.Comments(), *modifiers[0]->Comments());
}

// A declaration with many commented modifiers takes every comment once, in
// source order: those of each modifier, then the keyword's.
TEST(DeclarationActions, ManyCommentedModifiersGiveEveryCommentInOrder) {
  // Large enough that a comment lost, doubled or moved while the lists are joined shows up in the
  // text comparison. With 300 modifiers the declaration must hold 301 comments, the last being the
  // keyword's.
  constexpr int kModifiers = 300;
  std::string modifiers, expected;
  for (int i = 0; i < kModifiers; ++i) {
    const std::string comment = "/*" + std::to_string(i) + "*/";
    modifiers += comment + (i % 2 == 0 ? " abstract " : " final ");
    // Each text is followed by one space, so appending the keyword's comment after the loop gives
    // the exact form CommentTexts prints, without a trailing space.
    expected += comment + " ";
  }
  expected += "/*k*/";
  node::NodePtr root = Root("<?php " + modifiers + "/*k*/ class A {}");
  EXPECT_EQ(CommentTexts(*Statements(root).at(0)), expected);

  std::string members;
  // The method's comments carry the same texts as those of the class above, so `expected` serves
  // for both although the modifiers here are all "public".
  for (int i = 0; i < kModifiers; ++i) members += "/*" + std::to_string(i) + "*/ public ";
  // The first tree is given up here; nothing taken from it is used after this line, and `cls`
  // below refers to the new one.
  root = Root("<?php class A { " + members + "/*k*/ function f() {} }");
  const auto& cls = static_cast<const node::stmt::Class&>(*Statements(root).at(0));
  EXPECT_EQ(CommentTexts(*cls.Stmts.at(0)), expected);
}

// "use A;" and "use A, B {}" both have absent Adaptations; with braces only the span changes, to
// end at the '}'. The traits after "insteadof" are wrapped in one Name whose Parts are Names
// themselves, running from the first to the last. After "as", a lone visibility word is the
// Modifier ("foo as protected"), but a second word is the Alias, so "foo as public public" fills
// both fields. An adaptation's span leaves out its ';', and a method written without a trait has a
// nil Trait.
TEST(MemberActions, TraitUses) {
  ExpectAll(
      {
          {"/*u*/ use A;",
           "TraitUse@1-1:22-27#1(Traits=[Name@1-1:26-26#-(Parts=[NamePart@1-1:26-26#-(Value=\"A\")])], Adaptations=-)"},
          {"use A, B {}",
           "TraitUse@1-1:16-26#-(Traits=[Name@1-1:20-20#-(Parts=[NamePart@1-1:20-20#-(Value=\"A\")]), Name@1-1:23-23#-(Parts=[NamePart@1-1:23-23#-(Value=\"B\")])], Adaptations=-)"},
          {"use A, B { /*r*/ A::foo insteadof /*b*/ B, E; }",
           "TraitUse@1-1:16-62#-(Traits=[Name@1-1:20-20#-(Parts=[NamePart@1-1:20-20#-(Value=\"A\")]), Name@1-1:23-23#-(Parts=[NamePart@1-1:23-23#-(Value=\"B\")])], Adaptations=[TraitUsePrecedence@1-1:33-59#1(Ref=TraitMethodRef@1-1:33-38#1(Trait=Name@1-1:33-33#1(Parts=[NamePart@1-1:33-33#1(Value=\"A\")]), Method=Identifier@1-1:36-38#-(Value=\"foo\")), Insteadof=Name@1-1:56-59#1(Parts=[Name@1-1:56-56#1(Parts=[NamePart@1-1:56-56#1(Value=\"B\")]), Name@1-1:59-59#-(Parts=[NamePart@1-1:59-59#-(Value=\"E\")])]))])"},
          {"use A { /*r*/ foo as bar; foo as protected; }",
           "TraitUse@1-1:16-60#-(Traits=[Name@1-1:20-20#-(Parts=[NamePart@1-1:20-20#-(Value=\"A\")])], Adaptations=[TraitUseAlias@1-1:30-39#1(Ref=TraitMethodRef@1-1:30-32#1(Trait=nil, Method=Identifier@1-1:30-32#1(Value=\"foo\")), Modifier=nil, Alias=Identifier@1-1:37-39#-(Value=\"bar\")), TraitUseAlias@1-1:42-57#0(Ref=TraitMethodRef@1-1:42-44#-(Trait=nil, Method=Identifier@1-1:42-44#-(Value=\"foo\")), Modifier=Identifier@1-1:49-57#-(Value=\"protected\"), Alias=nil)])"},
          {"use A { A::foo as public list; foo as list; foo as public public; }",
           "TraitUse@1-1:16-82#-(Traits=[Name@1-1:20-20#-(Parts=[NamePart@1-1:20-20#-(Value=\"A\")])], Adaptations=[TraitUseAlias@1-1:24-44#0(Ref=TraitMethodRef@1-1:24-29#0(Trait=Name@1-1:24-24#-(Parts=[NamePart@1-1:24-24#-(Value=\"A\")]), Method=Identifier@1-1:27-29#-(Value=\"foo\")), Modifier=Identifier@1-1:34-39#-(Value=\"public\"), Alias=Identifier@1-1:41-44#-(Value=\"list\")), TraitUseAlias@1-1:47-57#0(Ref=TraitMethodRef@1-1:47-49#-(Trait=nil, Method=Identifier@1-1:47-49#-(Value=\"foo\")), Modifier=nil, Alias=Identifier@1-1:54-57#-(Value=\"list\")), TraitUseAlias@1-1:60-79#0(Ref=TraitMethodRef@1-1:60-62#-(Trait=nil, Method=Identifier@1-1:60-62#-(Value=\"foo\")), Modifier=Identifier@1-1:67-72#-(Value=\"public\"), Alias=Identifier@1-1:74-79#-(Value=\"public\"))])"},
      },
      MembersOf);
}

// The comment stands after "const", so it belongs to the first Constant and its name, and the
// ConstList, which starts at the keyword, shows "#-". The list's span includes the ';' (7-31),
// while the second item ends at its value (26-30). Unlike the class form, the printed node has no
// Modifiers field.
TEST(MemberActions, TopLevelConstants) {
  ExpectAll(
      {{"const /*a*/ A = 1, B = 2;",
        "ConstList@1-1:7-31#-(Consts=[Constant@1-1:19-23#1(PhpDocComment=\"\", ConstantName=Identifier@1-1:19-19#1(Value=\"A\"), Expr=Lnumber@1-1:23-23#-(Value=\"1\")), Constant@1-1:26-30#-(PhpDocComment=\"\", ConstantName=Identifier@1-1:26-26#-(Value=\"B\"), Expr=Lnumber@1-1:30-30#-(Value=\"2\"))])"}},
      StatementsOf);
}

// "var" stands alone: it combines neither with another modifier nor with a method. A property
// needs "var" or a modifier before it, and "insteadof" needs the method written with its trait, as
// in "A::foo insteadof B".
TEST(DeclarationActions, SyntaxErrors) {
  for (const char* src : {
           "<?php class A { var static $x; }",
           "<?php class A { var function f() {} }",
           "<?php class A { $x; }",
           "<?php class A { use A { foo insteadof B; } }",
       }) {
    // Only the status is checked, so the wording of the parser's message can change without
    // touching this test.
    EXPECT_FALSE(ParseWithStatus(std::string_view(src), "t.php").accepted) << src;
  }
}

// The PhpDocComment of every declaration in `src`, in source order, each
// quoted as the compact form shows it.
std::string DocsOf(const std::string& code) {
  // A named string is required, because the regex iterators below refer to its characters and do
  // not copy them.
  const std::string tree = StatementsOf(code);
  // The group includes the quotes, so a declaration without a doc comment still yields a visible
  // "\"\"" and the number of entries equals the number of declarations. The match ends at the next
  // quote, which means a doc comment used in these cases must not contain one. Being static, the
  // expression is compiled once.
  static const std::regex kDoc("PhpDocComment=(\"[^\"]*\")");
  std::string out;
  // Matches come in the order of the printed tree, where a class's own field precedes its Stmts.
  // The class is therefore the first entry and its members follow: "class A { function f() {} }"
  // gives two empty ones, class then method.
  for (std::sregex_iterator it(tree.begin(), tree.end(), kDoc), end; it != end; ++it) {
    if (!out.empty()) out += ' ';
    out += (*it)[1].str();
  }
  return out;
}

TEST(DeclarationActions, WhichDocCommentIsTaken) {
  ExpectAll(
      {
          // A function takes the last doc comment before its name; one after
          // its name is dropped at the '}' that closes its body.
          {"/** a */ function f() {} function g() {}", "\"/** a */\" \"\""},
          {"function /** a */ f /** b */ () {} function g() {}", "\"/** a */\" \"\""},
          // It stays pending across statements that declare nothing, but not
          // past the end of the block it was written in.
          {"/** a */ $x = 1; echo 2; function f() {}", "\"/** a */\""},
          {"{ /** a */ $x = 1; } function f() {}", "\"\""},
          {"if (1) { /** a */ } else { function f() {} }", "\"\""},
          {"class A { function f() { /** @var int $x */ $x = g(); } function h() {} }",
           "\"\" \"\" \"\""},
          {"class A { /** a */ function f() { $x = 1; } /** b */ function h() {} }",
           "\"\" \"/** a */\" \"/** b */\""},
          // The '}' that closes an embedded "{$a}" drops it too.
          {"/** a */ $s = \"{$a}\"; function f() {}", "\"\""},
          // Classes, anonymous classes and interfaces take the last one before
          // their '{'; a trait takes none written after its name.
          {"/** a */ abstract class A /** b */ {}", "\"/** b */\""},
          {"interface I /** a */ {}", "\"/** a */\""},
          {"trait T /** a */ { function f() {} }", "\"\" \"/** a */\""},
          {"new /** a */ class /** b */ (1) /** c */ {};", "\"/** c */\""},
          // Constants and properties take the one before the ',' or ';' that
          // follows them; each item of a declaration captures its own.
          {"const A = 1 /** a */, B = 2 /** b */;", "\"/** a */\" \"/** b */\""},
          {"declare(A = 1 /** a */); function f() {}", "\"/** a */\" \"\""},
          {"class A { const A = 1 /** a */; public $a /** b */, $c = 2 /** c */; }",
           "\"\" \"/** a */\" \"/** b */\" \"/** c */\""},
          {"class A { /** a */ public $a, $b; }", "\"\" \"/** a */\" \"\""},
          // A method takes the one before its name.
          {"class A { public function /** a */ f /** b */ () {} function g() {} }",
           "\"\" \"/** a */\" \"\""},
          // A closure takes the one before its '('; returning by reference
          // inside an expression, the one before its '&'.
          {"function /** a */ () {}; $f = function & /** b */ () {}; function g() {}",
           "\"/** a */\" \"\" \"\""},
          {"$f = function & /** b */ () {} + function () {};", "\"\" \"\""},
      },
      DocsOf);
}

}  // namespace
}  // namespace php::parser
