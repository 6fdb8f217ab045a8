// The envelope: a 15-bit prescaler counts cycles up to the period of the phase's rate and then
// moves the 8-bit level one step; in decay and release a second counter lets only every 1st,
// 2nd, 4th, 8th, 16th or 30th match through, more of them the lower the level, which bends
// the fall into the exponential-looking curve of the chip.
//
// A period written below the prescaler's count is only met after the prescaler has run
// through all its states (the chip's well-known delay on a shortened rate). While the level
// cannot move (held at zero, or at the sustain level) only the counters turn, so
// AdvanceEnvelope works that stretch out in one step.
#include "c64/sid/envelope.h"

namespace c64 {
namespace {

// The prescaler is a 15-bit shift register on the chip, with 32,767 states: counting up past
// $7FFF goes on at 1.
constexpr uint16_t kPrescalerStates = 0x7FFF;

uint16_t AttackPeriod(const SidEnvelope& e) { return kEnvelopeRatePeriods[e.attackDecay >> 4]; }
uint16_t DecayPeriod(const SidEnvelope& e) { return kEnvelopeRatePeriods[e.attackDecay & 0x0F]; }
uint16_t ReleasePeriod(const SidEnvelope& e) { return kEnvelopeRatePeriods[e.sustainRelease & 0x0F]; }
uint8_t SustainLevel(const SidEnvelope& e) { return static_cast<uint8_t>((e.sustainRelease >> 4) * 0x11); }

uint16_t PhasePeriod(const SidEnvelope& e) {
  switch (e.phase) {
    case EnvelopePhase::kAttack: return AttackPeriod(e);
    case EnvelopePhase::kDecaySustain: return DecayPeriod(e);
    case EnvelopePhase::kRelease: return ReleasePeriod(e);
  }
  return ReleasePeriod(e);
}

// The levels at which the steps of decay and release slow down (and, on the way up, where
// the attack passes them, speed up again at $FF).
uint8_t ExponentialPeriodAt(uint8_t level, uint8_t current) {
  switch (level) {
    case 0xFF: return 1;
    case 0x5D: return 2;
    case 0x36: return 4;
    case 0x1A: return 8;
    case 0x0E: return 16;
    case 0x06: return 30;
    case 0x00: return 1;
    default: return current;
  }
}

// Cycles until the prescaler next equals the period.
uint64_t CyclesToMatch(const SidEnvelope& e) {
  if (e.rateCounter < e.ratePeriod) return e.ratePeriod - e.rateCounter;
  return kPrescalerStates - e.rateCounter + e.ratePeriod;
}

// The prescaler `cycles` on, short of its next match.
uint16_t CountOn(uint16_t counter, uint64_t cycles) {
  uint64_t value = counter + cycles;
  if (value > kPrescalerStates) value -= kPrescalerStates;
  return static_cast<uint16_t>(value);
}

// The level's one step in the current phase.
void StepLevel(SidEnvelope& e) {
  switch (e.phase) {
    case EnvelopePhase::kAttack:
      if (e.level < 0xFF) ++e.level;
      if (e.level == 0xFF) {
        e.phase = EnvelopePhase::kDecaySustain;
        e.ratePeriod = DecayPeriod(e);
      }
      break;
    case EnvelopePhase::kDecaySustain:
      if (e.level != SustainLevel(e) && e.level > 0) --e.level;
      break;
    case EnvelopePhase::kRelease:
      if (e.level > 0) --e.level;
      break;
  }
  e.exponentialPeriod = ExponentialPeriodAt(e.level, e.exponentialPeriod);
  if (e.level == 0) e.heldAtZero = true;
}

// The prescaler has reached the period: it starts again, and the level steps when the
// exponential counter lets the match through (always in the attack).
void RateMatch(SidEnvelope& e) {
  e.rateCounter = 0;
  if (e.phase != EnvelopePhase::kAttack && ++e.exponentialCounter != e.exponentialPeriod) return;
  e.exponentialCounter = 0;
  if (!e.heldAtZero) StepLevel(e);
}

bool LevelHolds(const SidEnvelope& e) {
  const bool still = e.heldAtZero || (e.phase == EnvelopePhase::kDecaySustain && e.level == SustainLevel(e));
  return still && e.exponentialCounter < e.exponentialPeriod;
}

// `cycles` cycles after a match while the level holds: a match every period, and the
// exponential counter going round.
void TurnCounters(SidEnvelope& e, uint64_t cycles) {
  const uint64_t matches = cycles / e.ratePeriod;
  e.rateCounter = static_cast<uint16_t>(cycles % e.ratePeriod);
  e.exponentialCounter = static_cast<uint8_t>((e.exponentialCounter + matches) % e.exponentialPeriod);
}

}  // namespace

void SetEnvelopeGate(SidEnvelope& envelope, bool gate) {
  if (gate == envelope.gate) return;
  envelope.gate = gate;
  envelope.phase = gate ? EnvelopePhase::kAttack : EnvelopePhase::kRelease;
  if (gate) envelope.heldAtZero = false;
  envelope.ratePeriod = PhasePeriod(envelope);
}

void WriteAttackDecay(SidEnvelope& envelope, uint8_t value) {
  envelope.attackDecay = value;
  envelope.ratePeriod = PhasePeriod(envelope);
}

void WriteSustainRelease(SidEnvelope& envelope, uint8_t value) {
  envelope.sustainRelease = value;
  envelope.ratePeriod = PhasePeriod(envelope);
}

void ClockEnvelope(SidEnvelope& envelope) {
  if (++envelope.rateCounter > kPrescalerStates) envelope.rateCounter = 1;
  if (envelope.rateCounter == envelope.ratePeriod) RateMatch(envelope);
}

void AdvanceEnvelope(SidEnvelope& envelope, uint64_t cycles) {
  while (cycles > 0) {
    const uint64_t toMatch = CyclesToMatch(envelope);
    if (cycles < toMatch) {
      envelope.rateCounter = CountOn(envelope.rateCounter, cycles);
      return;
    }
    cycles -= toMatch;
    RateMatch(envelope);
    if (LevelHolds(envelope)) {
      TurnCounters(envelope, cycles);
      return;
    }
  }
}

}  // namespace c64
