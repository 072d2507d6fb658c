#pragma once
#include "node/kind.h"

namespace php::node::stmt {

// A try block with its catch clauses (a present list, maybe empty) and an
// optional Finally.
class Try final : public Kind<Try> {
 public:
  NodeList Stmts;
  NodeList Catches;
  Child Finally;
  static constexpr auto Fields() {
    return std::tuple{Field("Stmts", &Try::Stmts), Field("Catches", &Try::Catches),
                      Field("Finally", &Try::Finally)};
  }
};

inline NodePtr NewTry(ListArg Stmts, ListArg Catches, NodePtr Finally) {
  return Build<Try>(std::move(Stmts), std::move(Catches), std::move(Finally));
}

}  // namespace php::node::stmt
