// The fence reader behind the manual tests: grouping, the faults it must catch, star matching.
#include "fences.h"

#include <gtest/gtest.h>

namespace {

const char* const kManual =
    "Prose.\n"
    "```keldra SOUND.LIB\n"
    "CODE sound RTS ENDC\n"
    "```\n"
    "```keldra GAME.ASM /D\n"
    "LAYOUT $0801: sound ENDL\n"
    "@sound\n"
    "```\n"
    "Between them, prose.\n"
    "```bytes\n"
    "01 08 60\n"
    "```\n"
    "```keldra code\n"
    "  RTS\n"
    "```\n"
    "```output\n"
    "ERROR: x\n"
    "```\n"
    "```sh\n"
    "keldra game\n"
    "```\n";

TEST(CollectExamples, GroupsLibrariesSourcesAndExpectations) {
  const docs::Examples examples = docs::CollectExamples(kManual);
  EXPECT_TRUE(examples.faults.empty()) << examples.faults[0];
  ASSERT_EQ(examples.runs.size(), 2u);
  const docs::Example& game = examples.runs[0];
  EXPECT_EQ(game.line, 5);
  ASSERT_EQ(game.files.size(), 2u);
  EXPECT_EQ(game.files[0].name, "SOUND.LIB");
  EXPECT_EQ(game.files[1].name, "GAME.ASM");
  EXPECT_EQ(game.source, "GAME.ASM");
  EXPECT_EQ(game.switches, std::vector<std::string>{"/D"});
  EXPECT_EQ(game.bytes.text, "01 08 60\n");
  EXPECT_FALSE(game.output.given);
  const docs::Example& fragment = examples.runs[1];
  EXPECT_EQ(fragment.files.back().text, "LAYOUT $C000: main ENDL CODE main   RTS\nENDC\n");
  EXPECT_EQ(fragment.switches, (std::vector<std::string>{"/Q", "/N"}));
  EXPECT_EQ(fragment.output.line, 16);
}

TEST(CollectExamples, ReportsFencesItCannotPlace) {
  const struct {
    const char* markdown;
    const char* fault;
  } cases[] = {
      {"```\nLDA #1\n```\n", "line 1: fence tag \"\" is none of"},
      {"```asm\nLDA #1\n```\n", "line 1: fence tag \"asm\""},
      {"```bytes\n00\n```\n", "line 1: \"bytes\" follows no keldra source"},
      {"```keldra\nx\n```\n```output\na\n```\n```output\nb\n```\n", "line 7: a second \"output\""},
      {"```keldra A.LIB\nx\n```\n", "line 1: file A.LIB has no source after it"},
      {"```keldra A.LIB\nx\n```\n```output\na\n```\n", "line 4: \"output\" follows no keldra source"},
      {"```keldra code X.ASM\nx\n```\n", "line 1: a fragment takes no file name"},
      {"```keldra quiet\nx\n```\n", "line 1: \"quiet\" is no fragment kind"},
      {"```keldra\nx\n", "line 1: fence never closed"},
  };
  for (const auto& c : cases) {
    const docs::Examples examples = docs::CollectExamples(c.markdown);
    ASSERT_FALSE(examples.faults.empty()) << c.markdown;
    EXPECT_EQ(examples.faults[0].rfind(c.fault, 0), 0u) << c.markdown << "\ngives: " << examples.faults[0];
  }
}

TEST(CollectExamples, RunsEveryRowOfAFragmentTable) {
  const docs::Examples examples = docs::CollectExamples(
      "| statement | bytes | why |\n"
      "|---|---|---|\n"
      "| `LDA #$01` | `A9 01` | immediate |\n"
      "| `JSR main\\|x` | `20 00 C0` | |\n"
      "\n"
      "| items | bytes |\n"
      "|---|---|\n"
      "| `'a'` | `01` |\n"
      "| no code | `00` |\n"
      "\n"
      "| word | meaning |\n"
      "|---|---|\n"
      "| `LDA` | load |\n");
  ASSERT_EQ(examples.runs.size(), 3u);
  EXPECT_EQ(examples.runs[0].line, 3);
  EXPECT_EQ(examples.runs[0].files[0].text, "LAYOUT $C000: main ENDL CODE main LDA #$01\nENDC\n");
  EXPECT_EQ(examples.runs[0].bytes.text, "A9 01");
  EXPECT_EQ(examples.runs[1].files[0].text, "LAYOUT $C000: main ENDL CODE main JSR main|x\nENDC\n");
  EXPECT_EQ(examples.runs[2].files[0].text, "LAYOUT $C000: main ENDL DATA main 'a'\nENDD\n");
  ASSERT_EQ(examples.faults.size(), 1u);
  EXPECT_EQ(examples.faults[0], "line 9: a row of a data table needs `source` | `bytes`");
}

TEST(MatchesWithStars, StarsStayWithinALine) {
  const struct {
    const char* expected;
    const char* actual;
    bool match;
  } cases[] = {
      {"Assemble time:  * seconds", "Assemble time:  0.01 seconds", true},
      {"a*b*c", "a-b-b-c", true},
      {"a*", "a\nb", false},
      {"x*\ny", "x1\ny", true},
      {"x", "x\n", false},
      {"*", "", true},
      {"ab", "abc", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(docs::MatchesWithStars(c.expected, c.actual), c.match) << c.expected << " / " << c.actual;
  }
}

TEST(TrimLineFeeds, KeepsInnerBlankLines) {
  EXPECT_EQ(docs::TrimLineFeeds("\n\nERROR: a\n\nWARNING: b\n"), "ERROR: a\n\nWARNING: b");
  EXPECT_EQ(docs::TrimLineFeeds("\n\n"), "");
}

}  // namespace
