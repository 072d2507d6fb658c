/*
 * Writes a tree as one line by appending to a single string. Sexp starts a Printer at the root;
 * Node writes the kind, position and comment marks, then has the node report its fields, and Child
 * and List lead back to Node for nested nodes. The calls therefore nest with the depth of the
 * tree.
 */
#include "test/support/sexp.h"

#include "test/support/compare.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace php::testsupport {
namespace {


class Printer : public node::FieldVisitor {
 public:
  explicit Printer(std::string& out) : out_(out) {}
  void Node(const node::Node* n) {
    if (n == nullptr) {
      out_ += "nil";
      return;
    }
    out_ += KindName(*n);
    if (const auto& p = n->Position()) {
      out_ += '@' + std::to_string(p->StartLine) + "-" + std::to_string(p->EndLine) + ":" +
              std::to_string(p->StartPos) + "-" + std::to_string(p->EndPos);
    }
    if (const auto& c = n->Comments()) out_ += *c ? '#' + std::to_string((*c)->size()) : "#-";
    out_ += "(";
    // A new printer starts with first_ true, so the inner fields get no leading comma and the
    // outer node keeps its own separator state.
    Printer fields(out_);
    n->Fields(fields);
    out_ += ")";
  }
  void Child(std::string_view name, const node::Node* child) override {
    Name(name);
    Node(child);
  }
  void List(std::string_view name, const node::NodeList& list) override {
    Name(name);
    // An absent list prints as - and an empty one as [], a difference that the rendering in
    // compare.cpp does not show.
    if (!list) {
      out_ += "-";
      return;
    }
    out_ += "[";
    for (size_t i = 0; i < list->size(); ++i) {
      if (i) out_ += ", ";
      Node((*list)[i].get());
    }
    out_ += "]";
  }
  void Bool(std::string_view name, bool value) override {
    Name(name);
    out_ += value ? "true" : "false";
  }
  void String(std::string_view name, std::string_view value) override {
    Name(name);
    out_ += Quote(value);
  }
  void Token(std::string_view name, const token::Token& value) override {
    Name(name);
    out_ += "tok" + Quote(value.Value);
  }

 private:
  void Name(std::string_view name) {
    if (!first_) out_ += ", ";
    first_ = false;
    out_ += name;
    out_ += "=";
  }
  std::string& out_;
  bool first_ = true;
};

}  // namespace

std::string KindName(const node::Node& n) {
  const char* mangled = typeid(n).name();
  int status = 0;
  // __cxa_demangle returns memory from malloc, or null when it fails, so the result is released
  // with free.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 ? demangled.get() : mangled;
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string Sexp(const node::NodePtr& root) {
  std::string out;
  Printer(out).Node(root.get());
  return out;
}

std::string CommentTexts(const node::Node& n) {
  const node::CommentsCell& cell = n.Comments();
  if (!cell) return "nil";
  // A list that is present but empty passes both tests and gives an empty string.
  if (!*cell) return "-";
  std::string out;
  for (const auto& c : **cell) out += (out.empty() ? "" : " ") + c->String();
  return out;
}

}  // namespace php::testsupport
