// The index of names that share a hash with other names in one symbol tree.
#pragma once
#include <cstdint>

namespace keldra {

struct Symbol;

/// The index's key of a name: FNV-1a over its characters folded as EqualNoCase folds
/// them. Unlike the tree's hash it keeps every character, so names with a common ending
/// get different keys.
uint32_t NameKey(const char* text);

/// Folded name to the first record of that name, by open addressing over a table that
/// doubles when half full. A tree keeps here only the names of paths that hold more than
/// one name (names with a common ending share a hash, so draw_sprite, move_sprite ... lie
/// on one path), so a search finds its record without walking past the others. An empty
/// index allocates nothing; the slots live in the record arena.
class NameIndex {
 public:
  /// The first record named text (a-z counting as A-Z), or nullptr.
  Symbol* Find(const char* text) const { return Find(text, NameKey(text)); }
  /// Find when the text's NameKey is known already.
  Symbol* Find(const char* text, uint32_t key) const;
  /// Records the record under its name unless that name is indexed already;
  /// returns nullptr, or the record indexed under the name before.
  Symbol* AddIfNew(Symbol* record);
  /// AddIfNew when the NameKey of the record's name is known already.
  Symbol* AddIfNew(Symbol* record, uint32_t key);
  /// Forgets every name (the records are the caller's).
  void Clear();

 private:
  struct Slot {
    Symbol* record;
    uint32_t key;  ///< NameKey of the record's name; a used slot has a record
  };
  Slot* SlotFor(const char* text, uint32_t key) const;
  void Grow();

  Slot* slots_ = nullptr;  ///< in the record arena
  uint32_t capacity_ = 0;  ///< a power of two, or 0
  uint32_t count_ = 0;
};

}  // namespace keldra
