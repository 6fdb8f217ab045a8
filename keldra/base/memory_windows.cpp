// The memory available: the physical memory the system reports free (wine
// fills this figure in, unlike some of the process's own counters).
#include "keldra/base/memory.h"

#include <windows.h>

namespace keldra {

uint64_t AvailableMemory() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return 0;
  return status.ullAvailPhys < status.ullAvailVirtual ? status.ullAvailPhys : status.ullAvailVirtual;
}

}  // namespace keldra
