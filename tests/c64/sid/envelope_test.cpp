// The SID's envelopes as a program reads them at ENV3 ($D41C): attack and release times
// against the chip's published rate table, the sustain levels, the delay of a shortened rate.
#include <gtest/gtest.h>

#include <functional>

#include "sid_rig.h"

namespace c64::test {
namespace {

// The published envelope rates, in milliseconds at a 1 MHz clock (the times scale with the
// clock: the chip counts cycles, so at the PAL clock of 985,248 Hz each is 1.5% longer).
// Decay and release take three times the attack. The table's fastest rate, 2 ms and 6 ms, is
// rounded: the chip's step of 9 cycles makes it 2.3 ms and 6.8 ms, which is what is listed here.
struct Rate {
  int rate;
  double attackMs;
  double releaseMs;
};
constexpr Rate kRates[] = {
    {0, 2.295, 6.804}, {1, 8, 24},      {2, 16, 48},      {3, 24, 72},      {4, 38, 114},     {5, 56, 168},
    {6, 68, 204},      {7, 80, 240},    {8, 100, 300},    {9, 250, 750},    {10, 500, 1500},  {11, 800, 2400},
    {12, 1000, 3000},  {13, 3000, 9000}, {14, 5000, 15000}, {15, 8000, 24000},
};
constexpr double kCyclesPerMsAt1MHz = 1000;
constexpr double kTolerance = 0.03;

// The first cycle from rig.now, within `limit`, at which ENV3 meets `reached` (which, once
// met, stays met): found by halving on copies of the chip.
uint64_t CyclesUntil(const SidRig& rig, uint64_t limit, const std::function<bool(uint8_t)>& reached) {
  uint64_t low = 0, high = limit;
  while (low < high) {
    const uint64_t mid = low + (high - low) / 2;
    SidRig copy = rig;
    copy.Wait(mid);
    if (reached(copy.Read(kEnv3))) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low;
}

TEST(SidEnvelope, AttackAndReleaseTakeThePublishedTimes) {
  for (const Rate& r : kRates) {
    SidRig rig;
    const auto nybble = static_cast<uint8_t>(r.rate);
    rig.Voice(2, 0x1000, kSidTriangle | kSidGate, static_cast<uint8_t>(nybble << 4), static_cast<uint8_t>(0xF0 | nybble));
    const uint64_t limit = static_cast<uint64_t>(r.releaseMs * kCyclesPerMsAt1MHz * 2);
    const uint64_t attack = CyclesUntil(rig, limit, [](uint8_t level) { return level == 0xFF; });
    EXPECT_NEAR(double(attack) / kCyclesPerMsAt1MHz, r.attackMs, r.attackMs * kTolerance) << "attack rate " << r.rate;
    rig.Wait(attack);
    rig.Write(VoiceBase(2) + kCtrl, kSidTriangle);
    const uint64_t release = CyclesUntil(rig, limit, [](uint8_t level) { return level == 0; });
    EXPECT_NEAR(double(release) / kCyclesPerMsAt1MHz, r.releaseMs, r.releaseMs * kTolerance) << "release rate " << r.rate;
  }
}

TEST(SidEnvelope, DecayTakesTheReleaseTimeAndStopsAtTheSustainLevel) {
  struct Case {
    uint8_t sustain;
    uint8_t level;  // sustain nybble * $11
  };
  for (const Case c : {Case{0x0, 0x00}, Case{0x8, 0x88}, Case{0xF, 0xFF}}) {
    SidRig rig;
    rig.Voice(2, 0x1000, kSidSawtooth | kSidGate, 0x09, static_cast<uint8_t>(c.sustain << 4));
    rig.Wait(2 * 750 * kCyclesPerMsAt1MHz);
    EXPECT_EQ(rig.Read(kEnv3), c.level) << "sustain " << int(c.sustain);
  }
  SidRig rig;  // the full decay to 0 from the top of the attack
  rig.Voice(2, 0x1000, kSidSawtooth | kSidGate, 0x09, 0x00);
  const uint64_t top = CyclesUntil(rig, 10000, [](uint8_t level) { return level == 0xFF; });
  rig.Wait(top);
  const uint64_t decay = CyclesUntil(rig, 2'000'000, [](uint8_t level) { return level == 0; });
  EXPECT_NEAR(double(decay) / kCyclesPerMsAt1MHz, 750, 750 * kTolerance);
}

TEST(SidEnvelope, TheFallSlowsDownTowardsZero) {
  // Release rate 0 steps every 9 cycles from $FF down to $5D, then every 18, 36, 72, 144 and
  // at last every 270 cycles below $06.
  SidRig rig;
  rig.Voice(2, 0x1000, kSidSawtooth | kSidGate, 0x00, 0xF0);
  rig.Wait(3000);
  ASSERT_EQ(rig.Read(kEnv3), 0xFF);
  rig.Write(VoiceBase(2) + kCtrl, kSidSawtooth);
  const uint64_t to5d = CyclesUntil(rig, 10000, [](uint8_t level) { return level <= 0x5D; });
  const uint64_t to06 = CyclesUntil(rig, 10000, [](uint8_t level) { return level <= 0x06; });
  const uint64_t to00 = CyclesUntil(rig, 10000, [](uint8_t level) { return level == 0; });
  EXPECT_NEAR(double(to5d), (0xFF - 0x5D) * 9.0, 9);
  EXPECT_NEAR(double(to00 - to06), 6 * 270.0, 9);
}

TEST(SidEnvelope, ARateShortenedBelowThePrescalerWaitsForItToGoRound) {
  // The chip's well-known delay: the prescaler must run through all its 32,767 states
  // before it meets a period lower than its count.
  SidRig rig;
  rig.Voice(2, 0x1000, kSidSawtooth | kSidGate, 0xF0, 0xF0);  // attack rate 15: a step every 31,251 cycles
  rig.Wait(20000);
  ASSERT_EQ(rig.Read(kEnv3), 0);
  rig.Write(VoiceBase(2) + kAd, 0x00);                          // now a step every 9 cycles...
  const uint64_t firstStep = CyclesUntil(rig, 100000, [](uint8_t level) { return level > 0; });
  EXPECT_NEAR(double(firstStep), 32768 - 20000 + 9, 2);          // ...once the prescaler wraps
}

TEST(SidEnvelope, OpeningTheGateAgainAttacksFromTheLevelReached) {
  SidRig rig;
  rig.Voice(2, 0x1000, kSidSawtooth | kSidGate, 0x99, 0x09);  // attack and decay rate 9: 977 cycles a step
  rig.Wait(300'000);  // the top of the attack, then part of the decay
  const uint8_t decayed = rig.Read(kEnv3);
  ASSERT_GT(decayed, 0x20);
  ASSERT_LT(decayed, 0xFF);
  rig.Write(VoiceBase(2) + kSr, 0xF9);  // sustain at the top this time, so the level stays there
  rig.Write(VoiceBase(2) + kCtrl, kSidSawtooth);
  rig.Write(VoiceBase(2) + kCtrl, kSidSawtooth | kSidGate);
  const uint64_t top = CyclesUntil(rig, 300'000, [](uint8_t level) { return level == 0xFF; });
  EXPECT_NEAR(double(top), (0xFF - decayed) * 977.0, 977);
}

}  // namespace
}  // namespace c64::test
