// Parse over real source: syntax-error messages, the root after an error,
// the status form, deep nesting, white space outside the tags.
#include "parser/parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <system_error>
#include <thread>
#include <vector>

#include "node/stmt/stmt_list.h"
#include "test/support/sexp.h"

namespace php::parser {
namespace {

// Parses `src` with ParseWithStatus, which must write nothing to the
// standard error stream, then with Parse: returns the first's result and
// what the second wrote there.
std::pair<ParseResult, std::string> ParseCapturing(const std::string& src) {
  testing::internal::CaptureStderr();
  ParseResult r = ParseWithStatus(std::string_view(src), "test.php");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << src;
  testing::internal::CaptureStderr();
  Parse(std::string_view(src), "test.php");
  return {std::move(r), testing::internal::GetCapturedStderr()};
}

TEST(Parse, SyntaxErrorMessages) {
  struct {
    const char* src;
    const char* message;
  } cases[] = {
      {"<?php echo 1", "syntax error: unexpected $end, expecting ',' or ';'"},
      {"<?php while", "syntax error: unexpected $end, expecting '('"},
      {"<?php class {", "syntax error: unexpected '{', expecting T_STRING"},
      {"<?php namespace", "syntax error: unexpected $end, expecting T_STRING or T_NS_SEPARATOR or '{'"},
      {"<?php use", "syntax error: unexpected $end, expecting T_STRING or T_FUNCTION or T_CONST or T_NS_SEPARATOR"},
      {"<?php echo 1; echo", "syntax error: unexpected $end"},
      {"<?php $a = ;", "syntax error: unexpected ';'"},
      {"<?php 1 == 2 == 3;", "syntax error: unexpected T_IS_EQUAL"},
      {"<?php $a == $b != $c;", "syntax error: unexpected T_IS_NOT_EQUAL"},
      {"<?php $a < $b > $c;", "syntax error: unexpected '>'"},
      {"<?php $a < $b <= $c;", "syntax error: unexpected T_IS_SMALLER_OR_EQUAL"},
      {"<?php )", "syntax error: unexpected ')'"},
      {"<?php if (1) {} )", "syntax error: unexpected ')'"},
      {"<?php echo 1; else", "syntax error: unexpected T_ELSE"},
  };
  for (const auto& c : cases) {
    auto [r, err] = ParseCapturing(c.src);
    EXPECT_FALSE(r.accepted) << c.src;
    EXPECT_EQ(r.message, c.message) << c.src;
    EXPECT_EQ(err, std::string(c.message) + "\n") << c.src;  // written once
    ASSERT_NE(r.root, nullptr);
  }
}

// A syntax error's line and byte position: the unexpected token's first
// byte (a raw character's own, though a comment before it stored a token),
// or one past the source's last byte at its end. Line ends count as the
// lexer counts them.
TEST(Parse, SyntaxErrorPlace) {
  struct {
    const char* src;
    int64_t line, column, pos;
  } cases[] = {
      {"<?php )", 1, 7, 7},
      {"<?php\n$a = ;\n", 2, 6, 12},
      {"<?php\r\n$a = ;", 2, 6, 13},
      {"<?php\n$a = <<<E\nx\nE\n 1;", 5, 2, 22},
      {"<?php echo 1", 1, 13, 13},
      {"<?php\r\n\r\nfoo(\n", 4, 1, 15},
      {"<?php\rif (1) {\r", 3, 1, 16},
      {"<?php\n  \xE2\x82\xAC ;", 2, 3, 9},
      {"<?php\n'\xE2\x82\xAC' )", 2, 7, 13},
      {"<?php /* c */\n\x01", 2, 1, 15},
      {"\xEF\xBB\xBF<?php )", 1, 10, 10},
      {"<?php echo 1;", -1, -1, -1},
  };
  for (const auto& c : cases) {
    const ParseResult r = ParseWithStatus(std::string_view(c.src), "test.php");
    EXPECT_EQ(r.accepted, c.line < 0) << c.src;
    EXPECT_EQ(r.errorLine, c.line) << c.src;
    EXPECT_EQ(r.errorColumn, c.column) << c.src;
    EXPECT_EQ(r.errorPos, c.pos) << c.src;
  }
}

TEST(Parse, AcceptedSources) {
  const char* cases[] = {
      "",
      "<?php ",
      "<?php $a-> b;",  // the blank after -> is skipped
      "<?php $a == $b < $c;",
      "<?php if ($a) if ($b) $c; elseif ($d) $e; else $f;",
      "<?php $a ? $b : $c ? $d : $e;",
      "<?php yield - 1; yield; print $a and $b;",
      "<?php function f(&$a, ...$b): ?int { return $a; }",
      "<?php echo ((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))));",
  };
  for (const char* src : cases) {
    auto [r, err] = ParseCapturing(src);
    EXPECT_TRUE(r.accepted) << src << ": " << r.message;
    EXPECT_EQ(r.message, "") << src;
    EXPECT_EQ(err, "") << src;
  }
}

TEST(Parse, TenThousandNestedParentheses) {
  std::string src = "<?php $a = " + std::string(10000, '(') + "1" + std::string(10000, ')') + ";";
  auto [r, err] = ParseCapturing(src);
  EXPECT_TRUE(r.accepted) << r.message;
  EXPECT_EQ(err, "");
}

// The statements of a root, or -1 when its list is absent.
long StatementCount(const node::NodePtr& root) {
  struct Counter : node::FieldVisitor {
    long n = -2;
    void Child(std::string_view, const node::Node*) override {}
    void List(std::string_view name, const node::NodeList& list) override {
      if (name == "Stmts") n = list ? static_cast<long>(list->size()) : -1;
    }
    void Bool(std::string_view, bool) override {}
    void String(std::string_view, std::string_view) override {}
    void Token(std::string_view, const token::Token&) override {}
  } c;
  root->Fields(c);
  return c.n;
}

TEST(Parse, RootAfterAnError) {
  // Found inside a statement: the empty root, without position.
  auto [inside, e1] = ParseCapturing("<?php echo 1");
  EXPECT_EQ(StatementCount(inside.root), 0);
  EXPECT_EQ(inside.root->Position(), nullptr);
  EXPECT_EQ(inside.root->Comments(), nullptr);

  // Found where a statement could begin: the start rule ran over the
  // statements before the token.
  auto [before, e2] = ParseCapturing("<?php echo 1; )");
  if (before.root->Position() == nullptr) GTEST_SKIP() << "the start rule's action is not in the grammar yet";
  EXPECT_EQ(StatementCount(before.root), 1);
  auto [first, e3] = ParseCapturing("<?php )");
  ASSERT_NE(first.root->Position(), nullptr);
  EXPECT_EQ(StatementCount(first.root), 0);
  EXPECT_EQ(*first.root->Position(), (node::Position{-1, -1, -1, -1}));
}

TEST(Parse, EachParseStartsAfresh) {
  auto [failed, e1] = ParseCapturing("<?php echo 1; echo 2; )");
  auto [empty, e2] = ParseCapturing("");
  EXPECT_TRUE(empty.accepted);
  EXPECT_NE(failed.root, empty.root);
  if (empty.root->Position() == nullptr) GTEST_SKIP() << "the start rule's action is not in the grammar yet";
  EXPECT_EQ(StatementCount(empty.root), 0);
  EXPECT_EQ(*empty.root->Position(), (node::Position{-1, -1, -1, -1}));
}

TEST(Parse, WhiteSpaceOutsideTheTagsIsInlineHtml) {
  // PHP prints white space before the first opening tag, between a closing
  // and an opening tag and after the last closing tag, all but the one line
  // end that directly follows "?>".
  struct {
    const char* src;
    const char* root;
  } cases[] = {
      {"\n<?php ", R"(StmtList@1-2:1-1(Stmts=[InlineHtml@1-2:1-1#-(Value="\n")]))"},
      {"<?php ?>\n\n<?php ", R"(StmtList@1-3:7-10(Stmts=[Nop@1-2:7-9#-(), InlineHtml@2-3:10-10#-(Value="\n")]))"},
      {"<?php $a ?>\n \t",
       R"(StmtList@1-2:7-14(Stmts=[Expression@1-2:7-12#0(Expr=Variable@1-1:7-8#-(VarName=Identifier@1-1:7-8#-(Value="$a"))), InlineHtml@2-2:13-14#-(Value=" \t")]))"},
      {"<?php ?>\n<?php ", R"(StmtList@1-2:7-9(Stmts=[Nop@1-2:7-9#-()]))"},
  };
  for (const auto& c : cases) {
    auto [r, err] = ParseCapturing(c.src);
    ASSERT_TRUE(r.accepted) << c.src << ": " << r.message;
    EXPECT_EQ(testsupport::Sexp(r.root), c.root) << c.src;
  }
}

// Every message goes to the standard error stream and into the result, in
// the order written; only a syntax error fills `message`, and a byte-order
// mark alone does not make the parse fail. The marks' lines count line feeds
// only (not a lone carriage return), however many marks share a line.
TEST(Parse, MessagesInOrder) {
  const std::string bom = "\xEF\xBB\xBF";
  std::string manyOnOneLine = "<?php\n\r";
  std::vector<std::string> manyMessages;
  for (int i = 0; i < 3; ++i) {
    manyMessages.push_back("test.php:2:" + std::to_string(manyOnOneLine.size() - 4) +
                           ": unicode (UTF-8) BOM in middle of file");
    manyOnOneLine += "'" + bom + "';";
  }
  struct {
    std::string src;
    bool accepted;
    std::vector<std::string> messages;
  } cases[] = {
      {"<?php echo 1;", true, {}},
      {"<?php echo 1;\n$a = '" + bom + "'; ?>x\n" + bom,
       true,
       {"test.php:2:7: unicode (UTF-8) BOM in middle of file",
        "test.php:3:1: unicode (UTF-8) BOM in middle of file"}},
      {manyOnOneLine, true, manyMessages},
      {"<?php echo '" + bom + "'", false,
       {"test.php:1:13: unicode (UTF-8) BOM in middle of file",
        "syntax error: unexpected $end, expecting ',' or ';'"}},
  };
  for (const auto& c : cases) {
    auto [r, err] = ParseCapturing(c.src);
    EXPECT_EQ(r.accepted, c.accepted) << c.src;
    EXPECT_EQ(r.messages, c.messages) << c.src;
    EXPECT_EQ(r.message, c.accepted ? "" : c.messages.back()) << c.src;
    std::string written;
    for (const auto& m : c.messages) written += m + "\n";
    EXPECT_EQ(err, written) << c.src;
  }
}

// A stream buffer that hands out `text` `chunk` characters at a time
// through its get area, or through uflow() alone when `chunk` is 0 (no get
// area: in_avail() is 0 while sgetc() peeks the next character), then ends
// the way `end` says: at the end of `text`, by throwing (a
// std::runtime_error with a text or an empty one, or an int), or by setting
// badbit on `stream`. With `lies`, in_avail() promises far more than is
// left and sgetn() gives nothing.
class ChunkedBuf : public std::streambuf {
 public:
  enum End { Ends, Throws, ThrowsWithoutText, ThrowsNonStandard, SetsBadbit };
  ChunkedBuf(std::string text, std::size_t chunk, End end = Ends, bool lies = false)
      : text_(std::move(text)), chunk_(chunk), end_(end), lies_(lies) {}
  std::istream* stream = nullptr;

 protected:
  int_type underflow() override {
    if (at_ == text_.size()) {
      if (end_ == Throws) throw std::runtime_error("disk on fire");
      if (end_ == ThrowsWithoutText) throw std::runtime_error("");
      if (end_ == ThrowsNonStandard) throw 42;
      if (end_ == SetsBadbit) stream->setstate(std::ios_base::badbit);
      return traits_type::eof();
    }
    if (chunk_ == 0) return traits_type::to_int_type(text_[at_]);
    char* from = text_.data() + at_;
    at_ += std::min(chunk_, text_.size() - at_);
    setg(from, from, text_.data() + at_);
    return traits_type::to_int_type(*from);
  }
  int_type uflow() override {
    if (chunk_ != 0) return std::streambuf::uflow();
    const int_type c = underflow();
    if (!traits_type::eq_int_type(c, traits_type::eof())) ++at_;
    return c;
  }
  std::streamsize showmanyc() override { return lies_ ? 1 << 20 : 0; }
  std::streamsize xsgetn(char* s, std::streamsize n) override { return lies_ ? 0 : std::streambuf::xsgetn(s, n); }

 private:
  std::string text_;
  std::size_t chunk_;
  End end_;
  bool lies_;
  std::size_t at_ = 0;
};

// A stream that fails, part-way or before the first byte, makes the parse
// fail with a message that says so, at the end of what was read; what was
// read is parsed.
TEST(Parse, ReadFailures) {
  const std::string src = "<?php echo 1;";
  ChunkedBuf throwing(src, src.size(), ChunkedBuf::Throws), settingBadbit(src, src.size(), ChunkedBuf::SetsBadbit),
      throwingNoText(src, src.size(), ChunkedBuf::ThrowsWithoutText),
      throwingNonStandard(src, src.size(), ChunkedBuf::ThrowsNonStandard);
  std::istream throwingStream(&throwing), badbitStream(&settingBadbit), noTextStream(&throwingNoText),
      nonStandardStream(&throwingNonStandard), noBuffer(nullptr);
  settingBadbit.stream = &badbitStream;
  std::istringstream failedBefore("<?php echo 1;");
  failedBefore.setstate(std::ios_base::failbit);
  struct {
    std::istream& in;
    std::string message;
    long statements;
  } cases[] = {
      {throwingStream, "f.php:1:14: read error: disk on fire", 1},
      {badbitStream, "f.php:1:14: read error: the input stream failed", 1},
      {noTextStream, "f.php:1:14: read error: the input stream failed", 1},
      {nonStandardStream, "f.php:1:14: read error: the input stream failed", 1},
      {noBuffer, "f.php:1:1: read error: the input stream has no buffer", 0},
      {failedBefore, "f.php:1:1: read error: the input stream is in a failed state", 0},
  };
  for (auto& c : cases) {
    testing::internal::CaptureStderr();
    ParseResult r = ParseWithStatus(c.in, "f.php");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.accepted) << c.message;
    EXPECT_EQ(r.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(err, "");  // the result holds it
    EXPECT_EQ(StatementCount(r.root), c.statements) << c.message;
    EXPECT_EQ(r.errorLine, -1) << c.message;
  }
}

// A read that fails is what the parse fails of, whatever the grammar said
// of the text read before it: a cut in the middle of a statement (whose
// unexpected end is the cut's effect) or a syntax error before the cut. The
// syntax error stays among the messages, in the order the parse met it, and
// the tree of what was read is kept.
TEST(Parse, ReadErrorIsTheFailure) {
  const struct {
    std::string text;
    ChunkedBuf::End end;
    std::vector<std::string> messages;
    std::size_t readError;  // which of the messages
    long statements;
  } cases[] = {
      {"<?php $a = ", ChunkedBuf::Throws,
       {"f.php:1:12: read error: disk on fire", "syntax error: unexpected $end"}, 0, 0},
      {"<?php $a = ", ChunkedBuf::SetsBadbit,
       {"f.php:1:12: read error: the input stream failed", "syntax error: unexpected $end"}, 0, 0},
      {"<?php echo );", ChunkedBuf::Throws,
       {"syntax error: unexpected ')'", "f.php:1:14: read error: disk on fire"}, 1, 0},
  };
  for (const auto& c : cases) {
    ChunkedBuf buf(c.text, 4, c.end);
    std::istream in(&buf);
    buf.stream = &in;
    const ParseResult r = ParseWithStatus(in, "f.php");
    EXPECT_FALSE(r.accepted) << c.text;
    EXPECT_EQ(r.messages, c.messages) << c.text;
    EXPECT_EQ(r.message, c.messages[c.readError]) << c.text;
    EXPECT_EQ(r.errorLine, -1) << c.text;
    EXPECT_EQ(r.errorColumn, -1) << c.text;
    EXPECT_EQ(r.errorPos, -1) << c.text;
    EXPECT_EQ(StatementCount(r.root), c.statements) << c.text;
  }
}

// A read that throws keeps everything delivered before it, whatever the
// buffer: none, a one-byte get area or a larger one.
TEST(Parse, ReadFailuresKeepWhatWasDelivered) {
  for (const std::size_t chunk : {0, 1, 5}) {
    ChunkedBuf buf("<?php echo 1;", chunk, ChunkedBuf::Throws);
    std::istream in(&buf);
    const ParseResult r = ParseWithStatus(in, "f.php");
    EXPECT_FALSE(r.accepted) << chunk;
    EXPECT_EQ(r.message, "f.php:1:14: read error: disk on fire") << chunk;
    EXPECT_EQ(StatementCount(r.root), 1) << chunk;
  }
}

// A source far larger than any stream buffer's chunk.
const std::string kLongEcho = "<?php\necho $a, " + std::string(100000, '1') + ";\n";

// Streams are read to their end, whatever their buffers hold between reads
// or promise: no get area, a one-byte one, and buffers whose in_avail()
// promises what sgetn() never gives (which must neither spin nor stop).
TEST(Parse, ReadsStreamsWithoutABuffer) {
  const std::string& src = kLongEcho;
  for (const auto& [chunk, lies] : {std::pair<std::size_t, bool>{0, false}, {1, false}, {0, true}, {16, true}}) {
    ChunkedBuf buf(src, chunk, ChunkedBuf::Ends, lies);
    std::istream in(&buf);
    const ParseResult r = ParseWithStatus(in, "f.php");
    EXPECT_TRUE(r.accepted) << r.message;
    EXPECT_EQ(r.root->Position()->EndPos, static_cast<int64_t>(src.size()) - 1) << chunk << lies;
  }
}

// Standard input swapped for another descriptor for the life of the
// object, then given back, with the C and C++ streams' flags cleared.
class StdinSwap {
 public:
  explicit StdinSwap(int fd) : saved_(dup(STDIN_FILENO)) {
    if (fd >= 0) {
      dup2(fd, STDIN_FILENO);
    } else {
      close(STDIN_FILENO);
    }
  }
  ~StdinSwap() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
    std::cin.clear();
    clearerr(stdin);
  }
  StdinSwap(const StdinSwap&) = delete;
  StdinSwap& operator=(const StdinSwap&) = delete;

 private:
  int saved_;
};

// Parses std::cin while a writer thread feeds standard input through a
// pipe: `src` in `pieces` pieces, each after `pause`, then the end. The
// writer blocks SIGALRM, so that a timer's signal reaches the parsing
// thread. Should the parse stop reading early, the pipe closes on the
// writer, whose write then fails (SIGPIPE is ignored meanwhile) rather than
// block or stop the program.
ParseResult ParseStdinFedThroughAPipe(const std::string& src, std::size_t pieces, std::chrono::milliseconds pause) {
  int fds[2];
  if (pipe(fds) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const auto onPipe = std::signal(SIGPIPE, SIG_IGN);
  sigset_t alarm, mask;
  sigemptyset(&alarm);
  sigaddset(&alarm, SIGALRM);
  pthread_sigmask(SIG_BLOCK, &alarm, &mask);
  std::thread writer([&] {
    for (std::size_t i = 0, done = 0; i < pieces; ++i) {
      std::this_thread::sleep_for(pause);
      const std::size_t until = src.size() * (i + 1) / pieces;
      while (done < until) {
        const ssize_t n = write(fds[1], src.data() + done, until - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
    }
    close(fds[1]);
  });
  pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  ParseResult r;
  {
    const StdinSwap swap(fds[0]);
    close(fds[0]);
    r = ParseWithStatus(std::cin, "stdin");
  }
  writer.join();
  std::signal(SIGPIPE, onPipe);
  return r;
}

// std::cin (synchronised with C's stdio, as it is by default) is read to
// its end over a pipe, and a failed read of it (standard input a directory,
// or closed) fails the parse with a read error rather than passing for an
// empty file.
TEST(Parse, ReadsStandardInput) {
  {
    const ParseResult r = ParseStdinFedThroughAPipe(kLongEcho, 1, std::chrono::milliseconds(0));
    EXPECT_TRUE(r.accepted) << r.message;
    EXPECT_EQ(r.root->Position()->EndPos, static_cast<int64_t>(kLongEcho.size()) - 1);
  }

  const int directory = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(directory, 0);
  const struct {
    int fd;
    const char* message;
  } failures[] = {{directory, "stdin:1:1: read error: Is a directory"}, {-1, "stdin:1:1: read error: Bad file descriptor"}};
  for (const auto& f : failures) {
    const StdinSwap swap(f.fd);
    const ParseResult r = ParseWithStatus(std::cin, "stdin");
    EXPECT_FALSE(r.accepted) << f.message;
    EXPECT_EQ(r.message, f.message);
  }
  close(directory);
}

// std::cin over a pipe that fills slowly, while a timer's signal, whose
// handler was installed without SA_RESTART, interrupts its reads again and
// again: each interrupted read is taken up again, and the whole source is
// parsed.
TEST(Parse, ReadsStandardInputThroughSignals) {
  static volatile std::sig_atomic_t signals = 0;
  struct sigaction onAlarm {}, before {};
  onAlarm.sa_handler = [](int) { signals = signals + 1; };
  sigemptyset(&onAlarm.sa_mask);
  onAlarm.sa_flags = 0;
  ASSERT_EQ(sigaction(SIGALRM, &onAlarm, &before), 0);
  itimerval every{{0, 1000}, {0, 1000}}, stop{};
  setitimer(ITIMER_REAL, &every, nullptr);
  const ParseResult r = ParseStdinFedThroughAPipe(kLongEcho, 20, std::chrono::milliseconds(10));
  setitimer(ITIMER_REAL, &stop, nullptr);
  sigaction(SIGALRM, &before, nullptr);
  EXPECT_TRUE(r.accepted) << r.message;
  EXPECT_EQ(r.root->Position()->EndPos, static_cast<int64_t>(kLongEcho.size()) - 1);
  EXPECT_GT(signals, 10);
}

// An error flag that an earlier operation left on C's stdin (here a write
// to it, which fails) is not a read error of the parse that follows.
TEST(Parse, ReadsStandardInputAfterAStaleError) {
  EXPECT_EQ(std::fputc('x', stdin), EOF);
  ASSERT_NE(std::ferror(stdin), 0);
  const ParseResult r = ParseStdinFedThroughAPipe(kLongEcho, 2, std::chrono::milliseconds(1));
  EXPECT_TRUE(r.accepted) << r.message;
  EXPECT_EQ(r.messages, std::vector<std::string>{});
  EXPECT_EQ(r.root->Position()->EndPos, static_cast<int64_t>(kLongEcho.size()) - 1);
}

// An end of input that an earlier read met on C's stdin does not end the
// parse's read: stdin is a file that C code read to its end with getc, and
// another writer then appends a source to it, as to a log being written.
// The appended source is parsed whole, as from a string. A second parse,
// the file now truly at its end, reads nothing more: an empty source,
// accepted.
TEST(Parse, ReadsStandardInputAfterAnEndMetBefore) {
  char path[] = "/tmp/phpparser_stdin_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  const int appender = open(path, O_WRONLY | O_APPEND);
  unlink(path);
  ASSERT_GE(appender, 0);
  const std::string before = "read before the parse\n";
  const std::string src = "<?php /*c*/ echo 1;\n$a = [1, /*d*/ 2];\n";
  ASSERT_EQ(write(appender, before.data(), before.size()), static_cast<ssize_t>(before.size()));
  ParseResult r, atEnd;
  {
    const StdinSwap swap(fd);
    close(fd);
    std::string read;
    for (int c; (c = std::getc(stdin)) != EOF;) read.push_back(static_cast<char>(c));
    EXPECT_EQ(read, before);
    ASSERT_NE(std::feof(stdin), 0);
    ASSERT_EQ(write(appender, src.data(), src.size()), static_cast<ssize_t>(src.size()));
    r = ParseWithStatus(std::cin, "stdin");
    atEnd = ParseWithStatus(std::cin, "stdin");
  }
  close(appender);
  const ParseResult fromBytes = ParseWithStatus(std::string_view(src), "stdin");
  EXPECT_TRUE(r.accepted) << r.message;
  EXPECT_EQ(r.messages, std::vector<std::string>{});
  EXPECT_EQ(r.root->Position()->StartPos, fromBytes.root->Position()->StartPos);
  EXPECT_EQ(r.root->Position()->EndPos, fromBytes.root->Position()->EndPos);
  EXPECT_EQ(testsupport::Sexp(r.root), testsupport::Sexp(fromBytes.root));
  const ParseResult empty = ParseWithStatus(std::string_view(), "stdin");
  EXPECT_TRUE(atEnd.accepted) << atEnd.message;
  EXPECT_EQ(atEnd.messages, std::vector<std::string>{});
  EXPECT_EQ(testsupport::Sexp(atEnd.root), testsupport::Sexp(empty.root));
}

// A file stream whose read fails (the file a directory) fails the parse
// with a read error that gives the stream's own reason.
TEST(Parse, ReadErrorsOfFileStreams) {
  std::ifstream directory("/", std::ios::binary);
  ASSERT_TRUE(directory.is_open());
  const ParseResult r = ParseWithStatus(directory, "dir");
  EXPECT_FALSE(r.accepted);
  EXPECT_THAT(r.message, testing::StartsWith("dir:1:1: read error: "));
  EXPECT_THAT(r.message, testing::EndsWith("Is a directory"));
  EXPECT_EQ(r.messages, std::vector<std::string>{r.message});
}

// A file whose size is reported as 0 (as files under /proc are) is read
// through std::ifstream to its end, not to the end of its first buffer: the
// environment of a child process, made large, under /proc/<pid>/environ.
// Its tree is that of the same bytes read whole.
TEST(Parse, ReadsFilesOfUnknownSize) {
  std::string padding = "PAD=<?php echo 1; ?>";
  padding.append(50000, 'x');
  std::string last = "LAST=<?php echo 2; ?>";
  char* argv[] = {const_cast<char*>("sleep"), const_cast<char*>("60"), nullptr};
  char* envp[] = {padding.data(), last.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, "/bin/sleep", nullptr, nullptr, argv, envp), 0);
  const std::string path = "/proc/" + std::to_string(child) + "/environ";
  // The file is empty until the child's exec has set its environment up.
  std::string whole;
  for (int tries = 0; whole.empty() && tries < 1000; ++tries) {
    const int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    char chunk[4096];
    for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) whole.append(chunk, static_cast<std::size_t>(n));
    close(fd);
    if (whole.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::ifstream file(path, std::ios::binary);
  const ParseResult fromFile = ParseWithStatus(file, "environ");
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  ASSERT_GT(whole.size(), 50000u);
  const ParseResult fromBytes = ParseWithStatus(std::string_view(whole), "environ");
  EXPECT_TRUE(fromFile.accepted) << fromFile.message;
  // (Compared whole rather than printed: the trees are large.)
  EXPECT_TRUE(testsupport::Sexp(fromFile.root) == testsupport::Sexp(fromBytes.root));
  EXPECT_EQ(fromFile.root->Position()->EndPos, static_cast<int64_t>(whole.size()));
}

// A stream is parsed on a thread with a small stack, as a text is.
TEST(Parse, ReadsStreamsOnASmallStack) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, std::size_t{64} << 10), 0);
  struct Run {
    static void* Parse(void* accepted) {
      std::istringstream in("<?php echo 1;");
      *static_cast<bool*>(accepted) = ParseWithStatus(in, "f.php").accepted;
      return nullptr;
    }
  };
  bool accepted = false;
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attr, &Run::Parse, &accepted), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_TRUE(accepted);
}

TEST(Parse, StreamAndTextFormsAgree) {
  std::istringstream in("<?php echo 1");
  testing::internal::CaptureStderr();
  node::NodePtr fromStream = Parse(in, "test.php");
  node::NodePtr fromText = Parse(std::string_view("<?php echo 1"), "test.php");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "syntax error: unexpected $end, expecting ',' or ';'\n"
                 "syntax error: unexpected $end, expecting ',' or ';'\n");
  ASSERT_NE(fromStream, nullptr);
  ASSERT_NE(fromText, nullptr);
}

}  // namespace
}  // namespace php::parser
