// The run's debugging: break points, the trace of every kind of step, watched writes, and
// the stops and guard lines named by labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "c64/system/run.h"
#include "tests/c64/system/system_rig.h"

namespace c64 {
namespace {

// $C000 LDX #3 / loop: STX $D020 / INC $D020 / DEX / BNE loop / JSR $FFD2 / PHA / RTS
const std::vector<uint8_t> kLoop = {0xA2, 0x03, 0x8E, 0x20, 0xD0, 0xEE, 0x20, 0xD0, 0xCA,
                                    0xD0, 0xF7, 0x20, 0xD2, 0xFF, 0x48, 0x60};
constexpr uint16_t kLoopTop = 0xC002, kInc = 0xC005, kCall = 0xC00B, kPush = 0xC00E;

class DebuggingTest : public testing::Test {
 protected:
  void Start(const std::vector<uint8_t>& code) {
    StartCode(*m, code);
  }
  C64Stop Run(const BreakPoints* breaks = nullptr) {
    C64Limits limits;
    limits.cpu.maxCycles = 100'000;
    limits.breakPoints = breaks;
    return RunC64(*m, limits);
  }
  static void Collect(void* context, const WatchHit& hit) { static_cast<std::vector<WatchHit>*>(context)->push_back(hit); }
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
};

TEST_F(DebuggingTest, StopsAtTheFirstBreakPointReachedAndCanGoOn) {
  Start(kLoop);
  auto breaks = std::make_unique<BreakPoints>();
  breaks->set(kCall);
  breaks->set(kInc);
  C64Stop stop = Run(breaks.get());
  EXPECT_EQ(stop.reason, C64StopReason::kBreakPoint);
  EXPECT_EQ(stop.cpu.pc, kInc);
  EXPECT_EQ(m->cpu.x, 3);
  EXPECT_EQ(DescribeC64Stop(*m, stop), "break point at $C005");
  breaks->reset(kInc);
  stop = Run(breaks.get());
  EXPECT_EQ(stop.cpu.pc, kCall);
  EXPECT_EQ(m->cpu.x, 0) << "the loop ran to its end";
}

TEST_F(DebuggingTest, ABreakPointAtATrapStopsBeforeTheSystemRuns) {
  Start(kLoop);
  auto breaks = std::make_unique<BreakPoints>();
  breaks->set(kChrout);
  m->cpu.a = 'Q';
  const C64Stop stop = Run(breaks.get());
  EXPECT_EQ(stop.reason, C64StopReason::kBreakPoint);
  EXPECT_EQ(stop.cpu.pc, kChrout);
  EXPECT_TRUE(m->output.empty()) << "CHROUT has not run";
}

TEST_F(DebuggingTest, ABreakPointWinsOverAnInterruptThatIsDue) {
  // $C000 CLI / JMP $C001, timer A already run out: at $C001 the interrupt is due.
  Start({0x58, 0x4C, 0x01, 0xC0});
  StartSystemInterrupt(*m);
  m->cpu.p |= kInterruptDisable;
  m->cpu.cycles = kJiffyLatch + 10;
  auto breaks = std::make_unique<BreakPoints>();
  breaks->set(0xC001);
  const C64Stop stop = Run(breaks.get());
  EXPECT_EQ(stop.reason, C64StopReason::kBreakPoint);
  EXPECT_EQ(stop.cpu.pc, 0xC001);
  EXPECT_EQ(m->cpu.s, 0xFD) << "nothing was pushed: the interrupt was not taken";
  EXPECT_EQ(LastSteps(m->trace, 16).size(), 1u) << "only the CLI ran";
}

TEST_F(DebuggingTest, TheTraceHoldsInstructionsTheSystemAndInterrupts) {
  // $C000 CLI / JMP $C001 until timer A's interrupt has run once through the service.
  Start({0x58, 0x4C, 0x01, 0xC0});
  StartSystemInterrupt(*m);
  KeepSteps(m->trace, 256);
  C64Limits limits;
  limits.cpu.maxCycles = kJiffyLatch + 600;
  RunC64(*m, limits);
  const std::vector<TraceEntry> steps = LastSteps(m->trace, 256);
  ASSERT_EQ(steps.size(), 256u);
  std::vector<TraceKind> kinds;
  std::vector<uint16_t> pcs;
  for (const TraceEntry& step : steps) {
    if (step.kind != TraceKind::kInstruction) {
      kinds.push_back(step.kind);
      pcs.push_back(step.pc);
    }
  }
  EXPECT_EQ(kinds, (std::vector<TraceKind>{TraceKind::kInterrupt, TraceKind::kSystem, TraceKind::kSystem}));
  EXPECT_EQ(pcs, (std::vector<uint16_t>{0xC001, kIrqEntry, kIrqService}));
  EXPECT_EQ(steps.back().pc, 0xC001) << "the program goes on after the service";
  EXPECT_EQ(steps.back().kind, TraceKind::kInstruction);
}

TEST_F(DebuggingTest, EachWatchedWriteIsReportedWithItsInstruction) {
  Start(kLoop);
  std::vector<WatchHit> hits;
  m->watch.ranges = {{0xD020, 0xD020}, {0x01F0, 0x01FF}};
  m->watch.report = Collect;
  m->watch.context = &hits;
  Run();
  // Per pass STX, then INC's two writes (the NMOS part writes the old value back first, as
  // the chips see); the stack's pushes (JSR, PHA) do not pass the bus and are not seen.
  ASSERT_EQ(hits.size(), 9u);
  EXPECT_EQ(hits[0].pc, kLoopTop);
  EXPECT_EQ(hits[0].address, 0xD020);
  EXPECT_EQ(hits[0].value, 3);
  EXPECT_EQ(hits[0].before, 0x0E) << "the border's colour at the start";
  EXPECT_EQ(hits[0].cycles, 6u) << "at the end of STX, when the VIC sees it";
  EXPECT_EQ(hits[1].pc, kInc);
  EXPECT_EQ(hits[1].value, 3);
  EXPECT_EQ(hits[2].value, 4);
  EXPECT_EQ(hits[8].value, 2);
  for (const WatchHit& hit : hits) EXPECT_NE(hit.pc, kPush);
}

TEST_F(DebuggingTest, AWatchOnRamReportsTheValueItHeld) {
  // $C000 LDA #7 / STA $4000 / STA $4001 / RTS, watching $4001 alone.
  Start({0xA9, 0x07, 0x8D, 0x00, 0x40, 0x8D, 0x01, 0x40, 0x60});
  m->cpu.memory[0x4001] = 0x99;
  std::vector<WatchHit> hits;
  m->watch.ranges = {{0x4001, 0x4001}};
  m->watch.report = Collect;
  m->watch.context = &hits;
  Run();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].pc, 0xC005);
  EXPECT_EQ(hits[0].before, 0x99);
  EXPECT_EQ(m->cpu.memory[0x4001], 7);
  const LabelsResult labels = ReadLabels("al 00C000 .main\nal 004000 .table\n");
  ASSERT_TRUE(labels.ok);
  EXPECT_EQ(DescribeWatchHit(hits[0], labels.labels),
            "watch: $C005 (main+5) wrote $07 to $4001 (table+1) at cycle 10; it held $99");
}

TEST_F(DebuggingTest, StopsAndGuardLinesNameTheirAddressesByLabel) {
  // $C000 LDA #1 / STA $C6 / NOP / $02
  Start({0xA9, 0x01, 0x85, 0xC6, 0xEA, 0x02});
  m->guard = GuardMode::kKernal;
  const C64Stop stop = Run();
  const LabelsResult labels = ReadLabels("al 00C000 .main\nal 00C000 .main:start\n");
  ASSERT_TRUE(labels.ok);
  EXPECT_EQ(DescribeC64Stop(*m, stop, labels.labels), "undefined opcode $02 at $C005 (main:start+5)");
  EXPECT_EQ(DescribeC64Stop(*m, stop), "undefined opcode $02 at $C005");
  EXPECT_EQ(DescribeGuardHits(m->guardHits, labels.labels),
            "guard: $C002 (main:start+2) wrote $00C6 (keyboard buffer count), 1 time\n");
}

}  // namespace
}  // namespace c64
