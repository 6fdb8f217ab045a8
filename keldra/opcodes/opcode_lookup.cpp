// Look-ups in the instruction set: name to mnemonic, mnemonic and form to
// opcode, form to its text.
#include <array>
#include <cstdint>

#include "keldra/base/diagnostics.h"
#include "keldra/base/name_string.h"
#include "keldra/opcodes/opcode_table.h"

namespace keldra {

namespace {

bool IsAddressForm(uint16_t type) { return type == ParamNear || type == ParamAbsolute; }

// A slot for every ParamType: the operand length in the high nybble and the
// form within it in the low one give 0..19; -1 for a code that is none.
constexpr int kFormSlots = 24;

int FormSlot(uint16_t type) {
  if ((type >> 4) > 2 || (type & 0xF) > 7) return -1;
  return ((type >> 4) << 3) | (type & 7);
}

// The first opcode (ascending) of each mnemonic in each form: every
// statement looks its opcode up twice, so the 256 entries are not scanned.
struct OpcodesByForm {
  int16_t first[kMnemonicCount][kFormSlots];

  OpcodesByForm() {
    for (auto& row : first) {
      for (int16_t& op : row) op = -1;
    }
    for (int op = 255; op >= 0; --op) {
      const OpcodeEntry& entry = OpcodeTable[op];
      first[entry.mnemonic][FormSlot(entry.type)] = static_cast<int16_t>(op);
    }
  }
};

// Built once at start-up (the tables it reads are constant data), not at the first look-up:
// a function's own static is tested at every call.
const OpcodesByForm gOpcodesByForm;

// 1..26 for a letter of either case, 0 for anything else (the NUL
// included, so a short text fails on its first missing letter).
constexpr int LetterNumber(int ch) {
  const int folded = ch | 0x20;
  return folded >= 'a' && folded <= 'z' ? folded - 'a' + 1 : 0;
}

constexpr std::array<uint8_t, 256> MakeLetterTable() {
  std::array<uint8_t, 256> table{};
  for (int ch = 0; ch < 256; ++ch) table[ch] = static_cast<uint8_t>(LetterNumber(ch));
  return table;
}

constexpr std::array<uint8_t, 256> kLetterNumbers = MakeLetterTable();

int LetterOf(char ch) { return kLetterNumbers[static_cast<uint8_t>(ch)]; }

int LetterKey(int a, int b, int c) { return (a * 27 + b) * 27 + c; }

// Every three-letter text to its mnemonic index (-1 for none): a statement's
// keyword is looked up once per statement, so the 56 names are not scanned.
struct MnemonicIndex {
  int8_t byKey[27 * 27 * 27];

  MnemonicIndex() {
    for (int8_t& entry : byKey) entry = -1;
    for (int i = 0; i < kUndefined; ++i) {
      const char* name = MnemonicTable[i];
      byKey[LetterKey(LetterOf(name[0]), LetterOf(name[1]), LetterOf(name[2]))] = static_cast<int8_t>(i);
    }
  }
};

const MnemonicIndex gMnemonicIndex;

}  // namespace

int FindMnemonic(const char* text) {
  // Every mnemonic is three letters; "???" and "l0x" are none.
  const int a = LetterOf(text[0]);
  if (a == 0) return -1;
  const int b = LetterOf(text[1]);
  if (b == 0) return -1;
  const int c = LetterOf(text[2]);
  if (c == 0 || text[3] != '\0') return -1;
  return gMnemonicIndex.byKey[LetterKey(a, b, c)];
}

int FindOpcode(int mnemonic, ParamType& type) {
  const OpcodesByForm& index = gOpcodesByForm;
  int slot = FormSlot(type);
  if (mnemonic < 0 || mnemonic >= kMnemonicCount || slot < 0) return -1;
  const int16_t* forms = index.first[mnemonic];
  if (!IsAddressForm(type)) return forms[slot];
  // ParamNear and ParamAbsolute stand in for each other: the lower opcode
  // of the two wins, and the form found is reported back.
  int absolute = forms[FormSlot(ParamAbsolute)], near = forms[FormSlot(ParamNear)];
  if (absolute < 0 && near < 0) return -1;
  bool takeNear = absolute < 0 || (near >= 0 && near < absolute);
  type = takeNear ? ParamNear : ParamAbsolute;
  return takeNear ? near : absolute;
}

const char* ParamTypeText(ParamType type) {
  switch (type) {
    case ParamIndirectX: return "($00,X)";
    case ParamZeroPage: return "$00";
    case ParamImmediate: return "#$00";
    case ParamIndirectY: return "($00),Y";
    case ParamZeroPageX: return "$00,X";
    case ParamZeroPageY: return "$00,Y";
    case ParamNear: return "$0000";
    case ParamAbsolute: return "$0000";
    case ParamAbsoluteY: return "$0000,Y";
    case ParamAbsoluteX: return "$0000,X";
    case ParamIndirect: return "($0000)";
    case ParamNone: break;
  }
  Msg() << "*** unknown param type ***";
  InternalErrorEnd();
}

}  // namespace keldra
