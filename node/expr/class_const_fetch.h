#pragma once
#include "node/kind.h"

namespace php::node::expr {

// A class constant "Foo::NAME", also "Foo::class". The walk visits the
// constant's name before the class.
class ClassConstFetch final : public Kind<ClassConstFetch> {
 public:
  Child Class;
  Child ConstantName;
  static constexpr auto Fields() {
    return std::tuple{Field("Class", &ClassConstFetch::Class),
                      Field("ConstantName", &ClassConstFetch::ConstantName)};
  }
  static constexpr auto WalkOrder() {
    return std::tuple{Field("ConstantName", &ClassConstFetch::ConstantName),
                      Field("Class", &ClassConstFetch::Class)};
  }
};

inline NodePtr NewClassConstFetch(NodePtr Class, NodePtr ConstantName) {
  return Build<ClassConstFetch>(std::move(Class), std::move(ConstantName));
}

}  // namespace php::node::expr
