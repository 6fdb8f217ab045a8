// Storage of the run's records (and of their tables' indexes): carved one after
// another from large chunks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

namespace keldra {

/// The chunks a run's records are carved from. It belongs to the run's
/// record and frees every chunk with it; the records themselves are never
/// destroyed one by one.
class RecordArena {
 public:
  RecordArena() = default;
  ~RecordArena();
  RecordArena(RecordArena&& other) noexcept;
  RecordArena& operator=(RecordArena&& other) noexcept;

  /// Room for `size` bytes aligned to `align` (at most that of
  /// std::max_align_t); out of memory ends the run.
  void* Allocate(size_t size, size_t align);

 private:
  struct Chunk {
    void* start;
    size_t size;
    bool mapped;  ///< pages of their own (else from the heap)
  };
  void StartChunk(size_t atLeast);
  Chunk NewChunk(size_t atLeast) const;
  void FreeChunks();

  std::vector<Chunk> chunks_;
  uint8_t* free_ = nullptr;  ///< next unused byte of the newest chunk
  size_t left_ = 0;          ///< bytes left after free_
};

/// Room for one record of the run (in its arena); out of memory ends the run.
void* AllocateRecord(size_t size, size_t align);

/// A new zero-initialised record; out of memory ends the run. Records are
/// freed only with the whole arena, so none may need a destructor.
template <class T>
T* NewRecord() {
  static_assert(alignof(T) <= alignof(std::max_align_t), "records need no stricter alignment");
  static_assert(std::is_trivially_destructible_v<T>, "records are freed with their arena, never destroyed");
  return new (AllocateRecord(sizeof(T), alignof(T))) T();
}

}  // namespace keldra
