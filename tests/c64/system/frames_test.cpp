// The displayed frames of programs running on the machine: colours changed by raster waits land
// on the lines waited for, a cell written after its row's fetch shows a frame later (to the
// cycle), and a run made frame by frame is the run made at once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "c64/system/run_frames.h"
#include "tests/c64/system/system_rig.h"

namespace c64 {
namespace {

class FramesTest : public testing::Test {
 protected:
  // Loads `code` at $C000 and starts there as a SYS would, at cycle 0.
  void Start(const std::vector<uint8_t>& code) {
    m = std::make_unique<Machine>();
    StartCode(*m, code);
  }
  // Runs to `maxCycles`, keeping every frame handed out.
  C64Stop RunFrames(uint64_t maxCycles) {
    frames.clear();
    return RunC64Frames(*m, C64Limits{{maxCycles, std::nullopt, true}, false},
                        [this](const DisplayedFrame& frame) { frames.push_back(frame); });
  }
  std::unique_ptr<Machine> m;
  std::vector<DisplayedFrame> frames;
};

// $C000: wait for line 100, then on each of the next eight lines store 1, 2 ... 8 in $D020
// as soon as the line begins, and 0 on the line after; again every frame.
const std::vector<uint8_t> kBars = {
    0xA9, 0x64, 0xCD, 0x12, 0xD0, 0xD0, 0xFB,  // LDA #100 / CMP $D012 / BNE *-3
    0xA2, 0x01,                                // LDX #1
    0xAC, 0x12, 0xD0, 0xCC, 0x12, 0xD0, 0xF0, 0xFB,  // LDY $D012 / CPY $D012 / BEQ *-3
    0x8E, 0x20, 0xD0, 0xE8, 0xE0, 0x09, 0xD0, 0xF0,  // STX $D020 / INX / CPX #9 / BNE
    0xA9, 0x00,                                      // LDA #0
    0xAC, 0x12, 0xD0, 0xCC, 0x12, 0xD0, 0xF0, 0xFB,  // the next line
    0x8D, 0x20, 0xD0, 0x4C, 0x00, 0xC0,              // STA $D020 / JMP $C000
};

TEST_F(FramesTest, ColoursChangedByRasterWaitsMakeBarsOnTheLinesWaitedFor) {
  Start(kBars);
  RunFrames(3 * kCyclesPerFrame);
  ASSERT_EQ(frames.size(), 3u);
  for (const DisplayedFrame& f : frames) {
    const uint8_t before = f.number == 0 ? 14 : 0;  // light blue until the first bars
    EXPECT_EQ(f.border[100], before) << "frame " << f.number;
    for (int line = 101; line <= 108; ++line) EXPECT_EQ(f.border[line], line - 100) << "frame " << f.number;
    EXPECT_EQ(f.border[109], 0) << "frame " << f.number;
    EXPECT_EQ(f.border[311], 0) << "frame " << f.number;
    EXPECT_EQ(f.background[105], 6) << "$D021 was never written";
  }
}

// $C000: LDA $00 (3 cycles), LDA #$01 (2), `nops` NOPs (2 each), STA $0400 (4), then NOPs
// for ever: the store ends at cycle 9 + 2 * nops.
std::vector<uint8_t> StoreAfter(int nops) {
  std::vector<uint8_t> code = {0xA5, 0x00, 0xA9, 0x01};
  code.insert(code.end(), static_cast<size_t>(nops), 0xEA);
  const auto loop = static_cast<uint16_t>(kCode + code.size() + 3);
  code.insert(code.end(), {0x8D, 0x00, 0x04, 0xEA, 0x4C, static_cast<uint8_t>(loop), static_cast<uint8_t>(loop >> 8)});
  return code;
}

TEST_F(FramesTest, ACellWrittenByItsRowsFetchShowsInThatFrameAndOneWrittenAfterInTheNext) {
  const uint64_t fetch = kFirstTextLine * kCyclesPerLine + kRowFetchCycle;  // row 0: 3,227
  struct Case {
    int nops;
    uint8_t frame0;
  };
  const Case cases[] = {
      {static_cast<int>(fetch - 9) / 2, 0x01},      // the store ends at the fetch cycle
      {static_cast<int>(fetch - 9) / 2 + 1, 0x20},  // two cycles later: the blank until then
  };
  for (const Case& c : cases) {
    Start(StoreAfter(c.nops));
    RunFrames(2 * kCyclesPerFrame);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].rows[0].codes[0], c.frame0) << "store ending at cycle " << 9 + 2 * c.nops;
    EXPECT_EQ(frames[1].rows[0].codes[0], 0x01) << "store ending at cycle " << 9 + 2 * c.nops;
  }
}

// $C000: JSR GETIN / BEQ $C000 / CMP #13 / BEQ done / STA $0400,X / INX / BNE $C000 / done: RTS
const std::vector<uint8_t> kTypeLine = {0x20, 0xE4, 0xFF, 0xF0, 0xFB, 0xC9, 0x0D, 0xF0,
                                        0x06, 0x9D, 0x00, 0x04, 0xE8, 0xD0, 0xF1, 0x60};

TEST_F(FramesTest, ARunMadeFrameByFrameIsTheRunMadeAtOnce) {
  const C64Limits limits{{2'000'000, std::nullopt, true}, false};
  Start(kTypeLine);
  m->keys = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 13};
  StartSystemInterrupt(*m);
  auto atOnce = std::make_unique<Machine>(*m);
  const C64Stop whole = RunC64(*atOnce, limits);
  RunFrames(limits.cpu.maxCycles);
  EXPECT_EQ(whole.reason, C64StopReason::kReturned);
  EXPECT_EQ(m->cpu.cycles, atOnce->cpu.cycles);
  EXPECT_EQ(m->cpu.memory, atOnce->cpu.memory);
  ASSERT_EQ(frames.size(), m->cpu.cycles / kCyclesPerFrame) << "every frame completed, each once";
  size_t shown = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].number, i);
    EXPECT_EQ(frames[i].startCycle, i * kCyclesPerFrame);
    size_t letters = 0;
    while (letters < 7 && frames[i].rows[0].codes[letters] == 'A' + letters) ++letters;
    EXPECT_GE(letters, shown) << "frame " << i << ": the line only grows";
    shown = letters;
  }
  EXPECT_EQ(shown, 7u) << "the last frame shows the whole line";
}

// A runner that ends the run after a frame (a window paused or closed) and goes on from there
// later makes the same run as one that never stopped.
TEST_F(FramesTest, ARunEndedByItsRunnerGoesOnAsIfItHadNotStopped) {
  const C64Limits limits{{2'000'000, std::nullopt, true}, false};
  Start(kTypeLine);
  m->keys = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 13};
  StartSystemInterrupt(*m);
  auto atOnce = std::make_unique<Machine>(*m);
  const C64Stop whole = RunC64(*atOnce, limits);
  uint64_t handed = 0;
  const FrameRunner endAtFrame3 = [&handed](const DisplayedFrame& frame) {
    ++handed;
    return frame.number != 3;
  };
  const C64Stop ended = RunC64FramesWhile(*m, limits, endAtFrame3);
  EXPECT_EQ(ended.reason, C64StopReason::kEndedByRunner);
  EXPECT_EQ(handed, 4u);
  EXPECT_EQ(m->io.display.last.number, 3u);
  EXPECT_GE(m->cpu.cycles, 4 * kCyclesPerFrame);
  EXPECT_LT(m->cpu.cycles, 4 * kCyclesPerFrame + 7) << "within an instruction of the frame's end";
  const C64Stop rest = RunC64Frames(*m, limits, [&handed](const DisplayedFrame&) { ++handed; });
  EXPECT_EQ(rest.reason, whole.reason);
  EXPECT_EQ(m->cpu.cycles, atOnce->cpu.cycles);
  EXPECT_EQ(m->cpu.memory, atOnce->cpu.memory);
  EXPECT_EQ(handed, m->cpu.cycles / kCyclesPerFrame) << "each frame handed out once";
}

}  // namespace
}  // namespace c64
