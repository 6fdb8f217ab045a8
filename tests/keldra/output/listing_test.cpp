// The /D listing: the exact text of CODE and DATA blocks, every operand
// form, undefined opcodes, and operands taken from beyond a block.
#include <gtest/gtest.h>

#include "keldra/output/listing.h"
#include "tests/keldra/support/program_fixture.h"
#include "tests/keldra/support/capture.h"

namespace keldra::testing {
namespace {

const std::string kSeparator = ";" + std::string(75, '=');
const std::string kHead = "\n\n" + kSeparator + "\n; D I S A S S E M B L Y\n" + kSeparator + "\n\n";
const std::string kTail = kSeparator + "\n";

std::string List(const std::vector<BlockText>& blocks, const std::string& layout) {
  Captured run = RunCaptured([&] {
    ScratchDir dir;
    DefineBlocks(blocks);
    PlaceFrom(dir, layout);
    WriteListing(ThePlacedProgram({}));
  });
  EXPECT_EQ(run.status, 0) << layout;
  return run.out;
}

TEST(Listing, CodeBlock) {
  EXPECT_EQ(List({{"main", kBlockCode, {0xA9, 0x00, 0x60}}}, "LAYOUT $0801: main ENDL"),
            kHead + "CODE main (3 bytes)\n  $0801:\tlda #$00\n  $0803:\trts \nENDC\n\n" + kTail);
}

TEST(Listing, EveryOperandForm) {
  std::vector<BlockText> blocks = {
      {"forms", kBlockCode, {0x0A, 0x4A, 0x2A, 0x6A, 0xEA, 0x6C, 0x34, 0x12, 0xB1, 0xFB, 0xA1, 0xFB, 0xBD, 0x00,
                             0x04, 0xB9, 0x01, 0x02, 0xB5, 0x10, 0xB6, 0x11, 0xA5, 0x12, 0xAD, 0x20, 0xD0, 0x02}},
      {"b1", kBlockCode, {0xD0, 0xFE}},
      {"b2", kBlockCode, {0xD0, 0x02}},
      {"b3", kBlockCode, {0x10, 0x80}},
  };
  // Listed in LAYOUT order, not in the order the blocks were read.
  std::string expected = kHead + "CODE b1 (2 bytes)\n  $0900:\tbne $0900\nENDC\n\n" +
                         "CODE b2 (2 bytes)\n  $0A00:\tbne $0A04\nENDC\n\n" +
                         "CODE b3 (2 bytes)\n  $0B00:\tbpl $0A82\nENDC\n\n" + "CODE forms (28 bytes)" +
                         "\n  $C000:\tasl acc\n  $C001:\tlsr acc\n  $C002:\trol acc\n  $C003:\tror acc"
                         "\n  $C004:\tnop \n  $C005:\tjmp ($1234)\n  $C008:\tlda ($FB),y\n  $C00A:\tlda ($FB,x)"
                         "\n  $C00C:\tlda $0400,x\n  $C00F:\tlda $0201,y\n  $C012:\tlda $10,x\n  $C014:\tldx $11,y"
                         "\n  $C016:\tlda $12\n  $C018:\tlda $D020\n  $C01B:\tdat $02\nENDC\n\n" +
                         kTail;
  EXPECT_EQ(List(blocks, "LAYOUT $0900: b1 $0A00: b2 $0B00: b3 $C000: forms ENDL"), expected);
}

TEST(Listing, DataBlocksInRowsOfEight) {
  std::vector<BlockText> blocks = {{"pad", kBlockCode, {0xEA, 0xEA, 0xEA}},
                                   {"tab", kBlockData, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                   {"none", kBlockData, {}}};
  EXPECT_EQ(List(blocks, "LAYOUT $0801: pad tab none ENDL"),
            kHead + "CODE pad (3 bytes)\n  $0801:\tnop \n  $0802:\tnop \n  $0803:\tnop \nENDC\n\n" +
                "DATA tab (10 bytes)\n  $0804:\t$01 $02 $03 $04 $05 $06 $07 $08 \n  $080C:\t$09 $0A \nENDD\n\n" +
                "DATA none (0 bytes)\nENDD\n\n" + kTail);
}

// An instruction may run past its block: the next block is still listed
// from its own first byte, and bytes past the image read as zero.
TEST(Listing, OperandsFromBeyondTheBlock) {
  std::vector<BlockText> blocks = {{"a", kBlockCode, {0xEA, 0xAD}}, {"b", kBlockCode, {0x34, 0x12}}};
  EXPECT_EQ(List(blocks, "LAYOUT $0801: a b ENDL"),
            kHead + "CODE a (2 bytes)\n  $0801:\tnop \n  $0802:\tlda $1234\nENDC\n\n" +
                "CODE b (2 bytes)\n  $0803:\tdat $34\n  $0804:\tdat $12\nENDC\n\n" + kTail);
  EXPECT_EQ(List({{"a", kBlockCode, {0}}, {"z", kBlockCode, {0xAD}}}, "LAYOUT $0000: a $FF00: z ENDL"),
            kHead + "CODE a (1 bytes)\n  $0000:\tbrk \nENDC\n\n" + "CODE z (1 bytes)\n  $FF00:\tlda $0000\nENDC\n\n" +
                kTail);
}

}  // namespace
}  // namespace keldra::testing
