// The guard's protected areas and its record of writes.
//
// The areas follow the published C64 memory maps. Left to programs are what those maps call
// unused or free: $02-$06 (unused, and the two conversion vectors BASIC keeps for machine
// code), $FB-$FE, $02A7-$02FF, $0313, $0334-$033B, $03FC-$03FF; the vectors in page 3 that
// exist so that programs can set them ($0300-$030B, the USR jump $0310-$0312, the KERNAL's
// vectors $0314-$0333 with IRQ, BRK and NMI); the cassette buffer $033C-$03FB, which only
// tape operations use; the stack page; and the processor port at $00/$01, which programs
// write to bank memory.
#include "c64/guard/guard.h"

#include <cstdio>

namespace c64 {
namespace {

enum class Owner : uint8_t { kKernal, kBasic };

struct Area {
  uint16_t first, last;
  Owner owner;
  const char* name;
};

constexpr Area kAreas[] = {
  {0x0007, 0x008F, Owner::kBasic, "BASIC's zero page"},
  {0x0090, 0x009F, Owner::kKernal, "KERNAL's zero page"},
  {0x00A0, 0x00A2, Owner::kKernal, "jiffy clock"},
  {0x00A3, 0x00C5, Owner::kKernal, "KERNAL's zero page"},
  {0x00C6, 0x00C6, Owner::kKernal, "keyboard buffer count"},
  {0x00C7, 0x00FA, Owner::kKernal, "KERNAL's zero page"},
  {0x00FF, 0x00FF, Owner::kBasic, "BASIC's zero page"},
  {0x0200, 0x0258, Owner::kBasic, "BASIC's input buffer"},
  {0x0259, 0x0276, Owner::kKernal, "KERNAL's file tables"},
  {0x0277, 0x0280, Owner::kKernal, "keyboard buffer"},
  {0x0281, 0x02A6, Owner::kKernal, "KERNAL's work area"},
  {0x030C, 0x030F, Owner::kBasic, "BASIC's SYS registers"},
};

bool Banked(Owner owner, uint8_t port) {
  return owner == Owner::kKernal ? (port & 0x02) != 0 : (port & 0x03) == 0x03;
}

}  // namespace

const char* GuardedArea(GuardMode mode, uint16_t address, uint8_t processorPort) {
  if (mode == GuardMode::kOff) return nullptr;
  for (const Area& area : kAreas) {
    if (address < area.first || address > area.last) continue;
    if (area.owner == Owner::kBasic && mode != GuardMode::kSystem) return nullptr;
    return Banked(area.owner, processorPort) ? area.name : nullptr;
  }
  return nullptr;
}

void RecordGuardHit(std::vector<GuardHit>& hits, uint16_t address, uint16_t pc, const char* area) {
  for (GuardHit& hit : hits) {
    if (hit.address == address && hit.pc == pc) {
      ++hit.count;
      return;
    }
  }
  hits.push_back({address, pc, 1, area});
}

std::string DescribeGuardHits(const std::vector<GuardHit>& hits, const Labels& labels) {
  std::string text;
  for (const GuardHit& hit : hits) {
    const char* area = hit.area;
    char line[160];
    std::snprintf(line, sizeof line, " wrote $%04X (%s), %llu time%s\n", hit.address, area ? area : "protected",
                  static_cast<unsigned long long>(hit.count), hit.count == 1 ? "" : "s");
    text += "guard: " + NamedAddress(labels, hit.pc) + line;
  }
  return text;
}

}  // namespace c64
