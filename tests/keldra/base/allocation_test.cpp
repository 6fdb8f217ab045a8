// KELDRA's allocator: what it counts goes back to the same figure when it is
// freed, whatever the size or alignment, and mapped pages count in full.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>

#include "keldra/base/allocation.h"
#include "keldra/base/context.h"

namespace keldra {
namespace {

TEST(Allocation, NewAndDeleteCountExactlyTheBytesAskedFor) {
  struct Case {
    size_t bytes;
    size_t align;
  } cases[] = {{1, 0}, {15, 0}, {16, 0}, {4096, 0}, {1 << 20, 0}, {24, 32}, {100, 64}, {3, 4096}};
  for (const Case& c : cases) {
    uint64_t before = BytesInUse();
    void* block = c.align == 0 ? ::operator new(c.bytes) : ::operator new(c.bytes, std::align_val_t{c.align});
    EXPECT_EQ(BytesInUse() - before, c.bytes) << c.bytes << " bytes aligned to " << c.align;
    if (c.align == 0) {
      ::operator delete(block);
    } else {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % c.align, 0u) << c.bytes << " aligned to " << c.align;
      ::operator delete(block, std::align_val_t{c.align});
    }
    EXPECT_EQ(BytesInUse(), before) << c.bytes << " bytes aligned to " << c.align;
  }
}

TEST(Allocation, MappedPagesCountInFull) {
  uint64_t before = BytesInUse();
  void* pages = MapCountedAlignedPages(2 << 20);
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(pages) % (2 << 20), 0u);
  EXPECT_EQ(BytesInUse() - before, uint64_t{2 << 20});
  UnmapCountedPages(pages, 2 << 20);
  EXPECT_EQ(BytesInUse(), before);
}

// A large program's records go on in mapped chunks; a fresh run's record
// gives back all of them and its own buffers.
TEST(Allocation, AFreshRunGivesBackWhatTheLastOneHeld) {
  Context() = AssemblyContext{};
  uint64_t atStart = BytesInUse();
  for (int i = 0; i < 100000; ++i) AllocateRecord(64, 8);
  EXPECT_GT(BytesInUse() - atStart, uint64_t{6400000});
  Context() = AssemblyContext{};
  EXPECT_EQ(BytesInUse(), atStart);
}

}  // namespace
}  // namespace keldra
