// The bus: data accesses of the I/O pages go to the chips, writes to the system's pages pass
// the guard, everything else is flat RAM.
#include "c64/machine/bus.h"

namespace c64 {
namespace {

constexpr uint8_t kIoPages[] = {0xD0, 0xD1, 0xD2, 0xD3, 0xDC};
constexpr uint8_t kGuardedPages[] = {0x00, 0x02, 0x03};

uint8_t BusRead(void* context, Cpu& cpu, uint16_t address) {
  auto& machine = *static_cast<Machine*>(context);
  if (!IoVisible(cpu.memory)) return cpu.memory[address];
  return ReadIo(machine.io, cpu.memory, address, cpu.cycles);
}

void BusWrite(void* context, Cpu& cpu, uint16_t address, uint8_t value) {
  auto& machine = *static_cast<Machine*>(context);
  if (address >= 0xD000 && IoVisible(cpu.memory)) {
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
  for (uint8_t page : kIoPages) bus_.pages[page] = Bus::kReads | Bus::kWrites | Bus::kModifyTwice;
  if (machine.guard != GuardMode::kOff) {
    for (uint8_t page : kGuardedPages) bus_.pages[page] = Bus::kWrites;
  }
  bus_.context = &machine;
  bus_.read = BusRead;
  bus_.write = BusWrite;
  cpu_.bus = &bus_;
}

}  // namespace c64
