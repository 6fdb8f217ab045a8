// What the SID plays, in its samples: the pitch of a frequency register, the shapes of the
// waveforms, the noise, the master volume, voice 3 switched off, and the samples' count.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>

#include "sid_rig.h"

namespace c64::test {
namespace {

constexpr uint8_t kWaveforms[] = {kSidTriangle, kSidSawtooth, kSidPulse};
constexpr uint64_t kSecond = kPalClockHz;

const char* WaveformName(uint8_t control) {
  return control & kSidTriangle ? "triangle" : control & kSidSawtooth ? "sawtooth" : "pulse";
}

// Half a second of one voice at full volume, the envelope held at the top (after its attack).
std::vector<int16_t> Tone(int voice, uint16_t frequency, uint8_t waveform, uint16_t pulseWidth = 0x800,
                          uint8_t volume = 15) {
  SidRig rig;
  rig.Write(kModeVol, volume);
  rig.Voice(voice, frequency, waveform | kSidGate, 0x00, 0xF0, pulseWidth);
  rig.Wait(3000);
  rig.Listen();
  return rig.Play(kSecond / 2);
}

TEST(SidWaveform, AFrequencyRegisterGivesItsPitch) {
  // reg * 985,248 / 2^24 Hz: $0116 is C-0 of the PAL note tables (16.3 Hz),
  // $1D45 is 440 Hz, $FFFF the top, 3,848 Hz.
  for (const uint16_t reg : std::initializer_list<uint16_t>{0x0116, 0x0449, 0x1D45, 0x4000, 0xFFFF}) {
    for (const uint8_t waveform : kWaveforms) {
      const double pitch = MeasuredPitch(Tone(0, reg, waveform));
      EXPECT_NEAR(pitch, PitchOf(reg), PitchOf(reg) * 0.01) << WaveformName(waveform) << " at $" << std::hex << reg;
    }
  }
}

TEST(SidWaveform, EveryVoiceHasItsOwnOscillator) {
  SidRig rig;
  rig.Write(kModeVol, 15);
  rig.Voice(0, 0x1D45, kSidSawtooth | kSidGate);  // 440 Hz
  rig.Voice(1, 0x0000, kSidSawtooth | kSidGate);  // still: nothing to hear
  rig.Voice(2, 0x0000, kSidSawtooth | kSidGate);
  rig.Wait(3000);
  rig.Listen();
  EXPECT_NEAR(MeasuredPitch(rig.Play(kSecond / 2)), 440, 440 * 0.01);
  for (const int voice : {1, 2}) {
    SidRig one;
    one.Write(kModeVol, 15);
    one.Voice(voice, 0x3A8A, kSidPulse | kSidGate);  // 880 Hz
    one.Wait(3000);
    one.Listen();
    EXPECT_NEAR(MeasuredPitch(one.Play(kSecond / 2)), 880, 880 * 0.01) << "voice " << voice + 1;
  }
}

TEST(SidWaveform, ThePulseIsLowForTheWidthsShareOfEachPeriod) {
  // The pulse is low while the accumulator's top 12 bits are below the width: width / 4096 of
  // the period low, the rest high.
  for (const uint16_t width : std::initializer_list<uint16_t>{0x200, 0x400, 0x800, 0xC00, 0xE00}) {
    const std::vector<int16_t> samples = Tone(0, 0x0449, kSidPulse, width);  // 64 Hz
    const auto high = std::count_if(samples.begin(), samples.end(), [](int16_t s) { return s > 0; });
    const double highShare = double(high) / double(samples.size());
    EXPECT_NEAR(highShare, 1 - width / 4096.0, 0.01) << "width $" << std::hex << width;
  }
}

TEST(SidWaveform, TheSawtoothRisesEvenlyAndFallsOncePerPeriod) {
  const std::vector<int16_t> samples = Tone(0, 0x0449, kSidSawtooth);  // 64.4 Hz: 685 samples a period
  int falls = 0;
  int minStep = 1 << 16, maxStep = 0;
  bool falling = false;
  for (size_t i = 1; i < samples.size(); ++i) {
    const int step = samples[i] - samples[i - 1];
    const bool wasFalling = falling;
    falling = step < 0;  // the fall, over one sample or two
    if (falling && !wasFalling) ++falls;
    if (falling || wasFalling) continue;
    minStep = std::min(minStep, step);
    maxStep = std::max(maxStep, step);
  }
  EXPECT_NEAR(falls, 32, 1);  // half a second
  EXPECT_GT(minStep, 0) << "every step between the falls goes up";
  EXPECT_LE(maxStep - minStep, 3) << "by the same amount";
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  EXPECT_NEAR(*high, -*low, 40) << "about the middle";
}

TEST(SidWaveform, TheTriangleRisesForHalfThePeriodAndFallsForTheOther) {
  const std::vector<int16_t> samples = Tone(0, 0x0449, kSidTriangle);
  int up = 0, down = 0;
  for (size_t i = 1; i < samples.size(); ++i) (samples[i] > samples[i - 1] ? up : down) += 1;
  EXPECT_NEAR(double(up) / double(up + down), 0.5, 0.01);
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  EXPECT_NEAR(*high, -*low, 40);
  EXPECT_GT(*high, 10000) << "one voice's full swing at volume 15 is a third of the range";
}

TEST(SidWaveform, NoiseStartsAtFEAndChangesEvery2To20OverTheFrequencyCycles) {
  // Measured on the chip through OSC3: after the test bit, voice 3's noise reads $FE first,
  // and each value lasts 2^20 / frequency cycles ($FFFF: 16, $8000: 32, $1000: 256).
  struct Case {
    uint16_t frequency;
    uint64_t cyclesPerValue;
  };
  for (const Case c : {Case{0xFFFF, 16}, Case{0x8000, 32}, Case{0x1000, 256}}) {
    SidRig rig;
    rig.Voice(2, c.frequency, kSidNoise | kSidTest);
    rig.Write(VoiceBase(2) + kCtrl, kSidNoise);
    EXPECT_EQ(rig.Read(kOsc3), 0xFE) << std::hex << c.frequency;
    std::set<uint64_t> changes;
    uint8_t last = rig.Read(kOsc3);
    for (uint64_t cycle = 1; cycle < 100 * c.cyclesPerValue; ++cycle) {
      rig.Wait(1);
      const uint8_t value = rig.Read(kOsc3);
      if (value != last) changes.insert(cycle);
      last = value;
    }
    ASSERT_GE(changes.size(), 40u) << std::hex << c.frequency;  // a shift may leave the 8 bits shown as they were
    uint64_t previous = *changes.begin();
    for (auto it = std::next(changes.begin()); it != changes.end(); previous = *it++) {
      EXPECT_EQ((*it - previous) % c.cyclesPerValue, 0u) << "frequency $" << std::hex << c.frequency;
    }
  }
}

TEST(SidWaveform, VoiceThreesNoiseGivesProgramsRandomBytes) {
  // The common way to get random numbers: voice 3 at $FFFF playing noise, OSC3 read now and then.
  SidRig rig;
  rig.Voice(2, 0xFFFF, kSidNoise);
  std::set<uint8_t> seen;
  double sum = 0;
  for (int i = 0; i < 4000; ++i) {
    rig.Wait(97 + i % 13);
    const uint8_t value = rig.Read(kOsc3);
    seen.insert(value);
    sum += value;
  }
  EXPECT_GT(seen.size(), 240u);
  EXPECT_NEAR(sum / 4000, 127.5, 8);
}

TEST(SidWaveform, TheMasterVolumeScalesTheOutput) {
  const double full = Rms(Tone(0, 0x1D45, kSidTriangle, 0x800, 15));
  ASSERT_GT(full, 1000);
  for (const uint8_t volume : std::initializer_list<uint8_t>{0, 1, 4, 8, 12}) {
    const double rms = Rms(Tone(0, 0x1D45, kSidTriangle, 0x800, volume));
    EXPECT_NEAR(rms / full, volume / 15.0, 0.005) << "volume " << int(volume);
  }
}

TEST(SidWaveform, VoiceThreeOffLeavesItOutUnlessItGoesThroughTheFilter) {
  struct Case {
    uint8_t modeVolume;
    uint8_t routing;
    bool heard;
  };
  for (const Case c : {Case{0x0F, 0x00, true}, Case{0x8F, 0x00, false}, Case{0x8F, 0x04, true}}) {
    SidRig rig;
    rig.Write(kModeVol, c.modeVolume);
    rig.Write(kFilterRouting, c.routing);
    rig.Voice(2, 0x1D45, kSidSawtooth | kSidGate);
    rig.Wait(3000);
    rig.Listen();
    EXPECT_EQ(Rms(rig.Play(kSecond / 10)) > 1000, c.heard) << std::hex << int(c.modeVolume) << " " << int(c.routing);
  }
}

TEST(SidWaveform, SilenceWithoutAWaveformAGateOrAVolume) {
  struct Case {
    const char* what;
    uint8_t control;
    uint8_t volume;
  };
  for (const Case c : {Case{"no waveform", kSidGate, 15}, Case{"gate never opened", kSidSawtooth, 15},
                       Case{"volume 0", kSidSawtooth | kSidGate, 0}}) {
    SidRig rig;
    rig.Write(kModeVol, c.volume);
    rig.Voice(0, 0x1D45, c.control);
    rig.Listen();
    const std::vector<int16_t> samples = rig.Play(kSecond / 10);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int16_t s) { return s == 0; })) << c.what;
  }
}

TEST(SidSamples, ASecondOfTheClockMakes44100Samples) {
  SidRig rig;
  rig.Listen();
  size_t made = 0;
  for (const uint64_t cycles : {1u, 22u, 23u, 1000u, 985'248u - 1 - 22 - 23 - 1000}) made += rig.Play(cycles).size();
  EXPECT_EQ(made, 44100u);
  EXPECT_EQ(rig.Play(10 * kSecond).size(), 441000u);
}

TEST(SidSamples, SamplesBeyondTheLimitAreCountedNotKept) {
  SidRig rig;
  rig.Listen(1000);
  EXPECT_EQ(rig.Play(kSecond).size(), 1000u);
  EXPECT_EQ(rig.sid.samples.dropped, 43100u);
  EXPECT_EQ(rig.Play(kSecond / 2).size(), 1000u) << "taking them makes room again";
}

}  // namespace
}  // namespace c64::test
