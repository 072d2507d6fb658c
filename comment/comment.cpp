/*
 * Builds both comment kinds as shared, immutable objects, moving the text in without checking its
 * delimiters.
 */
#include "comment/doc_comment.h"
#include "comment/plain_comment.h"

namespace php::comment {

CommentPtr NewPlainComment(std::string value) {
  return std::make_shared<const PlainComment>(std::move(value));
}

CommentPtr NewDocComment(std::string value) {
  return std::make_shared<const DocComment>(std::move(value));
}

}  // namespace php::comment
