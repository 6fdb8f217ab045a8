// The record arena. A run creates thousands of labels and fixups and frees
// none of them, so they are carved from large chunks instead of taking one
// heap block each.
//
// A small program's records fit the first few chunks of 64 KB from the heap.
// A large program goes on in chunks of 2 MB, mapped at a 2 MB boundary and
// offered for a huge page: the system then clears one page for them instead
// of taking a fault for every 4 KB, which cost a tenth of a large run.
#include "keldra/symbols/records.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "keldra/base/diagnostics.h"
#include "keldra/base/pages.h"

namespace keldra {
namespace {

constexpr size_t kChunkSize = 1 << 16;
constexpr size_t kSmallChunks = 4;
constexpr size_t kLargeChunkSize = 2 << 20;

struct Chunk {
  void* start;
  size_t size;
  bool mapped;  ///< from mmap (else from the heap)
};

struct Arena {
  std::vector<Chunk> chunks;
  uint8_t* free = nullptr;  ///< next unused byte of the newest chunk
  size_t left = 0;          ///< bytes left after `free`
};

Arena& TheArena() {
  static Arena arena;
  return arena;
}

Chunk NewChunk(const Arena& arena, size_t atLeast) {
  if (arena.chunks.size() >= kSmallChunks && atLeast <= kLargeChunkSize) {
    if (void* large = MapAlignedPages(kLargeChunkSize)) return {large, kLargeChunkSize, true};
  }
  size_t size = atLeast > kChunkSize ? atLeast : kChunkSize;
  void* small = std::malloc(size);
  if (small == nullptr) ReportOutOfMemory();
  return {small, size, false};
}

void StartChunk(Arena& arena, size_t atLeast) {
  Chunk chunk = NewChunk(arena, atLeast);
  arena.chunks.push_back(chunk);
  arena.free = static_cast<uint8_t*>(chunk.start);
  arena.left = chunk.size;
}

}  // namespace

void* AllocateRecord(size_t size, size_t align) {
  Arena& arena = TheArena();
  size_t skip = (align - reinterpret_cast<uintptr_t>(arena.free) % align) % align;
  if (arena.free == nullptr || skip + size > arena.left) {
    StartChunk(arena, size);
    skip = 0;
  }
  void* record = arena.free + skip;
  arena.free += skip + size;
  arena.left -= skip + size;
  return record;
}

void ReleaseAllRecords() {
  Arena& arena = TheArena();
  for (const Chunk& chunk : arena.chunks) {
    if (chunk.mapped) {
      UnmapPages(chunk.start, chunk.size);
    } else {
      std::free(chunk.start);
    }
  }
  arena = Arena{};
}

}  // namespace keldra
