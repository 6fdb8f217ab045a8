// Insertion, search and the hash of the symbol tree.
#include "keldra/symbols/symbol_tree.h"

#include "keldra/base/name_string.h"

namespace keldra {
namespace {

uint8_t Fold(char ch) {
  uint8_t byte = static_cast<uint8_t>(ch);
  return byte >= 'A' && byte <= 'Z' ? static_cast<uint8_t>(byte + 32) : byte;
}

}  // namespace

uint16_t SymbolHash(const char* text) {
  if (text[0] == '\0') return 0;
  uint16_t hash = Fold(text[0]);
  if (text[1] == '\0') return hash;
  hash = static_cast<uint16_t>(hash | (Fold(text[1]) << 8));
  for (const char* p = text + 2; *p != '\0'; ++p) {
    hash = static_cast<uint16_t>((hash << 3) ^ Fold(*p));
  }
  return hash;
}

void InsertSymbol(SymbolTree& tree, Symbol* record) {
  record->hash = SymbolHash(record->name.c_str());
  record->children[0] = record->children[1] = nullptr;
  record->newest = nullptr;
  BranchSequence sequence(record->hash);
  Symbol** link = &tree.root;
  const HashPath* known = tree.paths.Find(record->hash);
  if (known != nullptr) {
    // Resume where the newest record of this hash was placed.
    Symbol* previous = known->first->newest;
    sequence.set_state(known->first->newestState);
    link = &previous->children[BranchAt(*previous, sequence.Draw())];
  }
  while (*link != nullptr) {
    link = &(*link)->children[BranchAt(**link, sequence.Draw())];
  }
  *link = record;
  Symbol* first = known != nullptr ? known->first : record;
  if (known == nullptr) tree.paths.Add(record->hash, HashPath{record, sequence.state()});
  first->newest = record;
  first->newestState = sequence.state();
}

Symbol* FindSymbol(const SymbolTree& tree, const char* text) { return FindSymbol(tree, text, SymbolHash(text)); }

Symbol* FindSymbol(const SymbolTree& tree, const char* text, uint16_t hash) {
  // Every record above the first of this hash has another hash and can't
  // match, so the search may start there with the state it would have had.
  const HashPath* known = tree.paths.Find(hash);
  if (known == nullptr) return nullptr;
  BranchSequence sequence(hash);
  sequence.set_state(known->firstState);
  for (Symbol* record = known->first; record != nullptr;) {
    if (record->hash == hash && EqualNoCase(record->name.c_str(), text)) return record;
    record = record->children[BranchAt(*record, sequence.Draw())];
  }
  return nullptr;
}

}  // namespace keldra
