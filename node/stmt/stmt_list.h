#pragma once
#include "node/stmt/shapes.h"

namespace php::node::stmt {

// A braced block, the statements of an alternative-syntax body, or a whole file.
class StmtList final : public StmtsKind<StmtList> {};

inline NodePtr NewStmtList(ListArg Stmts) { return Build<StmtList>(std::move(Stmts)); }

}  // namespace php::node::stmt
