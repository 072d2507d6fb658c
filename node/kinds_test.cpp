// The name and scalar kinds: attributes, kinds kept through the setters, and
// the walks of names and Encapsed.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "node/name/fully_qualified.h"
#include "node/name/name.h"
#include "node/name/name_part.h"
#include "node/name/relative.h"
#include "node/scalar/dnumber.h"
#include "node/scalar/encapsed.h"
#include "node/scalar/encapsed_string_part.h"
#include "node/scalar/lnumber.h"
#include "node/scalar/magic_constant.h"
#include "node/scalar/string.h"
#include "test/support/recorder.h"

namespace php::node {
namespace {

using name::NewFullyQualified;
using name::NewName;
using name::NewNamePart;
using name::NewRelative;

using testsupport::Recorder;

// Yields the dynamic type's name. Its spelling depends on the implementation, so the tests compare
// names with each other and never with literals.
std::string K(const Node& n) { return typeid(n).name(); }

TEST(ValueKinds, AttributesHoldTheTextUnchanged) {
  using Maker = NodePtr (*)(std::string_view);
  // These builders share one signature, so a single loop can cover them all.
  const Maker makers[] = {scalar::NewString, scalar::NewLnumber, scalar::NewDnumber,
                          scalar::NewMagicConstant, scalar::NewEncapsedStringPart, NewNamePart};
  for (Maker make : makers) {
    // The text has quotes, a backslash followed by "n", and a real newline, so unquoting,
    // unescaping or trimming would change it.
    NodePtr n = make("'a\\n'\n");
    auto attrs = n->Attributes();
    ASSERT_TRUE(attrs.has_value());
    ASSERT_EQ(attrs->size(), 1u);
    EXPECT_EQ(std::get<std::string>(attrs->at("Value")), "'a\\n'\n");
    Recorder r;
    n->Walk(r);
    // Just enter and leave: a string field is an attribute, and WalkFieldAt passes over it.
    EXPECT_EQ(r.calls.size(), 2u) << K(*n);
  }
}

TEST(NameKinds, KeepTheirKindThroughTheSetters) {
  ListArg parts = MakeList({NewNamePart("Foo")});
  NodePtr fq = NewFullyQualified(parts);
  NodePtr positioned = fq->SetPosition(NewPosition(1, 1, 1, 4));
  EXPECT_EQ(K(*positioned), K(*fq));
  // The setter works on a copy, so the original still has no position.
  EXPECT_EQ(fq->Position(), nullptr);
  // The copy is shallow: both nodes view the same element array, not merely equal elements.
  EXPECT_EQ(static_cast<const name::FullyQualified&>(*positioned).Parts.get(),
            static_cast<const name::FullyQualified&>(*fq).Parts.get());

  NodePtr rel = NewRelative(parts);
  NodePtr commented = rel->SetComments(comment::MakeList({}));
  EXPECT_EQ(K(*commented), K(*rel));
  // An empty comment list still counts as present.
  EXPECT_NE(commented->Comments(), nullptr);
  EXPECT_NE(K(*commented), K(*NewName(parts)));
  // Their fields hold no bool or string, so Attributes() gives nullopt rather than an empty map.
  for (const NodePtr& n : {NewName(parts), fq, rel}) EXPECT_FALSE(n->Attributes().has_value());
}

TEST(NameKinds, WalkPresentsTheNodeItselfWithItsParts) {
  Recorder r;
  NewFullyQualified(MakeList({NewNamePart("A")}))->Walk(r);
  const std::string fq = K(*NewFullyQualified(nullptr));
  const std::string part = K(*NewNamePart(""));
  EXPECT_EQ(r.calls, (std::vector<std::string>{"enter " + fq, "key Parts", "enter " + part,
                                               "leave " + part, "leave " + fq}));
}

TEST(NameKinds, AbsentAndEmptyPartsWalkDifferently) {
  Recorder empty, absent;
  NewName(MakeList({}))->Walk(empty);
  NewName(nullptr)->Walk(absent);
  // Enter, the "Parts" key and leave. A present empty list has a non-null address, so its key is
  // still reported; a null list loses the key and gives two calls.
  EXPECT_EQ(empty.calls.size(), 3u);
  EXPECT_EQ(empty.calls[1], "key Parts");
  EXPECT_EQ(absent.calls.size(), 2u);
}

TEST(Encapsed, WalkLeavesTheEncapsedLikeEveryKind) {
  const std::string enc = K(*scalar::NewEncapsed(nullptr));
  const std::string part = K(*scalar::NewEncapsedStringPart(""));
  Recorder r;
  // The null second element stays in the list but adds no calls to the walk, so only the first
  // part is entered and left.
  scalar::NewEncapsed(MakeList({scalar::NewEncapsedStringPart("a"), nullptr}))->Walk(r);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"enter " + enc, "key Parts", "enter " + part,
                                               "leave " + part, "leave " + enc}));
  Recorder absent;
  // Without a list there is no key, yet the leave call must still follow the enter.
  scalar::NewEncapsed(nullptr)->Walk(absent);
  EXPECT_EQ(absent.calls, (std::vector<std::string>{"enter " + enc, "leave " + enc}));
  EXPECT_FALSE(scalar::NewEncapsed(nullptr)->Attributes().has_value());
}

}  // namespace
}  // namespace php::node
