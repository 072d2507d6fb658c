// lalr: builds the LALR(1) tables of a yacc-notation grammar and writes them
// as C++ (see Usage()).
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>

#include "automaton.h"
#include "emit.h"
#include "grammar.h"

namespace {

// The text goes to the error stream even for --help, and the exit status is left to main.
void Usage() {
  std::cerr << "usage: lalr [options] grammar.y...\n"
               "  the grammar files are read as one text, in the order given\n"
               "  --header FILE          write the tables' header\n"
               "  --tables FILE          write the tables' source\n"
               "  --actions FILE         write the actions' source\n"
               "  --tokens FILE          write the header of the token codes\n"
               "  --include PATH         how the sources include the tables' header\n"
               "  --namespace NS         namespace of the output (php::parser)\n"
               "  --dump FILE            write the automaton in plain text\n"
               "  --stats                print states, rules and conflicts\n"
               "  --conflicts            list every conflict, even when they are allowed\n"
               "  --no-precedence        ignore %left, %right and %nonassoc\n"
               "  --ignore-prec NAME     ignore '%prec NAME' in the rules\n"
               "  --allow-conflicts      succeed even with conflicts\n";
}

// An empty path means that output was not asked for and counts as success, so main can pass every
// output through here without testing its path.
bool Write(const std::string& path, const std::string& text) {
  if (path.empty()) return true;
  // Leave an unchanged file alone so that what depends on it is not rebuilt.
  {
    // Both streams are binary, so the comparison is byte for byte. The inner block closes the
    // input before the same path is opened for truncation; a file that cannot be opened for
    // reading goes straight to the write.
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (old == text) return true;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // A failed open shows here too, since the stream then stays in its failed state through the
  // insertion.
  if (!out) {
    std::cerr << "lalr: cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

// Returns 0 on success, 1 for conflicts that are not allowed, a grammar error or a failed write,
// and 2 for a misused command line. Options and files may be mixed; a repeated option keeps its
// last value, except --ignore-prec, which accumulates.
int main(int argc, char** argv) {
  auto begin = std::chrono::steady_clock::now();
  std::string header, tables, actions, tokens, dump;
  bool stats = false, listConflicts = false, allowConflicts = false;
  lalr::ReadOptions ro;
  lalr::EmitOptions eo;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Advances the loop's own i, so the value is not read again as an argument: in "--dump out.txt
    // g.y", i moves from 1 to 2 and the loop goes on with g.y. A value that begins with '-' is
    // taken as it stands.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "lalr: " << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--header") header = value();
    else if (a == "--tables") tables = value();
    else if (a == "--actions") actions = value();
    else if (a == "--include") eo.headerInclude = value();
    else if (a == "--tokens") tokens = value();
    else if (a == "--namespace") eo.ns = value();
    else if (a == "--dump") dump = value();
    else if (a == "--stats") stats = true;
    else if (a == "--conflicts") listConflicts = true;
    else if (a == "--no-precedence") ro.ignorePrecedence = true;
    else if (a == "--ignore-prec") ro.ignorePrecOf.push_back(value());
    else if (a == "--allow-conflicts") allowConflicts = true;
    else if (a == "--help") {
      Usage();
      return 0;
    } else if (a.size() > 1 && a[0] == '-') {
      std::cerr << "lalr: unknown option " << a << "\n";
      Usage();
      return 2;
    } else {
      // A lone "-" also lands here, as a file name.
      files.push_back(a);
    }
  }
  if (files.empty()) {
    Usage();
    return 2;
  }
  // The #line after each action names the actions' source by the path it
  // was written to, which the compiler reading it finds from where it runs.
  if (!actions.empty()) eo.actionsFileName = actions;
  try {
    lalr::Grammar g = lalr::ReadGrammar(lalr::LoadSources(files), ro);
    lalr::Automaton a = lalr::Build(g);
    // A failed run still prints its statistics below, but returns before any file is written.
    bool failed = !a.conflicts.empty() && !allowConflicts;
    if (failed || listConflicts) std::cerr << lalr::ConflictReport(a);
    if (stats) {
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
      // The subtractions leave out $accept and its rule, while $end, error and $unk stay counted:
      // "s: 'a' ;" gives 1 rule, 1 nonterminal and 4 terminals.
      std::cout << "states " << a.states.size() << "\nrules " << g.rules.size() - 1 << "\nterminals " << g.nTerminals
                << "\nnonterminals " << g.NonterminalCount() - 1 << "\nshift/reduce " << a.ShiftReduceCount()
                << "\nreduce/reduce " << a.ReduceReduceCount() << "\nconflict states " << a.ConflictStateCount()
                << "\nmilliseconds " << ms << "\n";
    }
    if (failed) {
      std::cerr << "lalr: " << a.ShiftReduceCount() << " shift/reduce and " << a.ReduceReduceCount()
                << " reduce/reduce conflicts\n";
      return 1;
    }
    // All four texts are complete before the first write, so a GrammarError from here leaves the
    // existing files untouched.
    lalr::Output out = lalr::Emit(a, eo);
    // The first failed write skips the ones after it.
    bool ok = Write(header, out.header) && Write(tables, out.tables) && Write(actions, out.actions) &&
              Write(tokens, out.tokens);
    // Write stands before ok, so the dump is attempted even after an earlier failure.
    if (!dump.empty()) ok = Write(dump, lalr::Dump(a)) && ok;
    return ok ? 0 : 1;
  } catch (const lalr::GrammarError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
