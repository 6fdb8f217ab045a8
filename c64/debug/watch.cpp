// Watch points: which addresses, and a hit as text.
#include "c64/debug/watch.h"

#include <cstdio>

namespace c64 {

bool Watched(const WatchPoints& watch, uint16_t address) {
  for (const WatchRange& range : watch.ranges) {
    if (address >= range.first && address <= range.last) return true;
  }
  return false;
}

std::string DescribeWatchHit(const WatchHit& hit, const Labels& labels) {
  char wrote[32];
  std::snprintf(wrote, sizeof wrote, " wrote $%02X to ", hit.value);
  char when[64];
  std::snprintf(when, sizeof when, " at cycle %llu; it held $%02X", static_cast<unsigned long long>(hit.cycles),
                hit.before);
  return "watch: " + NamedAddress(labels, hit.pc) + wrote + NamedAddress(labels, hit.address) + when;
}

}  // namespace c64
