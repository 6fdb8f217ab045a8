// Pages from mmap; the aligned kind cut out of a mapping twice its size.
#include "keldra/base/pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace keldra {

void* MapPages(size_t bytes) {
  void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return pages == MAP_FAILED ? nullptr : pages;
}

// A huge page clears 2 MB at once instead of taking a fault for every 4 KB.
void* MapAlignedPages(size_t bytes) {
  void* mapped = MapPages(2 * bytes);
  if (mapped == nullptr) return nullptr;
  uintptr_t from = reinterpret_cast<uintptr_t>(mapped);
  uintptr_t start = (from + bytes - 1) & ~(bytes - 1);
  if (start > from) munmap(mapped, start - from);
  munmap(reinterpret_cast<void*>(start + bytes), from + bytes - start);
  madvise(reinterpret_cast<void*>(start), bytes, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(start);
}

void UnmapPages(void* start, size_t bytes) { munmap(start, bytes); }

}  // namespace keldra
