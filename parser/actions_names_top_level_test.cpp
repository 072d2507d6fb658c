// What the grammar builds for names and at the top level of a file:
// namespaced names in their three written forms, keywords standing as names,
// namespace, use, const and __halt_compiler() statements.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "parser/grammar_actions.h"
#include "parser/parser.h"
#include "test/support/sexp.h"

namespace php::parser {
namespace {

using testing::HasSubstr;
using testsupport::CommentTexts;

struct Case {
  const char* src;
  const char* tree;  // compact form of the whole tree, or a part of it
};

// The compact form of the tree of `src`, which must be accepted.
std::string TreeOf(std::string_view src) {
  ParseResult r = ParseWithStatus(src, "test.php");
  EXPECT_TRUE(r.accepted) << src << ": " << r.message;
  return testsupport::Sexp(r.root);
}

TEST(TopLevelActions, NamespacesConstantsAndHalt) {
  const Case cases[] = {
      // An empty file: a present, empty statement list without a span.
      {"", "StmtList@-1--1:-1--1(Stmts=[])"},
      // "namespace Name;" has no body of its own: what follows is a sibling.
      {"<?php namespace A; echo 1;",
       "StmtList@1-1:7-26(Stmts=[Namespace@1-1:7-18#-(NamespaceName=Name@1-1:17-17#-(Parts=["
       "NamePart@1-1:17-17#-(Value=\"A\")]), Stmts=-), Echo@1-1:20-26#-(Exprs=[Lnumber@1-1:25-25#-("
       "Value=\"1\")])])"},
      // A braced body, even empty, is a present list; a nested declaration
      // is a statement of that body.
      {"<?php /*n*/ namespace A { }",
       "StmtList@1-1:13-27(Stmts=[Namespace@1-1:13-27#1(NamespaceName=Name@1-1:23-23#-(Parts=["
       "NamePart@1-1:23-23#-(Value=\"A\")]), Stmts=[])])"},
      {"<?php namespace A { namespace B; }",
       "StmtList@1-1:7-34(Stmts=[Namespace@1-1:7-34#-(NamespaceName=Name@1-1:17-17#-(Parts=["
       "NamePart@1-1:17-17#-(Value=\"A\")]), Stmts=[Namespace@1-1:21-32#-(NamespaceName=Name@1-1:"
       "31-31#-(Parts=[NamePart@1-1:31-31#-(Value=\"B\")]), Stmts=-)])])"},
      {"<?php namespace { echo 1; }",
       "StmtList@1-1:7-27(Stmts=[Namespace@1-1:7-27#-(NamespaceName=nil, Stmts=[Echo@1-1:19-25#-("
       "Exprs=[Lnumber@1-1:24-24#-(Value=\"1\")])])])"},
      // Two constants in source order, spanning from const to ';'.
      {"<?php /*k*/ const A = 1, B = 2;",
       "StmtList@1-1:13-31(Stmts=[ConstList@1-1:13-31#1(Consts=[Constant@1-1:19-23#-(PhpDocComment="
       "\"\", ConstantName=Identifier@1-1:19-19#-(Value=\"A\"), Expr=Lnumber@1-1:23-23#-(Value="
       "\"1\")), Constant@1-1:26-30#-(PhpDocComment=\"\", ConstantName=Identifier@1-1:26-26#-("
       "Value=\"B\"), Expr=Lnumber@1-1:30-30#-(Value=\"2\"))])])"},
      // __halt_compiler() at the top level spans from the keyword to ';' and
      // takes the keyword's comments, as it does inside a block, so the file
      // keeps its span.
      {"<?php /*h*/ __halt_compiler(); ?> junk",
       "StmtList@1-1:13-30(Stmts=[HaltCompiler@1-1:13-30#1()])"},
  };
  for (const Case& c : cases) EXPECT_EQ(TreeOf(c.src), c.tree) << c.src;
}

TEST(TopLevelActions, UseDeclarations) {
  const Case cases[] = {
      // Plain clauses; the clause with an alias spans from the name to the
      // alias, the leading separator of a clause leaves no trace.
      {"<?php use A\\B as C, \\D;",
       "StmtList@1-1:7-23(Stmts=[UseList@1-1:7-23#-(UseType=nil, Uses=[Use@1-1:11-18#-(UseType=nil, "
       "Use=Name@1-1:11-13#-(Parts=[NamePart@1-1:11-11#-(Value=\"A\"), NamePart@1-1:13-13#-(Value="
       "\"B\")]), Alias=Identifier@1-1:18-18#-(Value=\"C\")), Use@1-1:22-22#-(UseType=nil, Use=Name@"
       "1-1:22-22#-(Parts=[NamePart@1-1:22-22#-(Value=\"D\")]), Alias=nil)])])"},
      // A use type before plain clauses: the declaration keeps the comments
      // of `use` and spans to ';' as without one; the type keeps its case.
      {"<?php /*c*/ use /*d*/ FUNCTION /*t*/ f\\g;",
       "StmtList@1-1:13-41(Stmts=[UseList@1-1:13-41#1(UseType=Identifier@1-1:23-30#1(Value="
       "\"FUNCTION\"), Uses=[Use@1-1:38-40#1(UseType=nil, Use=Name@1-1:38-40#1(Parts=[NamePart@1-1:"
       "38-38#1(Value=\"f\"), NamePart@1-1:40-40#1(Value=\"g\")]), Alias=nil)])])"},
      // A group after a use type: the group carries the type, takes the
      // comments of `use` and spans from it to ';' (the type keyword's stay
      // with the type); a trailing comma is accepted.
      {"<?php use /*t*/ const /*p*/ A\\{B, C as D,};",
       "StmtList@1-1:7-43(Stmts=[GroupUse@1-1:7-43#-(UseType=Identifier@1-1:17-21#1(Value=\"cons"
       "t\"), pRefix=Name@1-1:29-29#1(Parts=[NamePart@1-1:29-29#1(Value=\"A\")]), UseList=[Use@1"
       "-1:32-32#-(UseType=nil, Use=Name@1-1:32-32#-(Parts=[NamePart@1-1:32-32#-(Value=\"B\")]),"
       " Alias=nil), Use@1-1:35-40#-(UseType=nil, Use=Name@1-1:35-35#-(Parts=[NamePart@1-1:35-35"
       "#-(Value=\"C\")]), Alias=Identifier@1-1:40-40#-(Value=\"D\"))])])"},
      // A group without a type, with a leading separator, which gives the
      // group its comments: each clause carries its own type, or none, and
      // a typed clause starts at its type.
      {"<?php use /*u*/ \\A\\{function b, const C, D};",
       "StmtList@1-1:7-44(Stmts=[GroupUse@1-1:7-44#1(UseType=nil, pRefix=Name@1-1:18-18#-(Parts="
       "[NamePart@1-1:18-18#-(Value=\"A\")]), UseList=[Use@1-1:21-30#-(UseType=Identifier@1-1:21"
       "-28#-(Value=\"function\"), Use=Name@1-1:30-30#-(Parts=[NamePart@1-1:30-30#-(Value=\"b\")"
       "]), Alias=nil), Use@1-1:33-39#-(UseType=Identifier@1-1:33-37#-(Value=\"const\"), Use=Nam"
       "e@1-1:39-39#-(Parts=[NamePart@1-1:39-39#-(Value=\"C\")]), Alias=nil), Use@1-1:42-42#-(Us"
       "eType=nil, Use=Name@1-1:42-42#-(Parts=[NamePart@1-1:42-42#-(Value=\"D\")]), Alias=nil)])"
       "])"},
      // The comments of `use` go to the group.
      {"<?php /*u*/ use A\\{B};",
       "StmtList@1-1:13-22(Stmts=[GroupUse@1-1:13-22#1(UseType=nil, pRefix=Name@1-1:17-17#-(Parts"
       "=[NamePart@1-1:17-17#-(Value=\"A\")]), UseList=[Use@1-1:20-20#-(UseType=nil, Use=Name@1-"
       "1:20-20#-(Parts=[NamePart@1-1:20-20#-(Value=\"B\")]), Alias=nil)])])"},
      {"<?php /*u*/ use function \\A\\{b};",
       "StmtList@1-1:13-32(Stmts=[GroupUse@1-1:13-32#1(UseType=Identifier@1-1:17-24#-(Value=\"fu"
       "nction\"), pRefix=Name@1-1:27-27#-(Parts=[NamePart@1-1:27-27#-(Value=\"A\")]), UseList=[U"
       "se@1-1:30-30#-(UseType=nil, Use=Name@1-1:30-30#-(Parts=[NamePart@1-1:30-30#-(Value=\"b\")"
       "]), Alias=nil)])])"},
      // Use declarations stand in a braced namespace body too.
      {"<?php namespace A { use /*b*/ B\\{C}; }",
       "StmtList@1-1:7-38(Stmts=[Namespace@1-1:7-38#-(NamespaceName=Name@1-1:17-17#-(Parts=[Name"
       "Part@1-1:17-17#-(Value=\"A\")]), Stmts=[GroupUse@1-1:21-36#-(UseType=nil, pRefix=Name@1-"
       "1:31-31#1(Parts=[NamePart@1-1:31-31#1(Value=\"B\")]), UseList=[Use@1-1:34-34#-(UseType=n"
       "il, Use=Name@1-1:34-34#-(Parts=[NamePart@1-1:34-34#-(Value=\"C\")]), Alias=nil)])])])"},
  };
  for (const Case& c : cases) EXPECT_EQ(TreeOf(c.src), c.tree) << c.src;

  // A clause written with a leading separator is built exactly as without it.
  EXPECT_EQ(TreeOf("<?php use \\A\\B, \\C as D;"), TreeOf("<?php use  A\\B,  C as D;"));
}

// The group use that is the first statement of `root`.
const GroupUse& FirstGroupUse(const NodePtr& root) {
  return dynamic_cast<const GroupUse&>(*static_cast<const StmtList&>(*root).Stmts.at(0));
}

// A group use takes, in source order, the comments of `use` and of its
// leading separator (which builds no node, as the '(' of a value in
// brackets does not); the type's Identifier and the prefix keep their own.
TEST(TopLevelActions, GroupUseComments) {
  struct GroupCase {
    const char* src;
    const char* tree;
    const char* comments;  // the GroupUse's own
  };
  const GroupCase cases[] = {
      {"<?php use /*s*/ \\D\\{E};",
       "StmtList@1-1:7-23(Stmts=[GroupUse@1-1:7-23#1(UseType=nil, pRefix=Name@1-1:18-18#-(Parts=["
       "NamePart@1-1:18-18#-(Value=\"D\")]), UseList=[Use@1-1:21-21#-(UseType=nil, Use=Name@1-1:"
       "21-21#-(Parts=[NamePart@1-1:21-21#-(Value=\"E\")]), Alias=nil)])])",
       "/*s*/"},
      {"<?php use const /*s*/\\B\\{C};",
       "StmtList@1-1:7-28(Stmts=[GroupUse@1-1:7-28#1(UseType=Identifier@1-1:11-15#-(Value=\"const"
       "\"), pRefix=Name@1-1:23-23#-(Parts=[NamePart@1-1:23-23#-(Value=\"B\")]), UseList=[Use@1-1:"
       "26-26#-(UseType=nil, Use=Name@1-1:26-26#-(Parts=[NamePart@1-1:26-26#-(Value=\"C\")]), Alias"
       "=nil)])])",
       "/*s*/"},
      {"<?php /*u*/ use /*t*/ function /*s*/ \\A\\{b};",
       "StmtList@1-1:13-44(Stmts=[GroupUse@1-1:13-44#2(UseType=Identifier@1-1:23-30#1(Value=\"func"
       "tion\"), pRefix=Name@1-1:39-39#-(Parts=[NamePart@1-1:39-39#-(Value=\"A\")]), UseList=[Use@1"
       "-1:42-42#-(UseType=nil, Use=Name@1-1:42-42#-(Parts=[NamePart@1-1:42-42#-(Value=\"b\")]), Al"
       "ias=nil)])])",
       "/*u*/ /*s*/"},
      {"<?php /*u*/ use /*s*/ \\A\\{function b};",
       "StmtList@1-1:13-38(Stmts=[GroupUse@1-1:13-38#2(UseType=nil, pRefix=Name@1-1:24-24#-(Parts=["
       "NamePart@1-1:24-24#-(Value=\"A\")]), UseList=[Use@1-1:27-36#-(UseType=Identifier@1-1:27-34"
       "#-(Value=\"function\"), Use=Name@1-1:36-36#-(Parts=[NamePart@1-1:36-36#-(Value=\"b\")]), Al"
       "ias=nil)])])",
       "/*u*/ /*s*/"},
      // Without comments the list stays absent; those before a prefix
      // written without a separator stay with the prefix.
      {"<?php use \\A\\{B};",
       "StmtList@1-1:7-17(Stmts=[GroupUse@1-1:7-17#-(UseType=nil, pRefix=Name@1-1:12-12#-(Parts=["
       "NamePart@1-1:12-12#-(Value=\"A\")]), UseList=[Use@1-1:15-15#-(UseType=nil, Use=Name@1-1:"
       "15-15#-(Parts=[NamePart@1-1:15-15#-(Value=\"B\")]), Alias=nil)])])",
       "-"},
      {"<?php use /*n*/ A\\{B};",
       "StmtList@1-1:7-22(Stmts=[GroupUse@1-1:7-22#-(UseType=nil, pRefix=Name@1-1:17-17#1(Parts=["
       "NamePart@1-1:17-17#1(Value=\"A\")]), UseList=[Use@1-1:20-20#-(UseType=nil, Use=Name@1-1:"
       "20-20#-(Parts=[NamePart@1-1:20-20#-(Value=\"B\")]), Alias=nil)])])",
       "-"},
  };
  for (const GroupCase& c : cases) {
    ParseResult r = ParseWithStatus(std::string_view(c.src), "test.php");
    ASSERT_TRUE(r.accepted) << c.src << ": " << r.message;
    EXPECT_EQ(testsupport::Sexp(r.root), c.tree) << c.src;
    EXPECT_EQ(CommentTexts(FirstGroupUse(r.root)), c.comments) << c.src;
  }
}

// A clause of a mixed group written with its own use type spans from the
// type keyword to the end of its name or alias, so that its UseType lies
// inside it, and takes the type keyword's comments (those before its name
// stay with the name); an untyped clause starts at its name as before.
TEST(TopLevelActions, TypedClausesOfAMixedGroup) {
  struct ClauseCase {
    const char* src;
    const char* clauses;   // compact forms of the group's clauses
    const char* comments;  // each clause's own, separated by " | "
  };
  const ClauseCase cases[] = {
      {"<?php use A\\{function b, const C};",
       "Use@1-1:14-23#-(UseType=Identifier@1-1:14-21#-(Value=\"function\"), Use=Name@1-1:23-23#-(P"
       "arts=[NamePart@1-1:23-23#-(Value=\"b\")]), Alias=nil) Use@1-1:26-32#-(UseType=Identifier@1-"
       "1:26-30#-(Value=\"const\"), Use=Name@1-1:32-32#-(Parts=[NamePart@1-1:32-32#-(Value=\"C\")]),"
       " Alias=nil)",
       "- | -"},
      {"<?php use A\\{/*t*/ function /*n*/ b\\c as d, /*k*/ const C, /*e*/ E};",
       "Use@1-1:20-42#1(UseType=Identifier@1-1:20-27#1(Value=\"function\"), Use=Name@1-1:35-37#1(P"
       "arts=[NamePart@1-1:35-35#1(Value=\"b\"), NamePart@1-1:37-37#1(Value=\"c\")]), Alias=Identifi"
       "er@1-1:42-42#-(Value=\"d\")) Use@1-1:51-57#1(UseType=Identifier@1-1:51-55#1(Value=\"const\")"
       ", Use=Name@1-1:57-57#-(Parts=[NamePart@1-1:57-57#-(Value=\"C\")]), Alias=nil) Use@1-1:66-66"
       "#1(UseType=nil, Use=Name@1-1:66-66#1(Parts=[NamePart@1-1:66-66#1(Value=\"E\")]), Alias=nil)",
       "/*t*/ | /*k*/ | /*e*/"},
  };
  for (const ClauseCase& c : cases) {
    ParseResult r = ParseWithStatus(std::string_view(c.src), "test.php");
    ASSERT_TRUE(r.accepted) << c.src << ": " << r.message;
    std::string clauses, comments;
    for (const auto& clause : FirstGroupUse(r.root).UseList) {
      clauses += (clauses.empty() ? "" : " ") + testsupport::Sexp(clause);
      comments += (comments.empty() ? "" : " | ") + CommentTexts(*clause);
      const auto& use = dynamic_cast<const Use&>(*clause);
      if (!use.UseType) continue;
      const node::PositionPtr outer = use.Position(), inner = use.UseType->Position();
      ASSERT_TRUE(outer && inner) << c.src;
      EXPECT_LE(outer->StartPos, inner->StartPos) << c.src;
      EXPECT_GE(outer->EndPos, inner->EndPos) << c.src;
    }
    EXPECT_EQ(clauses, c.clauses) << c.src;
    EXPECT_EQ(comments, c.comments) << c.src;
  }
}

// A use type goes on a group or a clause only: any other node is refused.
TEST(TopLevelActions, UseTypeOnOtherNodesThrows) {
  const NodePtr type = NewIdentifier("function");
  EXPECT_THROW(WithUseType(NewIdentifier("A"), type), std::logic_error);
  EXPECT_THROW(WithUseType(NewName(NewGrammarList()), type), std::logic_error);
  EXPECT_NE(WithUseType(NewUse(nullptr, NewName(NewGrammarList()), nullptr), type), nullptr);
}

TEST(NameActions, SegmentsAndTheirComments) {
  // Every part and the name carry the comments written before the first
  // segment; those before a later segment or its separator are on no node.
  EXPECT_EQ(TreeOf("<?php /*n*/ /*m*/ namespace /*a*/ A\\B\\ /*s*/ /*t*/ C;"),
            "StmtList@1-1:19-53(Stmts=[Namespace@1-1:19-53#2(NamespaceName=Name@1-1:35-52#1(Parts=["
            "NamePart@1-1:35-35#1(Value=\"A\"), NamePart@1-1:37-37#1(Value=\"B\"), NamePart@1-1:"
            "52-52#1(Value=\"C\")]), Stmts=-)])");
}

TEST(NameActions, WrittenFormsAndKeywordsAsNames) {
  const Case cases[] = {
      // The three forms of a name keep their own kinds; the prefixed ones
      // start at the prefix and take its comments, their parts are the words.
      {"<?php Foo\\Bar;",
       "Name@1-1:7-13#-(Parts=[NamePart@1-1:7-9#-(Value=\"Foo\"), NamePart@1-1:11-13#-(Value="
       "\"Bar\")])"},
      {"<?php /*r*/ /*q*/ namespace\\ /*x*/ Foo;",
       "Relative@1-1:19-38#2(Parts=[NamePart@1-1:36-38#1(Value=\"Foo\")])"},
      {"<?php /*f*/ \\A\\B;",
       "FullyQualified@1-1:13-16#1(Parts=[NamePart@1-1:14-14#-(Value=\"A\"), NamePart@1-1:16-16#-("
       "Value=\"B\")])"},
      // A keyword standing as a name keeps its letter case; the modifiers
      // are accepted as member and constant names.
      {"<?php A::LIST;", "ConstantName=Identifier@1-1:10-13#-(Value=\"LIST\")"},
      {"<?php class X { function Function() {} const PUBLIC = 1; }",
       "MethodName=Identifier@1-1:26-33#-(Value=\"Function\")"},
      {"<?php class X { function Function() {} const PUBLIC = 1; }",
       "ConstantName=Identifier@1-1:46-51#-(Value=\"PUBLIC\")"},
  };
  for (const Case& c : cases) EXPECT_THAT(TreeOf(c.src), HasSubstr(c.tree)) << c.src;
}

TEST(TopLevelActions, RejectedForms) {
  const char* cases[] = {
      "<?php use A as function;",         // an alias is a plain word only
      "<?php use A, B,;",                 // no trailing comma outside a group
      "<?php const A = 1,;",              //   nor after constants
      "<?php use function A\\{const B};",  // a typed group has untyped clauses
      "<?php use A\\{};",                 // a group names at least one clause
      "<?php function f() { use A; }",    // top-level forms stand only there
      "<?php if (1) { const A = 1; }",
      "<?php while (1) { namespace A {} }",
  };
  for (const char* src : cases) {
    testing::internal::CaptureStderr();
    ParseResult r = ParseWithStatus(std::string_view(src), "test.php");
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.accepted) << src;
    EXPECT_THAT(r.message, HasSubstr("syntax error: unexpected")) << src;
  }
}

}  // namespace
}  // namespace php::parser
