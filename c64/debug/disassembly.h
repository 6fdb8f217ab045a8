// One 6502 instruction as text, its addresses named by the program's labels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "c64/cpu/cpu.h"
#include "c64/debug/labels.h"

namespace c64 {

/// An instruction's bytes: the opcode and the two that may follow it.
using InstructionBytes = std::array<uint8_t, 3>;

/// The three bytes at `pc` (wrapping at $FFFF).
inline InstructionBytes BytesAt(const Memory& memory, uint16_t pc) {
  return {memory[pc], memory[static_cast<uint16_t>(pc + 1)], memory[static_cast<uint16_t>(pc + 2)]};
}

/// The instruction at `pc` in the usual notation ("LDA #$05", "STA $D020,X", "BNE $0816"),
/// each address that a label names written as its name ("JSR calm", "BNE main:again"), an
/// entry of the KERNAL's jump table by the entry's ("JSR CHROUT"); an undefined opcode is
/// "???". Immediate operands are numbers, never names.
std::string Disassemble(const InstructionBytes& bytes, uint16_t pc, const Labels& labels);

/// The instruction's bytes in hex, padded to the width of three: "20 1A 0A", "A9 05   ".
std::string BytesText(const InstructionBytes& bytes);

/// The instruction as the trace and the break report list it: its bytes, then the instruction
/// ("A9 05     LDA #$05").
std::string InstructionText(const InstructionBytes& bytes, uint16_t pc, const Labels& labels);

/// A line of an instruction listing: "$0812 main:loop", blanks to the column after it (a long
/// label pushes that column along), then `what` (InstructionText, or what ran in its place).
std::string ListedAt(uint16_t pc, const Labels& labels, const std::string& what);

}  // namespace c64
