// The LAYOUT section's first reading: one block per listed name, addresses
// passed over, and the names a new block may not take.
#include <gtest/gtest.h>

#include <cstdio>

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/block.h"
#include "tests/keldra/support/reading_fixture.h"

namespace keldra {
namespace {

using testing::ErrorText;
using testing::ReadProgramCaptured;
using testing::RunCaptured;

TEST(Layout, ListsTheBlocksAndPassesOverAddresses) {
  struct Case {
    const char* source;
    const char* dump;
  } cases[] = {
      {"LAYOUT $0801: main ENDL\nCODE main RTS ENDC", "main: 60\nused: 0004\n"},
      // the name keeps the case it has in LAYOUT; CODE MAIN finds it all the same
      {"layout 2049: Main endl\nCODE MAIN RTS ENDC", "Main: 60\nused: 0004\n"},
      {"LAYOUT $ 0801: ;- a comment -; main ENDL\nCODE main RTS ENDC", "main: 60\nused: 0004\n"},
      {"LAYOUT $0801: constb CONSTW ENDL\nCODE constb RTS ENDC\nCODE CONSTW NOP ENDC",
       "constb: 60\nCONSTW: EA\nused: 0008\n"},
      // "main:" reads like an address: no block main, so its CODE is skipped
      {"LAYOUT $0801: main: ENDL\nCODE main RTS ENDC", "used: 0000\n"},
      {"LAYOUT ENDL\nCODE main RTS ENDC", "used: 0000\n"},
  };
  for (const Case& c : cases) {
    auto run = ReadProgramCaptured(c.source);
    EXPECT_EQ(run.status, 0) << c.source;
    EXPECT_EQ(run.out, c.dump) << c.source;
  }
}

TEST(Layout, RefusesNamesThatAreNoNewIdentifiers) {
  struct Case {
    const char* source;
    const char* message;
  } cases[] = {
      {"LAYOUT $0801 : main ENDL", "[T.ASM:1] Invalid characters in identifier"},
      {"LAYOUT\n%00001000.00000001: main ENDL", "[T.ASM:2] Invalid characters in identifier"},
      {"LAYOUT $0801: lda ENDL", "[T.ASM:1] The identifier \"lda\" is already in use"},
      {"LAYOUT $0801: main\nMAIN ENDL", "[T.ASM:2] The identifier \"MAIN\" is already in use"},
      {"LAYOUT $0801: endd ENDL", "[T.ASM:1] The identifier \"endd\" is already in use"},
      {"LAYOUT $0801: main", "[:0] Invalid characters in identifier"},
      {"CODE main RTS ENDC", "\"LAYOUT\" expected, not \"CODE\""},
      {"; nothing but a comment\n", "\"LAYOUT\" expected, not \"\""},
  };
  for (const Case& c : cases) {
    auto run = ReadProgramCaptured(c.source);
    EXPECT_EQ(run.status, 1) << c.source;
    EXPECT_EQ(run.out, ErrorText(c.message)) << c.source;
  }
}

TEST(Layout, NamesInUse) {
  auto run = RunCaptured([] {
    InsertSymbol(BlockTable(), CreateBlock(NameString("Main")));
    Alias* alias = NewRecord<Alias>();
    alias->name = "screen";
    InsertSymbol(GlobalAliasTable(), alias);
    for (const char* name : {"MAIN", "main", "SCREEN", "sta", "Lda", "endd", "ACC", "1st", "lda:", "", "CONSTB",
                             "JEQ", "other"}) {
      printf("%s=%d ", name, IsNameInUse(name) ? 1 : 0);
    }
  });
  EXPECT_EQ(run.out, "MAIN=1 main=1 SCREEN=1 sta=1 Lda=1 endd=1 ACC=1 1st=0 lda:=0 =0 CONSTB=0 JEQ=0 other=0 ");
}

}  // namespace
}  // namespace keldra
