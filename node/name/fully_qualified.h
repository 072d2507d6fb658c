#pragma once
#include "node/name/parts_kind.h"

namespace php::node::name {

// A name with a leading backslash (\Foo\Bar). Keeps its kind through
// SetPosition and SetComments, so it stays distinct from a plain Name.
class FullyQualified final : public PartsKind<FullyQualified> {};

inline NodePtr NewFullyQualified(ListArg Parts) { return Build<FullyQualified>(std::move(Parts)); }

}  // namespace php::node::name
