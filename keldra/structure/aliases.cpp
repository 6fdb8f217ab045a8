// Placeholder until declarations are read.
#include "keldra/structure/aliases.h"

namespace keldra {

SymbolTree& GlobalAliasTable() {
  static SymbolTree table;
  return table;
}

void ReadVarsSection(SourceState&) {}
Alias* ReadAliasDeclaration(SourceState&, bool, bool, Block*) { return nullptr; }
Alias* ReadVariableDeclaration(SourceState&, bool) { return nullptr; }
void ReportUnusedAliases() {}

}  // namespace keldra
