// The SID's registers. The chip's state is worked out lazily: nothing here runs while the CPU
// steps, only when a register is written or read or samples are taken, and then for every
// cycle since the last time, so the CPU's timing never depends on the sound.
#include "c64/sid/sid.h"

#include "c64/sid/sampling.h"

namespace c64 {
namespace {

// Registers by their offset: seven for each voice, then the filter and the volume.
constexpr uint8_t kVoiceRegisters = 7;
constexpr uint8_t kFirstCommon = 3 * kVoiceRegisters;  // $15
constexpr uint8_t kFilterControl = 0x17;
constexpr uint8_t kModeVolume = 0x18;
constexpr uint8_t kPaddleX = 0x19;
constexpr uint8_t kPaddleY = 0x1A;
constexpr uint8_t kOsc3 = 0x1B;
constexpr uint8_t kEnv3 = 0x1C;

enum VoiceRegister : uint8_t {
  kFrequencyLow, kFrequencyHigh, kPulseLow, kPulseHigh, kControl, kAttackDecay, kSustainRelease
};

void WriteVoice(Sid& sid, int voice, uint8_t reg, uint8_t value) {
  SidOscillator& o = sid.oscillators[voice];
  switch (reg) {
    case kFrequencyLow: o.frequency = static_cast<uint16_t>((o.frequency & 0xFF00) | value); break;
    case kFrequencyHigh: o.frequency = static_cast<uint16_t>((o.frequency & 0x00FF) | value << 8); break;
    case kPulseLow: o.pulseWidth = static_cast<uint16_t>((o.pulseWidth & 0x0F00) | value); break;
    case kPulseHigh: o.pulseWidth = static_cast<uint16_t>((o.pulseWidth & 0x00FF) | (value & 0x0F) << 8); break;
    case kControl:
      WriteOscillatorControl(o, value);
      SetEnvelopeGate(sid.envelopes[voice], (value & kSidGate) != 0);
      break;
    case kAttackDecay: WriteAttackDecay(sid.envelopes[voice], value); break;
    default: WriteSustainRelease(sid.envelopes[voice], value); break;
  }
}

}  // namespace

void ResetSid(Sid& sid, uint64_t now) {
  sid = Sid{};
  sid.cycle = now;
}

void AdvanceSid(Sid& sid, uint64_t now) {
  if (now <= sid.cycle) return;
  const uint64_t cycles = now - sid.cycle;
  sid.cycle = now;
  if (sid.samples.on) {
    SampleVoices(sid, cycles);
  } else {
    AdvanceVoices(sid, cycles);
  }
}

void WriteSid(Sid& sid, uint8_t reg, uint8_t value, uint64_t now) {
  AdvanceSid(sid, now);
  reg &= 0x1F;
  if (reg < kFirstCommon) {
    WriteVoice(sid, reg / kVoiceRegisters, reg % kVoiceRegisters, value);
  } else if (reg == kFilterControl) {
    sid.filterControl = value;
  } else if (reg == kModeVolume) {
    sid.modeVolume = value;
  }
}

std::optional<uint8_t> ReadSid(Sid& sid, uint8_t reg, uint64_t now) {
  switch (reg & 0x1F) {
    case kPaddleX:
    case kPaddleY: return 0xFF;
    case kOsc3: AdvanceSid(sid, now); return static_cast<uint8_t>(WaveformOutput(sid.oscillators, 2) >> 4);
    case kEnv3: AdvanceSid(sid, now); return sid.envelopes[2].level;
    default: return std::nullopt;
  }
}

void StartSidSamples(Sid& sid, uint64_t now, size_t limit) {
  AdvanceSid(sid, now);
  sid.samples = SidSamples{};
  sid.samples.on = true;
  sid.samples.limit = limit;
}

void TakeSidSamples(Sid& sid, uint64_t now, std::vector<int16_t>& out) {
  AdvanceSid(sid, now);
  out.insert(out.end(), sid.samples.made.begin(), sid.samples.made.end());
  sid.samples.made.clear();
}

}  // namespace c64
