// Every KELDRA example of the manuals, assembled: a run must succeed without warnings unless
// an `output` fence shows what it prints, and must give the `bytes`, `output` and `console`
// fences that follow it. A failure names the manual and the line of the example's fence.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fences.h"
#include "keldra_run.h"

namespace fs = std::filesystem;
using docs::Hex;
using docs::ReadFile;

namespace {

const char* const kManuals[] = {"keldra.md", "voskar.md"};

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

class ManualExample : public ::testing::TestWithParam<Case> {
 protected:
  fs::path Prepare() {
    const Case& c = GetParam();
    fs::path dir = fs::path(SCRATCH_DIR) / (fs::path(c.manual).stem().string() + "_" +
                                            std::to_string(c.example.line));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const docs::ExampleFile& file : c.example.files) {
      fs::create_directories((dir / file.name).parent_path());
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
  std::vector<std::string> args{c.example.source};
  args.insert(args.end(), c.example.switches.begin(), c.example.switches.end());
  const docs::Outcome run = docs::RunKeldra(dir, args);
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
  ASSERT_TRUE(docs::ParseHex(e.bytes.text, want)) << "bytes fence at line " << e.bytes.line << " is not hex pairs";
  const fs::path program = (dir / e.source).parent_path() / (fs::path(e.source).stem().string() + ".PRG");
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
