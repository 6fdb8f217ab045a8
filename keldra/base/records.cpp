// The record arena. A run creates thousands of labels and fixups and frees
// none of them, so they are carved from large chunks instead of taking one
// heap block each.
//
// A small program's records fit the first few chunks of 64 KB from the heap.
// A large program goes on in chunks of 2 MB, mapped at a 2 MB boundary and
// offered for a huge page: the system then clears one page for them instead
// of taking a fault for every 4 KB, which cost a tenth of a large run.
#include "keldra/base/records.h"

#include <utility>

#include "keldra/base/allocation.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"

namespace keldra {
namespace {

constexpr size_t kChunkSize = 1 << 16;
constexpr size_t kSmallChunks = 4;
constexpr size_t kLargeChunkSize = 2 << 20;

}  // namespace

RecordArena::~RecordArena() { FreeChunks(); }

RecordArena::RecordArena(RecordArena&& other) noexcept
    : chunks_(std::move(other.chunks_)),
      free_(std::exchange(other.free_, nullptr)),
      left_(std::exchange(other.left_, 0)) {
  other.chunks_.clear();
}

RecordArena& RecordArena::operator=(RecordArena&& other) noexcept {
  std::swap(chunks_, other.chunks_);
  std::swap(free_, other.free_);
  std::swap(left_, other.left_);
  return *this;
}

void RecordArena::FreeChunks() {
  for (const Chunk& chunk : chunks_) {
    if (chunk.mapped) {
      UnmapCountedPages(chunk.start, chunk.size);
    } else {
      FreeCounted(chunk.start);
    }
  }
  chunks_.clear();
}

RecordArena::Chunk RecordArena::NewChunk(size_t atLeast) const {
  if (chunks_.size() >= kSmallChunks && atLeast <= kLargeChunkSize) {
    if (void* large = MapCountedAlignedPages(kLargeChunkSize)) return {large, kLargeChunkSize, true};
  }
  size_t size = atLeast > kChunkSize ? atLeast : kChunkSize;
  void* small = AllocateCounted(size, alignof(std::max_align_t));
  if (small == nullptr) ReportOutOfMemory();
  return {small, size, false};
}

void RecordArena::StartChunk(size_t atLeast) {
  Chunk chunk = NewChunk(atLeast);
  chunks_.push_back(chunk);
  free_ = static_cast<uint8_t*>(chunk.start);
  left_ = chunk.size;
}

void* RecordArena::Allocate(size_t size, size_t align) {
  size_t skip = (align - reinterpret_cast<uintptr_t>(free_) % align) % align;
  if (free_ == nullptr || skip + size > left_) {
    StartChunk(size);
    skip = 0;
  }
  void* record = free_ + skip;
  free_ += skip + size;
  left_ -= skip + size;
  return record;
}

void* AllocateRecord(size_t size, size_t align) { return Context().records.Allocate(size, align); }

}  // namespace keldra
