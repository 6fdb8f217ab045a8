// The SID's registers and its state: what reads back, the mirrors, and the state worked out
// in one go (no samples) against cycle by cycle (samples), which must always agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "sid_rig.h"

namespace c64::test {
namespace {

// Every field of the chip's state that decides what it does next, as text for a failure.
std::string StateOf(const Sid& sid) {
  std::string out;
  for (int v = 0; v < 3; ++v) {
    const SidOscillator& o = sid.oscillators[v];
    const SidEnvelope& e = sid.envelopes[v];
    out += "voice " + std::to_string(v + 1) + ": freq " + std::to_string(o.frequency) + " pw " +
           std::to_string(o.pulseWidth) + " ctrl " + std::to_string(o.control) + " acc " +
           std::to_string(o.accumulator) + " noise " + std::to_string(o.noise) + " | ad " +
           std::to_string(e.attackDecay) + " sr " + std::to_string(e.sustainRelease) + " gate " +
           std::to_string(e.gate) + " phase " + std::to_string(int(e.phase)) + " level " +
           std::to_string(e.level) + " rate " + std::to_string(e.rateCounter) + "/" + std::to_string(e.ratePeriod) +
           " exp " + std::to_string(e.exponentialCounter) + "/" + std::to_string(e.exponentialPeriod) + " zero " +
           std::to_string(e.heldAtZero) + "\n";
  }
  return out + "volume " + std::to_string(sid.modeVolume) + " filter " + std::to_string(sid.filterControl) + "\n";
}

TEST(SidRegisters, OnlyThePaddlesOsc3AndEnv3AreRead) {
  SidRig rig;
  rig.Voice(2, 0x1000, kSidSawtooth | kSidGate, 0x00, 0xF0);
  rig.Wait(5000);
  for (uint8_t reg = 0; reg < 0x20; ++reg) {
    const std::optional<uint8_t> value = ReadSid(rig.sid, reg, rig.now);
    EXPECT_EQ(value.has_value(), reg >= 0x19 && reg <= 0x1C) << "register $" << std::hex << int(reg);
  }
  EXPECT_EQ(rig.Read(0x19), 0xFF) << "no paddle connected";
  EXPECT_EQ(rig.Read(0x1A), 0xFF);
  EXPECT_EQ(rig.Read(kEnv3), 0xFF);
  EXPECT_EQ(ReadSid(rig.sid, 0x3C, rig.now), 0xFF) << "the registers repeat every 32 bytes";
}

TEST(SidRegisters, Osc3IsTheTopOfVoiceThreesWaveform) {
  // A sawtooth at $1000 adds $1000 a cycle: its top 8 bits count up once every 16 cycles.
  SidRig rig;
  rig.Voice(2, 0x1000, kSidSawtooth | kSidTest);
  rig.Write(VoiceBase(2) + kCtrl, kSidSawtooth);
  for (int value = 0; value < 256; value += 17) {
    SidRig at = rig;
    at.Wait(uint64_t(value) * 16);
    EXPECT_EQ(at.Read(kOsc3), value);
  }
  rig.Write(VoiceBase(2) + kCtrl, kSidPulse);  // pulse width 0: the pulse stays high
  rig.Write(VoiceBase(2) + kPwLo, 0);
  rig.Write(VoiceBase(2) + kPwHi, 0);
  EXPECT_EQ(rig.Read(kOsc3), 0xFF);
  rig.Write(VoiceBase(2) + kCtrl, 0);
  EXPECT_EQ(rig.Read(kOsc3), 0x00) << "no waveform";
}

TEST(SidRegisters, HardSyncRestartsAVoiceWhenThePreviousOneTops) {
  // Voice 3 synced to voice 2: voice 2 at $8000 tops every 512 cycles, voice 3 at $0100 would
  // take 65,536, so its sawtooth never gets past $0200 << 4 in its top byte.
  SidRig rig;
  rig.Voice(1, 0x8000, kSidTest);
  rig.Voice(2, 0x0100, kSidSawtooth | kSidSync | kSidTest);
  rig.Write(VoiceBase(1) + kCtrl, 0);
  rig.Write(VoiceBase(2) + kCtrl, kSidSawtooth | kSidSync);
  uint8_t highest = 0;
  for (int i = 0; i < 5000; ++i) {
    rig.Wait(7);
    highest = std::max(highest, rig.Read(kOsc3));
  }
  EXPECT_EQ(highest, 0x01);
}

TEST(SidRegisters, RingModulationFlipsTheTriangleWithThePreviousVoice) {
  // Voice 3's triangle ring modulated by voice 2 at the same frequency and phase: the falling
  // half of the period is turned over, so the triangle becomes a ramp rising twice a period.
  SidRig rig;
  rig.Voice(1, 0x1000, kSidTest);
  rig.Voice(2, 0x1000, kSidTriangle | kSidRing | kSidTest);
  rig.Write(VoiceBase(1) + kCtrl, 0);
  rig.Write(VoiceBase(2) + kCtrl, kSidTriangle | kSidRing);
  uint8_t previous = rig.Read(kOsc3);
  int falls = 0;
  for (int i = 0; i < 4096; ++i) {
    rig.Wait(1);
    const uint8_t value = rig.Read(kOsc3);
    if (value < previous) ++falls;
    previous = value;
  }
  EXPECT_EQ(falls, 2) << "a 4096-cycle period, two ramps";
}

TEST(SidState, WorkedOutInOneGoOrCycleByCycleItIsTheSame) {
  std::mt19937 random(2024);
  SidRig quick, sampled;
  sampled.Listen();
  for (int write = 0; write < 3000; ++write) {
    const uint8_t reg = static_cast<uint8_t>(random() % 0x19);
    uint8_t value = static_cast<uint8_t>(random());
    if (reg % 7 == kCtrl && random() % 4 != 0) value &= static_cast<uint8_t>(~kSidTest);  // sound more often
    const uint64_t gap = random() % 4 == 0 ? random() % 200'000 : random() % 300;
    quick.Wait(gap);
    sampled.Wait(gap);
    quick.Write(reg, value);
    sampled.Write(reg, value);
    ASSERT_EQ(StateOf(quick.sid), StateOf(sampled.sid)) << "after write " << write;
    if (write % 100 == 0) sampled.Play(0);  // take the samples now and then
  }
}

TEST(SidState, ALongStretchIsWorkedOutInBoundedTime) {
  // Ten days of the C64's clock, the voices sounding and voice 3 holding at its sustain level:
  // in one step, or in two, the same.
  SidRig once;
  once.Write(kModeVol, 15);
  once.Voice(0, 0xFFFF, kSidNoise | kSidGate, 0x11, 0x81);
  once.Voice(1, 0x1234, kSidPulse | kSidGate, 0x22, 0x00);
  once.Voice(2, 0x0101, kSidTriangle | kSidGate, 0x33, 0xA3);
  SidRig twice = once;
  const uint64_t tenDays = uint64_t{kPalClockHz} * 86400 * 10;
  once.Wait(tenDays);
  once.Read(kEnv3);
  twice.Wait(tenDays / 3);
  twice.Read(kEnv3);
  twice.Wait(tenDays - tenDays / 3);
  twice.Read(kEnv3);
  EXPECT_EQ(StateOf(once.sid), StateOf(twice.sid));
  EXPECT_EQ(once.Read(kEnv3), 0xAA);
}

TEST(SidState, AResetSilencesEverything) {
  SidRig rig;
  rig.Write(kModeVol, 15);
  rig.Voice(0, 0x1D45, kSidSawtooth | kSidGate);
  rig.Wait(10000);
  ResetSid(rig.sid, rig.now);
  EXPECT_EQ(StateOf(rig.sid), StateOf(Sid{}));
  EXPECT_EQ(rig.sid.cycle, rig.now);
}

}  // namespace
}  // namespace c64::test
