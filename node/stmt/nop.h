#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// The empty statement: a lone ";" (a closing tag reads as one too).
class Nop final : public NoFieldsKind<Nop> {};

inline NodePtr NewNop() { return Nop::Make(); }

}  // namespace php::node::stmt
