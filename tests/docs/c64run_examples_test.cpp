// The runs of docs/c64run.md: each `c64run` fence is one command line, run in c64run's golden
// folder (tests/c64/run/golden, where its fixtures are), and the `output` fence after it is
// what it prints, standard output then standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fences.h"
#include "keldra_run.h"

namespace docs {
namespace {

struct PageRun {
  int line = 0;
  std::vector<std::string> args;  // after "c64run"
  std::string expected;
  bool hasOutput = false;
};

// words = { blank | 'text' | "text" | other }, as the shell splits a simple command line.
std::vector<std::string> ShellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (char c : line) {
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else {
        word += c;
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
      inWord = true;
    } else if (c == ' ' || c == '\n') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::vector<PageRun> CollectRuns(const std::string& markdown, std::vector<std::string>& faults) {
  std::vector<PageRun> runs;
  for (const Fence& fence : ReadFences(markdown, faults)) {
    if (fence.info == "c64run") {
      std::vector<std::string> words = ShellWords(fence.body);
      if (words.empty() || words[0] != "c64run") {
        faults.push_back("line " + std::to_string(fence.line) + ": a c64run fence holds one c64run command");
        continue;
      }
      runs.push_back({fence.line, std::vector<std::string>(words.begin() + 1, words.end()), "", false});
    } else if (fence.info == "output" && !runs.empty() && !runs.back().hasOutput) {
      runs.back().expected = fence.body;
      runs.back().hasOutput = true;
    }
  }
  return runs;
}

// The run's standard output followed by its standard error.
std::string RunC64run(const std::vector<std::string>& args) {
  const std::filesystem::path dir = SCRATCH_DIR;
  std::filesystem::create_directories(dir);
  const std::filesystem::path out = dir / "stdout", err = dir / "stderr";
  std::vector<std::string> argv{"c64run"};
  argv.insert(argv.end(), args.begin(), args.end());
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(GOLDEN_DIR) != 0) _exit(127);
    if (!freopen(out.c_str(), "wb", stdout) || !freopen(err.c_str(), "wb", stderr)) _exit(127);
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    execv(C64RUN_BIN, pointers.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return ReadFile(out) + ReadFile(err);
}

TEST(C64runManual, EveryRunPrintsWhatThePageShows) {
  const std::string page = ReadFile(std::string(DOCS_DIR) + "/c64run.md");
  ASSERT_FALSE(page.empty());
  std::vector<std::string> faults;
  const std::vector<PageRun> runs = CollectRuns(page, faults);
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_GE(runs.size(), 4u) << "the page's runs were found";
  for (const PageRun& run : runs) {
    EXPECT_TRUE(run.hasOutput) << "docs/c64run.md:" << run.line << ": no output fence after the run";
    EXPECT_EQ(RunC64run(run.args), run.expected) << "docs/c64run.md:" << run.line;
  }
}

TEST(C64runManual, ShellWordsSplitLikeTheShell) {
  EXPECT_EQ(ShellWords("c64run a.PRG --keys \"I J\" --watch '$D020'\n"),
            (std::vector<std::string>{"c64run", "a.PRG", "--keys", "I J", "--watch", "$D020"}));
  EXPECT_EQ(ShellWords("x ''"), (std::vector<std::string>{"x", ""}));
}

}  // namespace
}  // namespace docs
