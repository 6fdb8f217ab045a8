// NMOS 6502 core: registers, a flat 64 KB memory, one-instruction steps and bounded runs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace c64 {

/// Bits of the processor status register P.
enum Flag : uint8_t {
  kCarry = 0x01,
  kZero = 0x02,
  kInterruptDisable = 0x04,
  kDecimal = 0x08,
  kBreak = 0x10,   ///< exists only in copies of P pushed by BRK and PHP
  kUnused = 0x20,  ///< reads as 1 on the NMOS part
  kOverflow = 0x40,
  kNegative = 0x80,
};

/// The whole address space; a uint16_t index can never leave it.
using Memory = std::array<uint8_t, 0x10000>;

struct Cpu;

/// Hardware and watchers between the core and some pages of memory: the core sends the data
/// reads and writes of instructions (not opcode, operand and pointer fetches, not the stack)
/// to `read` and `write` for the pages flagged in `pages`, and lets everything else reach RAM.
/// A machine attaches its bus for the length of a run; the core owns nothing of it.
struct Bus {
  enum PageFlag : uint8_t {
    kReads = 1,         ///< data reads of the page go to `read`
    kWrites = 2,        ///< data writes of the page go to `write`
    kModifyTwice = 4,   ///< a read-modify-write writes the old value before the new one, as
                        ///< the NMOS part does (INC $D019 acknowledges what it read)
  };
  std::array<uint8_t, 256> pages{};  ///< PageFlag bits for each page
  void* context = nullptr;           ///< handed to `read` and `write`
  uint8_t (*read)(void* context, Cpu& cpu, uint16_t address) = nullptr;
  void (*write)(void* context, Cpu& cpu, uint16_t address, uint8_t value) = nullptr;
};

/// The processor and its memory. `cycles` counts every clock cycle executed.
struct Cpu {
  uint8_t a = 0;             ///< accumulator
  uint8_t x = 0;             ///< index register X
  uint8_t y = 0;             ///< index register Y
  uint8_t s = 0xFF;          ///< stack pointer, into page $01
  uint8_t p = kUnused;       ///< status register; kBreak is never held here
  uint16_t pc = 0;           ///< program counter
  uint64_t cycles = 0;       ///< clock cycles executed so far
  Memory memory{};           ///< flat RAM, no I/O or ROM banking
  Bus* bus = nullptr;        ///< hardware on some pages while a machine runs; none: all RAM
};

/// What a single step did.
enum class StepResult : uint8_t {
  kExecuted,         ///< one instruction ran
  kSelfLoop,         ///< a jump or branch ran that left PC where it was (`JMP *`)
  kUndefinedOpcode,  ///< the opcode at PC is not a documented one; nothing ran
};

/// Why a run ended.
enum class StopReason : uint8_t {
  kAddress,          ///< PC reached RunLimits::stopAt
  kSelfLoop,         ///< a jump or branch to itself ran
  kCycleBudget,      ///< the cycle counter reached RunLimits::maxCycles
  kBrk,              ///< PC is at a BRK and RunLimits::stopOnBrk is set
  kUndefinedOpcode,  ///< PC is at an undefined opcode
};

/// Conditions that end a run; the run also ends on any undefined opcode.
struct RunLimits {
  uint64_t maxCycles = UINT64_MAX;   ///< stop once `cycles` reaches this
  std::optional<uint16_t> stopAt;    ///< stop before executing the instruction here
  bool stopOnBrk = false;            ///< stop before executing a BRK instead of taking it
};

/// The end of a run: the reason, and PC at that moment (the looping jump for kSelfLoop,
/// the offending instruction for kBrk and kUndefinedOpcode).
struct Stop {
  StopReason reason;
  uint16_t pc;
};

/// How an instruction finds its operand, as a disassembler writes it.
enum class AddressMode : uint8_t {
  kImplied,           ///< RTS; also BRK and the stack operations; an undefined opcode
  kAccumulator,       ///< ASL A
  kImmediate,         ///< LDA #$nn
  kZeroPage,          ///< LDA $nn
  kZeroPageX,         ///< LDA $nn,X (wraps in page zero)
  kZeroPageY,         ///< LDX $nn,Y (wraps in page zero)
  kAbsolute,          ///< LDA $nnnn
  kAbsoluteX,         ///< LDA $nnnn,X
  kAbsoluteY,         ///< LDA $nnnn,Y
  kIndirect,          ///< JMP ($nnnn)
  kIndexedIndirect,   ///< LDA ($nn,X)
  kIndirectIndexed,   ///< LDA ($nn),Y
  kRelative,          ///< BNE, its offset from the next instruction
};

/// Static facts about one opcode, as needed by a debugger or a test.
struct OpcodeInfo {
  const char* mnemonic;  ///< "LDA"; "???" for an undefined opcode
  uint8_t length;        ///< instruction length in bytes (1 to 3); 1 when undefined
  uint8_t baseCycles;    ///< cycles before page-crossing and branch penalties; 0 when undefined
  bool defined;          ///< a documented NMOS 6502 opcode
  AddressMode mode;      ///< how the operand bytes are read
};

/// Returns the table entry for `opcode`.
OpcodeInfo DescribeOpcode(uint8_t opcode);

/// Executes the instruction at PC and adds its exact NMOS cycle count to `cpu.cycles`.
/// An undefined opcode is not executed: PC, registers and cycles stay as they were.
StepResult Step(Cpu& cpu);

/// Returns the stop that applies before executing the instruction at PC, if any:
/// the address, the cycle budget, a BRK or an undefined opcode.
std::optional<Stop> CheckLimits(const Cpu& cpu, const RunLimits& limits);

/// Takes an interrupt request as the NMOS part does between instructions: pushes PC and P
/// (B clear), sets I, jumps to `handler` (what the CPU read at $FFFE) and adds 7 cycles.
void EnterInterrupt(Cpu& cpu, uint16_t handler);

/// Steps until one of `limits` applies, an undefined opcode is met or a jump to itself runs.
Stop Run(Cpu& cpu, const RunLimits& limits);

/// A short English description of a stop reason, e.g. "undefined opcode".
const char* DescribeStop(StopReason reason);

/// Pushes `value` onto the stack in page $01, as PHA does (memory only; no cycles counted).
inline void Push(Cpu& cpu, uint8_t value) { cpu.memory[0x0100 | cpu.s--] = value; }

/// Pulls a byte from the stack, as PLA does (memory only; no cycles counted).
inline uint8_t Pull(Cpu& cpu) { return cpu.memory[0x0100 | ++cpu.s]; }

/// Pushes a word, high byte first, as JSR and an interrupt push the return address.
inline void PushWord(Cpu& cpu, uint16_t value) {
  Push(cpu, static_cast<uint8_t>(value >> 8));
  Push(cpu, static_cast<uint8_t>(value));
}

/// Pulls a word, low byte first, as RTS and RTI pull the return address.
inline uint16_t PullWord(Cpu& cpu) {
  const uint8_t lo = Pull(cpu);
  return static_cast<uint16_t>(lo | Pull(cpu) << 8);
}

/// Reads the little-endian word at `address` (the high byte from `address + 1`, wrapping at $FFFF).
uint16_t ReadWord(const Memory& memory, uint16_t address);

}  // namespace c64
