#pragma once
#include "comment/comment.h"

namespace php::comment {

// A documentation comment: one that opens with "/**".
class DocComment final : public Comment {
 public:
  explicit DocComment(std::string value) : value_(std::move(value)) {}
  const std::string& String() const override { return value_; }

 private:
  std::string value_;
};

CommentPtr NewDocComment(std::string value);

}  // namespace php::comment
