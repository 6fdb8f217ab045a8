// Open addressing with linear probing over a 32-bit key of the folded name.
#include "keldra/symbols/name_index.h"

#include <memory>

#include "keldra/base/name_string.h"
#include "keldra/base/records.h"
#include "keldra/symbols/symbol_tree.h"

namespace keldra {
namespace {

constexpr uint32_t kFirstCapacity = 16;

}  // namespace

uint32_t NameKey(const char* text) {
  uint32_t key = 2166136261u;
  for (const char* p = text; *p != '\0'; ++p) key = (key ^ static_cast<uint8_t>(FoldedUpper(*p))) * 16777619u;
  return key;
}

// The slot that holds the name, or the empty slot where it would go.
NameIndex::Slot* NameIndex::SlotFor(const char* text, uint32_t key) const {
  const uint32_t mask = capacity_ - 1;
  for (uint32_t i = key & mask;; i = (i + 1) & mask) {
    Slot* slot = &slots_[i];
    if (slot->record == nullptr) return slot;
    if (slot->key == key && EqualNoCase(slot->record->name.c_str(), text)) return slot;
  }
}

Symbol* NameIndex::Find(const char* text, uint32_t key) const {
  if (count_ == 0) return nullptr;
  return SlotFor(text, key)->record;
}

Symbol* NameIndex::AddIfNew(Symbol* record) { return AddIfNew(record, NameKey(record->name.c_str())); }

Symbol* NameIndex::AddIfNew(Symbol* record, uint32_t key) {
  if (2 * (count_ + 1) > capacity_) Grow();
  const char* text = record->name.c_str();
  Slot* slot = SlotFor(text, key);
  if (slot->record != nullptr) return slot->record;
  *slot = Slot{record, key};
  ++count_;
  return nullptr;
}

void NameIndex::Clear() {
  slots_ = nullptr;
  capacity_ = count_ = 0;
}

// Outgrown slots stay in the arena unused, as the records do, until the process ends.
void NameIndex::Grow() {
  Slot* old = slots_;
  const uint32_t oldCapacity = capacity_;
  capacity_ = capacity_ == 0 ? kFirstCapacity : 2 * capacity_;
  slots_ = static_cast<Slot*>(AllocateRecord(capacity_ * sizeof(Slot), alignof(Slot)));
  std::uninitialized_value_construct_n(slots_, capacity_);
  for (uint32_t i = 0; i < oldCapacity; ++i) {
    if (old[i].record != nullptr) *SlotFor(old[i].record->name.c_str(), old[i].key) = old[i];
  }
}

}  // namespace keldra
