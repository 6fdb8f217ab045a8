// The SID's output as samples. Each cycle the three voices' waveforms, centred on the DAC's
// middle and scaled by their envelopes, are summed and scaled by the master volume; a sample
// is the mean of the cycles it spans (22 or 23 of them: 985,248 cycles make 44,100 samples).
// The mean is a box filter, which keeps the aliasing of the waveforms' edges and of the noise
// down to a faint hiss; the chip's filter, its DC offset and its analogue quirks are not made.
#include <algorithm>

#include "c64/sid/sampling.h"

namespace c64 {
namespace {

constexpr uint8_t kVoice3Off = 0x80;      // $D418 bit 7: voice 3 left out, unless it is filtered
constexpr uint8_t kVoice3Filtered = 0x04;  // $D417 bit 2
constexpr uint8_t kWaveforms = 0xF0;

// The largest mix: three voices at the waveform's full swing and envelope $FF, volume 15.
constexpr int64_t kFullMix = 3 * 0x800 * 0xFF * 15;
constexpr int64_t kFullSample = 32767;

bool VoiceHeard(const Sid& sid, int voice) {
  return voice != 2 || !(sid.modeVolume & kVoice3Off) || (sid.filterControl & kVoice3Filtered);
}

// A voice's share: its waveform about the middle of the DAC, times its envelope. A voice with
// no waveform selected adds nothing.
int32_t VoiceOutput(const Sid& sid, int voice) {
  const uint8_t level = sid.envelopes[voice].level;
  if (level == 0 || (sid.oscillators[voice].control & kWaveforms) == 0) return 0;
  return (static_cast<int32_t>(WaveformOutput(sid.oscillators, voice)) - 0x800) * level;
}

int32_t Mix(const Sid& sid) {
  int32_t sum = 0;
  for (int voice = 0; voice < 3; ++voice) {
    if (VoiceHeard(sid, voice)) sum += VoiceOutput(sid, voice);
  }
  return sum * (sid.modeVolume & 0x0F);
}

int16_t FinishSample(SidSamples& s) {
  const int64_t value = s.count == 0 ? 0 : s.sum * kFullSample / (static_cast<int64_t>(s.count) * kFullMix);
  s.sum = 0;
  s.count = 0;
  return static_cast<int16_t>(std::clamp<int64_t>(value, -kFullSample - 1, kFullSample));
}

// The cycles after the kept samples are full: the state goes on, the samples are counted.
void DropSamples(Sid& sid, uint64_t cycles) {
  AdvanceVoices(sid, cycles);
  SidSamples& s = sid.samples;
  const uint64_t phase = s.phase + cycles % kPalClockHz * kSidSampleRate;
  s.dropped += cycles / kPalClockHz * kSidSampleRate + phase / kPalClockHz;
  s.phase = static_cast<uint32_t>(phase % kPalClockHz);
  s.sum = 0;
  s.count = 0;
}

}  // namespace

void AdvanceVoices(Sid& sid, uint64_t cycles) {
  AdvanceOscillators(sid.oscillators, cycles);
  for (SidEnvelope& envelope : sid.envelopes) AdvanceEnvelope(envelope, cycles);
}

void SampleVoices(Sid& sid, uint64_t cycles) {
  SidSamples& s = sid.samples;
  for (; cycles > 0; --cycles) {
    if (s.made.size() >= s.limit) {
      DropSamples(sid, cycles);
      return;
    }
    ClockOscillators(sid.oscillators);
    for (SidEnvelope& envelope : sid.envelopes) ClockEnvelope(envelope);
    s.sum += Mix(sid);
    ++s.count;
    s.phase += kSidSampleRate;
    if (s.phase >= kPalClockHz) {
      s.phase -= kPalClockHz;
      s.made.push_back(FinishSample(s));
    }
  }
}

}  // namespace c64
