// Throughput of parsing the WordPress corpus: lexing, the automaton and the
// grammar's actions, in bytes of source per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "parser/parser.h"

namespace {

const std::vector<std::string>& Corpus() {
  static const std::vector<std::string> files = [] {
    namespace fs = std::filesystem;
    std::vector<fs::path> paths;
    if (fs::is_directory("/usr/share/wordpress"))
      for (const auto& e : fs::recursive_directory_iterator("/usr/share/wordpress"))
        if (e.path().extension() == ".php" && e.is_regular_file()) paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> out;
    for (const auto& p : paths) {
      std::ifstream in(p, std::ios::binary);
      std::ostringstream ss;
      ss << in.rdbuf();
      out.push_back(ss.str());
    }
    return out;
  }();
  return files;
}

void BM_ParseWordPress(benchmark::State& state) {
  const auto& files = Corpus();
  if (files.empty()) {
    state.SkipWithError("the wordpress package is not installed");
    return;
  }
  size_t bytes = 0;
  for (const auto& f : files) bytes += f.size();
  size_t rejected = 0;
  for (auto _ : state) {
    for (const auto& f : files) {
      php::parser::ParseResult r = php::parser::ParseWithStatus(std::string_view(f), "corpus.php");
      rejected += !r.accepted;
      benchmark::DoNotOptimize(r.root);
    }
  }
  if (rejected) state.SkipWithError("a file was rejected");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ParseWordPress)->Unit(benchmark::kMillisecond);

}  // namespace
