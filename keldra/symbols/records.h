// Storage of the run's records (and of their tables' indexes): carved one after
// another from large chunks.
#pragma once
#include <cstddef>
#include <new>

namespace keldra {

/// Room for one record of `size` bytes aligned to `align` (at most that of
/// std::max_align_t); out of memory ends the run. Records live until the
/// process ends, or until ReleaseAllRecords.
void* AllocateRecord(size_t size, size_t align);

/// Frees the storage of every record at once; the records' destructors must
/// have run. For a process that runs KELDRA more than once (the fuzz harness).
void ReleaseAllRecords();

/// A new zero-initialised record; out of memory ends the run.
template <class T>
T* NewRecord() {
  static_assert(alignof(T) <= alignof(std::max_align_t), "records need no stricter alignment");
  return new (AllocateRecord(sizeof(T), alignof(T))) T();
}

}  // namespace keldra
