// How the parse time grows with the size of adversarial inputs: each shape
// repeats one construct n times, and Google Benchmark fits the growth over
// the sizes (Complexity()); every shape should come out linear (oN).
#include <benchmark/benchmark.h>

#include <string>

#include "parser/parser.h"

namespace {

// Reserving the exact final length keeps the appends from reallocating. `n` must not be negative,
// since the cast would turn it into a huge size; zero gives an empty string.
std::string Repeat(std::string_view piece, int64_t n) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(n));
  for (int64_t i = 0; i < n; ++i) out += piece;
  return out;
}

std::string ElseIfChain(int64_t n) { return "<?php if(1){}" + Repeat("elseif(1){}", n); }
// A single "endif;" closes the whole chain, however many "elseif" branches it has.
std::string AltElseIfChain(int64_t n) { return "<?php if(1):" + Repeat("elseif(1):", n) + "endif;"; }
std::string MidFileMarks(int64_t n) { return "<?php " + Repeat("$a='\xEF\xBB\xBF';", n); }
std::string NestedBlocks(int64_t n) { return "<?php " + Repeat("{", n) + Repeat("}", n); }
std::string NestedParentheses(int64_t n) { return "<?php $a=" + Repeat("(", n) + "1" + Repeat(")", n) + ";"; }
std::string NestedArrays(int64_t n) { return "<?php $a=" + Repeat("[", n) + "1" + Repeat("]", n) + ";"; }
std::string ConcatChain(int64_t n) { return "<?php $a=$b" + Repeat(".$b", n) + ";"; }
// The space after "$b" ends the variable's name; without it the next "x" would join it as "$bx".
std::string InterpolatedParts(int64_t n) { return "<?php $a=\"" + Repeat("x$b ", n) + "\";"; }
std::string CommentsBeforeOneToken(int64_t n) { return "<?php " + Repeat("/*c*/", n) + ";"; }
std::string CommentedClassModifiers(int64_t n) { return "<?php " + Repeat("/*c*/ abstract ", n) + "class A {}"; }
std::string CommentedMemberModifiers(int64_t n) {
  return "<?php class A { " + Repeat("/*c*/ public ", n) + "function f() {} }";
}

template <class Shape>
void BM_Growth(benchmark::State& state, Shape shape) {
  // Built once, before the timed loop, so that only parsing and dropping the result are measured.
  const std::string src = shape(state.range(0));
  bool accepted = true;
  for (auto _ : state) {
    php::parser::ParseResult r = php::parser::ParseWithStatus(std::string_view(src), "growth.php");
    // One rejected parse marks the whole run, reported after the loop.
    accepted = accepted && r.accepted;
    benchmark::DoNotOptimize(r.root);
  }
  if (!accepted) state.SkipWithError("the input was rejected");
  // The fit is over the repeat count, not the bytes; the source's length is linear in it, so
  // linear parsing fits oN.
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
}

// `shape` is passed twice, as the case's name and as the function to call. The sizes run 1024,
// 4096, 16384, 65536.
#define GROWTH(shape)                                                                       \
  BENCHMARK_CAPTURE(BM_Growth, shape, shape)->RangeMultiplier(4)->Range(1 << 10, 1 << 16) \
      ->Unit(benchmark::kMicrosecond)->Complexity()

GROWTH(ElseIfChain);
GROWTH(AltElseIfChain);
GROWTH(MidFileMarks);
GROWTH(NestedBlocks);
GROWTH(NestedParentheses);
GROWTH(NestedArrays);
GROWTH(ConcatChain);
GROWTH(InterpolatedParts);
GROWTH(CommentsBeforeOneToken);
GROWTH(CommentedClassModifiers);
GROWTH(CommentedMemberModifiers);

}  // namespace
