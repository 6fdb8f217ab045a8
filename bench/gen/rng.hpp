// A small deterministic random sequence: the same seed gives the same program everywhere.
#pragma once
#include <cstdint>
#include <vector>

namespace gen {

/// The generator's random state (splitmix64); never seeded from the clock.
struct Rng {
  uint64_t state = 0;
};

/// A sequence started from the given seed.
Rng MakeRng(uint64_t seed);

/// The next 32 random bits.
uint32_t NextBits(Rng& rng);

/// A value from 0 to n - 1 (0 when n is 0).
uint32_t Below(Rng& rng, uint32_t n);

/// A value from lo to hi inclusive.
int Between(Rng& rng, int lo, int hi);

/// True with the given chance in percent.
bool Chance(Rng& rng, int percent);

/// Index chosen with the given relative weights (all zero gives 0).
int Weighted(Rng& rng, const std::vector<int>& weights);

/// Shuffles the values in place (Fisher-Yates).
void Shuffle(Rng& rng, std::vector<int>& values);

}  // namespace gen
