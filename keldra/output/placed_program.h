// What every output reads: the program as placed and resolved, the tables
// it was made from, and the figures of the run. The outputs are siblings:
// none calls another, and each reads nothing but this.
#pragma once
#include <cstdint>
#include <vector>

#include "keldra/base/clock.h"

namespace keldra {

struct AssemblyContext;
struct Block;
struct SymbolTree;

/// The run's figures the statistics report.
struct RunFigures {
  WallTime startTime{0, 0};        ///< when the run started
  uint64_t initialFreeMemory = 0;  ///< memory free for KELDRA then
  uint32_t inputLines = 0;         ///< lines read before placement
};

/// The finished program.
struct PlacedProgram {
  const AssemblyContext& context;     ///< switches, load address, image and its size, block bytes used
  const std::vector<Block*>& placed;  ///< the blocks in LAYOUT order, at their image offsets
  const SymbolTree& blocks;           ///< the block table, walked in its fixed order
  const SymbolTree& globalAliases;    ///< the top-level aliases, walked in their fixed order
  RunFigures figures;
};

/// The run's program as it stands now, with the given figures.
PlacedProgram ThePlacedProgram(const RunFigures& figures);

/// One output: writes what it shows of the program.
using OutputWriter = void (*)(const PlacedProgram& program);

}  // namespace keldra
