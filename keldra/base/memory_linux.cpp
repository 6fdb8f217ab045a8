// Free-memory figure from /proc/meminfo, the resource limits and the heap.
#include "keldra/base/memory.h"

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace keldra {
namespace {

uint64_t AvailableAtStart() {
  uint64_t available = 0;
  if (FILE* info = fopen("/proc/meminfo", "r")) {
    char line[256];
    unsigned long long kib;
    while (fgets(line, sizeof line, info) != nullptr) {
      if (sscanf(line, "MemAvailable: %llu kB", &kib) == 1) available = kib * 1024;
    }
    fclose(info);
  }
  for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    struct rlimit limit;
    if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        (available == 0 || limit.rlim_cur < available)) {
      available = limit.rlim_cur;
    }
  }
  return available;
}

uint64_t HeapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

}  // namespace

uint64_t FreeMemory() {
  static const uint64_t initial = AvailableAtStart();
  static const uint64_t heapAtStart = HeapInUse();
  uint64_t heap = HeapInUse();
  uint64_t used = heap > heapAtStart ? heap - heapAtStart : 0;
  return used < initial ? initial - used : 0;
}

}  // namespace keldra
