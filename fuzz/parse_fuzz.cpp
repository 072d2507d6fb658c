// libFuzzer target: any bytes given to Parse must neither crash nor hang, and
// what the parse reports and builds must hold together. For every input:
// - accepted exactly when no syntax error was written: then `message` is
//   empty, else it is the last of `messages`; every other message is a
//   byte-order mark's (which does not fail a parse; the input is text, so no
//   read can fail); a syntax error's line and byte position lie inside the
//   input or just past its end, and are -1 when it was accepted;
// - every positioned node that holds source text holds bytes of its own
//   span (from its first byte to the end of the character at its end
//   position): numbers, magic constants, inline HTML, name parts,
//   identifiers and encapsed parts hold exactly those bytes (the number of a
//   negative offset inside a string, "$a[-1]", spans its minus as well and
//   holds the bytes after it); a string holds bytes that lie inside its
//   span, which lies inside the input (a quoted string holds its token as
//   written, a heredoc or nowdoc only its body); a token that a node keeps
//   holds exactly the bytes of its own span;
// - the tree compared with itself gives an empty diff;
// - the walk leaves every node it enters (but the kind that never leaves)
//   in the reverse order of entering, and ends balanced.
// A failed check prints what failed on the standard output (the fuzzer
// closes the standard error stream) and aborts, so libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "node/node.h"
#include "node/scalar/lnumber.h"
#include "node/scalar/string.h"
#include "parser/lexer_source.h"
#include "parser/parser.h"
#include "test/support/compare.h"
#include "test/support/sexp.h"

namespace {

using php::node::Node;
using php::node::NodeList;
using php::node::NodePtr;

[[noreturn]] void Fail(const std::string& what) {
  std::printf("tree check failed: %s\n", what.c_str());
  std::fflush(stdout);
  std::abort();
}

constexpr std::string_view kBomMessage = ": unicode (UTF-8) BOM in middle of file";

void CheckMessages(const php::parser::ParseResult& r, std::string_view src) {
  if (r.accepted != r.message.empty()) Fail("accepted, yet a syntax error was written, or the reverse");
  // A syntax error stands inside the input or just past its end, its
  // column no further into its line than its position.
  const bool placed = r.errorLine >= 1 && r.errorPos >= 1 && r.errorPos <= static_cast<int64_t>(src.size()) + 1 &&
                      r.errorColumn >= 1 && r.errorColumn <= r.errorPos;
  if (r.accepted ? r.errorLine != -1 || r.errorPos != -1 || r.errorColumn != -1 : !placed) {
    Fail("a syntax error's place is wrong");
  }
  if (!r.accepted && (r.messages.empty() || r.messages.back() != r.message)) {
    Fail("the syntax error is not the last message");
  }
  const size_t notices = r.messages.size() - (r.accepted ? 0 : 1);
  for (size_t i = 0; i < notices; ++i) {
    const std::string& m = r.messages[i];
    if (m.size() < kBomMessage.size() || m.compare(m.size() - kBomMessage.size(), kBomMessage.size(), kBomMessage) != 0) {
      Fail("an unexpected message: " + m);
    }
  }
}

// The bytes of the span from startPos to endPos (offsets from 1, both ends
// included; endPos is where the span's last character starts, so the span
// ends with that whole UTF-8 character), or false when the span does not lie
// inside the input.
bool SpanText(std::string_view src, int64_t startPos, int64_t endPos, std::string_view& out) {
  if (startPos < 1 || endPos < startPos - 1 || endPos > static_cast<int64_t>(src.size())) return false;
  size_t end = static_cast<size_t>(endPos);  // one past the span's last byte
  if (endPos >= startPos) {
    int32_t cp;
    end += static_cast<size_t>(php::parser::decodeUtf8(src.data() + endPos - 1, src.data() + src.size(), cp)) - 1;
  }
  out = src.substr(static_cast<size_t>(startPos - 1), end - static_cast<size_t>(startPos - 1));
  return true;
}

// The number of a negative offset inside a string ("$a[-1]") spans its minus
// as well.
bool IsNegatedOffset(std::string_view span, std::string_view value) {
  return span.size() == value.size() + 1 && span[0] == '-' && span.substr(1) == value;
}

// Checks the source text of every node of the tree, walking every field
// (walked or not) with a work list, since a tree can be as deep as its
// input is long.
class TextChecker final : public php::node::FieldVisitor {
 public:
  explicit TextChecker(std::string_view src) : src_(src) {}

  void Run(const NodePtr& root) {
    pending_.push_back(root.get());
    while (!pending_.empty()) {
      node_ = pending_.back();
      pending_.pop_back();
      node_->Fields(*this);
    }
  }

  void Child(std::string_view, const Node* child) override {
    if (child) pending_.push_back(child);
  }
  void List(std::string_view, const NodeList& list) override {
    for (const auto& n : list) {
      if (n) pending_.push_back(n.get());
    }
  }
  void Bool(std::string_view, bool) override {}
  void String(std::string_view name, std::string_view value) override {
    const php::node::PositionPtr position = node_->Position();
    if (name != "Value" || !position) return;
    const auto& p = *position;
    std::string_view span;
    if (!SpanText(src_, p.StartPos, p.EndPos, span)) Fail(Describe("its span lies outside the input"));
    if (span == value) return;  // the common case, before any look at the kind
    if (dynamic_cast<const php::node::scalar::String*>(node_) != nullptr) {
      if (span.find(value) == std::string_view::npos) Fail(Describe("its text lies outside its span"));
    } else if (!IsNegatedOffset(span, value) || dynamic_cast<const php::node::scalar::Lnumber*>(node_) == nullptr) {
      Fail(Describe("its text is not its span"));
    }
  }
  void Token(std::string_view, const php::token::Token& t) override {
    std::string_view span;
    if (!SpanText(src_, t.StartPos, t.EndPos, span) || span != t.Value) Fail(Describe("a token's text is not its span"));
  }

 private:
  std::string Describe(const char* what) const {
    return php::testsupport::KindName(*node_) + ": " + what + ": " + php::testsupport::Sexp(NodePtr(NodePtr(), node_));
  }

  std::string_view src_;
  const Node* node_ = nullptr;
  std::vector<const Node*> pending_;
};

// Enters and leaves in balance: each LeaveNode is for the last node entered
// and not yet left.
class BalanceChecker final : public php::node::Visitor {
 public:
  bool EnterNode(const Node& n) override {
    open_.push_back(&n);
    return true;
  }
  php::node::Visitor* GetChildrenVisitor(std::string_view) override { return this; }
  void LeaveNode(const Node& n) override {
    if (open_.empty() || open_.back() != &n) Fail("the walk left a node that it was not in");
    open_.pop_back();
  }
  void Finish() const {
    if (!open_.empty()) Fail("the walk ended inside a node");
  }

 private:
  std::vector<const Node*> open_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view src(reinterpret_cast<const char*>(data), size);
  const php::parser::ParseResult r = php::parser::ParseWithStatus(src, "fuzz.php");
  if (r.root == nullptr) Fail("no root");
  CheckMessages(r, src);
  TextChecker(src).Run(r.root);
  if (!php::testsupport::Diff(r.root, r.root).empty()) Fail("the tree differs from itself");
  BalanceChecker balance;
  r.root->Walk(balance);
  balance.Finish();
  return 0;
}
