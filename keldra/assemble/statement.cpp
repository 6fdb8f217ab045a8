// One CODE statement: an instruction, a long conditional jump or a data
// pseudo-operation, with its operand.
//
// A label operand is assembled as zero bytes and a Fixup, a branch to a
// plain number as a zero byte and a NearJump: no block has an address until
// placement, so both are completed afterwards.
#include "keldra/assemble/block.h"
#include "keldra/assemble/code.h"
#include "keldra/assemble/emit.h"
#include "keldra/assemble/labels.h"
#include "keldra/assemble/operand.h"
#include "keldra/base/diagnostics.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

enum class Pseudo { None, DataByte, DataWord };

// A long conditional jump is the opposite branch over a JMP: "JEQ x" is
// "BNE *+5 : JMP x".
struct LongJump {
  const char* word;
  uint8_t skipBranch;
};

constexpr LongJump kLongJumps[] = {
    {"JEQ", 0xD0}, {"JNE", 0xF0}, {"JCC", 0xB0}, {"JCS", 0x90},
    {"JPL", 0x30}, {"JMI", 0x10}, {"JVC", 0x70}, {"JVS", 0x50},
};

// Bytes the skipping branch jumps over: the JMP and its address.
constexpr uint8_t kJmpLength = 3;

struct Statement {
  Pseudo pseudo = Pseudo::None;
  int mnemonic = -1;
  bool spelledAsMnemonic = false;  // the keyword itself is a mnemonic
};

bool IsAccumulatorShift(int mnemonic) {
  static const int kShifts[] = {FindMnemonic("ASL"), FindMnemonic("ROL"), FindMnemonic("LSR"), FindMnemonic("ROR")};
  for (int shift : kShifts) {
    if (mnemonic == shift) return true;
  }
  return false;
}

// Emits the skipping branch of a long jump; true when the keyword was one.
bool EmitLongJumpBranch(Block& block, const Token& keyword) {
  for (const LongJump& jump : kLongJumps) {
    if (!keyword.IsWord(jump.word)) continue;
    EmitByte(block, jump.skipBranch);
    EmitByte(block, kJmpLength);
    return true;
  }
  return false;
}

Statement Classify(Block& block, const Token& keyword) {
  Statement statement;
  // No other keyword is spelt like a mnemonic, so the common case goes first;
  // the others have three letters, or four (DATW).
  statement.mnemonic = FindMnemonic(keyword.text.c_str());
  statement.spelledAsMnemonic = statement.mnemonic >= 0;
  if (statement.mnemonic >= 0 || keyword.text.length() > 4) return statement;
  if (EmitLongJumpBranch(block, keyword)) {
    statement.mnemonic = FindMnemonic("JMP");
  } else if (keyword.Is("DAT") || keyword.Is("BYT")) {
    statement.pseudo = Pseudo::DataByte;
  } else if (keyword.Is("DATW")) {
    statement.pseudo = Pseudo::DataWord;
  } else if (keyword.IsWord(MnemonicTable[kUndefined])) {
    // "???", the listing's name for undefined opcodes, assembles as NOP.
    statement.mnemonic = FindMnemonic("NOP");
  }
  return statement;
}

// An instruction with an operand-less opcode takes no operand, except the
// shifts, whose accumulator form is written "ACC". True when it is done.
bool AssembleOperandless(SourceState& state, Block& block, int mnemonic) {
  ParamType form = ParamNone;
  int opcode = FindOpcode(mnemonic, form);
  if (opcode < 0) return false;
  if (IsAccumulatorShift(mnemonic)) {
    if (!PeekToken(state).Is("ACC")) return false;
    SkipToken(state);
  }
  EmitByte(block, static_cast<uint8_t>(opcode));
  return true;
}

void EmitOpcode(Block& block, int mnemonic, Operand& operand) {
  ParamType form = operand.form;
  int opcode = FindOpcode(mnemonic, form);
  if (opcode < 0) {
    Msg() << operand.afterTerms << MnemonicTable[mnemonic] << " can't take " << ParamTypeText(operand.form)
          << "-type parameters";
    ErrorEnd();
  }
  operand.form = form;
  EmitByte(block, static_cast<uint8_t>(opcode));
}

uint16_t ReferenceKind(const Operand& operand) {
  if (operand.form == ParamNear) return kFixupNear;
  switch (operand.size) {
    case SizeLow: return kFixupLow;
    case SizeHigh: return kFixupHigh;
    case SizeWord: return kFixupWord;
    case SizeByte: break;
  }
  Msg() << operand.afterTerms << "Invalid ParamSize";
  InternalErrorEnd();
}

void EmitReference(Block& block, const Operand& operand) {
  Fixup& fixup = *operand.reference;
  fixup.kind = ReferenceKind(operand);
  fixup.addend = operand.sum;
  ReserveBytes(block, fixup.kind == kFixupWord ? 2 : 1);
  InsertWalkedSymbol(block.fixups, &fixup);
}

void EmitNearJump(Block& block, const Operand& operand) {
  NearJump* jump = NewRecord<NearJump>();
  jump->block = &block;
  jump->position = block.size;
  jump->target = operand.sum;
  jump->fileName = operand.afterTerms.file;
  jump->line = operand.afterTerms.line;
  InsertWalkedSymbol(NearJumpTable(), jump);
  ReserveBytes(block, 1);
}

void EmitOperand(Block& block, const Operand& operand) {
  if (operand.reference != nullptr) return EmitReference(block, operand);
  if (operand.form == ParamNear) return EmitNearJump(block, operand);
  switch (operand.size) {
    case SizeByte:
    case SizeLow: return EmitByte(block, static_cast<uint8_t>(operand.sum & 0xFF));
    case SizeHigh: return EmitByte(block, static_cast<uint8_t>(operand.sum >> 8));
    case SizeWord: return EmitWord(block, operand.sum);
  }
}

}  // namespace

// statement = keyword [ operand ]
bool AssembleStatement(SourceState& state, Block& block) {
  Token keyword = PeekToken(state);
  Statement statement = Classify(block, keyword);
  if (statement.pseudo == Pseudo::None && statement.mnemonic < 0) return false;
  SkipToken(state);
  // "LDA:" is meant as a label, so it is refused as one (a mnemonic is a name
  // in use) instead of as an operand that is a syntax error.
  if (statement.spelledAsMnemonic && PeekToken(state).Is(":")) {
    DefineLabel(state, block, keyword);
    return true;
  }
  bool instruction = statement.pseudo == Pseudo::None;
  if (instruction && AssembleOperandless(state, block, statement.mnemonic)) return true;
  Operand operand = ReadOperand(state, block, static_cast<uint16_t>(block.size + (instruction ? 1 : 0)));
  if (statement.pseudo == Pseudo::DataByte && operand.size == SizeWord) {
    ErrorAt(operand.afterTerms, "DAT requires an 8-bit value");
  }
  if (instruction) EmitOpcode(block, statement.mnemonic, operand);
  EmitOperand(block, operand);
  return true;
}

}  // namespace keldra
