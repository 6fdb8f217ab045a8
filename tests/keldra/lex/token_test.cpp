// Tokens: classes, positions, look-ahead, word tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"
#include "tests/keldra/support/capture.h"
#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

using testing::PushText;
using testing::RunCaptured;
using testing::ScratchDir;

std::string Join(SourceState& state) {
  std::string all;
  for (Token t; !(t = NextToken(state)).IsEnd();) all += std::string(t.text.c_str()) + "|";
  return all;
}

TEST(Token, SplitsWordsAndPunctuation) {
  struct Case {
    const char* source;
    const char* tokens;
  } cases[] = {
      {"$D020", "$|D020|"},
      {"LDA#$01", "LDA|#|$|01|"},
      {"1st_x `q", "1st_x|`q|"},
      {"a;comment\nb", "a|b|"},  // a line comment ends a word like the line end it takes
      {"a;-x-;b c;-\n-;", "ab|c|"},  // a block comment removes only itself
      {"EN;--;DC AB;-\n-;CD", "ENDC|ABCD|"},
      {"a;-x-;", "a|"},
      {"?;--;?? ?;-x-;;\n?", "???|?|?|"},
      {"x|y ~aaaa", "x|||y|~|aaaa|"},
      {"  \t\r\n", ""},
      {"??? ?? ????x ?;\n?", "???|??|???|?|x|?|?|"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    SourceState state;
    PushText(state, dir, "T.ASM", c.source);
    EXPECT_EQ(Join(state), c.tokens) << c.source;
  }
}

TEST(Token, WordsAndCommentsMeetingAtAChunkSeamAreWhole) {
  struct Case {
    const char* what;
    size_t blanks;  // in front of the text, so that it meets the seam
    const char* text;
    const char* tokens;
  } cases[] = {
      {"word over the seam", kSourceChunk - 2, "ABCD E", "ABCD|E|"},
      {"word ends at the seam", kSourceChunk - 4, "ABCD E", "ABCD|E|"},
      {"seam right after a word's first byte", kSourceChunk - 1, "AB,C", "AB|,|C|"},
      {"block comment inside a word, over the seam", kSourceChunk - 3, "AB;- x -;CD", "ABCD|"},
      {"line comment right after a word, over the seam", kSourceChunk - 3, "AB; x\nCD", "AB|CD|"},
      {"thirty-three bytes over the seam", kSourceChunk - 10, "abcdefghijklmnopqrstuvwxyz0123456 x",
       "abcdefghijklmnopqrstuvwxyz0123456|x|"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    SourceState state;
    PushText(state, dir, "T.ASM", std::string(c.blanks, ' ') + c.text);
    EXPECT_EQ(Join(state), c.tokens) << c.what;
  }
}

TEST(Token, CarriesFileAndLineOfItsFirstCharacter) {
  ScratchDir dir;
  SourceState state;
  dir.Write("LIB.LIB", "\n\nin_lib\n");
  PushText(state, dir, "MAIN.ASM", "first\n@\n  after\n");
  EXPECT_STREQ(NextToken(state).text.c_str(), "first");
  Token at = NextToken(state);
  EXPECT_TRUE(at.IsChar('@'));
  PushSourceFile(state, "LIB.LIB");
  Token inLib = NextToken(state);
  EXPECT_STREQ(inLib.fileName, "LIB.LIB");
  EXPECT_EQ(inLib.line, 3);
  Token after = NextToken(state);
  EXPECT_STREQ(after.fileName, "MAIN.ASM");
  EXPECT_EQ(after.line, 3);
  Token end = NextToken(state);
  EXPECT_TRUE(end.IsEnd());
  EXPECT_STREQ(end.fileName, "");
  EXPECT_EQ(end.line, 0);
  EXPECT_TRUE(NextToken(state).IsEnd());
}

// Looking past a word that ends its file finds the file exhausted (and a
// library's includer current after it); the word keeps the place it was read
// at, the same with or without a final line end.
TEST(Token, AWordThatEndsItsFileKeepsItsFileAndLine) {
  struct Case {
    const char* what;
    const char* library;  // nullptr: the word ends the main file
    const char* main;
  } cases[] = {
      {"the main file, no line end", nullptr, "first\n\nlast"},
      {"the main file, a line end", nullptr, "first\n\nlast\n"},
      {"a library, no line end", "\n\nlast", "@\nafter"},
      {"a library, a line end", "\n\nlast\n", "@\nafter"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    SourceState state;
    PushText(state, dir, "MAIN.ASM", c.main);
    NextToken(state);
    if (c.library != nullptr) {
      dir.Write("LIB.LIB", c.library);
      PushSourceFile(state, "LIB.LIB");
    }
    Token last = NextToken(state);
    EXPECT_STREQ(last.text.c_str(), "last") << c.what;
    EXPECT_STREQ(last.fileName, c.library != nullptr ? "LIB.LIB" : "MAIN.ASM") << c.what;
    EXPECT_EQ(last.line, 3) << c.what;
  }
}

TEST(Token, PunctuationReadAheadOutlivesItsFile) {
  // The ':' after the word is taken from the file as the word's end, so the
  // file is exhausted with the ':' still to come.
  ScratchDir dir;
  SourceState state;
  PushText(state, dir, "T.ASM", "x:");
  EXPECT_STREQ(NextToken(state).text.c_str(), "x");
  EXPECT_TRUE(AtEndOfInput(state));
  Token colon = NextToken(state);
  EXPECT_TRUE(colon.IsChar(':'));
  EXPECT_STREQ(colon.fileName, "");
  EXPECT_EQ(colon.line, 0);
  EXPECT_TRUE(NextToken(state).IsEnd());
}

TEST(Token, PeekLeavesTheTokenForTheNextRead) {
  ScratchDir dir;
  SourceState state;
  PushText(state, dir, "T.ASM", "\nLda ENDC");
  Token peeked = PeekToken(state);
  EXPECT_STREQ(PeekToken(state).text.c_str(), "Lda");
  Token taken = NextToken(state);
  EXPECT_STREQ(taken.text.c_str(), "Lda");
  EXPECT_EQ(taken.line, peeked.line);
  EXPECT_EQ(taken.line, 2);
  EXPECT_TRUE(NextToken(state).Is("endc"));
}

TEST(Token, WordOfThirtyThreeCharactersIsTheLongest) {
  ScratchDir dir;
  SourceState state;
  PushText(state, dir, "T.ASM", std::string(33, 'w'));
  EXPECT_EQ(NextToken(state).text.length(), 33);
  auto run = RunCaptured([] {
    ScratchDir inner;
    SourceState longer;
    PushText(longer, inner, "T.ASM", "\n" + std::string(34, 'w'));
    NextToken(longer);
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\n\nERROR: [T.ASM:2] Identifier exceeds maximum length\n");
}

TEST(Token, BadBytesAreReportedWithTheirPosition) {
  struct Case {
    std::string source;
    const char* message;
  } cases[] = {
      {"ab\x01", "\n\nERROR: [T.ASM:1] Invalid character encountered in identifier: '\\1'\n"},
      {"\nab\xE9", "\n\nERROR: [T.ASM:2] Invalid character encountered in identifier: '\\233'\n"},
      {"\x01", "\n\nERROR: [T.ASM:1] Invalid character encountered in file: '\\x1'\n"},
      {"\x7F", "\n\nERROR: [T.ASM:1] Invalid character encountered in file: '\\x7f'\n"},
      {"\x80", "\n\nERROR: [T.ASM:1] Invalid character encountered in file: '\\x80'\n"},
      {std::string("x \0", 3), "\n\nERROR: [T.ASM:1] Invalid character encountered in file: '\\x0'\n"},
  };
  for (const Case& c : cases) {
    auto run = RunCaptured([&] {
      ScratchDir dir;
      SourceState state;
      PushText(state, dir, "T.ASM", c.source);
      while (!NextToken(state).IsEnd()) {
      }
    });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, c.message);
  }
}

// A written keyword matches the whole text in any case, never a text it
// begins or ends, and never the end of input.
TEST(Token, KeywordTests) {
  struct Case {
    const char* text;
    bool isEndc, isX, isColon;
  };
  const Case cases[] = {
      {"ENDC", true, false, false}, {"endc", true, false, false}, {"EnDc", true, false, false},
      {"END", false, false, false}, {"ENDCX", false, false, false}, {"ENDD", false, false, false},
      {"x", false, true, false},    {"X", false, true, false},    {"XX", false, false, false},
      {":", false, false, true},    {"", false, false, false},    {"ENDC\x7f", false, false, false},
  };
  for (const Case& c : cases) {
    Token token;
    token.text = c.text;
    EXPECT_EQ(token.Is("ENDC"), c.isEndc) << c.text;
    EXPECT_EQ(token.Is("X"), c.isX) << c.text;
    EXPECT_EQ(token.Is(":"), c.isColon) << c.text;
    EXPECT_EQ(token.IsWord("ENDC"), c.isEndc) << c.text;
    EXPECT_EQ(token.IsWord("ENDD"), std::string(c.text) == "ENDD") << c.text;
  }
}

TEST(Token, WordTests) {
  for (const char* word : {"_tmp", "Loop2", "a", "CONSTB", "ENDC"}) EXPECT_TRUE(IsValidIdentifier(word)) << word;
  for (const char* word : {"1ST", "A`B", "", "a-b"}) EXPECT_FALSE(IsValidIdentifier(word)) << word;
  for (const char* word : {"code", "ENDC", "Data", "endd", "VARS", "endv", "LAYOUT", "endl", "aliasw",
                           "ALIASB", "vw", "VB", "acc"}) {
    EXPECT_TRUE(IsReservedWord(word)) << word;
  }
  // Longer and shorter texts that begin like a reserved word, and a word one letter off.
  for (const char* word : {"CONSTB", "CONSTW", "LDA", "CODES", "LAYOUTS", "ALIASWX", "V", "AC", "ACCU", "VWW",
                           "ENDX", ""}) {
    EXPECT_FALSE(IsReservedWord(word)) << word;
  }
  std::string punctuation;
  for (int ch = 0; ch < 256; ++ch) {
    if (IsPunctuation(ch)) punctuation += static_cast<char>(ch);
  }
  EXPECT_EQ(punctuation, "!\"#$%&'()*+,-./:;<=>?@[\\]^{|}~");
  EXPECT_EQ(TextCode('a'), 'a');
}

}  // namespace
}  // namespace keldra
