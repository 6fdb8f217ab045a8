// The KERNAL's jump table and the interrupt code's entry points, from the published C64
// memory maps: the same addresses on every C64.
#include "c64/debug/system_names.h"

#include <iterator>

namespace c64 {
namespace {

// $FF81 onwards, three bytes an entry.
constexpr const char* kJumpTableNames[] = {
  "CINT",   "IOINIT", "RAMTAS", "RESTOR", "VECTOR", "SETMSG", "SECOND", "TKSA",   "MEMTOP", "MEMBOT",
  "SCNKEY", "SETTMO", "ACPTR",  "CIOUT",  "UNTLK",  "UNLSN",  "LISTEN", "TALK",   "READST", "SETLFS",
  "SETNAM", "OPEN",   "CLOSE",  "CHKIN",  "CHKOUT", "CLRCHN", "CHRIN",  "CHROUT", "LOAD",   "SAVE",
  "SETTIM", "RDTIM",  "STOP",   "GETIN",  "CLALL",  "UDTIM",  "SCREEN", "PLOT",   "IOBASE",
};
static_assert(kKernalTableStart + 3 * (std::size(kJumpTableNames) - 1) == 0xFFF3, "IOBASE is the last entry");

struct Entry {
  uint16_t address;
  const char* name;
};

constexpr Entry kOtherEntries[] = {
  {kIrqEntry, "IRQ entry"},      // saves A, X, Y; on through ($0314), or ($0316) for BRK
  {kIrqService, "IRQ service"},  // jiffy clock, keyboard scan; ends as $EA81
  {kIrqReturn, "IRQ end"},       // restores Y, X, A; RTI
  {kNmiReturn, "NMI end"},       // the same
  {kBasicReady, "READY"},        // BASIC's warm start
};

}  // namespace

const char* KernalEntryName(uint16_t address) {
  const unsigned offset = address - kKernalTableStart;
  if (address < kKernalTableStart || offset % 3 != 0 || offset / 3 >= std::size(kJumpTableNames)) return nullptr;
  return kJumpTableNames[offset / 3];
}

const char* SystemRoutineName(uint16_t address) {
  if (const char* name = KernalEntryName(address)) return name;
  for (const Entry& entry : kOtherEntries) {
    if (entry.address == address) return entry.name;
  }
  return nullptr;
}

}  // namespace c64
