// Throughput of parsing the WordPress corpus: lexing, the automaton and the
// grammar's actions, in bytes of source per second; and the heap that the
// trees of the whole corpus hold while they are all kept, per source byte.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "parser/parser.h"
#include "test/support/corpus.h"

namespace {

// The bytes of heap in use, from the allocator's own accounting (every arena
// of it and the blocks it maps directly): the bytes a set of trees holds is
// the difference of two readings.
int64_t HeapBytes() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<int64_t>(m.uordblks + m.hblkhd);
}

}  // namespace

namespace {

using php::parser::corpus::File;

const std::vector<File>& Corpus() {
  static const auto files = php::parser::corpus::load(php::parser::corpus::kWordPressDir);
  return files;
}

size_t TotalBytes(const std::vector<File>& files) {
  size_t bytes = 0;
  for (const auto& f : files) bytes += f.bytes.size();
  return bytes;
}

// Parses `files` once, keeping every tree in `trees`.
void ParseAll(const std::vector<File>& files, std::vector<php::node::NodePtr>& trees) {
  for (const auto& f : files) trees.push_back(php::parser::Parse(std::string_view(f.bytes), f.path));
}

void BM_ParseWordPress(benchmark::State& state) {
  const auto& files = Corpus();
  if (files.empty()) {
    state.SkipWithError("the wordpress package is not installed");
    return;
  }
  const size_t bytes = TotalBytes(files);
  // The heap that all the corpus's trees hold at once, per source byte
  // (measured first, before any tree's memory could be reused).
  {
    std::vector<php::node::NodePtr> trees;
    trees.reserve(files.size());
    const int64_t before = HeapBytes();
    ParseAll(files, trees);
    state.counters["kept_B_per_B"] =
        static_cast<double>(HeapBytes() - before) / static_cast<double>(bytes);
  }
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

// The whole corpus as one file, repeated state.range(0) times: each file is
// closed with "?>" (plain text when it already ended outside PHP code), so
// that the next one's "<?php" opens PHP code again.
void BM_ParseRepeatedCorpus(benchmark::State& state) {
  const auto& files = Corpus();
  if (files.empty()) {
    state.SkipWithError("the wordpress package is not installed");
    return;
  }
  std::string one;
  for (const auto& f : files) one += f.bytes + "\n?>";
  std::string text;
  for (int64_t i = 0; i < state.range(0); ++i) text += one;
  {
    const int64_t before = HeapBytes();
    php::node::NodePtr kept = php::parser::Parse(std::string_view(text), "corpus.php");
    state.counters["kept_B_per_B"] =
        static_cast<double>(HeapBytes() - before) / static_cast<double>(text.size());
  }
  for (auto _ : state) {
    php::parser::ParseResult r = php::parser::ParseWithStatus(std::string_view(text), "corpus.php");
    if (!r.accepted) {
      state.SkipWithError(r.message.c_str());
      break;
    }
    benchmark::DoNotOptimize(r.root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseRepeatedCorpus)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
