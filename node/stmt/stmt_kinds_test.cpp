// The statement kinds: every kind's fields in record order as its constructor
// fills them, its attributes, its walk keys in order, and its kind kept
// through the setters; then the kinds that carry a keyword token.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "node/identifier.h"
#include "node/stmt/alt_else.h"
#include "node/stmt/alt_else_if.h"
#include "node/stmt/alt_if.h"
#include "node/stmt/break.h"
#include "node/stmt/case.h"
#include "node/stmt/catch.h"
#include "node/stmt/class.h"
#include "node/stmt/class_const_list.h"
#include "node/stmt/class_method.h"
#include "node/stmt/const_list.h"
#include "node/stmt/constant.h"
#include "node/stmt/continue.h"
#include "node/stmt/declare.h"
#include "node/stmt/default.h"
#include "node/stmt/do.h"
#include "node/stmt/echo.h"
#include "node/stmt/else.h"
#include "node/stmt/else_if.h"
#include "node/stmt/expression.h"
#include "node/stmt/finally.h"
#include "node/stmt/for.h"
#include "node/stmt/foreach.h"
#include "node/stmt/function.h"
#include "node/stmt/global.h"
#include "node/stmt/goto.h"
#include "node/stmt/group_use.h"
#include "node/stmt/halt_compiler.h"
#include "node/stmt/if.h"
#include "node/stmt/inline_html.h"
#include "node/stmt/interface.h"
#include "node/stmt/label.h"
#include "node/stmt/namespace.h"
#include "node/stmt/nop.h"
#include "node/stmt/property.h"
#include "node/stmt/property_list.h"
#include "node/stmt/return.h"
#include "node/stmt/static.h"
#include "node/stmt/static_var.h"
#include "node/stmt/stmt_list.h"
#include "node/stmt/switch.h"
#include "node/stmt/throw.h"
#include "node/stmt/trait.h"
#include "node/stmt/trait_method_ref.h"
#include "node/stmt/trait_use.h"
#include "node/stmt/trait_use_alias.h"
#include "node/stmt/trait_use_precedence.h"
#include "node/stmt/try.h"
#include "node/stmt/unset.h"
#include "node/stmt/use.h"
#include "node/stmt/use_list.h"
#include "node/stmt/while.h"
#include "test/support/compare.h"

namespace php::node::stmt {
namespace {

// Distinct one-word children, so that a rendering shows which argument went
// into which field.
NodePtr X(const char* word) { return NewIdentifier(word); }
// A new list holding one new Identifier, so a field filled from L("s") renders as "[s]" where
// X("s") renders as "s"; a constructor that mixed up a list and a single child would show in the
// text.
ListArg L(const char* word) { return MakeList({X(word)}); }

// Null becomes "-", an Identifier its own text, and a node of another kind "?". No row expects
// "?", so a child replaced by something other than an Identifier fails the comparison.
std::string Word(const Node* n) {
  if (!n) return "-";
  auto* id = dynamic_cast<const Identifier*>(n);
  return id ? std::string(id->Value) : "?";
}

// The fields in record order: "Name=word", lists "Name=[word ...]", bools,
// strings in quotes, tokens as tok(text).
class FieldLog : public FieldVisitor {
 public:
  void Child(std::string_view name, const Node* child) override { Add(name, Word(child)); }
  // An absent list renders as "-" and a present but empty one as "[]", so the two stay distinct;
  // two elements a and b would give "[a b]".
  void List(std::string_view name, const NodeList& list) override {
    std::string words;
    if (list) {
      // The element type is qualified because inside this class the plain name Child means the
      // visitor method above, which hides the type.
      for (const node::Child& e : *list) {
        if (!words.empty()) words += ' ';
        words += Word(e.get());
      }
    }
    Add(name, list ? "[" + words + "]" : "-");
  }
  void Bool(std::string_view name, bool value) override { Add(name, value ? "true" : "false"); }
  // The quotes keep an empty string visible, as ''.
  void String(std::string_view name, std::string_view value) override {
    Add(name, '\'' + std::string(value) + "'");
  }
  // The token's text alone is rendered. Its lines, offsets and comments don't show here; the last
  // test of the file reads some of them directly.
  void Token(std::string_view name, const token::Token& value) override {
    Add(name, "tok(" + std::string(value.Value) + ")");
  }
  // Grows with every call and is never reset, so each node needs a fresh log.
  std::string text;

 private:
  // The space goes before each entry but the first, which leaves no trailing blank to match. A
  // node with no fields leaves the text empty, as the rows of NewNop and NewHaltCompiler expect.
  void Add(std::string_view name, const std::string& value) {
    if (!text.empty()) text += ' ';
    text += name;
    text += '=';
    text += value;
  }
};

// The walk of one node: "key:word" for each child walked under a key.
class WalkLog : public Visitor {
 public:
  // The root arrives at depth 0 and is counted but not written; nodes below it add their word
  // right after the key. For a While, the root raises depth_ to 1, the key writes "Cond:", the
  // child c is entered at depth 1 and completes "Cond:c".
  bool EnterNode(const Node& n) override {
    if (depth_++ > 0) text += Word(&n);
    return true;
  }
  // Returning this log itself sends the children under the key into the same text, next to their
  // key.
  Visitor* GetChildrenVisitor(std::string_view key) override {
    if (!text.empty()) text += ' ';
    text += key;
    text += ':';
    return this;
  }
  // Takes back the count made on entry, so the depth stands at 0 again once the root is left.
  void LeaveNode(const Node&) override { --depth_; }
  std::string text;

 private:
  int depth_ = 0;
};

// typeid of a reference to a polymorphic class yields the dynamic type, so this names the concrete
// kind although the parameter is a Node. The type_info lives as long as the program, so a
// reference to it can be returned.
const std::type_info& KindOf(const Node& n) { return typeid(n); }

// No map at all gives "none", while a map without entries would give an empty text; the rows
// therefore also fix which kinds return no map.
std::string AttrText(const Node& n) {
  auto attrs = n.Attributes();
  if (!attrs) return "none";
  std::vector<std::string> entries;
  for (const auto& [key, value] : *attrs) {
    // A value that isn't a bool is read as a string. std::get throws std::bad_variant_access for
    // another alternative, so an attribute of a further type needs its own branch here.
    const bool* b = std::get_if<bool>(&value);
    entries.push_back(key + "=" +
                      (b ? (*b ? "true" : "false") : "'" + std::get<std::string>(value) + "'"));
  }
  // Sorting makes the result independent of the map's iteration order. It also differs from record
  // order: a Function records ReturnsRef before PhpDocComment, yet its attributes read
  // "PhpDocComment='doc' ReturnsRef=true".
  std::sort(entries.begin(), entries.end());
  std::string text;
  for (const auto& e : entries) text += (text.empty() ? "" : " ") + e;
  return text;
}

// Whatever the text, the token gets the same lines and offsets; the last test expects the 3 and
// the 14 back as StartLine and EndPos.
token::Token Tok(const char* text) { return token::NewToken(text, 3, 3, 10, 14); }

// An if head given the else-if branch e and the else branch z.
template <class Head>
NodePtr FullIf(const NodePtr& head) {
  // The casts are unchecked, so Head must be the kind that head really has. SetElse is called on
  // the node AddElseIf returned, not on head, so that the result carries both branches.
  NodePtr withElseIf = static_cast<const Head&>(*head).AddElseIf(X("e"));
  return static_cast<const Head&>(*withElseIf).SetElse(X("z"));
}

// The three texts are what FieldLog, AttrText and WalkLog give for the node, and they need not
// agree. A Do records Stmt before Cond but walks Cond first, a Catch records a Variable that isn't
// walked, an If has the field "_else" under the key "else", and tokens appear among the fields
// alone. Bools and strings are the fields that return as attributes.
struct Row {
  NodePtr node;
  const char* fields;  // record order, as the constructor filled them
  const char* attrs;   // sorted "key=value", or "none" for no map
  const char* walk;    // keys in walk order with the child walked under each
};

// Every statement kind, built with every child and list present.
const std::vector<Row>& Rows() {
  // Built at the first call and then shared by the tests that loop over it, so no test may change
  // a node in place.
  static const std::vector<Row> rows = {
      {FullIf<If>(NewIf(X("c"), X("s"))), "Cond=c Stmt=s ElseIf=[e] _else=z", "none",
       "Cond:c Stmt:s ElseIf:e else:z"},
      {NewElseIf(X("c"), X("s")), "Cond=c Stmt=s", "none", "Cond:c Stmt:s"},
      {NewElse(X("s")), "Stmt=s", "none", "Stmt:s"},
      {FullIf<AltIf>(NewAltIf(X("c"), X("s"))), "Cond=c Stmt=s ElseIf=[e] _else=z", "none",
       "Cond:c Stmt:s ElseIf:e else:z"},
      {NewAltElseIf(X("c"), X("s")), "Cond=c Stmt=s", "none", "Cond:c Stmt:s"},
      {NewAltElse(X("s")), "Stmt=s", "none", "Stmt:s"},
      {NewWhile(Tok("while"), X("c"), X("s")), "Token=tok(while) Cond=c Stmt=s", "none",
       "Cond:c Stmt:s"},
      {NewDo(X("s"), X("c")), "Stmt=s Cond=c", "none", "Cond:c Stmt:s"},
      {NewFor(L("i"), L("c"), L("l"), X("s")), "Init=[i] Cond=[c] Loop=[l] Stmt=s", "none",
       "Init:i Cond:c Loop:l Stmt:s"},
      {NewForeach(X("e"), X("k"), X("v"), X("s"), true),
       "ByRef=true Expr=e Key=k Variable=v Stmt=s", "ByRef=true", "Expr:e Key:k Variable:v Stmt:s"},
      {NewSwitch(Tok("switch"), X("c"), L("k")), "token=tok(switch) Cond=c cases=[k]", "none",
       "Cond:c cases:k"},
      {NewCase(X("c"), L("s")), "Cond=c Stmts=[s]", "none", "Cond:c Stmts:s"},
      {NewDefault(L("s")), "Stmts=[s]", "none", "Stmts:s"},
      {NewBreak(X("e")), "Expr=e", "none", "Expr:e"},
      {NewContinue(X("e")), "Expr=e", "none", "Expr:e"},
      {NewDeclare(L("d"), X("s")), "Consts=[d] Stmt=s", "none", "Consts:d Stmt:s"},
      {NewReturn(X("e")), "Expr=e", "none", "Expr:e"},
      {NewGoto(X("l")), "Label=l", "none", "Label:l"},
      {NewLabel(X("l")), "LabelName=l", "none", "LabelName:l"},
      {NewThrow(X("e")), "Expr=e", "none", "Expr:e"},
      {NewTry(L("s"), L("c"), X("f")), "Stmts=[s] Catches=[c] Finally=f", "none",
       "Stmts:s Catches:c Finally:f"},
      {NewCatch(L("t"), X("v"), L("s")), "Types=[t] Variable=v Stmts=[s]", "none",
       "Types:t Stmts:s"},
      {NewFinally(L("s")), "Stmts=[s]", "none", "Stmts:s"},
      {NewStmtList(L("s")), "Stmts=[s]", "none", "Stmts:s"},
      {NewExpression(X("e")), "Expr=e", "none", "Expr:e"},
      {NewEcho(L("e")), "Exprs=[e]", "none", "Exprs:e"},
      {NewInlineHtml("<b>\n"), "Value='<b>\n'", "Value='<b>\n'", ""},
      {NewNop(), "", "none", ""},
      {NewHaltCompiler(), "", "none", ""},
      {NewGlobal(L("v")), "Vars=[v]", "none", "Vars:v"},
      {NewStatic(L("v")), "Vars=[v]", "none", "Vars:v"},
      {NewStaticVar(X("v"), X("e")), "Variable=v Expr=e", "none", "Variable:v Expr:e"},
      {NewUnset(L("v")), "Vars=[v]", "none", "Vars:v"},
      {NewFunction(X("n"), true, L("p"), X("r"), L("s"), "doc"),
       "ReturnsRef=true PhpDocComment='doc' FunctionName=n Params=[p] ReturnType=r Stmts=[s]",
       "PhpDocComment='doc' ReturnsRef=true", "FunctionName:n Params:p ReturnType:r Stmts:s"},
      {NewClass(X("n"), L("m"), L("a"), X("e"), L("i"), L("s"), "doc"),
       "PhpDocComment='doc' ClassName=n Modifiers=[m] args=[a] Extends=e Implements=[i] Stmts=[s]",
       "PhpDocComment='doc'", "ClassName:n Modifiers:m args:a Extends:e Implements:i Stmts:s"},
      {NewInterface(X("n"), L("e"), L("s"), "doc"),
       "PhpDocComment='doc' InterfaceName=n Extends=[e] Stmts=[s]", "PhpDocComment='doc'",
       "InterfaceName:n Extends:e Stmts:s"},
      {NewTrait(X("n"), L("s"), "doc"), "PhpDocComment='doc' TraitName=n Stmts=[s]",
       "PhpDocComment='doc'", "TraitName:n Stmts:s"},
      {NewClassMethod(X("n"), L("m"), true, L("p"), X("r"), L("s"), "doc"),
       "ReturnsRef=true PhpDocComment='doc' MethodName=n Modifiers=[m] Params=[p] ReturnType=r "
       "Stmts=[s]",
       "PhpDocComment='doc' ReturnsRef=true",
       "MethodName:n Modifiers:m Params:p ReturnType:r Stmts:s"},
      {NewClassConstList(L("m"), L("c")), "Modifiers=[m] Consts=[c]", "none",
       "Modifiers:m Consts:c"},
      {NewConstant(X("n"), X("e"), "doc"), "PhpDocComment='doc' ConstantName=n Expr=e",
       "PhpDocComment='doc'", "ConstantName:n Expr:e"},
      {NewConstList(L("c")), "Consts=[c]", "none", "Consts:c"},
      {NewPropertyList(L("m"), L("p")), "Modifiers=[m] Properties=[p]", "none",
       "Modifiers:m Properties:p"},
      {NewProperty(X("v"), X("e"), "doc"), "PhpDocComment='doc' Variable=v Expr=e",
       "PhpDocComment='doc'", "Variable:v Expr:e"},
      {NewTraitUse(L("t"), L("a")), "Traits=[t] Adaptations=[a]", "none", "Traits:t Adaptations:a"},
      {NewTraitUseAlias(X("r"), X("m"), X("a")), "Ref=r Modifier=m Alias=a", "none",
       "Ref:r Modifier:m Alias:a"},
      {NewTraitUsePrecedence(X("r"), X("i")), "Ref=r Insteadof=i", "none", "Ref:r Insteadof:i"},
      {NewTraitMethodRef(X("t"), X("m")), "Trait=t Method=m", "none", "Trait:t Method:m"},
      {NewNamespace(X("n"), L("s")), "NamespaceName=n Stmts=[s]", "none",
       "NamespaceName:n Stmts:s"},
      {NewUse(X("t"), X("u"), X("a")), "UseType=t Use=u Alias=a", "none",
       "UseType:t Use:u Alias:a"},
      {NewUseList(X("t"), L("u")), "UseType=t Uses=[u]", "none", "UseType:t Uses:u"},
      {NewGroupUse(X("t"), X("p"), L("u")), "UseType=t pRefix=p UseList=[u]", "none",
       "UseType:t pRefix:p UseList:u"},
  };
  return rows;
}

TEST(StmtKinds, EveryKindOnce) {
  std::vector<std::string> kinds;
  for (const Row& row : Rows()) kinds.push_back(KindOf(*row.node).name());
  std::sort(kinds.begin(), kinds.end());
  // std::unique drops equal neighbours only, hence the sort before it. It returns the end exactly
  // when no kind occurs twice.
  EXPECT_EQ(std::unique(kinds.begin(), kinds.end()), kinds.end());
  // std::unique doesn't shrink the vector, so this counts the rows. A new statement kind needs
  // both its row and a higher number here.
  EXPECT_EQ(kinds.size(), 51u);
}

TEST(StmtKinds, FieldsAttributesAndWalk) {
  for (const Row& row : Rows()) {
    // Taken as a Node so that Fields(fields) reaches the visitor call; a concrete kind's static
    // Fields(), which takes no argument, would hide it.
    const Node& n = *row.node;
    // Adds the kind's name to a failure, which would otherwise not tell which row of the loop it
    // came from.
    SCOPED_TRACE(typeid(n).name());
    FieldLog fields;
    n.Fields(fields);
    EXPECT_EQ(fields.text, row.fields);
    EXPECT_EQ(AttrText(n), row.attrs);
    WalkLog walk;
    n.Walk(walk);
    EXPECT_EQ(walk.text, row.walk);
  }
}

TEST(StmtKinds, SettersKeepTheKindAndEveryField) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(KindOf(*row.node).name());
    // Both setters start from the row's own node rather than from each other's result, so each is
    // checked alone.
    NodePtr positioned = row.node->SetPosition(NewPosition(1, 2, 3, 4));
    NodePtr commented = row.node->SetComments(comment::MakeList({}));
    EXPECT_EQ(KindOf(*positioned), KindOf(*row.node));
    EXPECT_EQ(KindOf(*commented), KindOf(*row.node));
    // Equal fields, tokens included, once the new position is taken away.
    EXPECT_EQ(testsupport::Diff(row.node, positioned->SetPosition(nullptr)), "");
    // The receiver still has neither position nor comments: the setters return a changed node and
    // leave the shared row as it was.
    EXPECT_EQ(row.node->Position(), nullptr);
    EXPECT_EQ(row.node->Comments(), nullptr);
  }
}

TEST(StmtKinds, KeywordTokensTravelWholeWithTheNode) {
  // String() returns a reference, so the text is a member that lives as long as the comment.
  struct Comment final : comment::Comment {
    const std::string& String() const override { return text; }
    std::string text = "/* loop */";
  };
  comment::List comments = comment::MakeList({std::make_shared<Comment>()});
  token::Token tok = Tok("while").SetComments(comments);
  // The node's span ends at 20 and the token's at 14, so the EndPos check below would notice a
  // token that took over its node's position. The constructors take the token by value, which
  // leaves tok usable for the Switch.
  NodePtr w = NewWhile(tok, X("c"), X("s"))->SetPosition(NewPosition(3, 3, 10, 20));
  // Clearing the comments of the node must not touch those held by its token, which the loop
  // checks.
  NodePtr s = NewSwitch(tok, X("c"), MakeList({}))->SetComments(nullptr);
  // The pointers lead to the tokens inside the two nodes, not to copies, and stay valid because w
  // and s outlive the loop.
  for (const token::Token* kept :
       {&static_cast<const While&>(*w).Token, &static_cast<const Switch&>(*s).SwitchToken()}) {
    EXPECT_EQ(kept->Value, "while");
    EXPECT_EQ(kept->StartLine, 3);
    EXPECT_EQ(kept->EndPos, 14);
    EXPECT_EQ(kept->Comments(), comments);
  }
  // The token is part of the compared value: another keyword text differs.
  EXPECT_NE(
      testsupport::Diff(NewWhile(tok, nullptr, nullptr), NewWhile(Tok("while "), nullptr, nullptr)),
      "");
}

}  // namespace
}  // namespace php::node::stmt
