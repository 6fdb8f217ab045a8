// The machine's bus: the VIC, the SID and CIA 1 on their pages, and the guard on the system's pages.
#pragma once

#include "c64/machine/machine.h"

namespace c64 {

/// The machine's bus, attached to its CPU for as long as this lives: a machine copied
/// between runs never carries a pointer into another one. While attached, the CPU's data
/// accesses of $D000-$D7FF and $DC00-$DCFF reach the chips (while $01 shows I/O), its reads
/// of $D000-$DFFF the character ROM (while $01 shows that), with the guard on its writes to
/// pages 0, 2 and 3 pass the guard, and its writes to the pages of watched addresses pass the
/// watch.
class AttachedBus {
 public:
  explicit AttachedBus(Machine& machine);
  ~AttachedBus() { cpu_.bus = nullptr; }
  AttachedBus(const AttachedBus&) = delete;
  AttachedBus& operator=(const AttachedBus&) = delete;

 private:
  Cpu& cpu_;
  Bus bus_;
};

}  // namespace c64
