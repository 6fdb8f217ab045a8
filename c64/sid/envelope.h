// The SID's envelope generator: gate, attack, decay, sustain and release of one voice.
#pragma once

#include <array>
#include <cstdint>

namespace c64 {

/// Cycles between two envelope steps for each of the 16 rates of the attack, decay and release
/// nybbles: the compare values of the SID's 15-bit prescaler. A full attack is 255 steps (rate 15:
/// 8.1 s at the PAL clock); a full decay or release is 756 steps, since the steps slow down
/// towards zero.
inline constexpr std::array<uint16_t, 16> kEnvelopeRatePeriods = {
    9, 32, 63, 95, 149, 220, 267, 313, 392, 977, 1954, 3126, 3907, 11720, 19532, 31251};

/// Where the envelope is going: up to $FF, down to the sustain level and holding, or down to 0.
enum class EnvelopePhase : uint8_t { kAttack, kDecaySustain, kRelease };

/// One voice's envelope and the two counters that time it.
struct SidEnvelope {
  uint8_t attackDecay = 0;       ///< $D405 of the voice: attack (high nybble), decay
  uint8_t sustainRelease = 0;    ///< $D406: sustain level (high nybble), release
  bool gate = false;             ///< bit 0 of the voice's control register
  EnvelopePhase phase = EnvelopePhase::kRelease;
  uint8_t level = 0;             ///< the envelope, 0-255 (voice 3's reads at $D41C)
  uint16_t rateCounter = 0;      ///< the prescaler, counting cycles up to `ratePeriod`
  uint16_t ratePeriod = kEnvelopeRatePeriods[0];
  uint8_t exponentialCounter = 0;  ///< prescaler matches since the last step (decay, release)
  uint8_t exponentialPeriod = 1;   ///< matches a step takes at the current level
  bool heldAtZero = true;        ///< the level reached 0 and stays there until the gate opens
};

/// Opens or closes the gate: opening starts the attack from the level as it is, closing the
/// release. The prescaler is not restarted, as on the chip.
void SetEnvelopeGate(SidEnvelope& envelope, bool gate);

/// Writes the attack/decay register; the new rate applies at once to a running attack or decay.
void WriteAttackDecay(SidEnvelope& envelope, uint8_t value);

/// Writes the sustain/release register; the new release rate applies at once to a release.
void WriteSustainRelease(SidEnvelope& envelope, uint8_t value);

/// One cycle of the envelope.
void ClockEnvelope(SidEnvelope& envelope);

/// `cycles` cycles of the envelope at once, with the same result as that many ClockEnvelope
/// calls; the work is bounded however many cycles pass.
void AdvanceEnvelope(SidEnvelope& envelope, uint64_t cycles);

}  // namespace c64
