// CIA 1's timer A as a program drives it: the latch that the counter reloads from at every
// underflow, a new latch written while the timer runs, stopping and starting again, one-shot
// mode, and the interrupt register at $DC0D that reports an underflow once and clears on reading.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "c64/chips/io.h"

namespace c64 {
namespace {

constexpr uint16_t kTimerLow = 0xDC04, kTimerHigh = 0xDC05, kIcr = 0xDC0D, kControl = 0xDC0E;
constexpr uint8_t kStart = 0x01, kOneShot = 0x08, kForceLoad = 0x10;

// One CIA, driven register by register at given cycles.
class CiaTimerTest : public testing::Test {
 protected:
  void Write(uint16_t address, uint8_t value, uint64_t cycle) { WriteIo(io, *memory, address, value, cycle); }
  uint8_t Read(uint16_t address, uint64_t cycle) { return ReadIo(io, *memory, address, cycle); }
  void SetLatch(uint16_t latch, uint64_t cycle) {
    Write(kTimerLow, static_cast<uint8_t>(latch), cycle);
    Write(kTimerHigh, static_cast<uint8_t>(latch >> 8), cycle);
  }
  uint16_t Counter(uint64_t cycle) {
    const uint8_t low = Read(kTimerLow, cycle);
    return static_cast<uint16_t>(low | Read(kTimerHigh, cycle) << 8);
  }
  // The cycles in [from, to] at which a program reading $DC0D on every cycle sees timer A's
  // underflow flag: each underflow once, since the read clears it.
  std::vector<uint64_t> Underflows(uint64_t from, uint64_t to) {
    std::vector<uint64_t> seen;
    for (uint64_t cycle = from; cycle <= to; ++cycle) {
      if (Read(kIcr, cycle) & 0x01) seen.push_back(cycle);
    }
    return seen;
  }

  C64Io io;
  std::unique_ptr<Memory> memory = std::make_unique<Memory>();
};

using Cycles = std::vector<uint64_t>;

// Writing the latch while the timer runs changes nothing until the next underflow; from there
// on the counter reloads from the new latch, also when the new one is shorter.
TEST_F(CiaTimerTest, ANewLatchWrittenWhileRunningTakesEffectAtTheNextUnderflow) {
  SetLatch(100, 0);
  Write(kControl, kStart | kForceLoad, 0);
  SetLatch(300, 50);
  EXPECT_EQ(Counter(60), 40) << "the high byte of the latch loads the counter only while stopped";
  EXPECT_EQ(Underflows(60, 401), (Cycles{101}));
  EXPECT_EQ(Counter(402), 300);
  EXPECT_EQ(Underflows(402, 1000), (Cycles{402, 703}));
  SetLatch(20, 1000);
  EXPECT_EQ(Underflows(1000, 1100), (Cycles{1004, 1025, 1046, 1067, 1088}));
}

// A stopped timer holds its counter; started again without a force load it counts on from
// there, and the underflow after that reloads the latch as before, whatever the counter held.
TEST_F(CiaTimerTest, AStoppedAndRestartedTimerKeepsItsPeriod) {
  SetLatch(100, 0);
  Write(kControl, kStart | kForceLoad, 0);
  Write(kControl, 0, 30);
  EXPECT_EQ(Counter(500), 70);
  EXPECT_EQ(Read(kControl, 500) & kStart, 0);
  Write(kControl, kStart, 500);
  EXPECT_EQ(Underflows(500, 900), (Cycles{571, 672, 773, 874}));
}

// Stopped, a write of the latch's high byte loads the counter at once; a force load while
// running restarts the period from the latch there and then.
TEST_F(CiaTimerTest, TheLatchReachesTheCounterWhenStoppedOrForced) {
  SetLatch(100, 0);
  Write(kControl, kStart | kForceLoad, 0);
  Write(kControl, 0, 30);
  SetLatch(500, 40);
  EXPECT_EQ(Counter(50), 500) << "stopped: the high byte loads the counter";
  Write(kControl, kStart, 50);
  EXPECT_EQ(Underflows(50, 1100), (Cycles{551, 1052}));
  Write(kControl, kStart | kForceLoad, 1100);
  EXPECT_EQ(Counter(1100), 500);
  EXPECT_EQ(Underflows(1101, 1700), (Cycles{1601}));
}

// One-shot: one underflow, then the timer stops holding the latch (the one written last, not
// the one it started from) until it is started again.
TEST_F(CiaTimerTest, OneShotStopsAtItsUnderflowHoldingTheLatch) {
  SetLatch(100, 0);
  Write(kControl, kStart | kOneShot | kForceLoad, 0);
  SetLatch(40, 20);
  EXPECT_EQ(Underflows(20, 500), (Cycles{101}));
  EXPECT_EQ(Read(kControl, 500) & (kStart | kOneShot), kOneShot) << "stopped, still one-shot";
  EXPECT_EQ(Counter(500), 40);
  Write(kControl, kStart | kOneShot, 500);
  EXPECT_EQ(Underflows(501, 900), (Cycles{541}));
  EXPECT_EQ(Counter(900), 40);
  // Switched to continuous while running, it goes on past its underflow.
  Write(kControl, kStart | kOneShot, 900);
  Write(kControl, kStart, 920);
  EXPECT_EQ(Underflows(920, 1050), (Cycles{941, 982, 1023}));
}

// $DC0D: bit 0 says timer A has underflowed since the last read, bit 7 that an enabled source
// has (and IRQ is held low); reading clears both and lets IRQ go. Writing sets the enable bits
// given when bit 7 is set and clears them when it is not.
TEST_F(CiaTimerTest, TheInterruptRegisterReportsOnceAndClearsOnReading) {
  SetLatch(10, 0);
  Write(kControl, kStart | kForceLoad, 0);
  EXPECT_EQ(Read(kIcr, 10), 0x00);
  EXPECT_EQ(Read(kIcr, 11), 0x01) << "underflowed, not enabled: no bit 7";
  EXPECT_EQ(Read(kIcr, 12), 0x00) << "the read cleared it";
  EXPECT_FALSE(IrqAsserted(io));

  Write(kIcr, 0x81, 12);
  AdvanceIo(io, 21);
  EXPECT_FALSE(IrqAsserted(io));
  AdvanceIo(io, 22);
  EXPECT_TRUE(IrqAsserted(io)) << "the second underflow, enabled";
  AdvanceIo(io, 40);
  EXPECT_TRUE(IrqAsserted(io)) << "held until $DC0D is read";
  EXPECT_EQ(Read(kIcr, 40), 0x81) << "two underflows unread show as one";
  EXPECT_FALSE(IrqAsserted(io)) << "the read let IRQ go";
  EXPECT_EQ(Read(kIcr, 41), 0x00);

  AdvanceIo(io, 44);
  EXPECT_TRUE(IrqAsserted(io));
  Write(kIcr, 0x01, 45);  // bit 7 clear: disable timer A
  EXPECT_FALSE(IrqAsserted(io)) << "disabled, the flag no longer holds IRQ";
  EXPECT_EQ(Read(kIcr, 45), 0x01) << "but it is still reported";
  AdvanceIo(io, 60);
  Write(kIcr, 0x81, 60);
  EXPECT_TRUE(IrqAsserted(io)) << "enabling a source that has already fired";
  EXPECT_EQ(Read(kIcr, 60), 0x81);
  Write(kIcr, 0x7E, 61);  // bit 7 clear, other sources: timer A stays enabled
  AdvanceIo(io, 66);
  EXPECT_TRUE(IrqAsserted(io));
}

}  // namespace
}  // namespace c64
