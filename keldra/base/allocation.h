// KELDRA's allocator: every byte the assembler takes from the system passes
// here and is counted, so "Memory used" is exact on any C library.
#pragma once
#include <cstddef>
#include <cstdint>

namespace keldra {

/// Bytes KELDRA holds now: every live block it asked the heap for (new, and
/// the record arena's small chunks) and every page it mapped.
uint64_t BytesInUse();

/// A heap block of `bytes` aligned to `align` (a power of two), counted;
/// nullptr when the heap has no room.
void* AllocateCounted(size_t bytes, size_t align);

/// Frees a block from AllocateCounted (nullptr is ignored).
void FreeCounted(void* block);

/// Counted pages: MapPages, MapAlignedPages and UnmapPages of pages.h.
void* MapCountedPages(size_t bytes);
void* MapCountedAlignedPages(size_t bytes);
void UnmapCountedPages(void* start, size_t bytes);

/// Zero-filled pages owned by one record of the run, given back with it.
class OwnedPages {
 public:
  /// Maps `bytes`; out of memory ends the run.
  explicit OwnedPages(size_t bytes);
  ~OwnedPages();
  OwnedPages(OwnedPages&& other) noexcept;
  OwnedPages& operator=(OwnedPages&& other) noexcept;

  uint8_t* Start() const { return start_; }

 private:
  uint8_t* start_;
  size_t bytes_;
};

}  // namespace keldra
