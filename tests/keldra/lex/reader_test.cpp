// The reader: DOS text rules, comments, the include stack, look-ahead and
// line counts.
#include <gtest/gtest.h>

#include "keldra/lex/reader.h"
#include "tests/keldra/support/capture.h"
#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

using testing::PushText;
using testing::RunCaptured;
using testing::ScratchDir;

std::string ReadAllChars(SourceState& state) {
  std::string text;
  for (int ch; (ch = ReadChar(state)) != kEndOfInput;) text += static_cast<char>(ch);
  return text;
}

TEST(Reader, RemovesCommentsAndAppliesDosRules) {
  struct Case {
    const char* source;
    const char* read;
  } cases[] = {
      {"A\r\nB", "A\nB"},            // CR before LF dropped
      {"A\rB", "A\rB"},              // a lone CR stays
      {"AB\x1A" "CD", "AB"},          // Ctrl-Z ends the file
      {"A;x\nB", "AB"},              // a line comment swallows its line feed
      {"A;--;B", "AB"},              // the empty block comment
      {"A;- x\n y -;B", "AB"},       // block comments span lines
      {"A;-;B-;C", "AC"},            // ";-;" opens a comment that its ';' does not close
      {"A;-a-b-;C", "AC"},
      {"A; last", "A"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    SourceState state;
    PushText(state, dir, "T.ASM", c.source);
    EXPECT_EQ(ReadAllChars(state), c.read) << c.source;
  }
}

// Files arrive a chunk at a time; each rule must hold where two chunks meet.
TEST(Reader, DosRulesAndCommentsHoldAcrossChunks) {
  const std::string pad(kSourceChunk - 1, 'A');  // the next byte is the chunk's last
  struct Case {
    const char* what;
    std::string source;
    std::string read;
  } cases[] = {
      {"CR ends a chunk, LF starts the next", pad + "\r\nB", pad + "\nB"},
      {"CR ends a chunk, no LF follows", pad + "\rB", pad + "\rB"},
      {"CR is the file's last byte", pad + "\r", pad + "\r"},
      {"CR before Ctrl-Z", pad + "\r\x1A\n", pad + "\r"},
      {"Ctrl-Z in the second chunk", pad + "BC\x1A" "D", pad + "BC"},
      {"block comment over the seam", pad + ";- x -;B", pad + "B"},
      {"line comment over the seam", pad + "; x\nB", pad + "B"},
      {"';' ends a chunk, '-' starts the next", pad + ";-x-;B", pad + "B"},
      {"CR LF LF at the seam", pad + "\r\n\nB", pad + "\n\nB"},
      {"'-' of the closing \"-;\" ends a chunk", std::string(kSourceChunk - 4, 'A') + ";- -;B",
       std::string(kSourceChunk - 4, 'A') + "B"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    SourceState state;
    PushText(state, dir, "T.ASM", c.source);
    EXPECT_EQ(ReadAllChars(state), c.read) << c.what;
  }
}

TEST(Reader, InnerCommentStartAtAChunkSeamWarnsWithItsLine) {
  auto run = RunCaptured([] {
    ScratchDir dir;
    SourceState state;
    // ";-" opens at line 1; the inner ";" ends the first chunk, its "-" starts the next.
    std::string text = ";-" + std::string(kSourceChunk - 5, ' ') + "\n\n;- -;B";
    PushText(state, dir, "T.ASM", text);
    printf("<%s>", ReadAllChars(state).c_str());
  });
  EXPECT_EQ(run.out, "\nWARNING: [T.ASM:3] \";-\" encountered inside a block comment<B>");
}

TEST(Reader, LinesAreCountedAcrossChunks) {
  ScratchDir dir;
  SourceState state;
  PushText(state, dir, "T.ASM", std::string(3 * kSourceChunk, '\n') + "X\r\n");
  SkipWhitespace(state);
  EXPECT_EQ(state.current->line, int32_t{3 * kSourceChunk + 1});
  EXPECT_EQ(ReadAllChars(state), "X\n");
  EXPECT_EQ(state.totalLines, int32_t{3 * kSourceChunk + 2});
}

TEST(Reader, InnerBlockCommentStartWarnsOnceAndFirstEndCloses) {
  auto run = RunCaptured([] {
    ScratchDir dir;
    SourceState state;
    PushText(state, dir, "T.ASM", "A;- one ;- two -;B");
    printf("<%s>", ReadAllChars(state).c_str());
  });
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "\nWARNING: [T.ASM:1] \";-\" encountered inside a block comment<AB>");
}

TEST(Reader, BlockCommentMustEndInItsOwnFile) {
  auto run = RunCaptured([] {
    ScratchDir dir;
    SourceState state;
    dir.Write("LIB.LIB", "X ;- open\n\n");
    PushText(state, dir, "MAIN.ASM", "after");
    PushSourceFile(state, "LIB.LIB");
    ReadAllChars(state);
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\n\nERROR: [LIB.LIB:3] Unexpected end of file\n");
  EXPECT_EQ(run.console, "\n");
}

TEST(Reader, LibraryEndingInALineCommentGoesOnWithTheIncluder) {
  for (const char* library : {"L ; comment", "L ; comment\n"}) {
    ScratchDir dir;
    SourceState state;
    dir.Write("LIB.LIB", library);
    PushText(state, dir, "MAIN.ASM", "M");
    PushSourceFile(state, "LIB.LIB");
    EXPECT_EQ(ReadAllChars(state), "L M") << library;
  }
}

TEST(Reader, PeekedLineFeedIsCountedOnce) {
  ScratchDir dir;
  SourceState state;
  PushText(state, dir, "T.ASM", "\nX");
  EXPECT_EQ(PeekWithComment(state), '\n');
  EXPECT_EQ(state.current->line, 2);
  EXPECT_EQ(ReadChar(state), '\n');
  EXPECT_EQ(state.current->line, 2);
  EXPECT_EQ(PeekRawChar(state), 'X');
  EXPECT_EQ(ReadChar(state), 'X');
  EXPECT_EQ(state.current->line, 2);
}

TEST(Reader, RawPeekOfSemicolonThenReadCharSkipsTheComment) {
  ScratchDir dir;
  SourceState state;
  PushText(state, dir, "T.ASM", ";x\nY");
  EXPECT_EQ(PeekRawChar(state), ';');
  EXPECT_EQ(PeekWithComment(state), 'Y');
  EXPECT_EQ(ReadChar(state), 'Y');
}

TEST(Reader, ReadUntilTakesTheLineRawAndLeavesTheStop) {
  ScratchDir dir;
  SourceState state;
  PushText(state, dir, "T.ASM", " name ; word\nnext");
  AsmString text = ReadUntil(state, "\n");
  EXPECT_STREQ(text.c_str(), " name ; word");
  EXPECT_EQ(PeekRawChar(state), '\n');
  EXPECT_STREQ(ReadUntil(state, "\"\n").c_str(), "");
}

TEST(Reader, ReadUntilDoesNotStopAtANulByte) {
  ScratchDir dir;
  SourceState state;
  PushText(state, dir, "T.ASM", std::string("a\0b\"", 4));
  EXPECT_EQ(ReadUntil(state, "\"").length(), 3);
}

TEST(Reader, SkipPastWord) {
  struct Case {
    const char* source;
    bool found;
    const char* rest;
  } cases[] = {
      {"lda XENDC rest", true, " rest"},
      {"EENDC", false, ""},
      {"END C", false, ""},
      {"x endc;c\ny", true, "y"},
      {"END;-x-;C.", true, "."},  // comments are skipped, not blanks
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    SourceState state;
    PushText(state, dir, "T.ASM", c.source);
    EXPECT_EQ(SkipPastWord(state, "ENDC"), c.found) << c.source;
    EXPECT_EQ(ReadAllChars(state), c.rest) << c.source;
  }
}

TEST(Reader, TotalLinesCountsOnePlusTheLineFeedsOfEachFinishedFile) {
  ScratchDir dir;
  SourceState state;
  dir.Write("LIB.LIB", "a\n");
  PushText(state, dir, "MAIN.ASM", "one\ntwo\n");
  PushSourceFile(state, "LIB.LIB");
  ReadAllChars(state);
  EXPECT_EQ(state.totalLines, 2 + 3);
  EXPECT_TRUE(AtEndOfInput(state));
  EXPECT_EQ(ReadChar(state), kEndOfInput);
  EXPECT_EQ(PeekRawChar(state), kEndOfInput);
}

TEST(Reader, CloseAllDoesNotCountLines) {
  ScratchDir dir;
  SourceState state;
  PushText(state, dir, "MAIN.ASM", "a\nb\n");
  ReadChar(state);
  CloseAll(state);
  EXPECT_EQ(state.totalLines, 0);
  EXPECT_EQ(state.current, nullptr);
}

// The reader opens a file by the name it was found as (FindInputFile); one
// that is gone by then is named so.
TEST(Reader, UnopenableFileIsReportedByItsName) {
  auto run = RunCaptured([] {
    ScratchDir dir;
    SourceState state;
    PushSourceFile(state, "lib/missing.lib");
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\n\nERROR: Unable to open \"lib/missing.lib\"\n");
}

TEST(Reader, CharacterReadWithATokenPendingIsABug) {
  auto run = RunCaptured([] {
    ScratchDir dir;
    SourceState state;
    PushText(state, dir, "T.ASM", "\n\nword next");
    PeekToken(state);
    ReadChar(state);
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.rfind("\n\nPROGRAM BUG: [T.ASM:3] PeekWithComment error\n\nCongratulations!", 0), 0u)
      << run.out;
}

}  // namespace
}  // namespace keldra
