// The SID as the C64 has it at $D400-$D7FF: three voices of oscillator and envelope, the
// master volume, and the samples of what it plays, worked out from the cycle count.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "c64/chips/timing.h"
#include "c64/sid/envelope.h"
#include "c64/sid/oscillator.h"

namespace c64 {

/// The PAL C64's clock, which the SID runs on: cycles a second.
inline constexpr uint32_t kPalClockHz = kCyclesPerSecond;

/// Samples a second of the SID's output (16-bit mono).
inline constexpr uint32_t kSidSampleRate = 44100;

/// The samples made of the SID's output: those not taken yet, and the one being made.
struct SidSamples {
  bool on = false;            ///< samples are being made (StartSidSamples)
  size_t limit = 0;           ///< the most samples kept that have not been taken
  std::vector<int16_t> made;  ///< made and not taken yet, oldest first
  uint64_t dropped = 0;       ///< samples left out since `made` held `limit`
  uint32_t phase = 0;         ///< grows by kSidSampleRate a cycle; a sample is done at kPalClockHz
  int64_t sum = 0;            ///< the mix summed over the cycles of the sample being made
  uint32_t count = 0;         ///< cycles in `sum`
};

/// The chip: its registers as last written, its voices' state, and the cycle that state is at.
struct Sid {
  SidOscillators oscillators;
  std::array<SidEnvelope, 3> envelopes;
  uint8_t filterControl = 0;  ///< $D417: resonance, the voices sent through the filter
  uint8_t modeVolume = 0;     ///< $D418: filter modes, voice 3 off (bit 7), master volume (bits 0-3)
  uint64_t cycle = 0;         ///< the state is the chip's at the start of this cycle
  SidSamples samples;
};

/// Whether `address` is one of the SID's: $D400-$D7FF, its 32 registers repeating.
inline bool IsSidAddress(uint16_t address) { return address >= 0xD400 && address < 0xD800; }

/// The chip as after a reset at cycle `now`: every register 0, silent, no samples made.
void ResetSid(Sid& sid, uint64_t now);

/// Works the chip's state out up to cycle `now` (making the samples of those cycles, when on).
/// An earlier `now` than the state's changes nothing.
void AdvanceSid(Sid& sid, uint64_t now);

/// A write of register `reg` (the address's low 5 bits) at cycle `now`. The filter's cutoff
/// and the registers that are only read ($19-$1F) take nothing from it.
void WriteSid(Sid& sid, uint8_t reg, uint8_t value, uint64_t now);

/// A read of register `reg` at cycle `now`: the paddles ($19, $1A: $FF, none connected),
/// voice 3's waveform (OSC3, $1B: its top 8 bits) and envelope (ENV3, $1C). Nothing for the
/// registers that are only written, whose reads the bus answers from RAM (what was last
/// stored at that address, as before the SID was modelled; nothing reads them back).
std::optional<uint8_t> ReadSid(Sid& sid, uint8_t reg, uint64_t now);

/// From cycle `now` on, the chip's output is made into samples, kSidSampleRate a second;
/// at most `limit` are kept until taken, any later ones are counted in `samples.dropped`.
void StartSidSamples(Sid& sid, uint64_t now, size_t limit);

/// Appends the samples made up to cycle `now` and not taken yet to `out`, oldest first.
void TakeSidSamples(Sid& sid, uint64_t now, std::vector<int16_t>& out);

}  // namespace c64
