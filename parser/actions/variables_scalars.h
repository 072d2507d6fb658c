#pragma once
// Helpers of the grammar actions of variables, calls, member access, scalars,
// constants, array literals and interpolated strings.
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

#include "parser/grammar_support.h"

namespace php::parser {

// A "list(...)" destructuring target spanning from `list` to ')'.
inline NodePtr ListTarget(const token::Token& listToken, const GrammarList& items,
                          const token::Token& close) {
  return SpanTokens(php::node::expr::NewList(items), listToken, close);
}

// An element list less one trailing empty slot: a single trailing comma
// leaves no trace, any other empty slot stays as an absent entry.
inline GrammarList DropTrailingEmptySlot(GrammarList list) {
  if (list && !list->empty() && !list->back()) list->pop_back();
  return list;
}

// Whether `text` as a whole is a decimal integer that fits in 64 signed bits:
// an optional '+' or '-', then one or more digits and nothing else.
inline bool IsDecimalInt64(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    digits.remove_prefix(1);
  }
  if (digits.empty()) return false;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  // from_chars takes a '-' but not a '+'; the digits were checked above.
  std::string_view number = text.front() == '+' ? digits : text;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  return ec == std::errc() && end == number.data() + number.size();
}

// The offset of "$a[12]" inside a string: an Lnumber when the digits are a
// 64-bit decimal integer, else a String holding the text as written.
inline NodePtr NumStringOffset(const token::Token& t) {
  return FromToken(IsDecimalInt64(t.Value) ? NewLnumber(t.Value) : NewString(t.Value), t);
}

// The offset of "$a[-12]" inside a string: a UnaryMinus over the Lnumber when
// the digits alone are a 64-bit decimal integer, else a String of '-' and the
// digits. Every node spans from the minus to the digits and carries the
// minus's comments.
inline NodePtr NegativeNumStringOffset(const token::Token& minus, const token::Token& t) {
  auto finish = [&](NodePtr&& n) { return SpanTokens(std::move(n), minus, t); };
  if (!IsDecimalInt64(t.Value)) return finish(NewString("-" + std::string(t.Value)));
  return finish(NewUnaryMinus(finish(NewLnumber(t.Value))));
}

// "${name[expr]}" inside a string: the element of the variable named by
// `name`; the Variable spans the name alone and carries the comments of "${".
inline NodePtr NamedVariableOffset(const token::Token& open, const token::Token& name,
                                   NodePtr dim, const token::Token& close) {
  auto variable = Finish(NewVariable(IdentifierOf(name)), open.Comments(),
                         NewTokenPosition(name));
  return SpanTokens(NewArrayDimFetch(variable, dim), open, close);
}

}  // namespace php::parser
