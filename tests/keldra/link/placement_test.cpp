// Placement: the second reading of LAYOUT, gaps, start address, and every
// error of an entry, including the guards at the end of memory and image.
#include <gtest/gtest.h>

#include <cstdio>

#include "keldra/assemble/layout.h"
#include "keldra/base/context.h"
#include "keldra/lex/reader.h"
#include "keldra/link/placement.h"
#include "tests/keldra/support/program_fixture.h"
#include "tests/keldra/support/capture.h"

namespace keldra::testing {
namespace {

struct Case {
  const char* layout;
  std::vector<BlockText> blocks;
  const char* expected;  // the image and block offsets, or the error
};

// Places the blocks by the layout; prints the image and where each block went.
Captured Place(const Case& c) {
  return RunCaptured([&] {
    ScratchDir dir;
    DefineBlocks(c.blocks);
    PlaceFrom(dir, c.layout);
    std::string text = ImageText() + " |";
    for (const Block* block : PlacementList()) text += std::string(" ") + block->name.c_str() + "@" + std::to_string(block->imageOffset);
    fputs(text.c_str(), stdout);
  });
}

std::string Error(const std::string& text) { return "\n\nERROR: " + text + "\n"; }

// As a run does it: the first reading of the layout creates the blocks, the blocks
// are given their bytes, and placement goes by the tokens the first reading kept,
// the file being gone by then.
Captured PlaceAfterFirstReading(const Case& c) {
  return RunCaptured([&] {
    ScratchDir dir;
    SourceState state;
    PushText(state, dir, "T.ASM", c.layout);
    ReadLayoutSection(state);
    CloseAll(state);
    std::remove("T.ASM");
    DefineListedBlocks(c.blocks);
    PlaceBlocks(AsmString("T.ASM"));
    std::string text = ImageText() + " |";
    for (const Block* block : PlacementList()) text += std::string(" ") + block->name.c_str() + "@" + std::to_string(block->imageOffset);
    fputs(text.c_str(), stdout);
  });
}

TEST(Placement, LaysBlocksOutWithTheirGaps) {
  std::vector<BlockText> ab = {{"a", kBlockCode, {1, 2, 3, 4, 5}}, {"b", kBlockData, {0xFF}}};
  const Case cases[] = {
      {"LAYOUT $0801: main ENDL", {{"main", kBlockCode, {0xA9, 0x00, 0x60}}}, "0801+0003: A9 00 60 | main@0"},
      {"LAYOUT $0801: a $0810: b ENDL", ab,
       "0801+0010: 01 02 03 04 05 00 00 00 00 00 00 00 00 00 00 FF | a@0 b@15"},
      {"LAYOUT $0801: a $0806: b ENDL", ab, "0801+0006: 01 02 03 04 05 FF | a@0 b@5"},
      {"layout\n 0801: b a endl", ab, "0321+0006: FF 01 02 03 04 05 | b@0 a@1"},
      {"LAYOUT $FFFF: $0801: b ENDL", ab, "0801+0001: FF | b@0"},
      {"LAYOUT $0801: $0801: $0803: b ENDL", ab, "0801+0003: 00 00 FF | b@2"},
      {"LAYOUT ENDL", {}, "FFFF+0000: |"},
      {"LAYOUT $C000: A ENDL ; the rest is not read: %%%", {{"a", kBlockCode, {}}}, "C000+0000: | a@0"},
      {"LAYOUT $FFFD: a ENDL", {{"a", kBlockCode, {1, 2, 3}}}, "FFFD+0003: 01 02 03 | a@0"},
  };
  for (const Case& c : cases) {
    Captured run = Place(c);
    EXPECT_EQ(run.status, 0) << c.layout;
    EXPECT_EQ(run.out, c.expected) << c.layout;
  }
}

TEST(Placement, ReportsTheFaultOfAnEntry) {
  std::vector<BlockText> ab = {{"a", kBlockCode, {1, 2, 3, 4, 5}}, {"b", kBlockData, {0xFF}}};
  const Case cases[] = {
      {"LAYOUT $0801: a $0803: b ENDL", ab, "[T.ASM:1] Code for \"a\" runs over this address"},
      {"LAYOUT $0801: $0800: ENDL", ab, "[T.ASM:1] Invalid address"},
      {"LAYOUT $0801: $0900: $0850: ENDL", ab, "[T.ASM:1] Invalid address"},
      // the message names the last block placed even when a gap passed the address
      {"LAYOUT $0801: a $0900:\n$0850: ENDL", ab, "[T.ASM:2] Code for \"a\" runs over this address"},
      {"LAYOUT a $0801: ENDL", ab, "[T.ASM:1] Missing program start address"},
      {"LAYOUT $FFFF: a ENDL", ab, "[T.ASM:1] Missing program start address"},
      {"LAYOUT\n$FF: ENDL", ab, "[T.ASM:2] 16-bit (not 8-bit) number expected"},
      {"LAYOUT $0801\n a ENDL", ab, "[T.ASM:1] ':' expected"},
      {"LAYOUT $0801: nosuch ENDL", ab, "[T.ASM:1] Unknown block name: nosuch"},
      {"LAYOUT $0801: %00001000 ENDL", ab, "[T.ASM:1] Invalid characters in identifier"},
      {"LAYOUT $0801: a", ab, "[:0] Invalid characters in identifier"},
      {"CODE main", ab, "[T.ASM:1] \"LAYOUT\" expected, not \"CODE\""},
  };
  for (const Case& c : cases) {
    Captured run = Place(c);
    EXPECT_EQ(run.status, 1) << c.layout;
    EXPECT_EQ(run.out, Error(c.expected)) << c.layout;
  }
}

// An address, gap or block that would pass the end of memory or of the
// 65,281-byte image stops the run instead of overrunning the image.
TEST(Placement, StopsAtTheEndOfMemoryAndOfTheImage) {
  const Case cases[] = {
      {"LAYOUT $FFFE: a ENDL", {{"a", kBlockCode, {1, 2, 3}}}, "[T.ASM:1] Code for \"a\" runs past the end of memory"},
      {"LAYOUT $0000: $FF02: ENDL", {}, "[T.ASM:1] Invalid address: a program may not exceed 65281 bytes"},
      {"LAYOUT $0000: a $FF00: b ENDL",
       {{"a", kBlockCode, {1}}, {"b", kBlockCode, {2, 3}}},
       "[T.ASM:1] Code for \"b\" makes the program exceed 65281 bytes"},
  };
  for (const Case& c : cases) {
    Captured run = Place(c);
    EXPECT_EQ(run.status, 1) << c.layout;
    EXPECT_EQ(run.out, Error(c.expected)) << c.layout;
  }
  Captured full = Place({"LAYOUT $0000: a $FF00: b ENDL", {{"a", kBlockCode, {1}}, {"b", kBlockCode, {2}}}, ""});
  EXPECT_EQ(full.status, 0);
  EXPECT_EQ(full.out, "0000+FF01: | a@0 b@65280");
}

// Layouts that the first reading passes (it skips "$", and any word before a ':'),
// placed from the tokens it kept, and placed from the file read again: the image, or
// the fault at its place, is the same either way, and the one a run gives.
TEST(Placement, TheKeptTokensPlaceAsTheFileReadAgain) {
  const std::vector<BlockText> abc = {
      {"a", kBlockCode, {1, 2, 3}}, {"b", kBlockCode, {4}}, {"c", kBlockData, {5, 6}}};
  const Case cases[] = {
      {"LAYOUT $0801: a $0810: b c ENDL", abc, "0801+0012: 01 02 03 00 00 00 00 00 00 00 00 00 00 00 00 04 05 06 | a@0 b@15 c@16"},
      {"LAYOUT 2049: a\n b ; c\n ENDL", abc, "0801+0004: 01 02 03 04 | a@0 b@3"},
      {"LAYOUT 0255: c ENDL", abc, "00FF+0002: 05 06 | c@0"},
      {"LAYOUT $\n0801: b $0803: ENDL", abc, "0801+0002: 04 00 | b@0"},
      {"LAYOUT $0801: b 2060:ENDL", abc, "0801+000B: 04 00 00 00 00 00 00 00 00 00 00 | b@0"},
      {"LAYOUT $0801: a: a ENDL", abc, "[T.ASM:1] Invalid characters in identifier"},
      {"LAYOUT $0801: d: a ENDL", abc, "[T.ASM:1] Unknown block name: d"},
      {"LAYOUT $zz: a ENDL", abc, "[T.ASM:1] Hex number expected"},
      {"LAYOUT $\nzz: a ENDL", abc, "[T.ASM:2] Hex number expected"},
      {"LAYOUT $12345: a ENDL", abc, "[T.ASM:1] Hex number expected"},
      {"LAYOUT $0801: a $ ENDL\n", abc, "[T.ASM:1] Hex number expected"},
      {"LAYOUT 70000: a ENDL", abc, "[T.ASM:1] Decimal number exceeds 65535"},
      {"LAYOUT $FF: a ENDL", abc, "[T.ASM:1] 16-bit (not 8-bit) number expected"},
      {"LAYOUT\n255: a ENDL", abc, "[T.ASM:2] 16-bit (not 8-bit) number expected"},
      {"LAYOUT 08x: a ENDL", abc, "[T.ASM:1] 16-bit number expected"},
      {"LAYOUT a $0801: b ENDL", abc, "[T.ASM:1] Missing program start address"},
      {"LAYOUT $0801: a\n$0802: b ENDL", abc, "[T.ASM:2] Code for \"a\" runs over this address"},
      {"LAYOUT $FFFE: c b ENDL", abc, "[T.ASM:1] Code for \"b\" runs past the end of memory"},
  };
  for (const Case& c : cases) {
    const bool fault = c.expected[0] == '[';
    const std::string expected = fault ? Error(c.expected) : c.expected;
    Captured kept = PlaceAfterFirstReading(c);
    EXPECT_EQ(kept.status, fault ? 1 : 0) << c.layout;
    EXPECT_EQ(kept.out, expected) << c.layout;
    Captured reread = Place(c);
    EXPECT_EQ(reread.out, expected) << c.layout;
  }
}

// The check that every listed block was read comes before any address.
TEST(Placement, ReportsTheFirstUndefinedBlockInWalkOrder) {
  Captured run = RunCaptured([] {
    ScratchDir dir;
    for (const char* name : {"MAIN", "LOOP", "DRAW", "INIT", "SOUND"}) {
      Block* block = CreateBlock(NameString(name));
      block->defined = name[0] == 'M' || name[0] == 'L';
      InsertSymbol(BlockTable(), block);
    }
    PlaceFrom(dir, "LAYOUT $0801: $0800: ENDL");
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, Error("The block \"SOUND\" listed in the LAYOUT section\nwas not defined"));
}

TEST(Placement, SourceThatCannotBeOpenedAgain) {
  Captured run = RunCaptured([] {
    ScratchDir dir;
    PlaceBlocks(AsmString("GONE.ASM"));
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, Error("Unable to open \"GONE.ASM\""));
}

}  // namespace
}  // namespace keldra::testing
