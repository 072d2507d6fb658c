#pragma once
#include "comment/comment.h"

namespace php::comment {

// An ordinary block comment, "/* ... */". (Line comments, "//" and "#", are
// not collected.)
class PlainComment final : public Comment {
 public:
  explicit PlainComment(std::string value) : value_(std::move(value)) {}
  const std::string& String() const override { return value_; }

 private:
  std::string value_;
};

CommentPtr NewPlainComment(std::string value);

}  // namespace php::comment
