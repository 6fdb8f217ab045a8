// Labels, temporary labels, and the references that wait for placement.
#pragma once
#include <cstdint>

#include "keldra/symbols/symbol_tree.h"

namespace keldra {

struct SourceState;
struct Token;
struct Block;

/// A label: an offset within its block.
struct Label : Symbol {
  uint16_t offset = 0;
};

/// What a Fixup writes once the address is known.
enum FixupKind : uint16_t {
  kFixupHigh = 0,  ///< high byte (">")
  kFixupLow = 1,   ///< low byte ("<")
  kFixupNear = 2,  ///< signed distance from the end of the byte (branches, "^")
  kFixupWord = 3,  ///< low byte, then high byte
};

/// One use of a label, temporary label or block name, waiting in the fixup
/// table of the block it stands in.
struct Fixup : Symbol {
  Block* target = nullptr;     ///< block whose labels the name is sought in
  uint16_t position = 0;       ///< offset in the referring block of the first byte
  uint16_t addend = 0;         ///< added to the address found
  const char* fileName = "";   ///< where the name was written, for messages
  int32_t line = 0;
  uint16_t kind = kFixupWord;
};

/// A branch whose target is a plain number, completed after placement. All
/// near jumps share the empty name.
struct NearJump : Symbol {
  Block* block = nullptr;      ///< the block the branch stands in
  uint16_t position = 0;       ///< offset of the branch's offset byte
  uint16_t target = 0;         ///< absolute target address
  const char* fileName = "";
  int32_t line = 0;
};

/// The global table of near jumps.
SymbolTree& NearJumpTable();

/// "~" and four letters a..p, one per 4-bit digit of n, lowest first.
NameString TempLabelName(uint16_t n);

/// The temporary-label counter of the block being read.
uint16_t& TempLabelCounter();

/// Defines a label from its token (already taken): "&" makes the next
/// temporary label, any other name must be followed by ":".
void DefineLabel(SourceState& state, Block& block, const Token& token);

/// A new Fixup for the name token (already taken), reading "+"/"-" runs and
/// "block|label"; the caller sets position and kind and inserts it.
Fixup* MakeReference(SourceState& state, Block& block, const Token& token);

}  // namespace keldra
