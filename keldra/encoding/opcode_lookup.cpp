// Look-ups in the instruction set: name to mnemonic, mnemonic and form to
// opcode, form to its text.
#include "keldra/driver/diagnostics.h"
#include "keldra/encoding/opcode_table.h"
#include "keldra/source/name_string.h"

namespace keldra {

int FindMnemonic(const char* text) {
  if (text[0] == '\0' || text[1] == '\0' || text[2] == '\0' || text[3] != '\0') return -1;
  for (int i = 0; i < kUndefined; ++i) {
    if (EqualNoCase(text, MnemonicTable[i])) return i;
  }
  return -1;
}

namespace {

bool IsAddressForm(uint16_t type) { return type == ParamNear || type == ParamAbsolute; }

}  // namespace

int FindOpcode(int mnemonic, ParamType& type) {
  for (int op = 0; op < 256; ++op) {
    const OpcodeEntry& entry = OpcodeTable[op];
    if (entry.mnemonic != mnemonic) continue;
    if (entry.type == type) return op;
    if (IsAddressForm(entry.type) && IsAddressForm(type)) {
      type = static_cast<ParamType>(entry.type);
      return op;
    }
  }
  return -1;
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
