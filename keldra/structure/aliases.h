// Aliases, constants and variables, and the VARS section's address pools.
#pragma once
#include <cstdint>

#include "keldra/symbols/symbol_tree.h"

namespace keldra {

struct SourceState;
struct Block;

/// Bits of Alias::flags.
enum AliasFlag : uint8_t {
  kAliasWord = 1,      ///< 16-bit: ALIASW, CONSTW, VW
  kAliasConstant = 2,  ///< declared with CONSTB or CONSTW
  kAliasUsed = 4,      ///< referred to somewhere
};

/// An alias, constant or variable: a named 8- or 16-bit value.
struct Alias : Symbol {
  uint16_t value = 0;
  uint8_t flags = 0;
};

/// The global alias table: declarations at top level.
SymbolTree& GlobalAliasTable();

/// Reads the VARS section when the next token is "VARS"; otherwise nothing.
void ReadVarsSection(SourceState& state);

/// Reads "name = expression" after ALIASB, ALIASW, CONSTB or CONSTW; names
/// in the expression are sought in enclosing's local table (when given),
/// then in the global one. The caller inserts the result.
Alias* ReadAliasDeclaration(SourceState& state, bool constant, bool word, Block* enclosing);

/// Reads the name after VB or VW and gives it the next address of the byte
/// or word pool. The caller inserts the result.
Alias* ReadVariableDeclaration(SourceState& state, bool word);

/// Lists the aliases and variables that were defined but never used.
void ReportUnusedAliases();

}  // namespace keldra
