// C64 harness: program files, the BASIC SYS line, the starting state and the KERNAL traps.
//
// Memory stays flat RAM. The KERNAL is not present; instead the harness watches PC before
// every instruction and, at GETIN or CHROUT, performs the routine's effect and an RTS. Any
// other entry of the KERNAL jump table ends the run with a clear reason, so that a program
// needing more of the C64 fails loudly instead of running into zeroed ROM space. The traps
// are active only while the processor port at $01 banks the ROMs in, as PrepareC64 leaves it.
// The interrupt code (service.cpp) traps the same way. While a run lasts, a bus sends the
// CPU's accesses to the VIC and CIA 1 (c64/chips) and, with the guard on, its writes to the
// system's pages past the guard.
#include "c64/machine/machine.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "c64/machine/service.h"

namespace c64 {
namespace {

constexpr uint8_t kSysToken = 0x9E;
constexpr int kMaxLineBytes = 255;  // more than any line BASIC's editor can enter
constexpr int kMaxLines = 1000;

std::string Hex4(uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "$%04X", value);
  return text;
}

std::string Hex2(uint8_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "$%02X", value);
  return text;
}

// Reads the decimal number after SYS on the line whose text starts at `at`.
SysResult ReadSysNumber(const Memory& memory, uint16_t at, uint16_t lineAddress) {
  int i = 0;
  auto byte = [&](int k) { return memory[static_cast<uint16_t>(at + k)]; };
  while (i < kMaxLineBytes && byte(i) == ' ') ++i;
  uint32_t value = 0;
  int digits = 0;
  for (; i < kMaxLineBytes && byte(i) >= '0' && byte(i) <= '9'; ++i, ++digits) {
    value = value * 10 + (byte(i) - '0');
    if (value > 0xFFFF) return {false, 0, "SYS address on the line at " + Hex4(lineAddress) + " is above 65535"};
  }
  if (digits == 0) return {false, 0, "SYS on the line at " + Hex4(lineAddress) + " has no decimal address"};
  return {true, static_cast<uint16_t>(value), ""};
}

// The first token of the line at `line`, after the link and line number and any blanks.
uint16_t FirstTokenAddress(const Memory& memory, uint16_t line) {
  auto at = static_cast<uint16_t>(line + 4);
  for (int i = 0; i < kMaxLineBytes && memory[at] == ' '; ++i) ++at;
  return at;
}

void SetWord(Memory& memory, uint16_t address, uint16_t value) {
  memory[address] = static_cast<uint8_t>(value);
  memory[static_cast<uint16_t>(address + 1)] = static_cast<uint8_t>(value >> 8);
}

void ReturnFromTrap(Cpu& cpu) {
  const uint8_t lo = cpu.memory[0x0100 | ++cpu.s];
  const uint8_t hi = cpu.memory[0x0100 | ++cpu.s];
  cpu.pc = static_cast<uint16_t>((lo | hi << 8) + 1);
  cpu.cycles += 6;
}

void SetResultFlags(Cpu& cpu, uint8_t a) {
  cpu.p = static_cast<uint8_t>(cpu.p & ~(kNegative | kZero | kCarry));
  if (a == 0) cpu.p |= kZero;
  if (a & 0x80) cpu.p |= kNegative;
}

C64Stop HarnessStop(const Machine& machine, C64StopReason reason) {
  return {reason, Stop{StopReason::kAddress, machine.cpu.pc}};
}

// GETIN: the next scripted key, or 0 when the script is used up; with typed keys, the first
// key in the keyboard buffer, or 0 when it is empty.
std::optional<C64Stop> Getin(Machine& machine, const C64Limits& limits) {
  const bool scripted = machine.nextKey < machine.keys.size();
  const bool buffered = machine.typedKeys && machine.cpu.memory[kKeyCount] != 0;
  if (!scripted && !buffered && limits.stopWhenKeysExhausted) {
    return HarnessStop(machine, C64StopReason::kKeysExhausted);
  }
  if (machine.typedKeys) {
    machine.cpu.a = TakeBufferedKey(machine.cpu.memory);
  } else {
    machine.cpu.a = scripted ? machine.keys[machine.nextKey++] : 0;
  }
  SetResultFlags(machine.cpu, machine.cpu.a);
  ReturnFromTrap(machine.cpu);
  return std::nullopt;
}

// CHROUT: log the character; A, X and Y are kept, carry cleared as the KERNAL leaves it.
void Chrout(Machine& machine) {
  machine.output.push_back(machine.cpu.a);
  machine.cpu.p = static_cast<uint8_t>(machine.cpu.p & ~kCarry);
  ReturnFromTrap(machine.cpu);
}

// RDTIM, SETTIM, UDTIM and SCNKEY: the jiffy clock and the keyboard scan; A, X, Y and the
// flags as the KERNAL leaves them.
void ClockOrKeyboard(Machine& machine) {
  Cpu& cpu = machine.cpu;
  Memory& m = cpu.memory;
  switch (cpu.pc) {
    case kRdtim:
      cpu.y = m[kJiffyClock];
      cpu.x = m[kJiffyClock + 1];
      cpu.a = m[kJiffyClock + 2];
      break;
    case kSettim:
      m[kJiffyClock] = cpu.y;
      m[kJiffyClock + 1] = cpu.x;
      m[kJiffyClock + 2] = cpu.a;
      break;
    case kUdtim: CountJiffy(m); break;
    default: ScanKeyboard(machine); break;
  }
  ReturnFromTrap(cpu);
}

// The processor port at $01 decides what the CPU sees at $A000 and $E000: the KERNAL needs
// HIRAM (bit 1), BASIC needs HIRAM and LORAM (bit 0). With them banked out the addresses are
// plain RAM, and whatever the program put there runs.
bool IsInterruptCode(uint16_t pc) {
  return pc == kIrqEntry || pc == kIrqService || pc == kIrqReturn || pc == kNmiReturn;
}

bool IsTrapAddress(const Memory& memory, uint16_t pc) {
  const uint8_t port = memory[0x0001];
  if (pc == kBasicReady) return (port & 0x03) == 0x03;
  const bool kernal = (pc >= kKernalTableStart && pc < kKernalTableEnd) || IsInterruptCode(pc);
  return kernal && (port & 0x02) != 0;
}

// Performs the trap at PC; returns a stop when the trap ends the run.
std::optional<C64Stop> RunTrap(Machine& machine, const C64Limits& limits) {
  switch (machine.cpu.pc) {
    case kGetin: return Getin(machine, limits);
    case kChrout: Chrout(machine); return std::nullopt;
    case kRdtim:
    case kSettim:
    case kUdtim:
    case kScnkey: ClockOrKeyboard(machine); return std::nullopt;
    case kIrqEntry: IrqEntry(machine); return std::nullopt;
    case kIrqService: IrqService(machine); return std::nullopt;
    case kIrqReturn:
    case kNmiReturn: IrqReturn(machine); return std::nullopt;
    case kBasicReady: return HarnessStop(machine, C64StopReason::kReturned);
    default: return HarnessStop(machine, C64StopReason::kUnemulatedKernal);
  }
}

// A trap stands in for the instruction at PC unless the run is to stop there anyway.
bool TrapDue(const Cpu& cpu, const RunLimits& limits) {
  return IsTrapAddress(cpu.memory, cpu.pc) && cpu.pc != limits.stopAt && cpu.cycles < limits.maxCycles;
}

// An interrupt request is taken between instructions while I is clear, unless the run is
// to stop here anyway.
bool InterruptDue(Machine& machine, const RunLimits& limits) {
  Cpu& cpu = machine.cpu;
  if (cpu.cycles >= machine.io.nextEvent) AdvanceIo(machine.io, cpu.cycles);
  if ((cpu.p & kInterruptDisable) || !IrqAsserted(machine.io)) return false;
  return cpu.pc != limits.stopAt && cpu.cycles < limits.maxCycles;
}

// --- The bus: I/O chips and the guard ---------------------------------------------------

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

// The machine's bus, attached to its CPU for as long as this lives: a machine copied
// between runs never carries a pointer into another one.
class AttachedBus {
 public:
  explicit AttachedBus(Machine& machine) : cpu_(machine.cpu) {
    for (uint8_t page : kIoPages) bus_.pages[page] = Bus::kReads | Bus::kWrites | Bus::kModifyTwice;
    if (machine.guard != GuardMode::kOff) {
      for (uint8_t page : kGuardedPages) bus_.pages[page] = Bus::kWrites;
    }
    bus_.context = &machine;
    bus_.read = BusRead;
    bus_.write = BusWrite;
    cpu_.bus = &bus_;
  }
  ~AttachedBus() { cpu_.bus = nullptr; }
  AttachedBus(const AttachedBus&) = delete;
  AttachedBus& operator=(const AttachedBus&) = delete;

 private:
  Cpu& cpu_;
  Bus bus_;
};

}  // namespace

LoadResult LoadPrg(Memory& memory, const std::vector<uint8_t>& image) {
  if (image.size() < 2) return {false, 0, 0, "program file is shorter than its two-byte load address"};
  const auto load = static_cast<uint16_t>(image[0] | image[1] << 8);
  const auto size = static_cast<uint32_t>(image.size() - 2);
  if (load + size > 0x10000) {
    return {false, load, size, "program loaded at " + Hex4(load) + " with " + std::to_string(size) +
                                   " bytes runs past $FFFF"};
  }
  std::copy(image.begin() + 2, image.end(), memory.begin() + load);
  return {true, load, size, ""};
}

LoadResult LoadPrgFile(Memory& memory, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {false, 0, 0, "cannot open " + path};
  std::vector<uint8_t> image;
  char c;
  while (image.size() <= 0x10001 && file.get(c)) image.push_back(static_cast<uint8_t>(c));
  if (file.bad()) return {false, 0, 0, "cannot read " + path};
  return LoadPrg(memory, image);
}

SysResult FindSysAddress(const Memory& memory, uint16_t basicStart) {
  uint16_t line = basicStart;
  for (int n = 0; n < kMaxLines; ++n) {
    const uint16_t next = ReadWord(memory, line);
    if (next == 0) break;
    const uint16_t token = FirstTokenAddress(memory, line);
    if (memory[token] == kSysToken) return ReadSysNumber(memory, static_cast<uint16_t>(token + 1), line);
    if (next <= line) return {false, 0, "BASIC line at " + Hex4(line) + " links backwards to " + Hex4(next)};
    line = next;
  }
  return {false, 0, "no BASIC line starting with SYS at " + Hex4(basicStart)};
}

void PrepareC64(Machine& machine) {
  Memory& m = machine.cpu.memory;
  std::fill(m.begin() + 0x0400, m.begin() + 0x07E8, 0x20);  // screen: spaces
  std::fill(m.begin() + 0xD800, m.begin() + 0xDBE8, 0x0E);  // colour RAM: light blue
  m[0x0000] = 0x2F;  // processor port direction
  m[0x0001] = 0x37;  // BASIC, KERNAL and I/O banked in
  m[0xD011] = 0x1B;  // text mode, screen on, 25 rows, vertical scroll 3
  m[0xD016] = 0xC8;  // 40 columns, no multicolour
  m[0xD018] = 0x15;  // screen at $0400, upper-case character set
  m[0xD020] = 0x0E;  // border light blue
  m[0xD021] = 0x06;  // background blue
  m[0xDD00] = 0x97;  // VIC bank 0 ($0000-$3FFF)
  SetWord(m, 0x0314, kIrqService);  // IRQ
  SetWord(m, 0x0316, 0xFE66);       // BRK: BASIC's warm start
  SetWord(m, 0x0318, 0xFE47);       // NMI
  m[kKeyCount] = 0;
  m[kKeyBufferSize] = 10;
  m[0x00C5] = m[0x00CB] = 64;  // no key down
  m[0x028D] = 0;               // no SHIFT
  m[0xDC00] = 0x7F;            // the keyboard's column 7 selected, where the STOP key is
  m[0xDC02] = 0xFF;            // port A drives the columns
  m[0xDC03] = 0x00;            // port B reads the rows
  m[kJiffyClock] = m[kJiffyClock + 1] = m[kJiffyClock + 2] = 0;
  ResetIo(machine.io, machine.cpu.cycles);
  machine.cpu.a = machine.cpu.x = machine.cpu.y = 0;
  machine.cpu.p = kUnused;
}

void StartSystemInterrupt(Machine& machine) {
  StartJiffyTimer(machine.io, machine.cpu.memory, machine.cpu.cycles);
  machine.typedKeys = true;
}

void StartAt(Machine& machine, uint16_t start) {
  Cpu& cpu = machine.cpu;
  const auto ret = static_cast<uint16_t>(kBasicReady - 1);  // RTS adds one
  cpu.memory[0x01FF] = static_cast<uint8_t>(ret >> 8);
  cpu.memory[0x01FE] = static_cast<uint8_t>(ret);
  cpu.s = 0xFD;
  cpu.pc = start;
}

C64Stop RunC64(Machine& machine, const C64Limits& limits) {
  AttachedBus bus(machine);
  for (;;) {
    if (InterruptDue(machine, limits.cpu)) {
      TakeInterrupt(machine);
      continue;
    }
    if (TrapDue(machine.cpu, limits.cpu)) {
      if (auto stop = RunTrap(machine, limits)) return *stop;
      continue;
    }
    if (auto stop = CheckLimits(machine.cpu, limits.cpu)) return {C64StopReason::kCpu, *stop};
    const uint16_t pc = machine.instructionPc = machine.cpu.pc;
    if (Step(machine.cpu) == StepResult::kSelfLoop && !InterruptCanCome(machine)) {
      return {C64StopReason::kCpu, {StopReason::kSelfLoop, pc}};
    }
  }
}

std::string DescribeC64Stop(const Machine& machine, const C64Stop& stop) {
  const std::string at = " at " + Hex4(stop.cpu.pc);
  switch (stop.reason) {
    case C64StopReason::kReturned: return "returned to BASIC";
    case C64StopReason::kKeysExhausted: return "GETIN with no scripted key left";
    case C64StopReason::kUnemulatedKernal: return "KERNAL routine" + at + " is not emulated";
    case C64StopReason::kCpu: break;
  }
  if (stop.cpu.reason == StopReason::kUndefinedOpcode) {
    return "undefined opcode " + Hex2(machine.cpu.memory[stop.cpu.pc]) + at;
  }
  return DescribeStop(stop.cpu.reason) + at;
}

}  // namespace c64
