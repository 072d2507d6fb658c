/*
 * Turns a node tree into indented lines and finds the shortest diff between two such renderings.
 * Renderer pops pending items off a stack: a finished line goes straight to the output, while
 * Expand opens a value into a first line, its members and a closing line. Diff renders both trees
 * and sends the lines through LineDiff to Format, which prints the script found by EditScript.
 * Pending values mostly point into the tree, so it must stay alive and unchanged until Render
 * returns.
 */
#include "test/support/compare.h"

#include <algorithm>
#include <cstdio>
#include <variant>

namespace php::testsupport {

std::string Quote(std::string_view s) {
  std::string out = "\"";
  // Reading bytes as unsigned keeps those from 0x80 up out of the c < 0x20 test below, so UTF-8
  // text passes through unchanged and does not turn into hex escapes.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\v': out += "\\v"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

namespace {


// A value still to be rendered.
using Value = std::variant<std::string,               // a scalar, already as text
                           const node::Node*,         // a node record
                           node::Position,            // a position record
                           const node::CommentsCell*, // a comments cell (non-null)
                           const comment::List*,      // a comment list
                           const comment::Comment*,   // a comment record
                           const node::NodeList*,     // a node list
                           const token::Token*>;      // a token record

// One step of the work list: a line to emit, or a value to render at an
// indentation between a prefix ("Name: ") and a suffix (",").
struct Work {
  // When set, line is emitted as it stands and the other members are ignored; otherwise only
  // line.indent is read, as the indentation of value.
  bool isLine = false;
  Line line;
  Value value;
  std::string prefix;
  std::string suffix;
};

// Collects a record's fields as work items, in declaration order.
class FieldCollector : public node::FieldVisitor {
 public:
  explicit FieldCollector(std::vector<Work>& fields, int64_t indent)
      : fields_(fields), indent_(indent) {}
  void Add(std::string_view name, Value v) {
    Work w;
    w.line.indent = indent_;
    w.value = std::move(v);
    w.prefix = std::string(name) + ": ";
    w.suffix = ',';
    fields_.push_back(std::move(w));
  }
  void Child(std::string_view name, const node::Node* child) override {
    // A null child turns into the text nil here because Expand dereferences node pointers without
    // a check.
    Add(name, child ? Value(child) : Value(std::string("nil")));
  }
  // Stores the address of the list, which is read only after Fields has returned, so a node must
  // pass a list it holds itself and not a temporary; Token relies on the same.
  void List(std::string_view name, const node::NodeList& list) override { Add(name, &list); }
  void Bool(std::string_view name, bool value) override {
    Add(name, std::string(value ? "true" : "false"));
  }
  void String(std::string_view name, std::string_view value) override {
    Add(name, Quote(value));
  }
  void Token(std::string_view name, const token::Token& value) override { Add(name, &value); }

 private:
  std::vector<Work>& fields_;
  int64_t indent_;
};

class Renderer {
 public:
  std::vector<Line> Run(const node::NodePtr& root) {
    Work w;
    w.value = root ? Value(root.get()) : Value(std::string("nil"));
    stack_.push_back(std::move(w));
    while (!stack_.empty()) {
      Work item = std::move(stack_.back());
      stack_.pop_back();
      if (item.isLine) {
        out_.push_back(std::move(item.line));
      } else {
        Expand(std::move(item));
      }
    }
    return std::move(out_);
  }

 private:
  void Emit(int64_t indent, std::string text) { out_.push_back(Line{indent, std::move(text)}); }

  // Opens a record or list and schedules its members and its closing line.
  void Open(const Work& item, const char* open, const char* close, std::vector<Work> members) {
    Emit(item.line.indent, item.prefix + open);
    Work closing;
    closing.isLine = true;
    closing.line = Line{item.line.indent, close + item.suffix};
    // The stack is last in, first out, so the closing line goes in first and the members follow in
    // reverse. With members A and B it holds close, B, A: whatever A pushes is finished before B
    // comes up, and the closing line comes last.
    stack_.push_back(std::move(closing));
    for (auto it = members.rbegin(); it != members.rend(); ++it) stack_.push_back(std::move(*it));
  }

  Work Member(int64_t indent, Value v, std::string prefix) {
    Work w;
    w.line.indent = indent;
    w.value = std::move(v);
    w.prefix = std::move(prefix);
    w.suffix = ',';
    return w;
  }

  // A list renders one element a line; an absent list like an empty one, an
  // absent element as nil.
  template <class List>
  void OpenList(const Work& item, const List& list) {
    std::vector<Work> members;
    if (list) {
      for (const auto& e : *list)
        members.push_back(e ? Member(item.line.indent + 1, e.get(), "")
                            : Member(item.line.indent + 1, std::string("nil"), ""));
    }
    Open(item, "[", "]", std::move(members));
  }

  void Expand(Work item) {
    const int64_t in = item.line.indent + 1;
    std::vector<Work> members;
    if (auto* s = std::get_if<std::string>(&item.value)) {
      Emit(item.line.indent, item.prefix + *s + item.suffix);
    } else if (auto* n = std::get_if<const node::Node*>(&item.value)) {
      const node::Node& node = **n;
      const node::PositionPtr position = node.Position();
      members.push_back(position ? Member(in, *position, "position: ")
                                 : Member(in, std::string("nil"), "position: "));
      // An unset cell becomes nil at this point, which is what lets the cell branch below
      // dereference it unchecked.
      members.push_back(node.Comments() ? Member(in, &node.Comments(), "comments: ")
                                        : Member(in, std::string("nil"), "comments: "));
      FieldCollector fields(members, in);
      node.Fields(fields);
      Open(item, "{", "}", std::move(members));
    } else if (auto* p = std::get_if<node::Position>(&item.value)) {
      const node::Position& pos = *p;
      members.push_back(Member(in, std::to_string(pos.StartLine), "StartLine: "));
      members.push_back(Member(in, std::to_string(pos.EndLine), "EndLine: "));
      members.push_back(Member(in, std::to_string(pos.StartPos), "StartPos: "));
      members.push_back(Member(in, std::to_string(pos.EndPos), "EndPos: "));
      Open(item, "{", "}", std::move(members));
    } else if (auto* cell = std::get_if<const node::CommentsCell*>(&item.value)) {
      item.value = &**(*cell);  // the cell renders as the list it holds
      Expand(std::move(item));
    } else if (auto* list = std::get_if<const comment::List*>(&item.value)) {
      OpenList(item, **list);
    } else if (auto* c = std::get_if<const comment::Comment*>(&item.value)) {
      members.push_back(Member(in, Quote((*c)->String()), "value: "));
      Open(item, "{", "}", std::move(members));
    } else if (auto* nodes = std::get_if<const node::NodeList*>(&item.value)) {
      OpenList(item, **nodes);
    } else if (auto* t = std::get_if<const token::Token*>(&item.value)) {
      const token::Token& tok = **t;
      members.push_back(Member(in, Quote(tok.Value), "Value: "));
      members.push_back(Member(in, std::to_string(tok.StartLine), "StartLine: "));
      members.push_back(Member(in, std::to_string(tok.EndLine), "EndLine: "));
      members.push_back(Member(in, std::to_string(tok.StartPos), "StartPos: "));
      members.push_back(Member(in, std::to_string(tok.EndPos), "EndPos: "));
      members.push_back(Member(in, &tok.Comments(), "comments: "));
      Open(item, "{", "}", std::move(members));
    }
  }

  std::vector<Work> stack_;
  std::vector<Line> out_;
};

std::string Text(const Line& l) { return std::string(static_cast<size_t>(l.indent), ' ') + l.text; }

// Myers' O(ND) shortest edit script over a[lo..) and b[lo..), after the common
// prefix and suffix are set aside. Returns the operations in order:
// ' ' common, '-' only in a, '+' only in b.
template <class T>
std::vector<char> EditScript(const std::vector<T>& a, const std::vector<T>& b) {
  const int64_t n = static_cast<int64_t>(a.size()), m = static_cast<int64_t>(b.size());
  int64_t pre = 0;
  while (pre < n && pre < m && a[pre] == b[pre]) ++pre;
  // The suffix may not reach into the prefix, or a line would count twice: for a = [x] and b = [x,
  // x] the prefix takes the one line of a, suf stays 0, and one line of b is left to insert.
  int64_t suf = 0;
  while (suf < n - pre && suf < m - pre && a[n - 1 - suf] == b[m - 1 - suf]) ++suf;
  const int64_t N = n - pre - suf, M = m - pre - suf;
  std::vector<char> ops(static_cast<size_t>(pre), ' ');
  // trace[d] holds V for k in [-d, d] after step d.
  std::vector<std::vector<int64_t>> trace;
  const int64_t max = N + M;
  // v[off + k] is the furthest x reached on diagonal k = x - y. Diagonals run from -max to max and
  // a neighbour on either side may be read, hence 2 * max + 3 slots. Step 0 reads v[off + 1],
  // whose initial zero makes it start at x = 0.
  std::vector<int64_t> v(static_cast<size_t>(2 * max + 3), 0);
  const int64_t off = max + 1;
  int64_t found = -1;
  for (int64_t d = 0; d <= max && found < 0; ++d) {
    // After d edits k has the same parity as d, so stepping by 2 leaves the neighbours from step d
    // - 1 intact to be read.
    for (int64_t k = -d; k <= d; k += 2) {
      int64_t x;
      // Coming from k + 1 inserts a line of b and keeps x; coming from k - 1 deletes a line of a
      // and adds 1 to x. The neighbour further along wins, and a tie goes to the deletion.
      if (k == -d || (k != d && v[off + k - 1] < v[off + k + 1])) {
        x = v[off + k + 1];
      } else {
        x = v[off + k - 1] + 1;
      }
      int64_t y = x - k;
      while (x < N && y < M && a[pre + x] == b[pre + y]) ++x, ++y;
      v[off + k] = x;
      if (x >= N && y >= M) {
        found = d;
        break;
      }
    }
    // The slice puts diagonal k at index k + d. Saving just these 2d + 1 entries ties the memory
    // used to the number of edits and not to the full width of v.
    trace.emplace_back(v.begin() + (off - d), v.begin() + (off + d + 1));
  }
  // Walk back through the trace.
  std::vector<char> middle;
  int64_t x = N, y = M;
  for (int64_t d = found; d > 0; --d) {
    const auto& prev = trace[static_cast<size_t>(d - 1)];
    auto at = [&](int64_t k) { return prev[static_cast<size_t>(k + d - 1)]; };
    const int64_t k = x - y;
    int64_t pk;
    // Repeats the forward choice on the values saved then, so it finds the same predecessor; a
    // different tie rule here would leave the path.
    if (k == -d || (k != d && at(k - 1) < at(k + 1))) {
      pk = k + 1;
    } else {
      pk = k - 1;
    }
    const int64_t px = at(pk), py = px - pk;
    while (x > px && y > py) middle.push_back(' '), --x, --y;
    // The matching lines after the edit are already stepped over, so x equal to px means an
    // insertion and x one greater a deletion. For a = [A, B, C] and b = [A, C], prefix and suffix
    // leave N = 1 and M = 0; step 1 ends on k = 1 with px = 0, giving '-', and the whole script is
    // ' ', '-', ' '.
    middle.push_back(x == px ? '+' : '-');
    x = px;
    y = py;
  }
  while (x > 0 && y > 0) middle.push_back(' '), --x, --y;
  ops.insert(ops.end(), middle.rbegin(), middle.rend());
  ops.insert(ops.end(), static_cast<size_t>(suf), ' ');
  return ops;
}

template <class T, class ToText>
std::string Format(const std::vector<T>& a, const std::vector<T>& b, ToText text) {
  std::vector<char> ops = EditScript(a, b);
  // Equal inputs give an empty string and not a listing of common lines, so callers can test the
  // result with empty().
  if (std::all_of(ops.begin(), ops.end(), [](char c) { return c == ' '; }) && a.size() == b.size())
    return "";
  std::vector<std::string> out;
  size_t ia = 0, ib = 0;
  for (size_t i = 0; i < ops.size();) {
    if (ops[i] == ' ') {
      out.push_back(' ' + text(a[ia++]));
      ++ib;
      ++i;
      continue;
    }
    // A run of changes: the expected side's lines first.
    size_t j = i;
    // Insertions wait here until the run ends, so a script of +, -, + prints the '-' line and then
    // both '+' lines, in their order in b.
    std::vector<std::string> added;
    for (; j < ops.size() && ops[j] != ' '; ++j) {
      if (ops[j] == '-') {
        out.push_back('-' + text(a[ia++]));
      } else {
        added.push_back('+' + text(b[ib++]));
      }
    }
    out.insert(out.end(), added.begin(), added.end());
    i = j;
  }
  std::string joined;
  for (size_t i = 0; i < out.size(); ++i) {
    if (i) joined += '\n';
    joined += out[i];
  }
  return joined;
}

}  // namespace

std::vector<Line> Render(const node::NodePtr& root) { return Renderer().Run(root); }

std::string RenderText(const node::NodePtr& root) {
  std::string s;
  for (const Line& l : Render(root)) {
    if (!s.empty()) s += '\n';
    s += Text(l);
  }
  return s;
}

std::string LineDiff(const std::vector<Line>& expected, const std::vector<Line>& actual) {
  return Format(expected, actual, Text);
}

std::string LineDiff(const std::vector<std::string>& expected,
                     const std::vector<std::string>& actual) {
  return Format(expected, actual, [](const std::string& s) { return s; });
}

// Positions and comments are part of the rendering, so trees that differ just there still give a
// diff; two null roots both render as nil and give none.
std::string Diff(const node::NodePtr& expected, const node::NodePtr& actual) {
  return LineDiff(Render(expected), Render(actual));
}

}  // namespace php::testsupport
