// The counted heap and pages. Every heap block carries a small header with
// its size (and the address malloc gave, for blocks aligned beyond it), so
// freeing it can uncount exactly what was counted. The global operator new
// and delete come here too: the C++ library's containers and strings are the
// assembler's memory as much as its records are.
#include "keldra/base/allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

#include "keldra/base/diagnostics.h"
#include "keldra/base/pages.h"

namespace keldra {
namespace {

std::atomic<uint64_t> bytesInUse{0};

struct alignas(std::max_align_t) Header {
  void* raw;    ///< as malloc gave it
  size_t size;  ///< bytes asked for
};

Header& HeaderOf(void* block) { return static_cast<Header*>(block)[-1]; }

}  // namespace

uint64_t BytesInUse() { return bytesInUse.load(std::memory_order_relaxed); }

void* AllocateCounted(size_t bytes, size_t align) {
  if (align < alignof(Header)) align = alignof(Header);
  size_t extra = sizeof(Header) + align - alignof(Header);
  if (bytes > SIZE_MAX - extra) return nullptr;
  void* raw = std::malloc(bytes + extra);
  if (raw == nullptr) return nullptr;
  uintptr_t after = reinterpret_cast<uintptr_t>(raw) + sizeof(Header);
  void* block = reinterpret_cast<void*>((after + align - 1) & ~(uintptr_t{align} - 1));
  HeaderOf(block) = {raw, bytes};
  bytesInUse.fetch_add(bytes, std::memory_order_relaxed);
  return block;
}

void FreeCounted(void* block) {
  if (block == nullptr) return;
  Header header = HeaderOf(block);
  bytesInUse.fetch_sub(header.size, std::memory_order_relaxed);
  std::free(header.raw);
}

void* MapCountedPages(size_t bytes) {
  void* pages = MapPages(bytes);
  if (pages != nullptr) bytesInUse.fetch_add(bytes, std::memory_order_relaxed);
  return pages;
}

void* MapCountedAlignedPages(size_t bytes) {
  void* pages = MapAlignedPages(bytes);
  if (pages != nullptr) bytesInUse.fetch_add(bytes, std::memory_order_relaxed);
  return pages;
}

void UnmapCountedPages(void* start, size_t bytes) {
  UnmapPages(start, bytes);
  bytesInUse.fetch_sub(bytes, std::memory_order_relaxed);
}

OwnedPages::OwnedPages(size_t bytes) : start_(static_cast<uint8_t*>(MapCountedPages(bytes))), bytes_(bytes) {
  if (start_ == nullptr) ReportOutOfMemory();
}

OwnedPages::~OwnedPages() {
  if (start_ != nullptr) UnmapCountedPages(start_, bytes_);
}

OwnedPages::OwnedPages(OwnedPages&& other) noexcept
    : start_(std::exchange(other.start_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

OwnedPages& OwnedPages::operator=(OwnedPages&& other) noexcept {
  std::swap(start_, other.start_);
  std::swap(bytes_, other.bytes_);
  return *this;
}

}  // namespace keldra

// The global allocation functions, counted. A failed allocation asks the new
// handler (KELDRA's reports out of memory and ends the run) as the standard
// ones do.
namespace {

void* NewBlock(size_t bytes, size_t align) {
  for (;;) {
    if (void* block = keldra::AllocateCounted(bytes == 0 ? 1 : bytes, align)) return block;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* NewBlockOrNull(size_t bytes, size_t align) noexcept {
  try {
    return NewBlock(bytes, align);
  } catch (...) {
    return nullptr;
  }
}

constexpr size_t kDefaultAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

}  // namespace

void* operator new(size_t bytes) { return NewBlock(bytes, kDefaultAlign); }
void* operator new[](size_t bytes) { return NewBlock(bytes, kDefaultAlign); }
void* operator new(size_t bytes, std::align_val_t align) { return NewBlock(bytes, static_cast<size_t>(align)); }
void* operator new[](size_t bytes, std::align_val_t align) { return NewBlock(bytes, static_cast<size_t>(align)); }
void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return NewBlockOrNull(bytes, kDefaultAlign); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept { return NewBlockOrNull(bytes, kDefaultAlign); }
void* operator new(size_t bytes, std::align_val_t align, const std::nothrow_t&) noexcept {
  return NewBlockOrNull(bytes, static_cast<size_t>(align));
}
void* operator new[](size_t bytes, std::align_val_t align, const std::nothrow_t&) noexcept {
  return NewBlockOrNull(bytes, static_cast<size_t>(align));
}

void operator delete(void* block) noexcept { keldra::FreeCounted(block); }
void operator delete[](void* block) noexcept { keldra::FreeCounted(block); }
void operator delete(void* block, size_t) noexcept { keldra::FreeCounted(block); }
void operator delete[](void* block, size_t) noexcept { keldra::FreeCounted(block); }
void operator delete(void* block, std::align_val_t) noexcept { keldra::FreeCounted(block); }
void operator delete[](void* block, std::align_val_t) noexcept { keldra::FreeCounted(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { keldra::FreeCounted(block); }
void operator delete[](void* block, size_t, std::align_val_t) noexcept { keldra::FreeCounted(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { keldra::FreeCounted(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { keldra::FreeCounted(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { keldra::FreeCounted(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { keldra::FreeCounted(block); }
