// The 6510 instruction set: mnemonics, operand forms, the 256 opcodes.
#pragma once
#include <cstdint>

namespace keldra {

/// An operand's addressing form. The high nybble is the number of operand
/// bytes after the opcode; the low nybble numbers the forms of that length.
enum ParamType : uint16_t {
  ParamNone = 0x00,
  ParamIndirectX = 0x10,
  ParamZeroPage = 0x11,
  ParamImmediate = 0x12,
  ParamIndirectY = 0x13,
  ParamZeroPageX = 0x14,
  ParamZeroPageY = 0x15,
  ParamNear = 0x16,
  ParamAbsolute = 0x20,
  ParamAbsoluteY = 0x21,
  ParamAbsoluteX = 0x22,
  ParamIndirect = 0x23,
};

/// The size class of an operand value: SizeByte, SizeLow and SizeHigh pick
/// the one-byte forms, SizeWord the two-byte forms.
enum ParamSize : uint16_t { SizeByte = 0, SizeLow = 1, SizeHigh = 2, SizeWord = 3 };

/// One opcode byte: its mnemonic (index into MnemonicTable) and form.
struct OpcodeEntry {
  uint16_t mnemonic;
  uint16_t type;
};

/// Number of mnemonics including the undefined one, "???".
inline constexpr int kMnemonicCount = 57;
/// Index of "???", the name of every undefined opcode.
inline constexpr uint16_t kUndefined = 56;

/// Mnemonic names, lower case, in instruction order; the last is "???".
extern const char* const MnemonicTable[kMnemonicCount];

/// The entry of every opcode byte 0x00..0xFF: the 151 documented NMOS opcodes
/// and "???" with ParamNone for the other 105.
extern const OpcodeEntry OpcodeTable[256];

/// Number of operand bytes that follow an opcode of the form.
inline int OperandBytes(uint16_t type) { return type >> 4; }

/// The mnemonic index of a three-letter text, compared without regard to
/// case; -1 for anything else, "???" included.
int FindMnemonic(const char* text);

/// The first opcode (in byte order) with the mnemonic and the form, where
/// ParamNear and ParamAbsolute stand in for each other; type is set to the
/// form found. -1 when there is none.
int FindOpcode(int mnemonic, ParamType& type);

/// The form's text for the " can't take " message ("#$00", "($0000)" ...).
const char* ParamTypeText(ParamType type);

}  // namespace keldra
