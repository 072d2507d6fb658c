// The workload that a profile-guided build of the library is trained on:
// every PHP file under the paths given (files, or directories searched
// recursively) parsed a few times, the way a tool parses a code base.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "parser/parser.h"

namespace {

void Collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& out) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    out.push_back(path);
    return;
  }
  for (std::filesystem::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".php") out.push_back(it->path());
  }
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kRounds = 3;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) Collect(argv[i], files);
  if (files.empty()) {
    std::cerr << "usage: " << argv[0] << " FILE_OR_DIRECTORY...: no PHP file found\n";
    return 2;
  }
  std::vector<std::string> sources;
  std::size_t bytes = 0;
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    sources.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    bytes += sources.back().size();
  }
  // The training only counts the syntax errors.
  std::size_t rejected = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (std::size_t i = 0; i < files.size(); ++i) {
      rejected += !php::parser::ParseWithStatus(std::string_view(sources[i]), files[i].string()).accepted;
    }
  }
  std::cout << "parsed " << files.size() << " files (" << bytes << " bytes) " << kRounds << " times; "
            << rejected / kRounds << " with a syntax error\n";
  return 0;
}
