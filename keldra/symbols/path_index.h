// The index of a symbol tree: for each hash, where its records' path begins and ends.
#pragma once
#include <cstdint>

namespace keldra {

struct Symbol;

/// The first record of one hash, and whether records of other names have
/// joined its path.
struct HashPath {
  Symbol* first;
  bool mixed = false;
};

/// Hash to HashPath, by open addressing over a table that doubles when half
/// full. Every table of the run has one, so an empty index allocates nothing;
/// the slots live in the run's record arena and go with it.
class PathIndex {
 public:
  /// The path of the hash, or nullptr when no record has it.
  HashPath* Find(uint16_t hash) const;
  /// Records the path of a hash that has none yet, and returns it.
  HashPath* Add(uint16_t hash, const HashPath& path);
  /// Forgets every path (the records are the caller's).
  void Clear();

 private:
  struct Slot {  // 16 bytes
    HashPath path;
    uint16_t hash;
    bool used;
  };
  Slot* SlotFor(uint16_t hash) const;
  void Grow();

  Slot* slots_ = nullptr;  ///< in the record arena
  uint32_t capacity_ = 0;  ///< a power of two, or 0
  uint32_t count_ = 0;
};

}  // namespace keldra
