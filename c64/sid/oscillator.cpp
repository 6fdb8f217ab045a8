// The oscillators: each adds its frequency to a 24-bit accumulator every cycle. The sawtooth
// is the accumulator's top 12 bits, the triangle the next 12 folded at the top bit, the pulse
// a comparison of the top 12 with the pulse width; the noise generator is a 23-bit shift
// register clocked each time bit 19 of the accumulator rises, 8 of its bits making the output.
//
// Without hard sync every oscillator is on its own and its state after any number of cycles
// follows from the sum it has added: the accumulator wraps, bit 19 rises once every 2^20 of
// the sum, and the shift register runs through 2^23 - 1 states before it repeats.
#include "c64/sid/oscillator.h"

#include <utility>

namespace c64 {
namespace {

constexpr uint32_t kAccumulatorMask = 0xFFFFFF;
constexpr uint32_t kTopBit = 0x800000;
constexpr uint32_t kNoiseClockBit = 0x080000;
constexpr int kNoiseClockShift = 20;        // bit 19 rises once in every 2^20 the sum grows
constexpr uint32_t kNoiseMask = 0x7FFFFF;
constexpr uint64_t kNoiseCycle = 0x7FFFFF;  // states the shift register runs through

// The shift register's bits that the noise waveform shows, from its bit 11 down to bit 4.
constexpr std::pair<int, int> kNoiseOutputBits[] = {
    {22, 11}, {20, 10}, {16, 9}, {13, 8}, {11, 7}, {7, 6}, {4, 5}, {2, 4}};

int SourceOf(int voice) { return (voice + 2) % 3; }

void ClockNoise(uint32_t& noise) {
  const uint32_t feedback = ((noise >> 22) ^ (noise >> 17)) & 1;
  noise = ((noise << 1) & kNoiseMask) | feedback;
}

void ClockNoise(uint32_t& noise, uint64_t times) {
  for (uint64_t n = times % kNoiseCycle; n > 0; --n) ClockNoise(noise);
}

// Times bit 19 rises while `added` (less than 2^20 * 2^16) is added to the accumulator.
uint64_t NoiseClocks(uint32_t accumulator, uint64_t added) {
  const uint64_t low = accumulator & ((1u << kNoiseClockShift) - 1);
  const uint64_t half = 1u << (kNoiseClockShift - 1);
  return ((low + added + half) >> kNoiseClockShift) - ((low + half) >> kNoiseClockShift);
}

// One oscillator `cycles` cycles on, on its own. Each 2^20 cycles add 2^20 times the
// frequency, which leaves the low 20 bits as they were and clocks the noise `frequency` times.
void AdvanceAlone(SidOscillator& o, uint64_t cycles) {
  if (o.control & kSidTest) return;
  const uint64_t rounds = cycles >> kNoiseClockShift;
  const uint64_t rest = (cycles & ((1u << kNoiseClockShift) - 1)) * o.frequency;
  ClockNoise(o.noise, (rounds % kNoiseCycle) * o.frequency + NoiseClocks(o.accumulator, rest));
  const uint64_t added = (((rounds * o.frequency) & 0x0F) << kNoiseClockShift) + rest;  // mod 2^24
  o.accumulator = static_cast<uint32_t>((o.accumulator + added) & kAccumulatorMask);
}

uint16_t Triangle(const SidOscillators& oscillators, int voice) {
  const SidOscillator& o = oscillators[voice];
  uint32_t top = o.accumulator & kTopBit;
  if (o.control & kSidRing) top ^= oscillators[SourceOf(voice)].accumulator & kTopBit;
  const uint32_t folded = top ? ~o.accumulator : o.accumulator;
  return static_cast<uint16_t>((folded >> 11) & 0xFFF);
}

uint16_t Sawtooth(const SidOscillator& o) { return static_cast<uint16_t>(o.accumulator >> 12); }

uint16_t Pulse(const SidOscillator& o) {
  const bool high = (o.control & kSidTest) || (o.accumulator >> 12) >= o.pulseWidth;
  return high ? 0xFFF : 0x000;
}

uint16_t Noise(const SidOscillator& o) {
  uint16_t out = 0;
  for (const auto& [from, to] : kNoiseOutputBits) out = static_cast<uint16_t>(out | ((o.noise >> from) & 1) << to);
  return out;
}

}  // namespace

void WriteOscillatorControl(SidOscillator& oscillator, uint8_t value) {
  oscillator.control = value;
  if (value & kSidTest) {
    oscillator.accumulator = 0;
    oscillator.noise = kNoiseSeed;
  }
}

void ClockOscillators(SidOscillators& oscillators) {
  bool topped[3] = {};
  for (int v = 0; v < 3; ++v) {
    SidOscillator& o = oscillators[v];
    if (o.control & kSidTest) continue;
    const uint32_t before = o.accumulator;
    o.accumulator = (before + o.frequency) & kAccumulatorMask;
    const uint32_t rose = ~before & o.accumulator;
    topped[v] = (rose & kTopBit) != 0;
    if (rose & kNoiseClockBit) ClockNoise(o.noise);
  }
  for (int v = 0; v < 3; ++v) {
    if ((oscillators[v].control & kSidSync) && topped[SourceOf(v)]) oscillators[v].accumulator = 0;
  }
}

void AdvanceOscillators(SidOscillators& oscillators, uint64_t cycles) {
  bool synced = false;
  for (const SidOscillator& o : oscillators) synced = synced || (o.control & kSidSync) != 0;
  if (synced) {
    for (uint64_t n = 0; n < cycles; ++n) ClockOscillators(oscillators);
    return;
  }
  for (SidOscillator& o : oscillators) AdvanceAlone(o, cycles);
}

uint16_t WaveformOutput(const SidOscillators& oscillators, int voice) {
  const SidOscillator& o = oscillators[voice];
  if ((o.control & 0xF0) == 0) return 0;
  uint16_t out = 0xFFF;
  if (o.control & kSidTriangle) out &= Triangle(oscillators, voice);
  if (o.control & kSidSawtooth) out &= Sawtooth(o);
  if (o.control & kSidPulse) out &= Pulse(o);
  if (o.control & kSidNoise) out &= Noise(o);
  return out;
}

}  // namespace c64
