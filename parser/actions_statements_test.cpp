// What the grammar builds for statements, control-structure bodies and if
// chains: node kinds and fields, comment sources and positions.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "node/stmt/stmt_list.h"
#include "node/stmt/switch.h"
#include "node/stmt/while.h"
#include "parser/parser.h"
#include "test/support/sexp.h"

namespace php::parser {
namespace {

struct Case {
  std::string_view src;
  std::string_view statements;  // the compact forms of the file's statements
};

// The statements of a StmtList (the root, a block).
const node::NodeList& StmtsOf(const node::NodePtr& list) {
  return static_cast<const node::stmt::StmtList&>(*list).Stmts;
}

// The file's statements, each in its compact form, joined by ", ".
std::string Statements(std::string_view src) {
  ParseResult r = ParseWithStatus(src, "t.php");
  EXPECT_TRUE(r.accepted) << src << ": " << r.message;
  std::string out;
  for (const auto& s : StmtsOf(r.root)) {
    if (!out.empty()) out += ", ";
    out += testsupport::Sexp(s);
  }
  return out;
}

void ExpectStatements(const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_EQ(Statements(c.src), c.statements) << c.src;
}

// Each statement: its node, the comments of its first token (no comments
// here, so "#-"; an expression statement those of its expression, "#0") and
// its span; absent and empty lists stay apart (for, try).
TEST(StatementActions, Statements) {
  ExpectStatements({
      {R"(<?php {})",
       R"(StmtList@1-1:7-8#-(Stmts=[]))"},
      {R"(<?php for (;;);)",
       R"(For@1-1:7-15#-(Init=-, Cond=-, Loop=-, Stmt=Nop@1-1:15-15#-()))"},
      {R"(<?php for (1, 2; ; 3) ;)",
       R"(For@1-1:7-23#-(Init=[Lnumber@1-1:12-12#-(Value="1"), Lnumber@1-1:15-15#-(Value="2")], Cond=-, Loop=[Lnumber@1-1:20-20#-(Value="3")], Stmt=Nop@1-1:23-23#-()))"},
      {R"(<?php break; continue 2; return;)",
       R"(Break@1-1:7-12#-(Expr=nil), Continue@1-1:14-24#-(Expr=Lnumber@1-1:23-23#-(Value="2")), Return@1-1:26-32#-(Expr=nil))"},
      {R"(<?php do ; while (1);)",
       R"(Do@1-1:7-21#-(Stmt=Nop@1-1:10-10#-(), Cond=Lnumber@1-1:19-19#-(Value="1")))"},
      {R"(<?php while (1) 2;)",
       R"(While@1-1:7-18#-(Token=tok"while", Cond=Lnumber@1-1:14-14#-(Value="1"), Stmt=Expression@1-1:17-18#0(Expr=Lnumber@1-1:17-17#-(Value="2"))))"},
      {R"(<?php foreach ($a as $v) ;)",
       R"(Foreach@1-1:7-26#-(ByRef=false, Expr=Variable@1-1:16-17#-(VarName=Identifier@1-1:16-17#-(Value="$a")), Key=nil, Variable=Variable@1-1:22-23#-(VarName=Identifier@1-1:22-23#-(Value="$v")), Stmt=Nop@1-1:26-26#-()))"},
      {R"(<?php foreach ($a as $k => &$v) ;)",
       R"(Foreach@1-1:7-33#-(ByRef=true, Expr=Variable@1-1:16-17#-(VarName=Identifier@1-1:16-17#-(Value="$a")), Key=Variable@1-1:22-23#-(VarName=Identifier@1-1:22-23#-(Value="$k")), Variable=Variable@1-1:29-30#-(VarName=Identifier@1-1:29-30#-(Value="$v")), Stmt=Nop@1-1:33-33#-()))"},
      {R"(<?php declare(ticks=1);)",
       R"(Declare@1-1:7-23#-(Consts=[Constant@1-1:15-21#-(PhpDocComment="", ConstantName=Identifier@1-1:15-19#-(Value="ticks"), Expr=Lnumber@1-1:21-21#-(Value="1"))], Stmt=Nop@1-1:23-23#-()))"},
      {R"(<?php try {} finally {})",
       R"(Try@1-1:7-23#-(Stmts=[], Catches=[], Finally=Finally@1-1:14-23#-(Stmts=[])))"},
      {R"(<?php try {} catch (A | B $e) {})",
       R"(Try@1-1:7-32#-(Stmts=[], Catches=[Catch@1-1:14-32#-(Types=[Name@1-1:21-21#-(Parts=[NamePart@1-1:21-21#-(Value="A")]), Name@1-1:25-25#-(Parts=[NamePart@1-1:25-25#-(Value="B")])], Variable=Variable@1-1:27-28#-(VarName=Identifier@1-1:27-28#-(Value="$e")), Stmts=[])], Finally=nil))"},
      {R"(<?php try {} catch (A $e) {} catch (B $f) {})",
       R"(Try@1-1:7-44#-(Stmts=[], Catches=[Catch@1-1:14-28#-(Types=[Name@1-1:21-21#-(Parts=[NamePart@1-1:21-21#-(Value="A")])], Variable=Variable@1-1:23-24#-(VarName=Identifier@1-1:23-24#-(Value="$e")), Stmts=[]), Catch@1-1:30-44#-(Types=[Name@1-1:37-37#-(Parts=[NamePart@1-1:37-37#-(Value="B")])], Variable=Variable@1-1:39-40#-(VarName=Identifier@1-1:39-40#-(Value="$f")), Stmts=[])], Finally=nil))"},
      {R"(<?php try { f(); })",
       R"(Try@1-1:7-18#-(Stmts=[Expression@1-1:13-16#0(Expr=FunctionCall@1-1:13-15#0(Function=Name@1-1:13-13#-(Parts=[NamePart@1-1:13-13#-(Value="f")]), Arguments=[]))], Catches=[], Finally=nil))"},
      {R"(<?php try {})",
       R"(Try@1-1:7-12#-(Stmts=[], Catches=[], Finally=nil))"},
      {R"(<?php static $a, $b = 1;)",
       R"(Static@1-1:7-24#-(Vars=[StaticVar@1-1:14-15#-(Variable=Variable@1-1:14-15#-(VarName=Identifier@1-1:14-15#-(Value="$a")), Expr=nil), StaticVar@1-1:18-23#-(Variable=Variable@1-1:18-19#-(VarName=Identifier@1-1:18-19#-(Value="$b")), Expr=Lnumber@1-1:23-23#-(Value="1"))]))"},
      {R"(<?php unset($a, $b,);)",
       R"(Unset@1-1:7-21#-(Vars=[Variable@1-1:13-14#-(VarName=Identifier@1-1:13-14#-(Value="$a")), Variable@1-1:17-18#-(VarName=Identifier@1-1:17-18#-(Value="$b"))]))"},
      {R"(<?php label: goto label;)",
       R"(Label@1-1:7-12#-(LabelName=Identifier@1-1:7-11#-(Value="label")), Goto@1-1:14-24#-(Label=Identifier@1-1:19-23#-(Value="label")))"},
      {R"(<?php $a;)",
       R"(Expression@1-1:7-9#0(Expr=Variable@1-1:7-8#-(VarName=Identifier@1-1:7-8#-(Value="$a"))))"},
      {R"(<?php echo 1, 2; global $a, $b;)",
       R"(Echo@1-1:7-16#-(Exprs=[Lnumber@1-1:12-12#-(Value="1"), Lnumber@1-1:15-15#-(Value="2")]), Global@1-1:18-31#-(Vars=[Variable@1-1:25-26#-(VarName=Identifier@1-1:25-26#-(Value="$a")), Variable@1-1:29-30#-(VarName=Identifier@1-1:29-30#-(Value="$b"))]))"},
      {R"(<?php throw $e;)",
       R"(Throw@1-1:7-15#-(Expr=Variable@1-1:13-14#-(VarName=Identifier@1-1:13-14#-(Value="$e"))))"},
      {R"(hi<?php )",
       R"(InlineHtml@1-1:1-2#-(Value="hi"))"},
  });
}

// Alternative-syntax bodies span from ':' to the final ';'; a switch ends at
// its closing token; case clauses end with their last statement (-1 when
// they have none); the foreach destructuring targets.
TEST(StatementActions, BodiesAndSwitchClauses) {
  ExpectStatements({
      // A clause without statements ends at the ':' or ';' of its label.
      {R"(<?php switch ($a) { case 1: case 2; f(); default: })",
       R"(Switch@1-1:7-51#-(token=tok"switch", Cond=Variable@1-1:15-16#-(VarName=Identifier@1-1:15-16#-(Value="$a")), cases=[Case@1-1:21-27#-(Cond=Lnumber@1-1:26-26#-(Value="1"), Stmts=[]), Case@1-1:29-40#-(Cond=Lnumber@1-1:34-34#-(Value="2"), Stmts=[Expression@1-1:37-40#0(Expr=FunctionCall@1-1:37-39#0(Function=Name@1-1:37-37#-(Parts=[NamePart@1-1:37-37#-(Value="f")]), Arguments=[]))]), Default@1-1:42-49#-(Stmts=[])]))"},
      {R"(<?php foreach ($a as list($x)) ;)",
       R"(Foreach@1-1:7-32#-(ByRef=false, Expr=Variable@1-1:16-17#-(VarName=Identifier@1-1:16-17#-(Value="$a")), Key=nil, Variable=List@1-1:22-29#-(Items=[ArrayItem@1-1:27-28#0(ByRef=false, Key=nil, Val=Variable@1-1:27-28#-(VarName=Identifier@1-1:27-28#-(Value="$x")))]), Stmt=Nop@1-1:32-32#-()))"},
      {R"(<?php foreach ($a as [$x]) ;)",
       R"(Foreach@1-1:7-28#-(ByRef=false, Expr=Variable@1-1:16-17#-(VarName=Identifier@1-1:16-17#-(Value="$a")), Key=nil, Variable=ShortList@1-1:22-25#-(Items=[ArrayItem@1-1:23-24#0(ByRef=false, Key=nil, Val=Variable@1-1:23-24#-(VarName=Identifier@1-1:23-24#-(Value="$x")))]), Stmt=Nop@1-1:28-28#-()))"},
      {R"(<?php while (1): endwhile;)",
       R"(While@1-1:7-26#-(Token=tok"while", Cond=Lnumber@1-1:14-14#-(Value="1"), Stmt=StmtList@1-1:16-26#-(Stmts=[])))"},
      {R"(<?php for (;;): endfor;)",
       R"(For@1-1:7-23#-(Init=-, Cond=-, Loop=-, Stmt=StmtList@1-1:15-23#-(Stmts=[])))"},
      {R"(<?php foreach ($a as $v): endforeach;)",
       R"(Foreach@1-1:7-37#-(ByRef=false, Expr=Variable@1-1:16-17#-(VarName=Identifier@1-1:16-17#-(Value="$a")), Key=nil, Variable=Variable@1-1:22-23#-(VarName=Identifier@1-1:22-23#-(Value="$v")), Stmt=StmtList@1-1:25-37#-(Stmts=[])))"},
      {R"(<?php declare(ticks=1): enddeclare;)",
       R"(Declare@1-1:7-35#-(Consts=[Constant@1-1:15-21#-(PhpDocComment="", ConstantName=Identifier@1-1:15-19#-(Value="ticks"), Expr=Lnumber@1-1:21-21#-(Value="1"))], Stmt=StmtList@1-1:23-35#-(Stmts=[])))"},
      {R"(<?php switch (1) {})",
       R"(Switch@1-1:7-19#-(token=tok"switch", Cond=Lnumber@1-1:15-15#-(Value="1"), cases=[]))"},
      {R"(<?php switch (1): endswitch;)",
       R"(Switch@1-1:7-28#-(token=tok"switch", Cond=Lnumber@1-1:15-15#-(Value="1"), cases=[]))"},
      {R"(<?php switch (1) {; case 1; default; })",
       R"(Switch@1-1:7-38#-(token=tok"switch", Cond=Lnumber@1-1:15-15#-(Value="1"), cases=[Case@1-1:21-27#-(Cond=Lnumber@1-1:26-26#-(Value="1"), Stmts=[]), Default@1-1:29-36#-(Stmts=[])]))"},
      {R"(<?php switch (1): ; case 1: 2; default: 3; 4; endswitch;)",
       R"(Switch@1-1:7-56#-(token=tok"switch", Cond=Lnumber@1-1:15-15#-(Value="1"), cases=[Case@1-1:21-30#-(Cond=Lnumber@1-1:26-26#-(Value="1"), Stmts=[Expression@1-1:29-30#0(Expr=Lnumber@1-1:29-29#-(Value="2"))]), Default@1-1:32-45#-(Stmts=[Expression@1-1:41-42#0(Expr=Lnumber@1-1:41-41#-(Value="3")), Expression@1-1:44-45#0(Expr=Lnumber@1-1:44-44#-(Value="4"))])]))"},
  });
}

// An if grows branch by branch: the plain If ends with its last branch, the
// AltIf at the ';' after endif; empty alternative bodies have no position;
// an else belongs to the innermost open plain if.
TEST(StatementActions, IfChains) {
  ExpectStatements({
      {R"(<?php if (1) 2;)",
       R"(If@1-1:7-15#-(Cond=Lnumber@1-1:11-11#-(Value="1"), Stmt=Expression@1-1:14-15#0(Expr=Lnumber@1-1:14-14#-(Value="2")), ElseIf=-, _else=nil))"},
      {R"(<?php if (1) 2; elseif (3) 4; elseif (5) 6;)",
       R"(If@1-1:7-43#-(Cond=Lnumber@1-1:11-11#-(Value="1"), Stmt=Expression@1-1:14-15#0(Expr=Lnumber@1-1:14-14#-(Value="2")), ElseIf=[ElseIf@1-1:17-29#-(Cond=Lnumber@1-1:25-25#-(Value="3"), Stmt=Expression@1-1:28-29#0(Expr=Lnumber@1-1:28-28#-(Value="4"))), ElseIf@1-1:31-43#-(Cond=Lnumber@1-1:39-39#-(Value="5"), Stmt=Expression@1-1:42-43#0(Expr=Lnumber@1-1:42-42#-(Value="6")))], _else=nil))"},
      {R"(<?php if (1) 2; else 3;)",
       R"(If@1-1:7-23#-(Cond=Lnumber@1-1:11-11#-(Value="1"), Stmt=Expression@1-1:14-15#0(Expr=Lnumber@1-1:14-14#-(Value="2")), ElseIf=-, _else=Else@1-1:17-23#-(Stmt=Expression@1-1:22-23#0(Expr=Lnumber@1-1:22-22#-(Value="3")))))"},
      {R"(<?php if (1) if (2) 3; else 4;)",
       R"(If@1-1:7-30#-(Cond=Lnumber@1-1:11-11#-(Value="1"), Stmt=If@1-1:14-30#-(Cond=Lnumber@1-1:18-18#-(Value="2"), Stmt=Expression@1-1:21-22#0(Expr=Lnumber@1-1:21-21#-(Value="3")), ElseIf=-, _else=Else@1-1:24-30#-(Stmt=Expression@1-1:29-30#0(Expr=Lnumber@1-1:29-29#-(Value="4")))), ElseIf=-, _else=nil))"},
      {R"(<?php if (1): endif;)",
       R"(AltIf@1-1:7-20#-(Cond=Lnumber@1-1:11-11#-(Value="1"), Stmt=StmtList@-1--1:-1--1#-(Stmts=[]), ElseIf=-, _else=nil))"},
      {R"(<?php if (1): 2; elseif (3): else: endif;)",
       R"(AltIf@1-1:7-41#-(Cond=Lnumber@1-1:11-11#-(Value="1"), Stmt=StmtList@1-1:15-16#-(Stmts=[Expression@1-1:15-16#0(Expr=Lnumber@1-1:15-15#-(Value="2"))]), ElseIf=[AltElseIf@1-1:18-28#-(Cond=Lnumber@1-1:26-26#-(Value="3"), Stmt=StmtList@-1--1:-1--1#-(Stmts=[]))], _else=AltElse@1-1:30-34#-(Stmt=StmtList@-1--1:-1--1#-(Stmts=[]))))"},
      {R"(<?php if (1): 2; elseif (3): 4; else: 5; endif;)",
       R"(AltIf@1-1:7-47#-(Cond=Lnumber@1-1:11-11#-(Value="1"), Stmt=StmtList@1-1:15-16#-(Stmts=[Expression@1-1:15-16#0(Expr=Lnumber@1-1:15-15#-(Value="2"))]), ElseIf=[AltElseIf@1-1:18-31#-(Cond=Lnumber@1-1:26-26#-(Value="3"), Stmt=StmtList@1-1:30-31#-(Stmts=[Expression@1-1:30-31#0(Expr=Lnumber@1-1:30-30#-(Value="4"))]))], _else=AltElse@1-1:33-40#-(Stmt=StmtList@1-1:39-40#-(Stmts=[Expression@1-1:39-40#0(Expr=Lnumber@1-1:39-39#-(Value="5"))]))))"},
  });
}

// Long chains, plain and colon form, with and without else: every branch in
// source order with its own span, the head over the whole chain.
TEST(StatementActions, LongIfChains) {
  constexpr int kBranches = 2000;
  const auto at = [](size_t b, size_t e) { return "@1-1:" + std::to_string(b) + "-" + std::to_string(e); };
  const auto one = [&](size_t p) { return "Lnumber" + at(p, p) + "#-(Value=\"1\")"; };
  const auto stmt = [&](size_t p) { return "Expression" + at(p, p + 1) + "#0(Expr=" + one(p) + ")"; };
  const auto body = [&](size_t p) { return "StmtList" + at(p, p + 1) + "#-(Stmts=[" + stmt(p) + "])"; };
  for (const bool alt : {false, true}) {
    for (const bool withElse : {false, true}) {
      SCOPED_TRACE(std::string(alt ? "colon form" : "plain form") + (withElse ? " with else" : ""));
      std::string src = alt ? "<?php if (1): 1;" : "<?php if (1) 1;";
      std::string branches;
      for (int i = 0; i < kBranches; ++i) {
        const size_t p = src.size() + 2;  // the branch's "elseif"
        src += alt ? " elseif (1): 1;" : " elseif (1) 1;";
        if (i > 0) branches += ", ";
        branches += alt ? "AltElseIf" + at(p, p + 13) + "#-(Cond=" + one(p + 8) + ", Stmt=" + body(p + 12) + ")"
                        : "ElseIf" + at(p, p + 12) + "#-(Cond=" + one(p + 8) + ", Stmt=" + stmt(p + 11) + ")";
      }
      std::string elseForm = "nil";
      if (withElse) {
        const size_t p = src.size() + 2;
        src += alt ? " else: 1;" : " else 1;";
        elseForm = alt ? "AltElse" + at(p, p + 7) + "#-(Stmt=" + body(p + 6) + ")"
                       : "Else" + at(p, p + 6) + "#-(Stmt=" + stmt(p + 5) + ")";
      }
      if (alt) src += " endif;";
      EXPECT_EQ(Statements(src), (alt ? "AltIf" : "If") + at(7, src.size()) + "#-(Cond=" + one(11) +
                                     ", Stmt=" + (alt ? body(15) : stmt(14)) + ", ElseIf=[" + branches +
                                     "], _else=" + elseForm + ")");
    }
  }
}

// Comments go to the node of the token they precede: the if, elseif and else
// keywords, the ':' of an alternative branch (its StmtList), a goto's label,
// a label's name, a static variable and its name, catch and finally; those
// before endif and the final ';' are dropped, and so are those before the '&'
// of a foreach target.
TEST(StatementActions, Comments) {
  ExpectStatements({
      {R"(<?php /*a*/ if (1) 2; /*b*/ elseif (3) 4; /*c*/ else 5;)",
       R"(If@1-1:13-55#1(Cond=Lnumber@1-1:17-17#-(Value="1"), Stmt=Expression@1-1:20-21#0(Expr=Lnumber@1-1:20-20#-(Value="2")), ElseIf=[ElseIf@1-1:29-41#1(Cond=Lnumber@1-1:37-37#-(Value="3"), Stmt=Expression@1-1:40-41#0(Expr=Lnumber@1-1:40-40#-(Value="4")))], _else=Else@1-1:49-55#1(Stmt=Expression@1-1:54-55#0(Expr=Lnumber@1-1:54-54#-(Value="5")))))"},
      {R"(<?php /*a*/ if (1) /*b*/ : 2; /*c*/ elseif (3) /*d*/ : /*e*/ else /*f*/ : 6; /*g*/ endif /*h*/ ;)",
       R"(AltIf@1-1:13-96#1(Cond=Lnumber@1-1:17-17#-(Value="1"), Stmt=StmtList@1-1:28-29#1(Stmts=[Expression@1-1:28-29#0(Expr=Lnumber@1-1:28-28#-(Value="2"))]), ElseIf=[AltElseIf@1-1:37-54#1(Cond=Lnumber@1-1:45-45#-(Value="3"), Stmt=StmtList@-1--1:-1--1#1(Stmts=[]))], _else=AltElse@1-1:62-76#1(Stmt=StmtList@1-1:75-76#1(Stmts=[Expression@1-1:75-76#0(Expr=Lnumber@1-1:75-75#-(Value="6"))]))))"},
      {R"(<?php /*a*/ goto /*b*/ l; /*c*/ l:)",
       R"(Goto@1-1:13-25#1(Label=Identifier@1-1:24-24#1(Value="l")), Label@1-1:33-34#1(LabelName=Identifier@1-1:33-33#1(Value="l")))"},
      {R"(<?php /*a*/ static /*b*/ $a; /*c*/ $b;)",
       R"(Static@1-1:13-28#1(Vars=[StaticVar@1-1:26-27#1(Variable=Variable@1-1:26-27#1(VarName=Identifier@1-1:26-27#1(Value="$a")), Expr=nil)]), Expression@1-1:36-38#1(Expr=Variable@1-1:36-37#1(VarName=Identifier@1-1:36-37#1(Value="$b"))))"},
      {R"(<?php try {} /*a*/ catch (A /*b*/ $e) {} /*c*/ finally {})",
       R"(Try@1-1:7-57#-(Stmts=[], Catches=[Catch@1-1:20-40#1(Types=[Name@1-1:27-27#-(Parts=[NamePart@1-1:27-27#-(Value="A")])], Variable=Variable@1-1:35-36#1(VarName=Identifier@1-1:35-36#1(Value="$e")), Stmts=[])], Finally=Finally@1-1:48-57#1(Stmts=[])))"},
      {R"(<?php /*a*/ while (1) /*b*/ : /*c*/ endwhile;)",
       R"(While@1-1:13-45#1(Token=tok"while", Cond=Lnumber@1-1:20-20#-(Value="1"), Stmt=StmtList@1-1:29-45#1(Stmts=[])))"},
      {R"(<?php /*a*/ switch (1) { /*b*/ case 1: /*c*/ default: })",
       R"(Switch@1-1:13-55#1(token=tok"switch", Cond=Lnumber@1-1:21-21#-(Value="1"), cases=[Case@1-1:32-38#1(Cond=Lnumber@1-1:37-37#-(Value="1"), Stmts=[]), Default@1-1:46-53#1(Stmts=[])]))"},
      {R"(<?php foreach ($a as /*a*/ &$v) ; foreach ($a as /*b*/ [$x]) ;)",
       R"(Foreach@1-1:7-33#-(ByRef=true, Expr=Variable@1-1:16-17#-(VarName=Identifier@1-1:16-17#-(Value="$a")), Key=nil, Variable=Variable@1-1:29-30#1(VarName=Identifier@1-1:29-30#-(Value="$v")), Stmt=Nop@1-1:33-33#-()), Foreach@1-1:35-62#-(ByRef=false, Expr=Variable@1-1:44-45#-(VarName=Identifier@1-1:44-45#-(Value="$a")), Key=nil, Variable=ShortList@1-1:56-59#1(Items=[ArrayItem@1-1:57-58#0(ByRef=false, Key=nil, Val=Variable@1-1:57-58#-(VarName=Identifier@1-1:57-58#-(Value="$x")))]), Stmt=Nop@1-1:62-62#-()))"},
      // The '&' of a by-reference value target gives its comments to the
      // target, before the target's own.
      {R"(<?php foreach ($a as /*a*/ & /*b*/ $v) ;)",
       R"(Foreach@1-1:7-40#-(ByRef=true, Expr=Variable@1-1:16-17#-(VarName=Identifier@1-1:16-17#-(Value="$a")), Key=nil, Variable=Variable@1-1:36-37#2(VarName=Identifier@1-1:36-37#1(Value="$v")), Stmt=Nop@1-1:40-40#-()))"},
  });
}

// A block keeps declarations among its statements, in source order.
TEST(StatementActions, BlockHoldsDeclarations) {
  auto root = Parse(
      std::string_view("<?php { function f() {} class C {} 1; trait T {} interface I {} }"), "t.php");
  std::vector<std::string> kinds;
  for (const auto& s : StmtsOf(StmtsOf(root).at(0))) kinds.push_back(testsupport::KindName(*s));
  EXPECT_EQ(kinds, (std::vector<std::string>{"Function", "Class", "Expression", "Trait", "Interface"}));
}

// While and Switch keep their keyword token whole: text, span and comments.
TEST(StatementActions, WhileAndSwitchKeepTheirKeywordToken) {
  auto root = Parse(std::string_view("<?php\n/*a*/ while (1) ; /*b*/ switch (1) {}"), "t.php");
  const auto& stmts = StmtsOf(root);
  ASSERT_EQ(stmts.size(), 2u);
  const auto& whileToken = static_cast<const node::stmt::While&>(*stmts[0]).Token;
  const auto& switchToken = static_cast<const node::stmt::Switch&>(*stmts[1]).SwitchToken();
  struct Expected {
    const token::Token& token;
    std::string_view text;
    int64_t startPos, endPos;
    const node::Child& node;
  };
  for (const Expected& e : {Expected{whileToken, "while", 13, 17, stmts[0]},
                            Expected{switchToken, "switch", 31, 36, stmts[1]}}) {
    EXPECT_EQ(e.token.Value, e.text);
    EXPECT_EQ(e.token.StartLine, 2);
    EXPECT_EQ(e.token.EndLine, 2);
    EXPECT_EQ(e.token.StartPos, e.startPos);
    EXPECT_EQ(e.token.EndPos, e.endPos);
    ASSERT_TRUE(e.token.Comments());
    ASSERT_EQ(e.token.Comments()->size(), 1u);
    // The node's own comments are the same list.
    ASSERT_TRUE(e.node->Comments());
    EXPECT_EQ(*e.node->Comments(), e.token.Comments());
  }
}

// Inside an alternative if, a braceless plain if takes the else that
// follows it, so "else:" there is a syntax error.
TEST(StatementActions, ElseAfterBracelessIfInAlternativeIf) {
  ParseResult r = ParseWithStatus(std::string_view("<?php if (1): if (2) 3; else: endif;"), "t.php");
  EXPECT_FALSE(r.accepted);
  EXPECT_EQ(r.message, "syntax error: unexpected ':'");
}

// __halt_compiler() inside a block is a statement with comments and a span.
// Nothing after "__halt_compiler();" is PHP, so a block around it never
// closes: the parse ends at the end of the input, as PHP itself rejects the
// construct anywhere but at the top level.
TEST(StatementActions, HaltCompilerInBlockLeavesTheBlockOpen) {
  testing::internal::CaptureStderr();
  ParseResult r = ParseWithStatus("<?php { /*a*/ __halt_compiler(); }", "t.php");
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(r.accepted);
  EXPECT_EQ(r.message.rfind("syntax error: unexpected $end", 0), 0u) << r.message;
}

}  // namespace
}  // namespace php::parser
