// The record arena. A run creates thousands of labels and fixups and frees
// none of them, so they are carved from 64 KB chunks instead of taking one
// heap block each.
#include "keldra/symbols/records.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "keldra/driver/diagnostics.h"

namespace keldra {
namespace {

constexpr size_t kChunkSize = 1 << 16;

struct Arena {
  std::vector<void*> chunks;
  uint8_t* free = nullptr;  ///< next unused byte of the newest chunk
  size_t left = 0;          ///< bytes left after `free`
};

Arena& TheArena() {
  static Arena arena;
  return arena;
}

void StartChunk(Arena& arena, size_t atLeast) {
  size_t size = atLeast > kChunkSize ? atLeast : kChunkSize;
  void* chunk = std::malloc(size);
  if (chunk == nullptr) ReportOutOfMemory();
  arena.chunks.push_back(chunk);
  arena.free = static_cast<uint8_t*>(chunk);
  arena.left = size;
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
  for (void* chunk : arena.chunks) std::free(chunk);
  arena = Arena{};
}

}  // namespace keldra
