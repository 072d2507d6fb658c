// Throughput of the lexer over the WordPress corpus: every token built and
// every comment collected, in bytes of source per second.
#include <benchmark/benchmark.h>

#include <string_view>

#include "parser/lexer.h"
#include "test/support/corpus.h"

namespace {

void BM_LexWordPress(benchmark::State& state) {
  static const auto files = php::parser::corpus::load(php::parser::corpus::kWordPressDir);
  if (files.empty()) {
    state.SkipWithError("the wordpress package is not installed");
    return;
  }
  int64_t bytes = 0;
  for (const auto& f : files) bytes += static_cast<int64_t>(f.bytes.size());
  int64_t tokens = 0;
  for (auto _ : state) {
    for (const auto& f : files) {
      auto lx = php::parser::newLexer(std::string_view(f.bytes), f.path);
      php::parser::yySymType lval;
      while (lx->Lex(lval) != -1) ++tokens;
      benchmark::DoNotOptimize(lval.token);
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["tokens"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LexWordPress)->Unit(benchmark::kMillisecond);

}  // namespace
