// The bus: data accesses of the I/O pages go to the chips, reads of $D000-$DFFF to the
// character ROM while the processor port shows it, writes to the system's pages pass the
// guard, writes to watched pages the watch, everything else is flat RAM.
#include "c64/machine/bus.h"

#include "c64/chips/charset.h"

namespace c64 {
namespace {

constexpr uint8_t kIoPages[] = {0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xDC};
constexpr uint8_t kGuardedPages[] = {0x00, 0x02, 0x03};
constexpr uint8_t kFirstRomPage = 0xD0, kLastRomPage = 0xDF;  // the character ROM's 4 KB

uint8_t BusRead(void* context, Cpu& cpu, uint16_t address) {
  auto& machine = *static_cast<Machine*>(context);
  if (CharacterRomVisible(cpu.memory)) return CharacterRomByte(static_cast<uint16_t>(address - 0xD000));
  if (!IoVisible(cpu.memory)) return cpu.memory[address];
  if (IsSidAddress(address)) {
    return ReadSid(machine.sid, static_cast<uint8_t>(address), cpu.cycles).value_or(cpu.memory[address]);
  }
  if ((address >= 0xD800 && address < 0xDC00) || address >= 0xDD00) {
    return cpu.memory[address];
  }
  return ReadIo(machine.io, cpu.memory, address, cpu.cycles);
}

// Tells the watch's receiver of a write to a watched address, before it happens.
void ReportWatch(const Machine& machine, uint16_t address, uint8_t value) {
  const WatchHit hit{machine.instructionPc, address, value, machine.cpu.memory[address], machine.cpu.cycles};
  machine.watch.report(machine.watch.context, hit);
}

// The SID's registers are written to RAM as well, so that the ones the chip only takes read
// back what was stored, as they always have here.
void BusWrite(void* context, Cpu& cpu, uint16_t address, uint8_t value) {
  auto& machine = *static_cast<Machine*>(context);
  if (machine.watch.report && Watched(machine.watch, address)) ReportWatch(machine, address, value);
  if (address >= 0xD000 && IoVisible(cpu.memory)) {
    if (IsSidAddress(address)) {
      WriteSid(machine.sid, static_cast<uint8_t>(address), value, cpu.cycles);
      cpu.memory[address] = value;
      return;
    }
    WriteIo(machine.io, cpu.memory, address, value, cpu.cycles);
    return;
  }
  if (const char* area = GuardedArea(machine.guard, address, cpu.memory[0x0001])) {
    RecordGuardHit(machine.guardHits, address, machine.instructionPc, area);
  }
  cpu.memory[address] = value;
}

}  // namespace

AttachedBus::AttachedBus(Machine& machine) : cpu_(machine.cpu) {
  for (int page = kFirstRomPage; page <= kLastRomPage; ++page) bus_.pages[page] = Bus::kReads;
  for (uint8_t page : kIoPages) bus_.pages[page] = Bus::kReads | Bus::kWrites | Bus::kModifyTwice;
  if (machine.guard != GuardMode::kOff) {
    for (uint8_t page : kGuardedPages) bus_.pages[page] = Bus::kWrites;
  }
  for (const WatchRange& range : machine.watch.ranges) {
    for (unsigned page = range.first >> 8; page <= range.last >> 8u; ++page) bus_.pages[page] |= Bus::kWrites;
  }
  bus_.context = &machine;
  bus_.read = BusRead;
  bus_.write = BusWrite;
  cpu_.bus = &bus_;
}

}  // namespace c64
