// Insertion, search and the hash of the symbol tree.
#include "keldra/symbols/symbol_tree.h"

#include "keldra/source/name_string.h"

namespace keldra {
namespace {

uint8_t Fold(char ch) {
  uint8_t byte = static_cast<uint8_t>(ch);
  return byte >= 'A' && byte <= 'Z' ? static_cast<uint8_t>(byte + 32) : byte;
}

std::string FoldedName(const char* text) {
  std::string folded;
  for (const char* p = text; *p != '\0'; ++p) folded += static_cast<char>(Fold(*p));
  return folded;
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
  BranchSequence sequence(record->hash);
  Symbol** link = &tree.root;
  std::string key = FoldedName(record->name.c_str());
  auto known = tree.chainEnds.find(key);
  if (known != tree.chainEnds.end()) {
    // Resume where the previous record of this name was placed.
    Symbol* previous = known->second.last;
    sequence.set_state(known->second.state);
    link = &previous->children[BranchAt(*previous, sequence.Draw())];
  }
  while (*link != nullptr) {
    link = &(*link)->children[BranchAt(**link, sequence.Draw())];
  }
  *link = record;
  tree.chainEnds[key] = {record, sequence.state()};
}

Symbol* FindSymbol(const SymbolTree& tree, const char* text) {
  uint16_t hash = SymbolHash(text);
  BranchSequence sequence(hash);
  for (Symbol* record = tree.root; record != nullptr;) {
    if (record->hash == hash && EqualNoCase(record->name.c_str(), text)) return record;
    record = record->children[BranchAt(*record, sequence.Draw())];
  }
  return nullptr;
}

}  // namespace keldra
