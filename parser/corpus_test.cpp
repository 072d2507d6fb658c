// Every PHP file of the WordPress package must be accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "parser/parser.h"

namespace php::parser {
namespace {

constexpr const char* kCorpus = "/usr/share/wordpress";

TEST(Corpus, EveryWordPressFileIsAccepted) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(fs::is_directory(kCorpus)) << kCorpus << " is missing: install the Debian package wordpress";
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(kCorpus))
    if (e.path().extension() == ".php" && e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_GT(files.size(), 500u);
  size_t bytes = 0;
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string src = ss.str();
    bytes += src.size();
    ParseResult r = ParseWithStatus(std::string_view(src), f.string());
    ASSERT_TRUE(r.accepted) << f.string() << ": " << r.message;
    ASSERT_NE(r.root, nullptr) << f.string();
  }
  std::cout << files.size() << " files, " << bytes << " bytes\n";
}

}  // namespace
}  // namespace php::parser
