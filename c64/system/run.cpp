// The C64 run with the kit's own system, written for the kit: no Commodore ROM is used.
//
// The harness watches PC before every instruction and, at GETIN or CHROUT, performs the
// routine's effect and an RTS. Any other entry of the KERNAL jump table ends the run with a
// clear reason, so that a program needing more of the C64 fails loudly instead of running
// into zeroed ROM space. The traps are active only while the processor port at $01 banks the
// ROMs in. The interrupt code (service.cpp) traps the same way. While a run lasts, the
// machine's bus sends the CPU's accesses to the VIC and CIA 1 and, with the guard on, its
// writes to the system's pages past the guard.
#include "c64/system/run.h"

#include <optional>

#include "c64/machine/bus.h"
#include "c64/machine/text.h"
#include "c64/system/service.h"

namespace c64 {
namespace {

// The RTS that ends the routine.
void ReturnFromTrap(Cpu& cpu) {
  cpu.pc = static_cast<uint16_t>(PullWord(cpu) + 1);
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

bool BreakPointAt(const C64Limits& limits, uint16_t pc) { return limits.breakPoints && limits.breakPoints->test(pc); }

// Whether the run is to stop before anything happens at PC.
bool StopDue(const Cpu& cpu, const C64Limits& limits) {
  return cpu.pc == limits.cpu.stopAt || cpu.cycles >= limits.cpu.maxCycles || BreakPointAt(limits, cpu.pc);
}

// A trap stands in for the instruction at PC unless the run is to stop there anyway.
bool TrapDue(const Cpu& cpu, const C64Limits& limits) {
  return IsTrapAddress(cpu.memory, cpu.pc) && !StopDue(cpu, limits);
}

// An interrupt request is taken between instructions while I is clear, unless the run is
// to stop here anyway.
bool InterruptDue(Machine& machine, const C64Limits& limits) {
  Cpu& cpu = machine.cpu;
  if (cpu.cycles >= machine.io.nextEvent) AdvanceIo(machine.io, cpu.cycles);
  if ((cpu.p & kInterruptDisable) || !IrqAsserted(machine.io)) return false;
  return !StopDue(cpu, limits);
}

// The longest a documented instruction takes (RMW abs,X; BRK), page crossings included.
constexpr uint64_t kLongestInstruction = 7;

// Before an instruction: what the beam does before the instruction ends, so that a row fetched
// meanwhile shows memory without the instruction's write. Stores and read-modify-writes take
// their base cycles exactly, so the end is exact for every instruction that writes.
void AdvanceDisplayBefore(Machine& machine) {
  const Cpu& cpu = machine.cpu;
  if (machine.io.display.nextEvent >= cpu.cycles + kLongestInstruction) return;
  AdvanceDisplay(machine.io.display, cpu.memory, cpu.cycles + DescribeOpcode(cpu.memory[cpu.pc]).baseCycles);
}

C64Stop Stopped(Machine& machine, const C64Stop& stop) {
  AdvanceDisplay(machine.io.display, machine.cpu.memory, machine.cpu.cycles + 1);
  return stop;
}

C64Stop RunInstructions(Machine& machine, const C64Limits& limits) {
  AttachedBus bus(machine);
  TraceWriter trace(machine.trace);
  for (;;) {
    if (InterruptDue(machine, limits)) {
      trace.Record(machine.cpu, TraceKind::kInterrupt);
      TakeInterrupt(machine);
      continue;
    }
    if (TrapDue(machine.cpu, limits)) {
      trace.Record(machine.cpu, TraceKind::kSystem);
      if (auto stop = RunTrap(machine, limits)) return *stop;
      continue;
    }
    if (BreakPointAt(limits, machine.cpu.pc)) return HarnessStop(machine, C64StopReason::kBreakPoint);
    if (auto stop = CheckLimits(machine.cpu, limits.cpu)) return {C64StopReason::kCpu, *stop};
    trace.Record(machine.cpu, TraceKind::kInstruction);
    const uint16_t pc = machine.instructionPc = machine.cpu.pc;
    AdvanceDisplayBefore(machine);
    if (Step(machine.cpu) == StepResult::kSelfLoop && !InterruptCanCome(machine)) {
      return {C64StopReason::kCpu, {StopReason::kSelfLoop, pc}};
    }
  }
}

}  // namespace

C64Stop RunC64(Machine& machine, const C64Limits& limits) { return Stopped(machine, RunInstructions(machine, limits)); }

std::string DescribeC64Stop(const Machine& machine, const C64Stop& stop, const Labels& labels) {
  const std::string at = " at " + NamedAddress(labels, stop.cpu.pc);
  switch (stop.reason) {
    case C64StopReason::kReturned: return "returned to BASIC";
    case C64StopReason::kKeysExhausted: return "GETIN with no scripted key left";
    case C64StopReason::kUnemulatedKernal: return "KERNAL routine" + at + " is not emulated";
    case C64StopReason::kBreakPoint: return "break point" + at;
    case C64StopReason::kEndedByRunner: return "ended by its runner" + at;
    case C64StopReason::kCpu: break;
  }
  if (stop.cpu.reason == StopReason::kUndefinedOpcode) {
    return "undefined opcode " + HexByte(machine.cpu.memory[stop.cpu.pc]) + at;
  }
  return DescribeStop(stop.cpu.reason) + at;
}

}  // namespace c64
