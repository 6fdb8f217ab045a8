// Every KELDRA example of the manuals, assembled: a run must succeed without warnings unless
// an `output` fence shows what it prints, and must give the `bytes`, `output` and `console`
// fences that follow it. A failure names the manual and the line of the example's fence.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fences.h"

namespace fs = std::filesystem;

namespace {

const char* const kManuals[] = {"keldra.md", "voskar.md"};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Case {
  std::string manual;
  docs::Example example;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.manual << ", line " << c.example.line; }

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const char* manual : kManuals) {
    for (docs::Example& run : docs::CollectExamples(ReadFile(fs::path(DOCS_DIR) / manual)).runs) {
      cases.push_back({manual, std::move(run)});
    }
  }
  return cases;
}

struct Outcome {
  int status = -1;
  std::string out;
  std::string console;
};

Outcome RunKeldra(const fs::path& dir, const docs::Example& example) {
  const fs::path out = dir / ".stdout", console = dir / ".console";
  std::vector<std::string> args{"keldra", example.source};
  args.insert(args.end(), example.switches.begin(), example.switches.end());
  pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    if (!freopen(out.c_str(), "wb", stdout) || !freopen(console.c_str(), "wb", stderr)) _exit(127);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(KELDRA_BIN, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(console)};
}

// "A9 01 60" (any blanks and line breaks between the pairs) as bytes; false on a bad pair.
bool ParseHex(const std::string& text, std::string& bytes) {
  std::istringstream in(text);
  for (std::string pair; in >> pair;) {
    if (pair.size() != 2 || !isxdigit(static_cast<unsigned char>(pair[0])) ||
        !isxdigit(static_cast<unsigned char>(pair[1]))) {
      return false;
    }
    bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
  }
  return true;
}

std::string Hex(const std::string& bytes) {
  std::string text;
  char pair[4];
  for (unsigned char b : bytes) {
    std::snprintf(pair, sizeof pair, "%02X ", b);
    text += pair;
  }
  return text;
}

class ManualExample : public ::testing::TestWithParam<Case> {
 protected:
  fs::path Prepare() {
    const Case& c = GetParam();
    fs::path dir = fs::path(SCRATCH_DIR) / (fs::path(c.manual).stem().string() + "_" +
                                            std::to_string(c.example.line));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const docs::ExampleFile& file : c.example.files) {
      std::ofstream(dir / file.name, std::ios::binary) << file.text;
    }
    return dir;
  }
};

void ExpectText(const char* what, const docs::Expectation& expected, const std::string& actual) {
  const std::string want = docs::TrimLineFeeds(expected.text), got = docs::TrimLineFeeds(actual);
  EXPECT_TRUE(docs::MatchesWithStars(want, got))
      << what << " fence at line " << expected.line << " shows:\n" << want << "\n--- the run gives:\n" << got;
}

TEST_P(ManualExample, RunsAsShown) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.manual + ", example at line " + std::to_string(c.example.line));
  const fs::path dir = Prepare();
  const Outcome run = RunKeldra(dir, c.example);
  const docs::Example& e = c.example;
  const bool fails = e.output.given && e.output.text.find("ERROR:") != std::string::npos;
  ASSERT_EQ(run.status, fails ? 1 : 0) << "standard output:\n" << run.out << "\nconsole:\n" << run.console;
  if (e.output.given) ExpectText("output", e.output, run.out);
  if (!e.output.given) {
    EXPECT_EQ(run.out.find("WARNING:"), std::string::npos) << "a warning the manual does not show:\n" << run.out;
  }
  if (e.console.given) ExpectText("console", e.console, run.console);
  if (!e.bytes.given) return;
  std::string want;
  ASSERT_TRUE(ParseHex(e.bytes.text, want)) << "bytes fence at line " << e.bytes.line << " is not hex pairs";
  const fs::path program = dir / (fs::path(e.source).stem().string() + ".PRG");
  EXPECT_EQ(Hex(ReadFile(program)), Hex(want)) << "bytes fence at line " << e.bytes.line;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return fs::path(info.param.manual).stem().string() + "_line_" + std::to_string(info.param.example.line);
}

INSTANTIATE_TEST_SUITE_P(Manuals, ManualExample, ::testing::ValuesIn(AllCases()), CaseName);

TEST(ManualFences, AreWellFormed) {
  for (const char* manual : kManuals) {
    const docs::Examples examples = docs::CollectExamples(ReadFile(fs::path(DOCS_DIR) / manual));
    for (const std::string& fault : examples.faults) ADD_FAILURE() << manual << ", " << fault;
  }
}

}  // namespace
