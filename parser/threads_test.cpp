// Trees and threads: a tree built on one thread may be read and dropped on
// another, and parses on several threads at once share nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "parser/parser.h"
#include "test/support/compare.h"

namespace php::parser {
namespace {

// A source with many kinds of nodes, lists, texts and comments.
std::string Source(int functions) {
  std::string src = "<?php\nnamespace A\\B;\nuse C\\D as E;\n";
  for (int i = 0; i < functions; ++i) {
    const std::string n = std::to_string(i);
    src += "/** doc " + n + " */\nfunction f" + n + "(?int $a = " + n + ", &...$b): array {\n" +
           "  /* c */ if ($a > 1) { return [$a, 'x' => \"s$a\"]; } elseif ($b) { echo $b[0]; }" +
           " else { $a .= 'y'; }\n  while ($a--) { $b = new E\\F($a, ...$b); }\n  return [];\n}\n";
  }
  return src + "?>tail\n";
}

TEST(Threads, TreeBuiltOnOneThreadIsDroppedOnAnother) {
  const std::string src = Source(40);
  const std::string expected = testsupport::RenderText(Parse(std::string_view(src), "t.php"));
  for (int round = 0; round < 50; ++round) {
    node::NodePtr root = Parse(std::string_view(src), "t.php");
    std::weak_ptr<const node::Node> watch = root;
    std::string rendered;
    std::thread reader([tree = std::move(root), &rendered]() mutable {
      rendered = testsupport::RenderText(tree);
      tree.reset();
    });
    reader.join();
    EXPECT_EQ(rendered, expected);
    // Nothing else held the tree: dropping it there gave all of it back.
    EXPECT_TRUE(watch.expired());
  }
}

TEST(Threads, ConcurrentParsesGiveTheSameTrees) {
  const std::string src = Source(20);
  const std::string expected = testsupport::RenderText(Parse(std::string_view(src), "t.php"));
  // One tree shared by every thread, read while they parse.
  const node::NodePtr shared = Parse(std::string_view(src), "t.php");
  constexpr int kThreads = 4;
  std::vector<std::string> results(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 5; ++i) {
        node::NodePtr own = Parse(std::string_view(src), "t.php");
        node::NodePtr copy = shared->SetPosition(nullptr);
        if (testsupport::RenderText(own) != expected || !copy) return;
      }
      results[t] = testsupport::RenderText(shared);
    });
  }
  for (auto& th : threads) th.join();
  for (const std::string& r : results) EXPECT_EQ(r, expected);
}

}  // namespace
}  // namespace php::parser
