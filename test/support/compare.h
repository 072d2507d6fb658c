#pragma once
// The tree comparer of the tests: renders a tree field by field (the private
// position and comments included, absent references as nil, one list element
// a line, text quoted, no kind names) and gives the shortest line diff of two
// renderings.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "node/node.h"

namespace php::testsupport {

// One line of a rendering: its indentation (one space a level) and its text.
// Kept apart so that a very deep tree renders in linear space.
struct Line {
  int64_t indent = 0;
  std::string text;
  friend bool operator==(const Line&, const Line&) = default;
};

// Text in double quotes, with backslash escapes for quotes, backslashes and
// control characters.
std::string Quote(std::string_view s);

// Renders a tree (a null root renders as nil) without recursing per level.
std::vector<Line> Render(const node::NodePtr& root);

// The rendering as text, lines joined by newlines.
std::string RenderText(const node::NodePtr& root);

// The shortest line diff from `expected` to `actual` (Myers): each line
// prefixed "-" (only expected), "+" (only actual) or " " (common), the
// expected side first within a run of changes, joined by newlines with none
// at the end. Empty when the two are equal.
std::string LineDiff(const std::vector<Line>& expected, const std::vector<Line>& actual);
std::string LineDiff(const std::vector<std::string>& expected,
                     const std::vector<std::string>& actual);

// The diff of the two trees' renderings; empty when they render alike.
std::string Diff(const node::NodePtr& expected, const node::NodePtr& actual);

}  // namespace php::testsupport
