#pragma once
// A visitor that records every call of a walk as one line: "enter K",
// "key Name", "leave K", where K is the node's C++ type name.
#include <string>
#include <typeinfo>
#include <vector>

#include "node/node.h"

namespace php::testsupport {

class Recorder : public node::Visitor {
 public:
  explicit Recorder(bool enter = true) : enter_(enter) {}
  bool EnterNode(const node::Node& n) override {
    calls.push_back("enter " + KindOf(n));
    return enter_;
  }
  node::Visitor* GetChildrenVisitor(std::string_view key) override {
    calls.push_back("key " + std::string(key));
    return this;
  }
  void LeaveNode(const node::Node& n) override { calls.push_back("leave " + KindOf(n)); }

  // Only the "key ..." lines, in order.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& c : calls)
      if (c.rfind("key ", 0) == 0) keys.push_back(c.substr(4));
    return keys;
  }

  static std::string KindOf(const node::Node& n) { return typeid(n).name(); }

  std::vector<std::string> calls;

 private:
  bool enter_;
};

}  // namespace php::testsupport
