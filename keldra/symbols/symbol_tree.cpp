// Insertion, search and the hash of the symbol tree.
#include "keldra/symbols/symbol_tree.h"

#include <array>

#include "keldra/base/name_string.h"

namespace keldra {
namespace {

uint8_t Fold(char ch) {
  uint8_t byte = static_cast<uint8_t>(ch);
  return byte >= 'A' && byte <= 'Z' ? static_cast<uint8_t>(byte + 32) : byte;
}

// Every byte folded to lower case, as the tree's hash folds it, and to upper
// case, as EqualNoCase and NameKey fold it.
struct FoldedByte {
  uint8_t lower;
  uint8_t upper;
};

constexpr std::array<FoldedByte, 256> MakeFoldTable() {
  std::array<FoldedByte, 256> table{};
  for (int ch = 0; ch < 256; ++ch) {
    table[ch].lower = ch >= 'A' && ch <= 'Z' ? static_cast<uint8_t>(ch + 32) : static_cast<uint8_t>(ch);
    table[ch].upper = ch >= 'a' && ch <= 'z' ? static_cast<uint8_t>(ch - 32) : static_cast<uint8_t>(ch);
  }
  return table;
}

constexpr std::array<FoldedByte, 256> kFolded = MakeFoldTable();

// A record joining a path of its hash: once the path holds two names, every name on it
// is indexed (until then every record on it bears the first one's name). key is the
// NameKey of the record's name when the caller has it, else nullptr.
void NoteName(SymbolTree& tree, HashPath& path, Symbol* record, const uint32_t* key) {
  if (!path.mixed) {
    if (EqualNoCase(path.first->name.c_str(), record->name.c_str())) return;
    path.mixed = true;
    tree.names.AddIfNew(path.first);
  }
  if (key != nullptr) {
    tree.names.AddIfNew(record, *key);
  } else {
    tree.names.AddIfNew(record);
  }
}

// How a record's name is noted for searching.
enum class Search { kIndexed, kWalkedOnly };

// Puts a record after the table's newest, to be linked in at the next walk.
void AppendSymbol(SymbolTree& tree, Symbol* record) {
  record->children[0] = record->children[1] = nullptr;
  record->newest = nullptr;
  record->nextInserted = nullptr;
  if (tree.lastInserted == nullptr) {
    tree.firstInserted = record;
  } else {
    tree.lastInserted->nextInserted = record;
  }
  tree.lastInserted = record;
  if (tree.firstUnlinked == nullptr) tree.firstUnlinked = record;
}

// Adds a record whose hash is stored already to the table's records; a table that
// is searched gets its path noted now, one that is only walked when it is linked.
void AddSymbol(SymbolTree& tree, Symbol* record, const uint32_t* key, Search search) {
  AppendSymbol(tree, record);
  if (search == Search::kWalkedOnly) return;
  HashPath* known = tree.paths.Find(record->hash);
  if (known == nullptr) {
    tree.paths.Add(record->hash, HashPath{record});
  } else {
    NoteName(tree, *known, record, key);
  }
}

// Links in the next record in the order they came: the first record of its hash
// from the root, any later one below the newest of its hash, where a walk from the
// root would reach the end of their common path.
void LinkSymbol(const SymbolTree& tree, Symbol* record) {
  BranchSequence sequence(record->hash);
  Symbol** link = &tree.root;
  HashPath* known = tree.paths.Find(record->hash);
  if (known == nullptr) known = tree.paths.Add(record->hash, HashPath{record});
  Symbol* first = known->first;
  if (first != record) {
    Symbol* previous = first->newest;
    sequence.set_state(first->newestState);
    link = &previous->children[BranchAt(*previous, sequence.Draw())];
  }
  while (*link != nullptr) {
    link = &(*link)->children[BranchAt(**link, sequence.Draw())];
  }
  *link = record;
  first->newest = record;
  first->newestState = sequence.state();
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

NameKeys KeysOf(const char* text) {
  // SymbolHash and NameKey side by side, character for character, each byte
  // folded both ways by table.
  const uint8_t* p = reinterpret_cast<const uint8_t*>(text);
  NameKeys name{text, 0, 2166136261u};
  if (p[0] == 0) return name;
  name.hash = kFolded[p[0]].lower;
  name.key = (name.key ^ kFolded[p[0]].upper) * 16777619u;
  if (p[1] == 0) return name;
  name.hash = static_cast<uint16_t>(name.hash | (kFolded[p[1]].lower << 8));
  name.key = (name.key ^ kFolded[p[1]].upper) * 16777619u;
  for (p += 2; *p != 0; ++p) {
    name.hash = static_cast<uint16_t>((name.hash << 3) ^ kFolded[*p].lower);
    name.key = (name.key ^ kFolded[*p].upper) * 16777619u;
  }
  return name;
}

void InsertSymbol(SymbolTree& tree, Symbol* record) {
  record->hash = SymbolHash(record->name.c_str());
  AddSymbol(tree, record, nullptr, Search::kIndexed);
}

void InsertSymbol(SymbolTree& tree, Symbol* record, const NameKeys& name) {
  record->hash = name.hash;
  AddSymbol(tree, record, &name.key, Search::kIndexed);
}

Symbol* InsertNewSymbol(SymbolTree& tree, Symbol* record, const NameKeys& name) {
  // The search and NoteName in one: a name already there is met on the way in.
  HashPath* known = tree.paths.Find(name.hash);
  if (known == nullptr) {
    tree.paths.Add(name.hash, HashPath{record});
  } else {
    if (!known->mixed) {
      if (EqualNoCase(known->first->name.c_str(), name.text)) return known->first;
      known->mixed = true;
      tree.names.AddIfNew(known->first);
    }
    if (Symbol* same = tree.names.AddIfNew(record, name.key)) return same;
  }
  record->hash = name.hash;
  AppendSymbol(tree, record);
  return nullptr;
}

void InsertWalkedSymbol(SymbolTree& tree, Symbol* record) {
  tree.hashOnLink = true;
  AddSymbol(tree, record, nullptr, Search::kWalkedOnly);
}

void LinkPendingSymbols(const SymbolTree& tree) {
  for (Symbol* record = tree.firstUnlinked; record != nullptr; record = record->nextInserted) {
    if (tree.hashOnLink) record->hash = SymbolHash(record->name.c_str());
    LinkSymbol(tree, record);
  }
  tree.firstUnlinked = nullptr;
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

Symbol* FindSymbol(const SymbolTree& tree, const NameKeys& name) {
  const HashPath* known = tree.paths.Find(name.hash);
  if (known == nullptr) return nullptr;
  if (known->mixed) return tree.names.Find(name.text, name.key);
  return EqualNoCase(known->first->name.c_str(), name.text) ? known->first : nullptr;
}

}  // namespace keldra
