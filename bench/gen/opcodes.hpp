// The documented NMOS 6502 instruction set, as the generator needs it.
#pragma once
#include <array>
#include <cstdint>

namespace gen {

/// Addressing mode of one opcode; Relative is the branch form.
enum class Mode : uint8_t {
  Implied, Accumulator, Immediate, ZeroPage, ZeroPageX, ZeroPageY,
  Absolute, AbsoluteX, AbsoluteY, IndirectX, IndirectY, Indirect, Relative,
};

/// One documented opcode: its mnemonic (lower case), mode and byte.
struct Opcode {
  const char* mnemonic;
  Mode mode;
  uint8_t byte;
};

/// Number of documented opcodes.
inline constexpr int kOpcodeCount = 151;

/// All documented opcodes, in opcode-byte order.
extern const std::array<Opcode, kOpcodeCount> kOpcodes;

/// Number of operand bytes that follow the opcode in the given mode.
int OperandBytes(Mode mode);

/// True for the modes whose operand is one byte read as an 8-bit value.
bool IsByteOperand(Mode mode);

/// Opcode byte of the branch that tests the opposite condition.
uint8_t InverseBranch(uint8_t branch);

/// Index into kOpcodes of the given mnemonic and mode, or -1.
int FindOpcode(const char* mnemonic, Mode mode);

}  // namespace gen
