// The block table and the names-in-use rule.
#include "keldra/assemble/block.h"

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/assembly_state.h"
#include "keldra/base/context.h"
#include "keldra/lex/token.h"
#include "keldra/opcodes/opcode_table.h"

namespace keldra {

SymbolTree& BlockTable() { return Assembly().blocks; }

Block* CreateBlock(const NameString& name) {
  Block* block = NewRecord<Block>();
  block->name = name;
  return block;
}

bool IsNameInUse(const char* text) { return IsValidIdentifier(text) && IsIdentifierInUse(KeysOf(text)); }

bool IsIdentifierInUse(const NameKeys& name) {
  return FindSymbol(Assembly().blocks, name) != nullptr || IsIdentifierInUseBesideBlocks(name);
}

bool IsIdentifierInUseBesideBlocks(const NameKeys& name) {
  return FindSymbol(Assembly().globalAliases, name) != nullptr || IsReservedWord(name.text) ||
         FindMnemonic(name.text) >= 0;
}

}  // namespace keldra
