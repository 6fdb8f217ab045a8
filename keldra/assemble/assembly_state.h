// What the assemble layer keeps for a run: its tables, the VARS pools, the
// temporary-label counter and the position of the item being assembled.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/run_parts.h"
#include "keldra/lex/token.h"
#include "keldra/symbols/symbol_tree.h"

namespace keldra {

struct Block;

/// One entry of a VARS pool: an address, or the two ends of a range whose
/// start counts up as addresses are handed out.
struct PoolEntry {
  uint16_t address;
  bool rangeStart;
};

/// The assemble layer's part of the run's record.
struct AssemblyState : RunPart {
  SymbolTree blocks;                        ///< Block records (BlockTable)
  SymbolTree globalAliases;                 ///< top-level Alias records (GlobalAliasTable)
  SymbolTree nearJumps;                     ///< NearJump records (NearJumpTable)
  std::deque<PoolEntry> bytePool;           ///< VARS addresses written in 8 bits
  std::deque<PoolEntry> wordPool;           ///< VARS addresses written in 16 bits
  std::vector<Token> layoutTokens;          ///< see KeptLayoutTokens
  bool layoutKept = false;
  uint16_t tempLabelCounter = 0;            ///< of the block being read
  Block* firstUnread = nullptr;             ///< the first listed block not read yet, once unreadKnown
  bool unreadKnown = false;                 ///< false until the first block is read
  SourcePosition itemPosition{"", 0};       ///< the statement or DATA item being assembled
};

/// The run's AssemblyState: every table lookup of the layer starts here.
inline AssemblyState& Assembly() { return Context().parts.Get<AssemblyState>(); }

}  // namespace keldra
