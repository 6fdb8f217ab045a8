// The displayed frames worked out at their cycles: a line's colours as they were at its middle,
// a row as it was at its fetch on the bad line, frames numbered and completed at their ends.
#include <gtest/gtest.h>

#include <memory>

#include "c64/chips/display.h"
#include "c64/chips/io.h"

namespace c64 {
namespace {

// Where the beam is: the first cycle of `line` in frame `frame`.
constexpr uint64_t LineStart(uint64_t frame, uint64_t line) { return frame * kCyclesPerFrame + line * kCyclesPerLine; }
// The cycle at which row `row` of frame `frame` is fetched.
constexpr uint64_t RowFetch(uint64_t frame, int row) {
  return LineStart(frame, kFirstTextLine + 8 * static_cast<uint64_t>(row)) + kRowFetchCycle;
}

class DisplayTest : public testing::Test {
 protected:
  void SetUp() override {
    memory()[0x0001] = 0x37;  // I/O banked in, as the C64 starts
    memory()[0xD011] = 0x1B;
    memory()[0xD018] = 0x15;  // screen $0400, characters $1000 (the character ROM)
    memory()[0xDD00] = 0x97;  // bank 0
    memory()[0xD020] = 14;
    memory()[0xD021] = 6;
    StartDisplay(display(), memory(), 0);
  }
  Memory& memory() { return *ram; }
  Display& display() { return io->display; }
  // A write through the chips, as the bus makes it at the end of the writing instruction.
  void Write(uint16_t address, uint8_t value, uint64_t cycle) {
    AdvanceDisplay(display(), memory(), cycle);
    WriteIo(*io, memory(), address, value, cycle);
  }
  std::unique_ptr<Memory> ram = std::make_unique<Memory>();
  std::unique_ptr<C64Io> io = std::make_unique<C64Io>();
};

TEST_F(DisplayTest, ALineTakesTheColoursSetByItsMiddle) {
  struct Case {
    uint64_t cycleInLine;  // of the write to $D020 on line 100
    uint8_t line99, line100, line101;
  };
  const Case cases[] = {
      {0, 14, 1, 1},                      // at the line's start
      {kLineColourCycle, 14, 1, 1},       // by the middle: still this line
      {kLineColourCycle + 1, 14, 14, 1},  // after it: the next line
      {62, 14, 14, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    Write(0xD020, 1, LineStart(0, 100) + c.cycleInLine);
    AdvanceDisplay(display(), memory(), kCyclesPerFrame + 1);
    ASSERT_EQ(display().completed, 1u);
    const DisplayedFrame& f = display().last;
    EXPECT_EQ(f.border[99], c.line99) << "write at cycle " << c.cycleInLine;
    EXPECT_EQ(f.border[100], c.line100) << "write at cycle " << c.cycleInLine;
    EXPECT_EQ(f.border[101], c.line101) << "write at cycle " << c.cycleInLine;
    EXPECT_EQ(f.background[100], 6) << "the background is a register of its own";
  }
}

TEST_F(DisplayTest, ColoursChangedLineByLineGiveBarsOnThoseLines) {
  for (uint8_t i = 0; i < 16; ++i) {
    Write(0xD021, i, LineStart(0, 150 + i) + 10);
    Write(0xD020, static_cast<uint8_t>(15 - i), LineStart(0, 150 + i) + 14);
  }
  Write(0xD021, 0x36, LineStart(0, 166) + 10);  // only the low nybble is a colour
  AdvanceDisplay(display(), memory(), kCyclesPerFrame + 1);
  const DisplayedFrame& f = display().last;
  EXPECT_EQ(f.background[149], 6);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(f.background[150 + i], i) << "line " << 150 + i;
    EXPECT_EQ(f.border[150 + i], 15 - i) << "line " << 150 + i;
  }
  EXPECT_EQ(f.background[166], 6);
  EXPECT_EQ(f.background[311], 6);
  EXPECT_EQ(f.border[311], 0) << "the last colour stays to the frame's end";
}

TEST_F(DisplayTest, ARowShowsWhatWasWrittenByItsFetchAndALaterWriteTheNextFrame) {
  constexpr uint16_t kRow5 = 0x0400 + 5 * 40;
  memory()[kRow5] = 0x01;
  AdvanceDisplay(display(), memory(), RowFetch(0, 5));  // everything before the fetch cycle
  memory()[kRow5] = 0x02;  // an instruction that ends at the fetch cycle: in the row
  AdvanceDisplay(display(), memory(), RowFetch(0, 5) + 1);
  memory()[kRow5] = 0x03;  // one that ends after it: next frame
  memory()[kRow5 + 40] = 0x04;  // row 6 is fetched later: this frame
  memory()[0xD800 + 5 * 40] = 0x27;
  AdvanceDisplay(display(), memory(), kCyclesPerFrame + 1);
  EXPECT_EQ(display().last.rows[5].codes[0], 0x02);
  EXPECT_EQ(display().last.rows[5].colours[0], 0) << "colour RAM as it was at the fetch";
  EXPECT_EQ(display().last.rows[6].codes[0], 0x04);
  AdvanceDisplay(display(), memory(), 2 * kCyclesPerFrame + 1);
  EXPECT_EQ(display().last.rows[5].codes[0], 0x03);
  EXPECT_EQ(display().last.rows[5].colours[0], 7) << "colour RAM keeps four bits";
}

TEST_F(DisplayTest, FramesAreNumberedFromTheRunsStartAndCompletedAtTheirEnds) {
  AdvanceDisplay(display(), memory(), kCyclesPerFrame);
  EXPECT_EQ(display().completed, 0u) << "frame 0 ends with cycle 19,655";
  AdvanceDisplay(display(), memory(), kCyclesPerFrame + 1);
  EXPECT_EQ(display().completed, 1u);
  EXPECT_EQ(display().last.number, 0u);
  AdvanceDisplay(display(), memory(), 3 * kCyclesPerFrame + 1);
  EXPECT_EQ(display().completed, 3u);
  EXPECT_EQ(display().last.number, 2u);
  EXPECT_EQ(display().last.startCycle, 2 * kCyclesPerFrame);
  EXPECT_EQ(display().building.number, 3u);

  StartDisplay(display(), memory(), 5 * kCyclesPerFrame + 1234);
  EXPECT_EQ(display().building.number, 5u) << "switched on in a frame: that frame";
  EXPECT_EQ(display().building.startCycle, 5 * kCyclesPerFrame);
}

TEST_F(DisplayTest, ARowReadsTheScreenAndCharactersThatTheBankAndD018Choose) {
  memory()[0xDD00] = 0x95;  // bank 2: $8000-$BFFF
  memory()[0xD018] = 0x36;  // screen at +$0C00, characters at +$1800
  memory()[0x8C00] = 0x41;
  memory()[0x8C00 + 40] = 0x42;
  AdvanceDisplay(display(), memory(), RowFetch(0, 0) + 1);
  memory()[0xD018] = 0x38;  // characters at +$2000: RAM
  for (int k = 0; k < 8; ++k) memory()[0xA000 + 0x42 * 8 + k] = static_cast<uint8_t>(0x10 + k);
  AdvanceDisplay(display(), memory(), RowFetch(0, 1) + 1);
  memory()[0xD011] = 0x0B;  // the screen off from row 2 on
  AdvanceDisplay(display(), memory(), RowFetch(0, 2) + 1);
  const DisplayedFrame& f = display().building;
  EXPECT_EQ(f.rows[0].screen, 0x8C00);
  EXPECT_EQ(f.rows[0].codes[0], 0x41);
  EXPECT_TRUE(f.rows[0].characterRom) << "bank 2 sees the character ROM at $9800";
  EXPECT_EQ(f.rows[0].characters, 0x9800);
  EXPECT_FALSE(f.rows[1].characterRom);
  EXPECT_EQ(f.rows[1].characters, 0xA000);
  EXPECT_EQ(f.rows[1].shapes[0], 0x10) << "the character's shape as it was at the fetch";
  EXPECT_EQ(f.rows[1].shapes[7], 0x17);
  EXPECT_TRUE(f.rows[1].screenOn);
  EXPECT_FALSE(f.rows[2].screenOn);
}

TEST_F(DisplayTest, AFrameFinishedEarlyTakesWhatTheBeamHasNotReachedFromMemoryNow) {
  memory()[0x0400] = 0x01;
  Write(0xD020, 2, LineStart(0, 120));
  AdvanceDisplay(display(), memory(), RowFetch(0, 10) + 1);
  memory()[0x0400] = 0x05;  // row 0 was read already
  memory()[0x0400 + 20 * 40] = 0x06;
  memory()[0xD020] = 3;  // a register as the run left it, past the lines drawn
  const DisplayedFrame f = FinishedFrame(display(), memory(), RowFetch(0, 10) + 1);
  EXPECT_EQ(f.number, 0u);
  EXPECT_EQ(f.rows[0].codes[0], 0x01);
  EXPECT_EQ(f.rows[20].codes[0], 0x06);
  EXPECT_EQ(f.border[119], 14);
  EXPECT_EQ(f.border[120], 2);
  EXPECT_EQ(f.border[200], 3);
  EXPECT_EQ(display().completed, 0u) << "the display itself goes on as it was";

  const DisplayedFrame off = FinishedFrame(Display{}, memory(), 0);
  EXPECT_EQ(off.rows[0].codes[0], 0x05) << "a display never switched on: memory as it is";
}

}  // namespace
}  // namespace c64
