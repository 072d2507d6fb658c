// Throughput of parsing the WordPress corpus: lexing, the automaton and the
// grammar's actions, in bytes of source per second.
#include <benchmark/benchmark.h>

#include "parser/parser.h"
#include "test/support/corpus.h"

namespace {

const std::vector<php::parser::corpus::File>& Corpus() {
  static const auto files = php::parser::corpus::load(php::parser::corpus::kWordPressDir);
  return files;
}

void BM_ParseWordPress(benchmark::State& state) {
  const auto& files = Corpus();
  if (files.empty()) {
    state.SkipWithError("the wordpress package is not installed");
    return;
  }
  size_t bytes = 0;
  for (const auto& f : files) bytes += f.bytes.size();
  size_t rejected = 0;
  for (auto _ : state) {
    for (const auto& f : files) {
      php::parser::ParseResult r = php::parser::ParseWithStatus(std::string_view(f.bytes), f.path);
      rejected += !r.accepted;
      benchmark::DoNotOptimize(r.root);
    }
  }
  if (rejected) state.SkipWithError("a file was rejected");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ParseWordPress)->Unit(benchmark::kMillisecond);

}  // namespace
