// Free-memory figure from the physical memory available and the process's
// own growth since it started: its private bytes, or where the system leaves
// that counter unset (wine does), its page-file use, then its working set.
#include "keldra/base/memory.h"

#include <windows.h>
#include <psapi.h>

namespace keldra {
namespace {

uint64_t AvailableAtStart() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  return GlobalMemoryStatusEx(&status) ? status.ullAvailPhys : 0;
}

uint64_t ProcessInUse() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof counters)) {
    return 0;
  }
  if (counters.PrivateUsage != 0) return counters.PrivateUsage;
  if (counters.PagefileUsage != 0) return counters.PagefileUsage;
  return counters.WorkingSetSize;
}

}  // namespace

uint64_t FreeMemory() {
  static const uint64_t initial = AvailableAtStart();
  static const uint64_t inUseAtStart = ProcessInUse();
  uint64_t inUse = ProcessInUse();
  uint64_t used = inUse > inUseAtStart ? inUse - inUseAtStart : 0;
  return used < initial ? initial - used : 0;
}

}  // namespace keldra
