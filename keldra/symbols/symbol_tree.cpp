// Insertion, search and the hash of the symbol tree.
#include "keldra/symbols/symbol_tree.h"

#include "keldra/base/name_string.h"

namespace keldra {
namespace {

uint8_t Fold(char ch) {
  uint8_t byte = static_cast<uint8_t>(ch);
  return byte >= 'A' && byte <= 'Z' ? static_cast<uint8_t>(byte + 32) : byte;
}

// A record joining a path of its hash: once the path holds two names, every name on it
// is indexed (until then every record on it bears the first one's name).
void NoteName(SymbolTree& tree, HashPath& path, Symbol* record) {
  if (!path.mixed) {
    if (EqualNoCase(path.first->name.c_str(), record->name.c_str())) return;
    path.mixed = true;
    tree.names.AddIfNew(path.first);
  }
  tree.names.AddIfNew(record);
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
  HashPath* known = tree.paths.Find(record->hash);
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
  if (known == nullptr) {
    tree.paths.Add(record->hash, HashPath{record, sequence.state()});
    record->newest = record;
    record->newestState = sequence.state();
    return;
  }
  known->first->newest = record;
  known->first->newestState = sequence.state();
  NoteName(tree, *known, record);
}

Symbol* FindSymbol(const SymbolTree& tree, const char* text) { return FindSymbol(tree, text, SymbolHash(text)); }

Symbol* FindSymbol(const SymbolTree& tree, const char* text, uint16_t hash) {
  // Only records of this hash can match, and they all lie on its path in the
  // order they came. A path of one name holds no other: its first record is the match or there is none.
  const HashPath* known = tree.paths.Find(hash);
  if (known == nullptr) return nullptr;
  if (known->mixed) return tree.names.Find(text);
  return EqualNoCase(known->first->name.c_str(), text) ? known->first : nullptr;
}

}  // namespace keldra
