#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// "__halt_compiler();": what follows it is not parsed.
class HaltCompiler final : public NoFieldsKind<HaltCompiler> {};

inline NodePtr NewHaltCompiler() { return HaltCompiler::Make(); }

}  // namespace php::node::stmt
