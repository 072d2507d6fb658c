// Every PHP file of the WordPress package must be accepted.
#include <gtest/gtest.h>

#include <iostream>

#include "parser/parser.h"
#include "test/support/corpus.h"

namespace php::parser {
namespace {

TEST(Corpus, EveryWordPressFileIsAccepted) {
  const auto files = corpus::load(corpus::kWordPressDir);
  // Without this floor an empty corpus would pass, since the loop would check nothing; exactly 500
  // files still fails.
  ASSERT_GT(files.size(), 500u) << corpus::kWordPressDir
                                << " is missing: install the Debian package wordpress";
  size_t bytes = 0;
  for (const auto& f : files) {
    bytes += f.bytes.size();
    ParseResult r = ParseWithStatus(std::string_view(f.bytes), f.path);
    // The first rejected file ends the test, so later files go unparsed and the totals below are
    // not printed.
    ASSERT_TRUE(r.accepted) << f.path << ": " << r.message;
    ASSERT_NE(r.root, nullptr) << f.path;
  }
  std::cout << files.size() << " files, " << bytes << " bytes\n";
}

}  // namespace
}  // namespace php::parser
