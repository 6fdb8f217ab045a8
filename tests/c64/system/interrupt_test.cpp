// The C64's raster and interrupts in the harness: $D012 and $D011 follow the cycle count,
// raster and timer interrupts reach the program through $FFFE and $0314, the system's
// service keeps the jiffy clock and types the keys into the keyboard buffer.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "c64/chips/keyboard.h"
#include "c64/system/run.h"
#include "tests/c64/system/system_rig.h"

namespace c64 {
namespace {

class InterruptTest : public testing::Test {
 protected:
  // Loads `code` at $C000 and starts there as a SYS would.
  void Start(const std::vector<uint8_t>& code) {
    StartCode(*m, code);
  }
  C64Stop Run(uint64_t maxCycles, std::optional<uint16_t> stopAt = std::nullopt) {
    return RunC64(*m, C64Limits{{maxCycles, stopAt, true}, false});
  }
  Memory& memory() { return m->cpu.memory; }
  std::string Output() const { return std::string(m->output.begin(), m->output.end()); }
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
};

// --- The raster -----------------------------------------------------------------------

// $C000 LDA $D012 / CMP #lo / BNE $C000 / LDA $D011 / AND #$80 / CMP #hi / BNE $C000 / RTS
const std::vector<uint8_t> kRasterWait = {0xAD, 0x12, 0xD0, 0xC9, 0x80, 0xD0, 0xF9, 0xAD, 0x11,
                                          0xD0, 0x29, 0x80, 0xC9, 0x00, 0xD0, 0xF0, 0x60};
constexpr uint16_t kRasterWaitLow = 0xC004, kRasterWaitHigh = 0xC00D, kRasterWaitDone = 0xC010;

TEST_F(InterruptTest, AProgramWaitingForARasterLineGetsThere) {
  for (const uint16_t line : std::initializer_list<uint16_t>{0x80, 255, 256, 300, 311}) {
    m = std::make_unique<Machine>();
    Start(kRasterWait);
    memory()[kRasterWaitLow] = static_cast<uint8_t>(line);
    memory()[kRasterWaitHigh] = line > 255 ? 0x80 : 0x00;
    const C64Stop stop = Run(kCyclesPerFrame * 2, kRasterWaitDone);
    EXPECT_EQ(stop.cpu.reason, StopReason::kAddress) << "line " << line << ": " << DescribeC64Stop(*m, stop);
    EXPECT_EQ(RasterLine(m->cpu.cycles), line);
    EXPECT_LT(m->cpu.cycles, kCyclesPerFrame) << "line " << line << " of the first frame";
  }
}

TEST_F(InterruptTest, ALineTheFrameDoesNotHaveNeverComes) {
  Start(kRasterWait);
  memory()[kRasterWaitLow] = 312 & 0xFF;
  memory()[kRasterWaitHigh] = 0x80;
  const C64Stop stop = Run(kCyclesPerFrame * 3, kRasterWaitDone);
  EXPECT_EQ(stop.cpu.reason, StopReason::kCycleBudget);
}

// --- Raster interrupts ----------------------------------------------------------------

// Sets a raster interrupt at a line, lets it run twice and returns; the handler notes
// $D012 and bit 7 of $D011 each time, acknowledges and leaves through $EA81:
//   $C000 SEI / LDA #$7F / STA $DC0D / IRQ vector $0314 := $C02E / $D012 := lo /
//         $D011 := $D011 & $7F | hi / LDA #1 / STA $D01A / CLI
//   $C025 LDA count / CMP #2 / BNE $C025 / SEI / $C02D RTS
//   $C02E LDA $D012 / LDX count / STA seen,X / LDA $D011 / AND #$80 / STA seenhi,X /
//         INC count / $C042 five bytes of acknowledgement / JMP $EA81
//   $C04A count, $C04B seen (2), $C04D seenhi (2)
const std::vector<uint8_t> kRasterIrq = {
  0x78, 0xa9, 0x7f, 0x8d, 0x0d, 0xdc, 0xa9, 0x2e, 0x8d, 0x14, 0x03, 0xa9, 0xc0, 0x8d, 0x15, 0x03,
  0xa9, 0x80, 0x8d, 0x12, 0xd0, 0xad, 0x11, 0xd0, 0x29, 0x7f, 0x09, 0x00, 0x8d, 0x11, 0xd0, 0xa9,
  0x01, 0x8d, 0x1a, 0xd0, 0x58, 0xad, 0x4a, 0xc0, 0xc9, 0x02, 0xd0, 0xf9, 0x78, 0x60, 0xad, 0x12,
  0xd0, 0xae, 0x4a, 0xc0, 0x9d, 0x4b, 0xc0, 0xad, 0x11, 0xd0, 0x29, 0x80, 0x9d, 0x4d, 0xc0, 0xee,
  0x4a, 0xc0, 0xa9, 0x01, 0x8d, 0x19, 0xd0, 0x4c, 0x81, 0xea, 0x00, 0x00, 0x00, 0x00, 0x00,
};
constexpr uint16_t kIrqLineLow = 0xC011, kIrqLineHigh = 0xC01B, kIrqAck = 0xC042, kIrqDone = 0xC02D;
constexpr uint16_t kIrqHandler = 0xC02E, kIrqSeen = 0xC04B, kIrqSeenHigh = 0xC04D;

struct RasterIrqCase {
  const char* name;
  uint16_t line;
  std::vector<uint8_t> ack;  // five bytes
  bool kernalBankedOut;      // $01 = $35: the handler is reached through the RAM at $FFFE
  bool acknowledged;         // else the request stays and the handler runs again at once
};

const RasterIrqCase kRasterIrqCases[] = {
  {"LDA #1 / STA $D019", 0x80, {0xA9, 0x01, 0x8D, 0x19, 0xD0}, false, true},
  {"INC $D019 writes back what it read first", 0x80, {0xEE, 0x19, 0xD0, 0xEA, 0xEA}, false, true},
  {"LSR $D019 too", 0x32, {0x4E, 0x19, 0xD0, 0xEA, 0xEA}, false, true},
  {"a line past 255", 300, {0xA9, 0x01, 0x8D, 0x19, 0xD0}, false, true},
  {"the last line", 311, {0xA9, 0xFF, 0x8D, 0x19, 0xD0}, false, true},
  {"KERNAL banked out: the vector at $FFFE", 0x80, {0xA9, 0x01, 0x8D, 0x19, 0xD0}, true, true},
  {"writing 0 acknowledges nothing", 0x80, {0xA9, 0x00, 0x8D, 0x19, 0xD0}, false, false},
  {"no acknowledgement", 0x80, {0xEA, 0xEA, 0xEA, 0xEA, 0xEA}, false, false},
};

TEST_F(InterruptTest, ARasterInterruptRunsItsHandlerAtItsLine) {
  for (const RasterIrqCase& c : kRasterIrqCases) {
    m = std::make_unique<Machine>();
    Start(kRasterIrq);
    memory()[kIrqLineLow] = static_cast<uint8_t>(c.line);
    memory()[kIrqLineHigh] = c.line > 255 ? 0x80 : 0x00;
    std::copy(c.ack.begin(), c.ack.end(), memory().begin() + kIrqAck);
    if (c.kernalBankedOut) {
      memory()[0x0001] = 0x35;
      memory()[0xFFFE] = kIrqHandler & 0xFF;
      memory()[0xFFFF] = kIrqHandler >> 8;
      memory()[kIrqReturn] = 0x40;  // RTI in the RAM under the KERNAL
    }
    // Unacknowledged, the request is there again when RTI ends, and the handler runs on
    // and on: the main loop never sees the count.
    const uint64_t firstLineStart = c.line * kCyclesPerLine;
    const uint64_t budget = c.acknowledged ? 3 * kCyclesPerFrame : firstLineStart + 10 * kCyclesPerLine;
    const C64Stop stop = Run(budget, kIrqDone);
    if (!c.acknowledged) {  // seen[2] onwards overwrite seenhi: only the first line is to be read
      EXPECT_EQ(memory()[kIrqSeen], c.line) << c.name;
      EXPECT_EQ(stop.cpu.reason, StopReason::kCycleBudget) << c.name << ": " << DescribeC64Stop(*m, stop);
      EXPECT_GE(memory()[0xC04A], 4) << c.name << ": count";
      continue;
    }
    if (stop.cpu.reason != StopReason::kAddress) {
      ADD_FAILURE() << c.name << ": " << DescribeC64Stop(*m, stop);
      continue;
    }
    const auto first = static_cast<uint16_t>(memory()[kIrqSeen] | (memory()[kIrqSeenHigh] & 0x80) << 1);
    EXPECT_EQ(first, c.line) << c.name;
    const auto second = static_cast<uint16_t>(memory()[kIrqSeen + 1] | (memory()[kIrqSeenHigh + 1] & 0x80) << 1);
    EXPECT_EQ(second, c.line) << c.name << ": once a frame";
    EXPECT_GT(m->cpu.cycles, firstLineStart + kCyclesPerFrame) << c.name;
    EXPECT_LT(m->cpu.cycles, firstLineStart + kCyclesPerFrame + 2 * kCyclesPerLine) << c.name;
  }
}

TEST_F(InterruptTest, SeiHoldsTheRequestUntilCli) {
  Start(kRasterIrq);
  memory()[0xC024] = 0xEA;  // no CLI: the handler never runs
  const C64Stop stop = Run(kCyclesPerFrame * 2, kIrqDone);
  EXPECT_EQ(stop.cpu.reason, StopReason::kCycleBudget);
  EXPECT_EQ(memory()[0xC04A], 0) << "count";
  EXPECT_EQ(ReadIo(m->io, memory(), 0xD019, m->cpu.cycles), 0xF1) << "latched, enabled, waiting";
}

// --- The system's interrupt: CIA 1 timer A, 60 times a second --------------------------

TEST_F(InterruptTest, TheJiffyClockCountsSixtyASecond) {
  Start({0xA5, 0xA2, 0xC9, 0x3C, 0xD0, 0xFA, 0x60});  // LDA $A2 / CMP #60 / BNE / RTS
  StartSystemInterrupt(*m);
  const C64Stop stop = Run(2'000'000);
  ASSERT_EQ(stop.reason, C64StopReason::kReturned) << DescribeC64Stop(*m, stop);
  EXPECT_EQ(memory()[kJiffyClock], 0);
  EXPECT_EQ(memory()[kJiffyClock + 1], 0);
  // Sixty underflows of the $4025 latch, 16,422 cycles apart, and the time the sixtieth
  // service took before the program saw its count.
  EXPECT_GE(m->cpu.cycles, 60 * (kJiffyLatch + 1u));
  EXPECT_LT(m->cpu.cycles, 60 * (kJiffyLatch + 1u) + 1000);
}

TEST_F(InterruptTest, TheJiffyClockStartsAgainAfterTwentyFourHours) {
  Start({0xA5, 0xA2, 0xF0, 0xFC, 0x60});  // LDA $A2 / BEQ back / RTS: until the clock's low byte is not 0
  memory()[kJiffyClock] = 0x4F;
  memory()[kJiffyClock + 1] = 0x1A;
  memory()[kJiffyClock + 2] = 0x00;  // one jiffy before midnight
  StartSystemInterrupt(*m);
  ASSERT_EQ(Run(kCyclesPerFrame * 3).reason, C64StopReason::kReturned);
  EXPECT_EQ(memory()[kJiffyClock], 0);
  EXPECT_EQ(memory()[kJiffyClock + 1], 0);
  EXPECT_EQ(memory()[kJiffyClock + 2], 1) << "$4F1A01 is midnight, 0; then 1";
}

// A program whose handler sits in $0314 and finishes in the system's service; its main
// loop is a jump to itself that only the interrupt leaves (to BASIC, on the third jiffy).
const std::vector<uint8_t> kSelfLoop = {0xa9, 0x0e, 0x8d, 0x14, 0x03, 0xa9, 0xc0, 0x8d, 0x15, 0x03,
                                        0x58, 0x4c, 0x0b, 0xc0, 0xee, 0x40, 0xc0, 0xad, 0x40, 0xc0,
                                        0xc9, 0x03, 0xd0, 0x03, 0x4c, 0x74, 0xa4, 0x4c, 0x31, 0xea};

TEST_F(InterruptTest, AJumpToItselfWaitsForTheInterrupt) {
  Start(kSelfLoop);
  StartSystemInterrupt(*m);
  const C64Stop stop = Run(kCyclesPerFrame * 10);
  EXPECT_EQ(DescribeC64Stop(*m, stop), "returned to BASIC");
  EXPECT_EQ(memory()[0xC040], 3);
  EXPECT_EQ(memory()[kJiffyClock + 2], 2) << "the service ran for the first two";
}

TEST_F(InterruptTest, AJumpToItselfWithNoInterruptToComeEndsTheRun) {
  Start(kSelfLoop);  // the timer is not started: nothing will interrupt
  EXPECT_EQ(DescribeC64Stop(*m, Run(kCyclesPerFrame * 10)), "jump to itself at $C00B");
}

// --- Typed keys -----------------------------------------------------------------------

TEST_F(InterruptTest, TypedKeysReachGetinThroughTheKeyboardBuffer) {
  // $C000 JSR $FFE4 / BEQ $C000 / JSR $FFD2 / CMP #13 / BNE $C000 / RTS
  Start({0x20, 0xE4, 0xFF, 0xF0, 0xFB, 0x20, 0xD2, 0xFF, 0xC9, 0x0D, 0xD0, 0xF4, 0x60});
  StartSystemInterrupt(*m);
  m->keys = {'H', 'I', 'I', 13};
  const C64Stop stop = Run(kCyclesPerFrame * 20);
  EXPECT_EQ(DescribeC64Stop(*m, stop), "returned to BASIC");
  EXPECT_EQ(Output(), "HII\r");
  EXPECT_EQ(memory()[kKeyCount], 0);
  // A key is pressed at one scan and let go at the next: the fourth comes with the seventh.
  EXPECT_GT(m->cpu.cycles, 6 * (kJiffyLatch + 1u));
  EXPECT_LT(m->cpu.cycles, 8 * (kJiffyLatch + 1u));
}

TEST_F(InterruptTest, NoInterruptNoTyping) {
  Start({0x78, 0x20, 0xE4, 0xFF, 0xF0, 0xFB, 0x60});  // SEI / JSR $FFE4 / BEQ back / RTS
  StartSystemInterrupt(*m);
  m->keys = {'A'};
  EXPECT_EQ(Run(kCyclesPerFrame * 10).cpu.reason, StopReason::kCycleBudget);
  EXPECT_EQ(memory()[kKeyCount], 0);
}

TEST_F(InterruptTest, AFullBufferHoldsTheRestOfTheKeysBack) {
  // Waits for 40 jiffies without reading a key: LDA $A2 / CMP #40 / BNE back / RTS.
  Start({0xA5, 0xA2, 0xC9, 0x28, 0xD0, 0xFA, 0x60});
  StartSystemInterrupt(*m);
  m->keys = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'};
  ASSERT_EQ(Run(kCyclesPerFrame * 60).reason, C64StopReason::kReturned);
  EXPECT_EQ(memory()[kKeyCount], 10);
  EXPECT_EQ(std::string(memory().begin() + kKeyBuffer, memory().begin() + kKeyBuffer + 10), "ABCDEFGHIJ");
  EXPECT_EQ(m->nextKey, 10u) << "K and L wait for room";
}

TEST_F(InterruptTest, ScriptEndsWhenBufferAndScriptAreEmpty) {
  Start({0x20, 0xE4, 0xFF, 0x4C, 0x00, 0xC0});  // JSR $FFE4 / JMP $C000
  StartSystemInterrupt(*m);
  m->keys = {'X', 'Y'};
  C64Limits limits{{kCyclesPerFrame * 20, std::nullopt, true}, true};
  const C64Stop stop = RunC64(*m, limits);
  EXPECT_EQ(DescribeC64Stop(*m, stop), "GETIN with no scripted key left");
  EXPECT_EQ(m->cpu.a, 'Y') << "the last key GETIN returned";
}

TEST_F(InterruptTest, TheKernalsClockRoutinesSetCountAndRead) {
  // LDA #3 / LDX #2 / LDY #1 / JSR SETTIM / JSR UDTIM / LDA #0 / TAX / TAY / JSR RDTIM / RTS
  Start({0xA9, 0x03, 0xA2, 0x02, 0xA0, 0x01, 0x20, 0xDB, 0xFF, 0x20, 0xEA, 0xFF,
         0xA9, 0x00, 0xAA, 0xA8, 0x20, 0xDE, 0xFF, 0x60});
  EXPECT_EQ(DescribeC64Stop(*m, Run(10'000)), "returned to BASIC");
  EXPECT_EQ(m->cpu.y, 0x01);
  EXPECT_EQ(m->cpu.x, 0x02);
  EXPECT_EQ(m->cpu.a, 0x04);
}

TEST_F(InterruptTest, ScnkeyTypesAKeyWithInterruptsOff) {
  Start({0x78, 0x20, 0x9F, 0xFF, 0x20, 0xE4, 0xFF, 0x60});  // SEI / JSR SCNKEY / JSR GETIN / RTS
  StartSystemInterrupt(*m);
  m->keys = {'Z'};
  EXPECT_EQ(DescribeC64Stop(*m, Run(10'000)), "returned to BASIC");
  EXPECT_EQ(m->cpu.a, 'Z');
}

// --- The keyboard matrix -------------------------------------------------------------

// Selects one column, waits until a row of it reads 0, returns with $CB in A:
//   $C000 LDA #column / STA $DC00 / $C005 LDA $DC01 / AND #row / BNE $C005 / LDA $CB / RTS
std::vector<uint8_t> MatrixWait(uint8_t columnMask, uint8_t rowMask) {
  return {0xA9, columnMask, 0x8D, 0x00, 0xDC, 0xAD, 0x01, 0xDC, 0x29, rowMask, 0xD0, 0xF9, 0xA5, 0xCB, 0x60};
}

TEST_F(InterruptTest, AProgramScanningTheMatrixSeesTheTypedKey) {
  Start(MatrixWait(0xFD, 0x04));  // column 1, row 2: A
  StartSystemInterrupt(*m);
  m->keys = {'X', 'A'};
  const C64Stop stop = Run(kCyclesPerFrame * 20);
  EXPECT_EQ(DescribeC64Stop(*m, stop), "returned to BASIC");
  EXPECT_EQ(m->cpu.a, 10) << "$CB: A's matrix code";
  EXPECT_GT(m->cpu.cycles, 3 * (kJiffyLatch + 1u)) << "X at the first scan, let go, then A";
  EXPECT_LT(m->cpu.cycles, 4 * (kJiffyLatch + 1u));
}

TEST_F(InterruptTest, AShiftedKeyHoldsShiftToo) {
  Start(MatrixWait(0xFD, 0x80));  // column 1, row 7: the left SHIFT
  StartSystemInterrupt(*m);
  m->keys = {'!'};
  EXPECT_EQ(DescribeC64Stop(*m, Run(kCyclesPerFrame * 20)), "returned to BASIC");
  EXPECT_EQ(m->cpu.a, 56) << "$CB: the 1 key";
  EXPECT_EQ(memory()[0x028D], 1) << "the SHIFT flag";
  memory()[0xDC00] = 0x7F;  // column 7: the 1 key at row 0
  EXPECT_EQ(ReadIo(m->io, memory(), 0xDC01, m->cpu.cycles), 0xFE);
  memory()[0xDC00] = 0x00;  // every column
  EXPECT_EQ(ReadIo(m->io, memory(), 0xDC01, m->cpu.cycles), 0x7E);
}

TEST_F(InterruptTest, TheKeyIsLetGoAtTheNextScan) {
  Start({0xA5, 0xA2, 0xC9, 0x03, 0xD0, 0xFA, 0x60});  // until the third jiffy
  StartSystemInterrupt(*m);
  m->keys = {'A'};
  EXPECT_EQ(DescribeC64Stop(*m, Run(kCyclesPerFrame * 20)), "returned to BASIC");
  memory()[0xDC00] = 0x00;
  EXPECT_EQ(ReadIo(m->io, memory(), 0xDC01, m->cpu.cycles), 0xFF);
  EXPECT_EQ(memory()[0x00CB], kNoKey);
  EXPECT_EQ(memory()[kKeyCount], 1) << "still waiting in the buffer";
}

}  // namespace
}  // namespace c64
