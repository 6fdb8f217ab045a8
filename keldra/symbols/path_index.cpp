// Open addressing with linear probing over 16-bit hashes.
#include "keldra/symbols/path_index.h"

#include <memory>

#include "keldra/base/records.h"

namespace keldra {
namespace {

constexpr uint32_t kFirstCapacity = 8;

// Spreads the hashes of similar names (l1, l2 ... differ in the low bits only).
uint32_t Spread(uint16_t hash) { return hash * 0x9E3779B1u; }

}  // namespace

// The slot that holds the hash, or the empty slot where it would go.
PathIndex::Slot* PathIndex::SlotFor(uint16_t hash) const {
  uint32_t mask = capacity_ - 1;
  for (uint32_t i = (Spread(hash) >> 16) & mask;; i = (i + 1) & mask) {
    Slot* slot = &slots_[i];
    if (!slot->used || slot->hash == hash) return slot;
  }
}

HashPath* PathIndex::Find(uint16_t hash) const {
  if (count_ == 0) return nullptr;
  Slot* slot = SlotFor(hash);
  return slot->used ? &slot->path : nullptr;
}

HashPath* PathIndex::Add(uint16_t hash, const HashPath& path) {
  if (2 * (count_ + 1) > capacity_) Grow();
  Slot* slot = SlotFor(hash);
  *slot = Slot{path, hash, true};
  ++count_;
  return &slot->path;
}

void PathIndex::Clear() {
  slots_ = nullptr;
  capacity_ = count_ = 0;
}

// The slots come from the record arena like the records they lead to; the
// outgrown ones stay there unused, as the records do, until the process ends.
void PathIndex::Grow() {
  Slot* old = slots_;
  uint32_t oldCapacity = capacity_;
  capacity_ = capacity_ == 0 ? kFirstCapacity : 2 * capacity_;
  slots_ = static_cast<Slot*>(AllocateRecord(capacity_ * sizeof(Slot), alignof(Slot)));
  std::uninitialized_value_construct_n(slots_, capacity_);
  for (uint32_t i = 0; i < oldCapacity; ++i) {
    if (old[i].used) *SlotFor(old[i].hash) = old[i];
  }
}

}  // namespace keldra
