// Messages: the terminators' fixed forms, the channels, QuoteChar.
#include <gtest/gtest.h>

#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "tests/keldra/support/capture.h"

namespace keldra {
namespace {

using testing::RunCaptured;

TEST(Diagnostics, QuoteChar) {
  struct Case {
    uint8_t ch;
    const char* shown;
  } cases[] = {{'A', "'A'"}, {0x09, "'\\x9'"}, {0x80, "'\\x80'"}, {0x01, "'\\x1'"},
               {0x7F, "'\\x7f'"}, {0xE9, "'\\xe9'"}, {' ', "' '"}, {'~', "'~'"}};
  for (const Case& c : cases) {
    Msg().Clear();
    Msg() << QuoteChar{c.ch} << 10;
    EXPECT_EQ(Msg().Text(), std::string(c.shown) + "10") << int(c.ch);
  }
  Msg().Clear();
}

TEST(Diagnostics, ErrorFormAndChannels) {
  auto run = RunCaptured([] {
    Write(Channel::Console, "progress");
    Msg() << SourcePosition{"MAIN.ASM", 7} << "Bad " << -5 << ' ' << 65535u;
    ErrorEnd();
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\n\nERROR: [MAIN.ASM:7] Bad -5 65535\n");
  EXPECT_EQ(run.console, "progress\n");
}

TEST(Diagnostics, EndOfInputPositionIsEmpty) {
  Msg().Clear();
  Msg() << SourcePosition{"", 0} << "x";
  EXPECT_EQ(Msg().Text(), "[:0] x");
  Msg().Clear();
}

TEST(Diagnostics, WarningsStackAndAnErrorFollowsAfterABlankLine) {
  auto run = RunCaptured([] {
    Msg() << "one";
    WarningEnd();
    Msg() << "two";
    WarningEnd();
    Msg() << "stop";
    ErrorEnd();
  });
  EXPECT_EQ(run.out, "\nWARNING: one\nWARNING: two\n\nERROR: stop\n");
}

TEST(Diagnostics, NoWarningsPrintsNothingAndLeavesTheStreamEmpty) {
  auto run = RunCaptured([] {
    Context().noWarnings = 1;
    Msg() << "hidden";
    WarningEnd();
    Msg() << "shown";
    ErrorEnd();
  });
  EXPECT_EQ(run.out, "\n\nERROR: shown\n");
}

TEST(Diagnostics, InternalErrorAsksForAReport) {
  auto run = RunCaptured([] {
    Msg() << "Invalid ParamSize";
    InternalErrorEnd();
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "\n\nPROGRAM BUG: Invalid ParamSize\n"
            "\nCongratulations!  You found a bug in KELDRA!  If you would like\n"
            "to see the problem fixed, e-mail a copy of the .ASM file which caused\n"
            "the foul-up, the KELDRA version number (1.49b), and any\n"
            "helpful comments to the kit's issue tracker.  Thanks!\n");
  EXPECT_EQ(run.console, "\n");
}

TEST(Diagnostics, OutOfMemoryIgnoresThePendingMessage) {
  auto run = RunCaptured([] {
    Msg() << "half a message";
    ReportOutOfMemory();
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "\n\nERROR: Out of memory\n");
  EXPECT_EQ(run.console, "\n");
}

}  // namespace
}  // namespace keldra
