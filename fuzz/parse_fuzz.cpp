// libFuzzer target: any bytes given to Parse must neither crash nor hang, and
// the tree must survive a walk and its destruction.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "node/node.h"
#include "parser/parser.h"

namespace {

class CountingVisitor : public php::node::Visitor {
 public:
  bool EnterNode(const php::node::Node&) override { return ++count, true; }
  php::node::Visitor* GetChildrenVisitor(std::string_view) override { return this; }
  void LeaveNode(const php::node::Node&) override {}
  size_t count = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view src(reinterpret_cast<const char*>(data), size);
  auto result = php::parser::ParseWithStatus(src, "fuzz.php");
  CountingVisitor v;
  result.root->Walk(v);
  return 0;
}
