// Watch points: the writes of the program's instructions to chosen addresses, reported as
// they happen with the instruction that made them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "c64/debug/labels.h"

namespace c64 {

/// Addresses from `first` to `last`, both included.
struct WatchRange {
  uint16_t first = 0;
  uint16_t last = 0;
};

/// One write to a watched address.
struct WatchHit {
  uint16_t pc = 0;       ///< the writing instruction
  uint16_t address = 0;
  uint8_t value = 0;     ///< what it wrote
  uint8_t before = 0;    ///< what the address held (for a chip's register, what was last written)
  uint64_t cycles = 0;   ///< the cycle count at the write: the instruction's end, as the chips see it
};

/// The watched ranges and whom to tell. The machine owns no output: `report` is handed each
/// hit as it happens, with `context`.
struct WatchPoints {
  std::vector<WatchRange> ranges;
  void (*report)(void* context, const WatchHit& hit) = nullptr;
  void* context = nullptr;
};

/// Whether any range holds `address`.
bool Watched(const WatchPoints& watch, uint16_t address);

/// One hit as a line: "watch: $0819 (main:frame) wrote $05 to $D020 at cycle 1234; it held $0E".
std::string DescribeWatchHit(const WatchHit& hit, const Labels& labels);

}  // namespace c64
