// Aliases, constants and variables, and the VARS section's address pools.
#pragma once
#include <cstdint>

#include "keldra/symbols/symbol_tree.h"

namespace keldra {

struct SourceState;
struct Block;
struct Token;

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

/// True for the keywords that start a declaration: ALIASB, ALIASW, CONSTB,
/// CONSTW, VB and VW, in any case.
bool IsDeclarationKeyword(const Token& keyword);

/// Reads the declaration after its keyword (already taken); enclosing is the
/// block whose head it stands in, or nullptr at top level. The caller inserts
/// the result.
Alias* ReadDeclaration(SourceState& state, const Token& keyword, Block* enclosing);

/// The alias or constant a name means in a block: its local one first, then
/// the global one; nullptr when neither exists. enclosing may be nullptr.
Alias* FindAliasInScope(const Block* enclosing, const char* name);

/// Ends the run unless the token may name a new alias, constant or variable.
void CheckNewAliasName(const Token& name);

}  // namespace keldra
