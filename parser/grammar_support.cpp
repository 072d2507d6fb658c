#include "parser/grammar_support.h"

namespace php::parser {

comment::List CommentsOfNode(const NodePtr& n) {
  static const comment::List kNone = comment::MakeList({});
  if (n && n->Comments() && *n->Comments()) return *n->Comments();
  return kNone;
}

}  // namespace php::parser
