// Look-ups in the instruction set: name to mnemonic, mnemonic and form to
// opcode, form to its text.
#include "keldra/driver/diagnostics.h"
#include "keldra/encoding/opcode_table.h"
#include "keldra/source/name_string.h"

namespace keldra {

namespace {

bool IsAddressForm(uint16_t type) { return type == ParamNear || type == ParamAbsolute; }

// The opcodes of each mnemonic in ascending order: every statement looks
// its opcode up twice, so the 256 entries are not scanned each time.
struct OpcodesByMnemonic {
  uint8_t opcodes[kMnemonicCount][8];
  uint8_t count[kMnemonicCount] = {};

  OpcodesByMnemonic() {
    for (int op = 0; op < 256; ++op) {
      uint16_t mnemonic = OpcodeTable[op].mnemonic;
      if (mnemonic < kUndefined && count[mnemonic] < 8) opcodes[mnemonic][count[mnemonic]++] = static_cast<uint8_t>(op);
    }
  }
};

}  // namespace

namespace {

// 1..26 for a letter of either case, 0 for anything else.
int LetterNumber(char ch) {
  int folded = ch | 0x20;
  return folded >= 'a' && folded <= 'z' ? folded - 'a' + 1 : 0;
}

int LetterKey(int a, int b, int c) { return (a * 27 + b) * 27 + c; }

// Every three-letter text to its mnemonic index (-1 for none): a statement's
// keyword is looked up once per statement, so the 56 names are not scanned.
struct MnemonicIndex {
  int8_t byKey[27 * 27 * 27];

  MnemonicIndex() {
    for (int8_t& entry : byKey) entry = -1;
    for (int i = 0; i < kUndefined; ++i) {
      const char* name = MnemonicTable[i];
      byKey[LetterKey(LetterNumber(name[0]), LetterNumber(name[1]), LetterNumber(name[2]))] = static_cast<int8_t>(i);
    }
  }
};

}  // namespace

int FindMnemonic(const char* text) {
  static const MnemonicIndex index;
  if (text[0] == '\0' || text[1] == '\0' || text[2] == '\0' || text[3] != '\0') return -1;
  int a = LetterNumber(text[0]), b = LetterNumber(text[1]), c = LetterNumber(text[2]);
  // Every mnemonic is three letters; "???" and "l0x" are none.
  if (a == 0 || b == 0 || c == 0) return -1;
  return index.byKey[LetterKey(a, b, c)];
}

namespace {

// The first of the opcodes (ascending) with the form, ParamNear and
// ParamAbsolute standing in for each other.
template <class Opcodes>
int FirstWithForm(const Opcodes& opcodes, int count, ParamType& type) {
  for (int k = 0; k < count; ++k) {
    int op = opcodes[k];
    const OpcodeEntry& entry = OpcodeTable[op];
    if (entry.type == type) return op;
    if (IsAddressForm(entry.type) && IsAddressForm(type)) {
      type = static_cast<ParamType>(entry.type);
      return op;
    }
  }
  return -1;
}

}  // namespace

int FindOpcode(int mnemonic, ParamType& type) {
  static const OpcodesByMnemonic index;
  if (mnemonic >= 0 && mnemonic < kUndefined) {
    return FirstWithForm(index.opcodes[mnemonic], index.count[mnemonic], type);
  }
  uint8_t all[256];  // "???" and anything else: every opcode of that mnemonic
  int count = 0;
  for (int op = 0; op < 256; ++op) {
    if (OpcodeTable[op].mnemonic == mnemonic) all[count++] = static_cast<uint8_t>(op);
  }
  return FirstWithForm(all, count, type);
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
