// The disassembly listing (/D): the finished image, block by block in
// LAYOUT order, CODE blocks as 6502 instructions and DATA blocks as rows of
// bytes. It reads the image after resolution, so operands show final values.
#include "keldra/output/listing.h"

#include <string>

#include "keldra/assemble/block.h"
#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/lex/literals.h"
#include "keldra/opcodes/opcode_table.h"

namespace keldra {
namespace {

// ";" and 75 "=", 76 characters in all.
const std::string& Separator() {
  static const std::string line = ";" + std::string(75, '=');
  return line;
}

// An instruction near the end of the image may take operand bytes beyond
// the buffer; those read as zero.
uint8_t ImageByte(const PlacedProgram& program, uint32_t i) { return i < kImageCapacity ? program.context.image[i] : 0; }

uint16_t AddressOf(const PlacedProgram& program, uint32_t i) { return static_cast<uint16_t>(program.context.loadAddress + i); }

// The "\n  $ADDR:\t" that starts every row.
void WriteRowHead(std::string& out, const PlacedProgram& program, uint32_t i) {
  out += "\n  $";
  WriteHexWord(out, AddressOf(program, i));
  out += ":\t";
}

bool IsShift(uint16_t mnemonic) { return mnemonic == 2 || mnemonic == 9 || mnemonic == 15 || mnemonic == 23; }

// How an operand form is written: text before and after its value, and
// whether the value is the next byte or the next word.
struct OperandForm {
  uint16_t type;
  const char* before;
  const char* after;
  bool word;
};

constexpr OperandForm kOperandForms[] = {
    {ParamIndirectX, "($", ",x)", false}, {ParamZeroPage, "$", "", false},   {ParamImmediate, "#$", "", false},
    {ParamIndirectY, "($", "),y", false}, {ParamZeroPageX, "$", ",x", false}, {ParamZeroPageY, "$", ",y", false},
    {ParamAbsolute, "$", "", true},       {ParamAbsoluteY, "$", ",y", true},  {ParamAbsoluteX, "$", ",x", true},
    {ParamIndirect, "($", ")", true},
};

// The operand text of an instruction at i; returns the instruction's length.
uint32_t WriteOperand(std::string& out, const PlacedProgram& program, const OpcodeEntry& entry, uint32_t i) {
  uint8_t b = ImageByte(program, i + 1);
  if (entry.type == ParamNone) {
    if (IsShift(entry.mnemonic)) out += "acc";
    return 1;
  }
  if (entry.type == ParamNear) {  // the branch target, not the offset
    out += '$';
    WriteHexWord(out, static_cast<uint16_t>(AddressOf(program, i + 2) + static_cast<int8_t>(b)));
    return 2;
  }
  for (const OperandForm& form : kOperandForms) {
    if (form.type != entry.type) continue;
    out += form.before;
    if (form.word) {
      WriteHexWord(out, static_cast<uint16_t>(b | ImageByte(program, i + 2) << 8));
    } else {
      WriteHexByte(out, b);
    }
    out += form.after;
    return form.word ? 3 : 2;
  }
  return 1;
}

// Lists one instruction starting at image index i; returns the next index.
uint32_t ListInstruction(std::string& out, const PlacedProgram& program, uint32_t i) {
  WriteRowHead(out, program, i);
  uint8_t opcode = ImageByte(program, i);
  const OpcodeEntry& entry = OpcodeTable[opcode];
  if (entry.mnemonic == kUndefined) {
    out += "dat $";
    WriteHexByte(out, opcode);
    return i + 1;
  }
  out += MnemonicTable[entry.mnemonic];
  out += ' ';
  return i + WriteOperand(out, program, entry, i);
}

void ListHead(std::string& out, const char* keyword, const Block& block) {
  out += keyword;
  out += block.name.c_str();
  out += " (" + std::to_string(block.size) + " bytes)";
}

// Up to eight bytes a row, each followed by a blank.
void ListDataBlock(std::string& out, const PlacedProgram& program, const Block& block) {
  ListHead(out, "DATA ", block);
  for (uint32_t n = 0; n < block.size; ++n) {
    uint32_t i = uint32_t{block.imageOffset} + n;
    if (n % 8 == 0) WriteRowHead(out, program, i);
    out += '$';
    WriteHexByte(out, ImageByte(program, i));
    out += ' ';
  }
  out += "\nENDD\n\n";
}

void ListCodeBlock(std::string& out, const PlacedProgram& program, const Block& block) {
  ListHead(out, "CODE ", block);
  uint32_t end = uint32_t{block.imageOffset} + block.size;
  for (uint32_t i = block.imageOffset; i < end;) i = ListInstruction(out, program, i);
  out += "\nENDC\n\n";
}

// Lists one block: CODE as instructions, DATA as rows of bytes.
void ListBlock(std::string& out, const PlacedProgram& program, const Block& block) {
  if (block.kind == kBlockData) {
    ListDataBlock(out, program, block);
  } else {
    ListCodeBlock(out, program, block);
  }
}

void Print(const std::string& text) { Write(Channel::Stdout, text.data(), text.size()); }

}  // namespace

void WriteListing(const PlacedProgram& program) {
  Print("\n\n" + Separator() + "\n; D I S A S S E M B L Y\n" + Separator() + "\n\n");
  std::string out;
  for (const Block* block : program.placed) {
    out.clear();
    ListBlock(out, program, *block);
    Print(out);
  }
  Print(Separator() + "\n");
}

}  // namespace keldra
