// The memory available from /proc/meminfo and the resource limits.
#include "keldra/base/memory.h"

#include <sys/resource.h>

#include <cstdio>
#include <initializer_list>

namespace keldra {

uint64_t AvailableMemory() {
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

}  // namespace keldra
