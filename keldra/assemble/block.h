// Block: the record of one CODE or DATA block, and the test every new name
// must pass.
#pragma once
#include <cstdint>

#include "keldra/symbols/symbol_tree.h"

namespace keldra {

/// What a block is: listed in LAYOUT but not read yet, or read as CODE or DATA.
enum BlockKind : uint16_t { kBlockCode = 0, kBlockData = 1, kBlockListed = 2 };

/// One block named in the LAYOUT section.
struct Block : Symbol {
  uint16_t kind = kBlockListed;
  uint16_t defined = 0;      ///< 1 once its end keyword has been read
  uint32_t bytes = 0;        ///< index of its first byte in blockBytes
  uint16_t size = 0;         ///< bytes assembled; the offset of the next one
  uint16_t imageOffset = 0;  ///< set by placement; address = loadAddress + this
  const char* fileName = ""; ///< the file its text was read from; lives for the run
  SymbolTree localAliases;   ///< Alias records declared at its head
  SymbolTree labels;         ///< Label records
  SymbolTree fixups;         ///< Fixup records: references waiting for placement
};

/// The block table of the run.
SymbolTree& BlockTable();

/// A new block named name: listed, not defined, empty.
Block* CreateBlock(const NameString& name);

/// True when no new block, alias or label may be called text: a global
/// alias or constant, a block, a reserved word or a mnemonic. False for a
/// text that is no identifier (its caller reports that itself).
bool IsNameInUse(const char* text);

/// IsNameInUse for a name known to be an identifier, with its NameKeys.
bool IsIdentifierInUse(const NameKeys& name);

/// IsIdentifierInUse but for the blocks: a global alias or constant, a reserved
/// word or a mnemonic.
bool IsIdentifierInUseBesideBlocks(const NameKeys& name);

}  // namespace keldra
