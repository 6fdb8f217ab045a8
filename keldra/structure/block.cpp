// The block table and the names-in-use rule.
#include "keldra/structure/block.h"

#include "keldra/encoding/opcode_table.h"
#include "keldra/source/token.h"
#include "keldra/structure/aliases.h"

namespace keldra {

SymbolTree& BlockTable() {
  static SymbolTree table;
  return table;
}

Block* CreateBlock(const NameString& name) {
  Block* block = NewRecord<Block>();
  block->name = name;
  return block;
}

bool IsNameInUse(const char* text) {
  if (!IsValidIdentifier(text)) return false;
  uint16_t hash = SymbolHash(text);
  return FindSymbol(GlobalAliasTable(), text, hash) != nullptr || FindSymbol(BlockTable(), text, hash) != nullptr ||
         IsReservedWord(text) || FindMnemonic(text) >= 0;
}

}  // namespace keldra
