// The expression kinds and the cast, assignment and binary operator families:
// every kind's fields in record order as its constructor fills them, its
// attributes, its walk keys in order, its kind kept through the setters; then
// the walks with children left out, and the namesakes of the two families.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "node/expr/array.h"
#include "node/expr/array_dim_fetch.h"
#include "node/expr/array_item.h"
#include "node/expr/assign_op/assign.h"
#include "node/expr/assign_op/assign_ref.h"
#include "node/expr/assign_op/bitwise_and.h"
#include "node/expr/assign_op/bitwise_or.h"
#include "node/expr/assign_op/bitwise_xor.h"
#include "node/expr/assign_op/concat.h"
#include "node/expr/assign_op/div.h"
#include "node/expr/assign_op/minus.h"
#include "node/expr/assign_op/mod.h"
#include "node/expr/assign_op/mul.h"
#include "node/expr/assign_op/plus.h"
#include "node/expr/assign_op/pow.h"
#include "node/expr/assign_op/shift_left.h"
#include "node/expr/assign_op/shift_right.h"
#include "node/expr/binary_op/bitwise_and.h"
#include "node/expr/binary_op/bitwise_or.h"
#include "node/expr/binary_op/bitwise_xor.h"
#include "node/expr/binary_op/boolean_and.h"
#include "node/expr/binary_op/boolean_or.h"
#include "node/expr/binary_op/coalesce.h"
#include "node/expr/binary_op/concat.h"
#include "node/expr/binary_op/div.h"
#include "node/expr/binary_op/equal.h"
#include "node/expr/binary_op/greater.h"
#include "node/expr/binary_op/greater_or_equal.h"
#include "node/expr/binary_op/identical.h"
#include "node/expr/binary_op/logical_and.h"
#include "node/expr/binary_op/logical_or.h"
#include "node/expr/binary_op/logical_xor.h"
#include "node/expr/binary_op/minus.h"
#include "node/expr/binary_op/mod.h"
#include "node/expr/binary_op/mul.h"
#include "node/expr/binary_op/not_equal.h"
#include "node/expr/binary_op/not_identical.h"
#include "node/expr/binary_op/plus.h"
#include "node/expr/binary_op/pow.h"
#include "node/expr/binary_op/shift_left.h"
#include "node/expr/binary_op/shift_right.h"
#include "node/expr/binary_op/smaller.h"
#include "node/expr/binary_op/smaller_or_equal.h"
#include "node/expr/binary_op/spaceship.h"
#include "node/expr/bitwise_not.h"
#include "node/expr/boolean_not.h"
#include "node/expr/cast/cast_array.h"
#include "node/expr/cast/cast_bool.h"
#include "node/expr/cast/cast_double.h"
#include "node/expr/cast/cast_int.h"
#include "node/expr/cast/cast_object.h"
#include "node/expr/cast/cast_string.h"
#include "node/expr/cast/cast_unset.h"
#include "node/expr/class_const_fetch.h"
#include "node/expr/clone.h"
#include "node/expr/closure.h"
#include "node/expr/closure_use.h"
#include "node/expr/const_fetch.h"
#include "node/expr/empty.h"
#include "node/expr/error_suppress.h"
#include "node/expr/eval.h"
#include "node/expr/exit.h"
#include "node/expr/function_call.h"
#include "node/expr/include.h"
#include "node/expr/include_once.h"
#include "node/expr/instance_of.h"
#include "node/expr/isset.h"
#include "node/expr/list.h"
#include "node/expr/method_call.h"
#include "node/expr/new.h"
#include "node/expr/post_dec.h"
#include "node/expr/post_inc.h"
#include "node/expr/pre_dec.h"
#include "node/expr/pre_inc.h"
#include "node/expr/print.h"
#include "node/expr/property_fetch.h"
#include "node/expr/require.h"
#include "node/expr/require_once.h"
#include "node/expr/shell_exec.h"
#include "node/expr/short_array.h"
#include "node/expr/short_list.h"
#include "node/expr/static_call.h"
#include "node/expr/static_property_fetch.h"
#include "node/expr/ternary.h"
#include "node/expr/unary_minus.h"
#include "node/expr/unary_plus.h"
#include "node/expr/variable.h"
#include "node/expr/yield.h"
#include "node/expr/yield_from.h"
#include "node/identifier.h"
#include "test/support/compare.h"
#include "test/support/recorder.h"

namespace php::node::expr {
namespace {

// Distinct one-word children, so that the walk shows which argument went into
// which field.
NodePtr X(const char* word) { return NewIdentifier(word); }

// The dynamic kind of a node (named apart from the handle, so that typeid
// sees a plain reference).
const std::type_info& KindOf(const NodePtr& n) {
  // The handle is dereferenced unchecked, so it must not be null. Node has virtual functions, so
  // typeid yields the most derived class, and the type_info it returns lives until the program
  // ends, which makes returning a reference sound.
  const Node& node = *n;
  return typeid(node);
}
// A present list with a single entry, for the constructors that take a ListArg where X alone would
// not fit.
ListArg L(const char* word) { return MakeList({X(word)}); }

// The kind's own fields in record order, as the comparer renders them: the
// name of each child or list, "Name: value" for a flag or a text.
std::string RecordText(const NodePtr& n) {
  std::string out;
  for (const testsupport::Line& line : testsupport::Render(n)) {
    const std::string& t = line.text;
    // Only lines one level deep belong to the node itself; deeper ones are its children's.
    // Position and comments are dropped because they are not fields the kind declares, and closing
    // brackets because they stand at the same depth as the fields they end.
    if (line.indent != 1 || t.starts_with("position:") || t.starts_with("comments:") ||
        t.starts_with("}") || t.starts_with("]"))
      continue;
    // A field that opens a nested block is reduced to the name before its first colon, so "Params:
    // [" gives "Params". Otherwise the name and value stay and just the last character, the
    // separator, is cut: "ByRef: true," gives "ByRef: true".
    const bool opens = t.ends_with("{") || t.ends_with("[");
    if (!out.empty()) out += ' ';
    out += opens ? t.substr(0, t.find(':')) : t.substr(0, t.size() - 1);
  }
  return out;
}

// The attributes as sorted "key=value" entries, or "none" for no map.
std::string AttrText(const Node& n) {
  auto attrs = n.Attributes();
  // Kind::Attributes returns no map when the kind declares neither a bool nor a text field, which
  // differs from a map that is present but empty.
  if (!attrs) return "none";
  // Copying into an ordered map makes the result independent of the iteration order of
  // AttributeMap, so the expected strings can list their keys alphabetically.
  std::map<std::string, std::string> sorted;
  for (const auto& [key, value] : *attrs) {
    const bool* flag = std::get_if<bool>(&value);
    sorted[key] = flag ? (*flag ? "true" : "false") : "'" + std::get<std::string>(value) + "'";
  }
  std::string out;
  for (const auto& [key, value] : sorted) out += (out.empty() ? "" : " ") + key + "=" + value;
  return out;
}

// The walk as "Key:word,word ...": every key asked for, in order, with the
// words of the identifiers walked under it.
std::string WalkText(const Node& n) {
  struct Words : testsupport::Recorder {
    bool EnterNode(const Node& m) override {
      // The word is recorded before the base class handles the node, so it follows the key under
      // which the identifier was reached. Nodes of other kinds, such as the walked root in these
      // tests, add no word.
      if (auto* id = dynamic_cast<const Identifier*>(&m)) calls.push_back("word " + std::string(id->Value));
      return Recorder::EnterNode(m);
    }
  } r;
  n.Walk(r);
  std::string out;
  // The recorded calls are folded into one string and entries of other sorts are ignored. For
  // isset(a, b) the calls "key Variables", "word a", "word b" become "Variables:", then
  // "Variables:a", then "Variables:a,b".
  for (const std::string& c : r.calls) {
    if (c.starts_with("key ")) {
      if (!out.empty()) out += ' ';
      out += c.substr(4) + ":";
    }
    if (c.starts_with("word ")) {
      // A trailing colon means the key has no word yet, so the first word needs no comma. A key
      // with nothing under it stays bare, as in "Uses: Stmts:".
      if (!out.ends_with(":")) out += ',';
      out += c.substr(5);
    }
  }
  return out;
}

// One built node with the three texts that RecordText, AttrText and WalkText must give for it.
struct Row {
  NodePtr node;
  std::string record;  // record order, flags and texts with their values
  std::string attrs;
  // Kept apart from the record because the two can differ: flags and texts are never walked, and
  // ClassConstFetch walks ConstantName before Class.
  std::string walk;
};

using Unary = NodePtr (*)(NodePtr);
using Binary = NodePtr (*)(NodePtr, NodePtr);

// The twelve operators that name a kind in both families, assign_op first.
const std::vector<std::pair<Binary, Binary>> kNamesakes = {
    {assign_op::NewBitwiseAnd, binary_op::NewBitwiseAnd},
    {assign_op::NewBitwiseOr, binary_op::NewBitwiseOr},
    {assign_op::NewBitwiseXor, binary_op::NewBitwiseXor},
    {assign_op::NewConcat, binary_op::NewConcat},
    {assign_op::NewDiv, binary_op::NewDiv},
    {assign_op::NewMinus, binary_op::NewMinus},
    {assign_op::NewMod, binary_op::NewMod},
    {assign_op::NewMul, binary_op::NewMul},
    {assign_op::NewPlus, binary_op::NewPlus},
    {assign_op::NewPow, binary_op::NewPow},
    {assign_op::NewShiftLeft, binary_op::NewShiftLeft},
    {assign_op::NewShiftRight, binary_op::NewShiftRight},
};

// Every kind, built with every child and list present.
const std::vector<Row>& Rows() {
  // Built on the first call and shared by the tests after that. Waiting until a test runs also
  // means kNamesakes, a namespace-scope object, is already initialised when it is read below.
  // Tests must leave these nodes unchanged; the setters allow that, since they return copies.
  static const std::vector<Row> rows = [] {
    std::vector<Row> r = {
        {NewVariable(X("n")), "VarName", "none", "VarName:n"},
        {NewArrayDimFetch(X("v"), X("d")), "Variable Dim", "none", "Variable:v Dim:d"},
        {NewPropertyFetch(X("v"), X("p")), "Variable Property", "none", "Variable:v Property:p"},
        {NewStaticPropertyFetch(X("c"), X("p")), "Class Property", "none", "Class:c Property:p"},
        {NewConstFetch(X("c")), "Constant", "none", "Constant:c"},
        {NewClassConstFetch(X("c"), X("n")), "Class ConstantName", "none",
         "ConstantName:n Class:c"},
        {NewArrayItem(X("k"), X("v"), true), "ByRef: true Key Val", "ByRef=true", "Key:k Val:v"},
        {NewFunctionCall(X("f"), L("a")), "Function Arguments", "none", "Function:f Arguments:a"},
        {NewMethodCall(X("v"), X("m"), L("a")), "Variable Method Arguments", "none",
         "Variable:v Method:m Arguments:a"},
        {NewStaticCall(X("c"), X("m"), L("a")), "Class Call Arguments", "none",
         "Class:c Call:m Arguments:a"},
        {NewNew(X("c"), L("a")), "Class Arguments", "none", "Class:c Arguments:a"},
        {NewClosure(L("p"), L("u"), X("r"), L("s"), true, false, "/** d */"),
         "ReturnsRef: false Static: true PhpDocComment: \"/** d */\" Params Uses ReturnType Stmts",
         "PhpDocComment='/** d */' ReturnsRef=false Static=true",
         "Params:p Uses:u ReturnType:r Stmts:s"},
        {NewClusureUse(X("v"), true), "ByRef: true Variable", "ByRef=true", "Variable:v"},
        {NewIsset(MakeList({X("a"), X("b")})), "Variables", "none", "Variables:a,b"},
        {NewExit(X("e"), true), "Expr IsDie: true", "IsDie=true", "Expr:e"},
        {NewShellExec(L("p")), "Parts", "none", "Parts:p"},
        {NewInstanceOf(X("e"), X("c")), "Expr Class", "none", "Expr:e Class:c"},
        {NewTernary(X("c"), X("t"), X("f")), "Condition IfTrue IfFalse", "none",
         "Condition:c IfTrue:t IfFalse:f"},
        {NewYield(X("k"), X("v")), "Key Value", "none", "Key:k Value:v"},
    };
    // The operand given as "Expression" lands in Expr and walks under "Expr".
    for (Unary make : {NewBitwiseNot,
                       NewBooleanNot,
                       NewUnaryMinus,
                       NewUnaryPlus,
                       NewErrorSuppress,
                       NewClone,
                       NewPrint,
                       NewEmpty,
                       NewEval,
                       NewInclude,
                       NewIncludeOnce,
                       NewRequire,
                       NewRequireOnce,
                       NewYieldFrom,
                       cast::NewCastArray,
                       cast::NewCastBool,
                       cast::NewCastDouble,
                       cast::NewCastInt,
                       cast::NewCastObject,
                       cast::NewCastString,
                       cast::NewCastUnset})
      r.push_back({make(X("e")), "Expr", "none", "Expr:e"});
    // These kinds also take one child but hold it in Variable instead of Expr, so they need their
    // own expected texts.
    for (Unary make : {NewPreInc, NewPreDec, NewPostInc, NewPostDec})
      r.push_back({make(X("v")), "Variable", "none", "Variable:v"});
    // These constructors take a ListArg, so the Unary pointer type does not fit and the type is
    // deduced. L is called again in each round, giving every node a list of its own.
    for (auto make : {NewArray, NewShortArray, NewList, NewShortList})
      r.push_back({make(L("i")), "Items", "none", "Items:i"});
    // Both vectors start with the operators that have no counterpart in the other family: 2
    // assignments and 15 binary operators. The loop over kNamesakes adds 12 to each, making 14 and
    // 27.
    std::vector<Binary> assigns = {assign_op::NewAssign, assign_op::NewAssignRef};
    std::vector<Binary> binaries = {
        binary_op::NewBooleanAnd, binary_op::NewBooleanOr,      binary_op::NewCoalesce,
        binary_op::NewEqual,      binary_op::NewGreater,        binary_op::NewGreaterOrEqual,
        binary_op::NewIdentical,  binary_op::NewLogicalAnd,     binary_op::NewLogicalOr,
        binary_op::NewLogicalXor, binary_op::NewNotEqual,       binary_op::NewNotIdentical,
        binary_op::NewSmaller,    binary_op::NewSmallerOrEqual, binary_op::NewSpaceship};
    for (const auto& [assign, binary] : kNamesakes) {
      assigns.push_back(assign);
      binaries.push_back(binary);
    }
    // Two different words are used for the operands so that a constructor storing them in swapped
    // fields would change the walk text.
    for (Binary make : assigns)
      r.push_back({make(X("v"), X("e")), "Variable Expression", "none", "Variable:v Expression:e"});
    for (Binary make : binaries)
      r.push_back({make(X("l"), X("r")), "Left Right", "none", "Left:l Right:r"});
    return r;
  }();
  return rows;
}

TEST(ExprKinds, EveryKindOnce) {
  // Names are collected because type_info objects cannot be copied into a vector.
  std::vector<std::string> kinds;
  for (const Row& row : Rows()) kinds.push_back(KindOf(row.node).name());
  std::sort(kinds.begin(), kinds.end());
  // After sorting, equal names are neighbours, and unique returns the end only if it found no such
  // pair. It never changes the vector's size, so the count below still covers every row.
  EXPECT_EQ(std::unique(kinds.begin(), kinds.end()), kinds.end());
  // The casts are 7, the assignments 14 and the binary operators 27. The other 41 are the 19 rows
  // written out singly, 14 operand kinds that are not casts, 4 increments and decrements, and 4
  // item lists. A new kind needs both a row and a higher count here.
  EXPECT_EQ(kinds.size(), 41u + 7u + 14u + 27u);
}

TEST(ExprKinds, FieldsAttributesAndWalk) {
  for (const Row& row : Rows()) {
    // The loop runs the same assertions for many kinds, so a failure message needs the kind's name
    // to tell which row it came from.
    SCOPED_TRACE(KindOf(row.node).name());
    EXPECT_EQ(RecordText(row.node), row.record);
    EXPECT_EQ(AttrText(*row.node), row.attrs);
    EXPECT_EQ(WalkText(*row.node), row.walk);
  }
}

TEST(ExprKinds, SettersKeepTheKindAndEveryField) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(KindOf(row.node).name());
    PositionPtr pos = NewPosition(1, 2, 3, 4);
    // SetPosition makes a shallow copy and stores the position there. The second setter is applied
    // to that copy, so its result has to carry both changes.
    NodePtr positioned = row.node->SetPosition(pos);
    NodePtr commented = positioned->SetComments(comment::MakeList({}));
    EXPECT_EQ(KindOf(positioned), KindOf(row.node));
    EXPECT_EQ(KindOf(commented), KindOf(row.node));
    // The position was set before the comments, so this holds only if copying a node keeps its
    // position. NodeAccess::Place does so by preserving the position bits of storage_ while
    // replacing the arena address.
    EXPECT_EQ(commented->Position(), pos);
    // Clearing the position again must leave a node that compares equal to the original, which
    // shows that the copy lost no field. An empty Diff means no difference.
    EXPECT_EQ(testsupport::Diff(row.node, positioned->SetPosition(nullptr)), "");
    // The copy shares its children with the original instead of cloning them, so the walk through
    // two generations of copies must still reach the same words.
    EXPECT_EQ(WalkText(*commented), row.walk);
    // The setters are const and write to the copy, so the row's own node must still have neither
    // position nor comments.
    EXPECT_EQ(row.node->Position(), nullptr);
    EXPECT_EQ(row.node->Comments(), nullptr);
  }
}

TEST(ExprKinds, AbsentChildrenAreNotAskedFor) {
  // A null child or null list must produce no key, whereas a present empty list produces its key
  // with no words. StoreList keeps the two apart by giving an empty list a non-null address. A
  // null entry inside a list is passed over without dropping the list's key.
  const std::pair<NodePtr, std::string> cases[] = {
      {NewClassConstFetch(nullptr, X("n")), "ConstantName:n"},
      {NewClassConstFetch(X("c"), nullptr), "Class:c"},
      {NewArrayDimFetch(X("v"), nullptr), "Variable:v"},
      {NewNew(X("c"), nullptr), "Class:c"},
      {NewFunctionCall(X("f"), MakeList({})), "Function:f Arguments:"},
      // function () {}: no parameters and no return type; empty uses and body.
      {NewClosure(nullptr, MakeList({}), nullptr, MakeList({}), false, false, ""), "Uses: Stmts:"},
      {NewTernary(X("c"), nullptr, X("f")), "Condition:c IfFalse:f"},
      {NewYield(nullptr, X("v")), "Value:v"},
      {NewYield(nullptr, nullptr), ""},
      {NewExit(nullptr, true), ""},
      {NewIsset(nullptr), ""},
      {cast::NewCastInt(nullptr), ""},
      {assign_op::NewAssign(nullptr, X("e")), "Expression:e"},
      {binary_op::NewSmaller(nullptr, X("r")), "Right:r"},
      // list($a, , $b): the omitted slot is skipped.
      {NewList(MakeList({X("a"), nullptr, X("b")})), "Items:a,b"},
      {NewShortArray(MakeList({nullptr})), "Items:"},
  };
  for (const auto& [node, walk] : cases) {
    SCOPED_TRACE(KindOf(node).name());
    EXPECT_EQ(WalkText(*node), walk);
  }
}

TEST(ExprKinds, ExitAlwaysReportsItsFlag) {
  NodePtr exit = NewExit(nullptr, false);
  auto first = exit->Attributes();
  // A fatal assertion is needed because the following lines dereference the optional.
  ASSERT_TRUE(first.has_value());
  // The entry is there although the flag is false: whether a map is returned, and which fields go
  // in it, depends on the field types and not on their values. The absent Expr is a child and so
  // never counts as an attribute.
  EXPECT_EQ(first->size(), 1u);
  EXPECT_EQ(std::get<bool>(first->at("IsDie")), false);
  (*first)["IsDie"] = true;
  // Attributes builds a new map on each call, so the change made to the first one must not show up
  // in the second.
  EXPECT_EQ(std::get<bool>(exit->Attributes()->at("IsDie")), false);
  // The field itself must be untouched as well. The downcast is valid because NewExit built this
  // node as an Exit.
  EXPECT_FALSE(static_cast<const Exit&>(*exit).IsDie);
}

TEST(ExprKinds, NamesakesAreDistinctKinds) {
  NodePtr a = X("a");
  NodePtr b = X("b");
  for (const auto& [assign, binary] : kNamesakes) {
    // The handles are passed as copies, so a and b remain usable and become children of both x and
    // y. This is allowed: linking a child leaves it in its own arena and makes the new parent's
    // arena depend on it.
    NodePtr x = assign(a, b);
    NodePtr y = binary(a, b);
    SCOPED_TRACE(KindOf(x).name());
    EXPECT_NE(KindOf(x), KindOf(y));
    // The comparer must tell the two apart too. Their operands are the same nodes, but the
    // assignment holds them as Variable and Expression, the binary operator as Left and Right.
    EXPECT_NE(testsupport::Diff(x, y), "");
    // A setter must copy into the same family, not into the kind of the same name in the other
    // one. One node goes through SetPosition and the other through SetComments, here with a null
    // list.
    EXPECT_EQ(KindOf(x->SetPosition(NewPosition(1, 1, 1, 5))), KindOf(x));
    EXPECT_EQ(KindOf(y->SetComments(nullptr)), KindOf(y));
  }
}

}  // namespace
}  // namespace php::node::expr
