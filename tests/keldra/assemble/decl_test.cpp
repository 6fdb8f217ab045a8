// The VARS section, alias and variable declarations, the unused-alias report.
#include <gtest/gtest.h>

#include "tests/keldra/support/reading_fixture.h"

namespace keldra {
namespace {

using testing::ErrorText;
using testing::ReadProgramCaptured;
using testing::ReportUnusedCaptured;

// The values the declarations gave, as items of a DATA block d: one byte
// for an 8-bit name, two for a 16-bit one.
std::string ValuesOf(const std::string& declarations, const std::string& names) {
  auto run = ReadProgramCaptured("LAYOUT $0801: d ENDL\n" + declarations + "\nDATA d " + names + " ENDD\n");
  if (run.status != 0) return run.out;
  return run.out.substr(0, run.out.find('\n'));
}

TEST(Declarations, ValuesAndWidths) {
  struct Case {
    const char* declarations;
    const char* names;
    const char* bytes;  // one byte per 8-bit alias, two per 16-bit one
  } cases[] = {
      {"ALIASW screen = $0400", "screen", "d: 00 04"},
      {"ALIASW screen = $0400 ALIASB row = >screen + 1", "row", "d: 05"},
      {"ALIASB zero = $0100 - $00FF", "zero", "d: 01"},
      {"CONSTB max = 300 - 100", "max", "d: C8"},
      {"CONSTW neg = 1 - 2", "neg", "d: FF FF"},
      {"ALIASW w = $12", "w", "d: 12 00"},
      {"ALIASW a = $1234 ALIASB lo = <a ALIASB hi = >a", "lo hi", "d: 34 12"},
      {"ALIASB c = 'a' + \"A\" + %00000001", "c", "d: 43"},
      {"aliasb x = 1 Aliasw y = x + x", "y", "d: 02 00"},
  };
  for (const Case& c : cases) EXPECT_EQ(ValuesOf(c.declarations, c.names), c.bytes) << c.declarations;
}

TEST(Declarations, VariablesTakeAddressesFromThePools) {
  const std::string vars = "VARS $FB - $FE $C000 ENDV\n";
  EXPECT_EQ(ValuesOf(vars + "VB a VB b VW c VB e VB f", "a b c e f"), "d: FB FC 00 C0 FD FE");
  EXPECT_EQ(ValuesOf("VARS $FE - $FB $10 ENDV VB a VB b", "a b"), "d: FE 10");
  EXPECT_EQ(ValuesOf("VARS $00FB ENDV VW x", "x"), "d: FB 00");
  EXPECT_EQ(ValuesOf("VARS $C000-$C001 $2000 - $2000 ENDV VW a VW b VW c", "a b c"),
            "d: 00 C0 01 C0 00 20");
  EXPECT_EQ(ValuesOf("VARS 'a' %00000011 ENDV VB a VB b", "a b"), "d: 01 03");
  // Pools are not checked for repeated or overlapping addresses.
  EXPECT_EQ(ValuesOf("VARS $FB $FB $FA - $FC ENDV VB a VB b VB c VB e", "a b c e"), "d: FB FB FA FB");
  // Block-head variables draw from the same pools in reading order.
  auto run = ReadProgramCaptured("LAYOUT $0801: d ENDL VARS $10 - $11 ENDV\nVB g\nCODE d VB t LDA t LDA g ENDC\n");
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "d: A5 11 A5 10");
}

TEST(Declarations, Errors) {
  struct Case {
    const char* declarations;
    const char* message;
  } cases[] = {
      {"VARS $FB - $FE $C000 ENDV VB a VB b VW c VB e VB f\nVB g", "[T.ASM:3] Ran out of vars"},
      {"VARS $00FB ENDV VB x", "[T.ASM:2] Ran out of vars"},
      {"VW x", "[T.ASM:2] Ran out of vars"},
      {"VARS $FB -\nENDV", "[T.ASM:3] Expecting address, found \"ENDV\""},
      {"VARS $FB - - $FE ENDV", "[T.ASM:2] Expecting address, found \"-\""},
      {"VARS $FB - $FC - $FE ENDV", "[T.ASM:2] Expecting address, found \"-\""},
      {"VARS $FB x ENDV", "[T.ASM:2] Expecting address, found \"x\""},
      {"VARS $FB", "[:0] Expecting address, found \"\""},
      {"VARS $FB -\n$0100 ENDV", "[T.ASM:3] Expecting 8-bit address, not 16-bit address"},
      {"VARS $C000 - $FF ENDV", "[T.ASM:2] Expecting 16-bit address, not 8-bit address"},
      {"ALIASB low = $0400", "[:0] Expecting 8-bit value, not 16-bit value"},
      {"ALIASW s = $0400 ALIASB low = s\nCODE", "[T.ASM:3] Expecting 8-bit value, not 16-bit value"},
      {"CONSTB neg = 1 - 2 VB", "[T.ASM:2] Expecting 8-bit value, not 16-bit value"},
      {"ALIASB x = -1", "[T.ASM:2] Syntax error: \"-\""},
      {"ALIASB x = (1)", "[T.ASM:2] Syntax error: \"(\""},
      {"ALIASB x = y", "[T.ASM:2] Unknown alias : \"y\""},
      {"ALIASB x = 1 + d", "[T.ASM:2] Unknown alias : \"d\""},
      {"ALIASB lda = 1", "[T.ASM:2] The identifier \"lda\" is already in use"},
      {"ALIASB a = 1 CONSTB A = 2", "[T.ASM:2] The identifier \"A\" is already in use"},
      {"VB d", "[T.ASM:2] The identifier \"d\" is already in use"},
      {"CONSTW acc = 1", "[T.ASM:2] The identifier \"acc\" is already in use"},
      {"ALIASB 1x = 1", "[T.ASM:2] Invalid characters in identifier"},
      {"VW $", "[T.ASM:2] Invalid characters in identifier"},
      {"ALIASB x 1", "[T.ASM:2] '=' expected"},
      {"ALIASB x\n= 1 ALIASB y == 1", "[T.ASM:3] Syntax error: \"=\""},
  };
  for (const Case& c : cases) {
    auto run = ReadProgramCaptured(std::string("LAYOUT $0801: d ENDL\n") + c.declarations + "\n");
    EXPECT_EQ(run.status, 1) << c.declarations;
    EXPECT_EQ(run.out, ErrorText(c.message)) << c.declarations;
  }
}

TEST(Declarations, LocalNamesAreSoughtBeforeGlobalOnes) {
  auto run = ReadProgramCaptured(
      "LAYOUT $0801: d e ENDL ALIASB g = 1\nCODE d ALIASB t = g + 1 ALIASB u = t + 1 LDA u ENDC\n"
      "CODE e ALIASB x = t ENDC\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, ErrorText("[T.ASM:3] Unknown alias : \"t\""));
}

// Only global names, blocks, reserved words and mnemonics are taken: a block
// may declare the same local name twice, and the first one is the one found.
TEST(Declarations, ALocalNameDeclaredTwiceFindsTheFirst) {
  const char* source = "LAYOUT $0801: m ENDL\nCODE m ALIASB t = 1 ALIASB T = 2 LDA #t ENDC\n";
  EXPECT_EQ(ReadProgramCaptured(source).out, "m: A9 01\nused: 0005\n");
  EXPECT_EQ(ReportUnusedCaptured(source).out, "\nWARNING: The following aliases are defined, but not used:\n  m|T\n");
}

TEST(UnusedAliases, ReportListsTheUnusedInWalkOrder) {
  auto run = ReportUnusedCaptured(
      "LAYOUT $0801: main ENDL VARS $FB ENDV\n"
      "ALIASB a = 1 ALIASB b = a CONSTB c = 5 VB v\n"
      "CODE main ALIASW t = $1000 ALIASB u = 2 CONSTW k = 3 LDA u ENDC\n");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, "\nWARNING: The following aliases are defined, but not used:\n  b\n  v\n  main|t\n");
}

TEST(UnusedAliases, NothingWhenEverythingIsUsed) {
  auto run = ReportUnusedCaptured("LAYOUT $0801: main ENDL ALIASB a = 1 CONSTB c = 2\nCODE main LDA a ENDC\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
}

TEST(UnusedAliases, ManyNamesComeInTheTablesWalkOrder) {
  // MAIN, LOOP, DRAW, INIT, SOUND inserted in that order are walked as
  // MAIN, LOOP, SOUND, INIT, DRAW.
  auto run = ReportUnusedCaptured(
      "LAYOUT ENDL ALIASB MAIN = 1 ALIASB LOOP = 2 ALIASB DRAW = 3 ALIASB INIT = 4 ALIASB SOUND = 5\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "\nWARNING: The following aliases are defined, but not used:\n  MAIN\n  LOOP\n  SOUND\n  INIT\n  DRAW\n");
}

}  // namespace
}  // namespace keldra
