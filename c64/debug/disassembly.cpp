// The disassembler: the opcode table's mnemonic and mode, the operand in the mode's notation.
#include "c64/debug/disassembly.h"

#include "c64/debug/hex.h"
#include "c64/debug/system_names.h"

namespace c64 {
namespace {

// An address operand: the label's name when one reaches it, else the KERNAL entry's name
// ("JSR CHROUT"), else the number.
std::string AddressOperand(const Labels& labels, uint16_t address, int digits) {
  const std::string name = LabelOf(labels, address);
  if (!name.empty()) return name;
  if (const char* entry = digits == 4 ? KernalEntryName(address) : nullptr) return entry;
  return digits == 4 ? HexWord(address) : HexByte(static_cast<uint8_t>(address));
}

// The operand as written after the mnemonic, empty for implied instructions.
std::string Operand(AddressMode mode, const InstructionBytes& b, uint16_t pc, const Labels& labels) {
  const auto word = static_cast<uint16_t>(b[1] | b[2] << 8);
  switch (mode) {
    case AddressMode::kImplied: return "";
    case AddressMode::kAccumulator: return "A";
    case AddressMode::kImmediate: return "#" + HexByte(b[1]);
    case AddressMode::kZeroPage: return AddressOperand(labels, b[1], 2);
    case AddressMode::kZeroPageX: return AddressOperand(labels, b[1], 2) + ",X";
    case AddressMode::kZeroPageY: return AddressOperand(labels, b[1], 2) + ",Y";
    case AddressMode::kAbsolute: return AddressOperand(labels, word, 4);
    case AddressMode::kAbsoluteX: return AddressOperand(labels, word, 4) + ",X";
    case AddressMode::kAbsoluteY: return AddressOperand(labels, word, 4) + ",Y";
    case AddressMode::kIndirect: return "(" + AddressOperand(labels, word, 4) + ")";
    case AddressMode::kIndexedIndirect: return "(" + AddressOperand(labels, b[1], 2) + ",X)";
    case AddressMode::kIndirectIndexed: return "(" + AddressOperand(labels, b[1], 2) + "),Y";
    case AddressMode::kRelative: {
      const auto target = static_cast<uint16_t>(pc + 2 + static_cast<int8_t>(b[1]));
      return AddressOperand(labels, target, 4);
    }
  }
  return "";
}

}  // namespace

std::string Disassemble(const InstructionBytes& bytes, uint16_t pc, const Labels& labels) {
  const OpcodeInfo info = DescribeOpcode(bytes[0]);
  const std::string operand = Operand(info.mode, bytes, pc, labels);
  return operand.empty() ? info.mnemonic : std::string(info.mnemonic) + " " + operand;
}

std::string BytesText(const InstructionBytes& bytes) {
  const unsigned length = DescribeOpcode(bytes[0]).length;
  std::string text;
  for (unsigned i = 0; i < 3; ++i) {
    if (i) text += ' ';
    text += i < length ? HexByte(bytes[i]).substr(1) : "  ";
  }
  return text;
}

std::string InstructionText(const InstructionBytes& bytes, uint16_t pc, const Labels& labels) {
  return BytesText(bytes) + "  " + Disassemble(bytes, pc, labels);
}

std::string ListedAt(uint16_t pc, const Labels& labels, const std::string& what) {
  constexpr size_t kColumn = 27;  // "$0812 " and a label of 20 characters, and a blank
  std::string line = HexWord(pc) + ' ' + LabelOf(labels, pc) + ' ';
  if (line.size() < kColumn) line.append(kColumn - line.size(), ' ');
  return line + what;
}

}  // namespace c64
