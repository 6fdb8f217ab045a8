// splitmix64: tiny, fast and identical on every platform, unlike <random>'s distributions.
#include "bench/gen/rng.hpp"

#include <cstddef>
#include <utility>

namespace gen {

namespace {

uint64_t Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

// The state walks in fixed steps, so seeds must be scattered first: with the seed used as
// it is, seed k would replay seed 0's sequence k steps later.
Rng MakeRng(uint64_t seed) { return Rng{Mix(seed ^ 0x632BE59BD9B4E019ull)}; }

uint32_t NextBits(Rng& rng) { return static_cast<uint32_t>(Mix(rng.state += 0x9E3779B97F4A7C15ull) >> 32); }

uint32_t Below(Rng& rng, uint32_t n) {
  return n == 0 ? 0 : static_cast<uint32_t>((uint64_t{NextBits(rng)} * n) >> 32);
}

int Between(Rng& rng, int lo, int hi) {
  return lo + static_cast<int>(Below(rng, static_cast<uint32_t>(hi - lo + 1)));
}

bool Chance(Rng& rng, int percent) { return static_cast<int>(Below(rng, 100)) < percent; }

int Weighted(Rng& rng, const std::vector<int>& weights) {
  int total = 0;
  for (int w : weights) total += w;
  int pick = static_cast<int>(Below(rng, static_cast<uint32_t>(total)));
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (pick < weights[i]) return static_cast<int>(i);
    pick -= weights[i];
  }
  return 0;
}

void Shuffle(Rng& rng, std::vector<int>& values) {
  for (std::size_t i = values.size(); i > 1; --i) {
    std::size_t j = Below(rng, static_cast<uint32_t>(i));
    std::swap(values[i - 1], values[j]);
  }
}

}  // namespace gen
