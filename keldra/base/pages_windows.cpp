// Pages from VirtualAlloc. An aligned block is placed by reserving twice its
// size to find a free stretch, giving it back, and asking for the aligned
// part of it; another thread may take the stretch in between, so it is tried
// a few times.
#include "keldra/base/pages.h"

#include <windows.h>

#include <cstdint>

namespace keldra {
namespace {

constexpr int kAlignedTries = 4;

}  // namespace

void* MapPages(size_t bytes) { return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE); }

void* MapAlignedPages(size_t bytes) {
  for (int attempt = 0; attempt < kAlignedTries; ++attempt) {
    void* probe = VirtualAlloc(nullptr, 2 * bytes, MEM_RESERVE, PAGE_NOACCESS);
    if (probe == nullptr) return nullptr;
    uintptr_t start = (reinterpret_cast<uintptr_t>(probe) + bytes - 1) & ~(bytes - 1);
    VirtualFree(probe, 0, MEM_RELEASE);
    if (void* pages = VirtualAlloc(reinterpret_cast<void*>(start), bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)) {
      return pages;
    }
  }
  return nullptr;
}

void UnmapPages(void* start, size_t) { VirtualFree(start, 0, MEM_RELEASE); }

}  // namespace keldra
