// NMOS 6502 core: the opcode table, the addressing modes and one small function per operation.
//
// Step() looks the opcode up in kTable (operation, addressing mode, base cycles), lets the
// mode's function fetch the operand bytes and form the effective address, charges the cycles
// and calls the operation's function. The extra cycles are the NMOS ones: +1 when an indexed
// read crosses a page (the nine read operations in abs,X / abs,Y / (zp),Y), and +1 for a taken
// branch, +1 more when it lands in another page. Stores and read-modify-write instructions
// always take their fixed count, which already includes the fix-up cycle.
#include "c64/cpu/cpu.h"

#include <iterator>

namespace c64 {
namespace {

// Operations, in the order of kOperations below.
enum Op : uint8_t {
  ADC, AND, ASL, BCC, BCS, BEQ, BIT, BMI, BNE, BPL, BRK, BVC, BVS, CLC,
  CLD, CLI, CLV, CMP, CPX, CPY, DEC, DEX, DEY, EOR, INC, INX, INY, JMP,
  JSR, LDA, LDX, LDY, LSR, NOP, ORA, PHA, PHP, PLA, PLP, ROL, ROR, RTI,
  RTS, SBC, SEC, SED, SEI, STA, STX, STY, TAX, TAY, TSX, TXA, TXS, TYA,
  UND,  // undefined opcode
};

// Addressing modes, in the order of kModes below and of AddressMode.
enum Mode : uint8_t {
  IMP,  // implied (also BRK, RTS, stack operations)
  ACC,  // accumulator: ASL A
  IMM,  // #$nn
  ZP0,  // $nn
  ZPX,  // $nn,X (wraps in page zero)
  ZPY,  // $nn,Y (wraps in page zero)
  ABS,  // $nnnn
  ABX,  // $nnnn,X
  ABY,  // $nnnn,Y
  IND,  // ($nnnn), JMP only
  IZX,  // ($nn,X)
  IZY,  // ($nn),Y
  REL,  // branch offset
};

struct Entry {
  Op op;
  Mode mode;
  uint8_t cycles;
};

constexpr Entry X_ = {UND, IMP, 0};

// The 256 opcodes, sixteen to a row: row $R0 holds opcodes $R0 to $RF.
constexpr Entry kTable[256] = {
  {BRK,IMP,7},{ORA,IZX,6},X_,X_,X_,{ORA,ZP0,3},{ASL,ZP0,5},X_,
  {PHP,IMP,3},{ORA,IMM,2},{ASL,ACC,2},X_,X_,{ORA,ABS,4},{ASL,ABS,6},X_,
  {BPL,REL,2},{ORA,IZY,5},X_,X_,X_,{ORA,ZPX,4},{ASL,ZPX,6},X_,
  {CLC,IMP,2},{ORA,ABY,4},X_,X_,X_,{ORA,ABX,4},{ASL,ABX,7},X_,
  {JSR,ABS,6},{AND,IZX,6},X_,X_,{BIT,ZP0,3},{AND,ZP0,3},{ROL,ZP0,5},X_,
  {PLP,IMP,4},{AND,IMM,2},{ROL,ACC,2},X_,{BIT,ABS,4},{AND,ABS,4},{ROL,ABS,6},X_,
  {BMI,REL,2},{AND,IZY,5},X_,X_,X_,{AND,ZPX,4},{ROL,ZPX,6},X_,
  {SEC,IMP,2},{AND,ABY,4},X_,X_,X_,{AND,ABX,4},{ROL,ABX,7},X_,
  {RTI,IMP,6},{EOR,IZX,6},X_,X_,X_,{EOR,ZP0,3},{LSR,ZP0,5},X_,
  {PHA,IMP,3},{EOR,IMM,2},{LSR,ACC,2},X_,{JMP,ABS,3},{EOR,ABS,4},{LSR,ABS,6},X_,
  {BVC,REL,2},{EOR,IZY,5},X_,X_,X_,{EOR,ZPX,4},{LSR,ZPX,6},X_,
  {CLI,IMP,2},{EOR,ABY,4},X_,X_,X_,{EOR,ABX,4},{LSR,ABX,7},X_,
  {RTS,IMP,6},{ADC,IZX,6},X_,X_,X_,{ADC,ZP0,3},{ROR,ZP0,5},X_,
  {PLA,IMP,4},{ADC,IMM,2},{ROR,ACC,2},X_,{JMP,IND,5},{ADC,ABS,4},{ROR,ABS,6},X_,
  {BVS,REL,2},{ADC,IZY,5},X_,X_,X_,{ADC,ZPX,4},{ROR,ZPX,6},X_,
  {SEI,IMP,2},{ADC,ABY,4},X_,X_,X_,{ADC,ABX,4},{ROR,ABX,7},X_,
  X_,{STA,IZX,6},X_,X_,{STY,ZP0,3},{STA,ZP0,3},{STX,ZP0,3},X_,
  {DEY,IMP,2},X_,{TXA,IMP,2},X_,{STY,ABS,4},{STA,ABS,4},{STX,ABS,4},X_,
  {BCC,REL,2},{STA,IZY,6},X_,X_,{STY,ZPX,4},{STA,ZPX,4},{STX,ZPY,4},X_,
  {TYA,IMP,2},{STA,ABY,5},{TXS,IMP,2},X_,X_,{STA,ABX,5},X_,X_,
  {LDY,IMM,2},{LDA,IZX,6},{LDX,IMM,2},X_,{LDY,ZP0,3},{LDA,ZP0,3},{LDX,ZP0,3},X_,
  {TAY,IMP,2},{LDA,IMM,2},{TAX,IMP,2},X_,{LDY,ABS,4},{LDA,ABS,4},{LDX,ABS,4},X_,
  {BCS,REL,2},{LDA,IZY,5},X_,X_,{LDY,ZPX,4},{LDA,ZPX,4},{LDX,ZPY,4},X_,
  {CLV,IMP,2},{LDA,ABY,4},{TSX,IMP,2},X_,{LDY,ABX,4},{LDA,ABX,4},{LDX,ABY,4},X_,
  {CPY,IMM,2},{CMP,IZX,6},X_,X_,{CPY,ZP0,3},{CMP,ZP0,3},{DEC,ZP0,5},X_,
  {INY,IMP,2},{CMP,IMM,2},{DEX,IMP,2},X_,{CPY,ABS,4},{CMP,ABS,4},{DEC,ABS,6},X_,
  {BNE,REL,2},{CMP,IZY,5},X_,X_,X_,{CMP,ZPX,4},{DEC,ZPX,6},X_,
  {CLD,IMP,2},{CMP,ABY,4},X_,X_,X_,{CMP,ABX,4},{DEC,ABX,7},X_,
  {CPX,IMM,2},{SBC,IZX,6},X_,X_,{CPX,ZP0,3},{SBC,ZP0,3},{INC,ZP0,5},X_,
  {INX,IMP,2},{SBC,IMM,2},{NOP,IMP,2},X_,{CPX,ABS,4},{SBC,ABS,4},{INC,ABS,6},X_,
  {BEQ,REL,2},{SBC,IZY,5},X_,X_,X_,{SBC,ZPX,4},{INC,ZPX,6},X_,
  {SED,IMP,2},{SBC,ABY,4},X_,X_,X_,{SBC,ABX,4},{INC,ABX,7},X_,
};
static_assert(std::size(kTable) == 256);

constexpr const char* kMnemonics[] = {
  "ADC", "AND", "ASL", "BCC", "BCS", "BEQ", "BIT", "BMI", "BNE", "BPL", "BRK", "BVC", "BVS", "CLC",
  "CLD", "CLI", "CLV", "CMP", "CPX", "CPY", "DEC", "DEX", "DEY", "EOR", "INC", "INX", "INY", "JMP",
  "JSR", "LDA", "LDX", "LDY", "LSR", "NOP", "ORA", "PHA", "PHP", "PLA", "PLP", "ROL", "ROR", "RTI",
  "RTS", "SBC", "SEC", "SED", "SEI", "STA", "STX", "STY", "TAX", "TAY", "TSX", "TXA", "TXS", "TYA",
  "???",
};
static_assert(std::size(kMnemonics) == UND + 1);

// Operand bytes that follow the opcode, per mode.
constexpr uint8_t kOperandBytes[] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1};
static_assert(std::size(kOperandBytes) == REL + 1);
static_assert(static_cast<Mode>(AddressMode::kRelative) == REL && static_cast<Mode>(AddressMode::kIndirect) == IND);

// The effective address of an instruction, and whether indexing or a branch left the page.
struct Operand {
  Mode mode;
  uint16_t address;
  bool pageCrossed;
};

// --- Small helpers --------------------------------------------------------------------

bool OtherPage(uint16_t a, uint16_t b) { return ((a ^ b) & 0xFF00) != 0; }

uint8_t FetchByte(Cpu& c) { return c.memory[c.pc++]; }

uint16_t FetchWord(Cpu& c) {
  uint8_t lo = FetchByte(c);
  return static_cast<uint16_t>(lo | FetchByte(c) << 8);
}

// A pointer in page zero: its high byte comes from the next zero-page cell, wrapping $FF to $00.
uint16_t ZeroPageWord(const Cpu& c, uint8_t at) {
  return static_cast<uint16_t>(c.memory[at] | c.memory[static_cast<uint8_t>(at + 1)] << 8);
}

void SetFlag(Cpu& c, uint8_t flag, bool on) {
  c.p = static_cast<uint8_t>(on ? c.p | flag : c.p & ~flag);
}

bool IsSet(const Cpu& c, uint8_t flag) { return (c.p & flag) != 0; }

void SetNZ(Cpu& c, uint8_t value) {
  SetFlag(c, kZero, value == 0);
  SetFlag(c, kNegative, (value & 0x80) != 0);
}

uint8_t BusFlags(const Cpu& c, uint16_t address) { return c.bus ? c.bus->pages[address >> 8] : 0; }

uint8_t Read(Cpu& c, const Operand& o) {
  if (o.mode == ACC) return c.a;
  if (BusFlags(c, o.address) & Bus::kReads) return c.bus->read(c.bus->context, c, o.address);
  return c.memory[o.address];
}

void Write(Cpu& c, const Operand& o, uint8_t value) {
  if (o.mode == ACC) {
    c.a = value;
  } else if (BusFlags(c, o.address) & Bus::kWrites) {
    c.bus->write(c.bus->context, c, o.address, value);
  } else {
    c.memory[o.address] = value;
  }
}

// The write of a read-modify-write instruction: on hardware that asks for it, the value read
// goes back first, in the cycle before the modified one.
void WriteModified(Cpu& c, const Operand& o, uint8_t old, uint8_t value) {
  if (o.mode != ACC && (BusFlags(c, o.address) & Bus::kModifyTwice)) Write(c, o, old);
  Write(c, o, value);
}

// --- Addressing modes -----------------------------------------------------------------

Operand Implied(Cpu&, Mode m) { return {m, 0, false}; }

Operand Immediate(Cpu& c, Mode m) { return {m, c.pc++, false}; }

Operand ZeroPage(Cpu& c, Mode m) { return {m, FetchByte(c), false}; }

Operand ZeroPageX(Cpu& c, Mode m) { return {m, static_cast<uint8_t>(FetchByte(c) + c.x), false}; }

Operand ZeroPageY(Cpu& c, Mode m) { return {m, static_cast<uint8_t>(FetchByte(c) + c.y), false}; }

Operand Absolute(Cpu& c, Mode m) { return {m, FetchWord(c), false}; }

Operand Indexed(Mode m, uint16_t base, uint8_t index) {
  auto address = static_cast<uint16_t>(base + index);
  return {m, address, OtherPage(base, address)};
}

Operand AbsoluteX(Cpu& c, Mode m) { return Indexed(m, FetchWord(c), c.x); }

Operand AbsoluteY(Cpu& c, Mode m) { return Indexed(m, FetchWord(c), c.y); }

// JMP ($xxFF) takes its high byte from $xx00: the NMOS part does not carry into the page.
Operand Indirect(Cpu& c, Mode m) {
  uint16_t pointer = FetchWord(c);
  auto highAt = static_cast<uint16_t>((pointer & 0xFF00) | ((pointer + 1) & 0x00FF));
  return {m, static_cast<uint16_t>(c.memory[pointer] | c.memory[highAt] << 8), false};
}

Operand IndexedIndirect(Cpu& c, Mode m) {
  return {m, ZeroPageWord(c, static_cast<uint8_t>(FetchByte(c) + c.x)), false};
}

Operand IndirectIndexed(Cpu& c, Mode m) { return Indexed(m, ZeroPageWord(c, FetchByte(c)), c.y); }

// The page test of a branch compares the target with the address of the next instruction.
Operand Relative(Cpu& c, Mode m) {
  auto offset = static_cast<int8_t>(FetchByte(c));
  auto target = static_cast<uint16_t>(c.pc + offset);
  return {m, target, OtherPage(c.pc, target)};
}

using ModeFn = Operand (*)(Cpu&, Mode);
constexpr ModeFn kModes[] = {
  Implied, Implied, Immediate, ZeroPage, ZeroPageX, ZeroPageY, Absolute,
  AbsoluteX, AbsoluteY, Indirect, IndexedIndirect, IndirectIndexed, Relative,
};
static_assert(std::size(kModes) == REL + 1);

// --- Arithmetic -----------------------------------------------------------------------

void AddBinary(Cpu& c, uint8_t m) {
  unsigned sum = c.a + m + (c.p & kCarry);
  SetFlag(c, kCarry, sum > 0xFF);
  SetFlag(c, kOverflow, (~(c.a ^ m) & (c.a ^ sum) & 0x80) != 0);
  c.a = static_cast<uint8_t>(sum);
  SetNZ(c, c.a);
}

// Decimal ADC as the NMOS chip does it: the low digit is adjusted first, N and V are taken
// from the sum before the high digit is adjusted, Z from the plain binary sum, C from the
// adjusted result. For valid BCD operands A and C are the decimal sum and its carry.
void AddDecimal(Cpu& c, uint8_t m) {
  unsigned carry = c.p & kCarry;
  unsigned low = (c.a & 0x0Fu) + (m & 0x0Fu) + carry;
  if (low >= 0x0A) low = ((low + 0x06) & 0x0F) + 0x10;
  unsigned sum = (c.a & 0xF0u) + (m & 0xF0u) + low;
  SetFlag(c, kZero, static_cast<uint8_t>(c.a + m + carry) == 0);
  SetFlag(c, kNegative, (sum & 0x80) != 0);
  SetFlag(c, kOverflow, (~(c.a ^ m) & (c.a ^ sum) & 0x80) != 0);
  if (sum >= 0xA0) sum += 0x60;
  SetFlag(c, kCarry, sum > 0xFF);
  c.a = static_cast<uint8_t>(sum);
}

// Decimal SBC on the NMOS chip sets every flag as the binary subtraction does; only A differs.
uint8_t SubtractDecimal(uint8_t a, uint8_t m, unsigned carry) {
  int low = (a & 0x0F) - (m & 0x0F) + static_cast<int>(carry) - 1;
  if (low < 0) low = ((low - 0x06) & 0x0F) - 0x10;
  int result = (a & 0xF0) - (m & 0xF0) + low;
  if (result < 0) result -= 0x60;
  return static_cast<uint8_t>(result & 0xFF);
}

void Compare(Cpu& c, uint8_t reg, uint8_t m) {
  SetFlag(c, kCarry, reg >= m);
  SetNZ(c, static_cast<uint8_t>(reg - m));
}

void Branch(Cpu& c, const Operand& o, bool taken) {
  if (!taken) return;
  c.cycles += o.pageCrossed ? 2 : 1;
  c.pc = o.address;
}

// Loads a register and sets N and Z from it.
void Loaded(Cpu& c, uint8_t& reg, uint8_t value) {
  reg = value;
  SetNZ(c, value);
}

// --- Operations, one per mnemonic -----------------------------------------------------

void Adc(Cpu& c, const Operand& o) {
  if (IsSet(c, kDecimal)) {
    AddDecimal(c, Read(c, o));
  } else {
    AddBinary(c, Read(c, o));
  }
}
void And(Cpu& c, const Operand& o) { Loaded(c, c.a, c.a & Read(c, o)); }
void Asl(Cpu& c, const Operand& o) {
  const uint8_t v = Read(c, o);
  SetFlag(c, kCarry, (v & 0x80) != 0);
  const auto r = static_cast<uint8_t>(v << 1);
  WriteModified(c, o, v, r);
  SetNZ(c, r);
}
void Bcc(Cpu& c, const Operand& o) { Branch(c, o, !IsSet(c, kCarry)); }
void Bcs(Cpu& c, const Operand& o) { Branch(c, o, IsSet(c, kCarry)); }
void Beq(Cpu& c, const Operand& o) { Branch(c, o, IsSet(c, kZero)); }
void Bit(Cpu& c, const Operand& o) {
  uint8_t v = Read(c, o);
  SetFlag(c, kZero, (c.a & v) == 0);
  SetFlag(c, kNegative, (v & 0x80) != 0);
  SetFlag(c, kOverflow, (v & 0x40) != 0);
}
void Bmi(Cpu& c, const Operand& o) { Branch(c, o, IsSet(c, kNegative)); }
void Bne(Cpu& c, const Operand& o) { Branch(c, o, !IsSet(c, kZero)); }
void Bpl(Cpu& c, const Operand& o) { Branch(c, o, !IsSet(c, kNegative)); }
// BRK skips the byte after it: the return address is the opcode's address + 2.
void Brk(Cpu& c, const Operand&) {
  PushWord(c, static_cast<uint16_t>(c.pc + 1));
  Push(c, c.p | kBreak | kUnused);
  SetFlag(c, kInterruptDisable, true);
  c.pc = ReadWord(c.memory, 0xFFFE);
}
void Bvc(Cpu& c, const Operand& o) { Branch(c, o, !IsSet(c, kOverflow)); }
void Bvs(Cpu& c, const Operand& o) { Branch(c, o, IsSet(c, kOverflow)); }
void Clc(Cpu& c, const Operand&) { SetFlag(c, kCarry, false); }
void Cld(Cpu& c, const Operand&) { SetFlag(c, kDecimal, false); }
void Cli(Cpu& c, const Operand&) { SetFlag(c, kInterruptDisable, false); }
void Clv(Cpu& c, const Operand&) { SetFlag(c, kOverflow, false); }
void Cmp(Cpu& c, const Operand& o) { Compare(c, c.a, Read(c, o)); }
void Cpx(Cpu& c, const Operand& o) { Compare(c, c.x, Read(c, o)); }
void Cpy(Cpu& c, const Operand& o) { Compare(c, c.y, Read(c, o)); }
void Dec(Cpu& c, const Operand& o) {
  const uint8_t v = Read(c, o);
  const auto r = static_cast<uint8_t>(v - 1);
  WriteModified(c, o, v, r);
  SetNZ(c, r);
}
void Dex(Cpu& c, const Operand&) { Loaded(c, c.x, static_cast<uint8_t>(c.x - 1)); }
void Dey(Cpu& c, const Operand&) { Loaded(c, c.y, static_cast<uint8_t>(c.y - 1)); }
void Eor(Cpu& c, const Operand& o) { Loaded(c, c.a, c.a ^ Read(c, o)); }
void Inc(Cpu& c, const Operand& o) {
  const uint8_t v = Read(c, o);
  const auto r = static_cast<uint8_t>(v + 1);
  WriteModified(c, o, v, r);
  SetNZ(c, r);
}
void Inx(Cpu& c, const Operand&) { Loaded(c, c.x, static_cast<uint8_t>(c.x + 1)); }
void Iny(Cpu& c, const Operand&) { Loaded(c, c.y, static_cast<uint8_t>(c.y + 1)); }
void Jmp(Cpu& c, const Operand& o) { c.pc = o.address; }
// JSR pushes the address of its own last byte; RTS adds the missing 1.
void Jsr(Cpu& c, const Operand& o) {
  PushWord(c, static_cast<uint16_t>(c.pc - 1));
  c.pc = o.address;
}
void Lda(Cpu& c, const Operand& o) { Loaded(c, c.a, Read(c, o)); }
void Ldx(Cpu& c, const Operand& o) { Loaded(c, c.x, Read(c, o)); }
void Ldy(Cpu& c, const Operand& o) { Loaded(c, c.y, Read(c, o)); }
void Lsr(Cpu& c, const Operand& o) {
  const uint8_t v = Read(c, o);
  SetFlag(c, kCarry, (v & 0x01) != 0);
  const auto r = static_cast<uint8_t>(v >> 1);
  WriteModified(c, o, v, r);
  SetNZ(c, r);
}
void Nop(Cpu&, const Operand&) {}
void Ora(Cpu& c, const Operand& o) { Loaded(c, c.a, c.a | Read(c, o)); }
void Pha(Cpu& c, const Operand&) { Push(c, c.a); }
void Php(Cpu& c, const Operand&) { Push(c, c.p | kBreak | kUnused); }
void Pla(Cpu& c, const Operand&) { Loaded(c, c.a, Pull(c)); }
void Plp(Cpu& c, const Operand&) { c.p = static_cast<uint8_t>((Pull(c) & ~kBreak) | kUnused); }
void Rol(Cpu& c, const Operand& o) {
  uint8_t v = Read(c, o);
  auto r = static_cast<uint8_t>(v << 1 | (c.p & kCarry));
  SetFlag(c, kCarry, (v & 0x80) != 0);
  WriteModified(c, o, v, r);
  SetNZ(c, r);
}
void Ror(Cpu& c, const Operand& o) {
  uint8_t v = Read(c, o);
  auto r = static_cast<uint8_t>(v >> 1 | (IsSet(c, kCarry) ? 0x80 : 0));
  SetFlag(c, kCarry, (v & 0x01) != 0);
  WriteModified(c, o, v, r);
  SetNZ(c, r);
}
void Rti(Cpu& c, const Operand& o) {
  Plp(c, o);
  c.pc = PullWord(c);
}
void Rts(Cpu& c, const Operand&) { c.pc = static_cast<uint16_t>(PullWord(c) + 1); }
void Sbc(Cpu& c, const Operand& o) {
  uint8_t a = c.a;
  uint8_t m = Read(c, o);
  unsigned carry = c.p & kCarry;
  AddBinary(c, static_cast<uint8_t>(~m));
  if (IsSet(c, kDecimal)) c.a = SubtractDecimal(a, m, carry);
}
void Sec(Cpu& c, const Operand&) { SetFlag(c, kCarry, true); }
void Sed(Cpu& c, const Operand&) { SetFlag(c, kDecimal, true); }
void Sei(Cpu& c, const Operand&) { SetFlag(c, kInterruptDisable, true); }
void Sta(Cpu& c, const Operand& o) { Write(c, o, c.a); }
void Stx(Cpu& c, const Operand& o) { Write(c, o, c.x); }
void Sty(Cpu& c, const Operand& o) { Write(c, o, c.y); }
void Tax(Cpu& c, const Operand&) { Loaded(c, c.x, c.a); }
void Tay(Cpu& c, const Operand&) { Loaded(c, c.y, c.a); }
void Tsx(Cpu& c, const Operand&) { Loaded(c, c.x, c.s); }
void Txa(Cpu& c, const Operand&) { Loaded(c, c.a, c.x); }
void Txs(Cpu& c, const Operand&) { c.s = c.x; }
void Tya(Cpu& c, const Operand&) { Loaded(c, c.a, c.y); }

using OpFn = void (*)(Cpu&, const Operand&);
constexpr OpFn kOperations[] = {
  Adc, And, Asl, Bcc, Bcs, Beq, Bit, Bmi, Bne, Bpl, Brk, Bvc, Bvs, Clc,
  Cld, Cli, Clv, Cmp, Cpx, Cpy, Dec, Dex, Dey, Eor, Inc, Inx, Iny, Jmp,
  Jsr, Lda, Ldx, Ldy, Lsr, Nop, Ora, Pha, Php, Pla, Plp, Rol, Ror, Rti,
  Rts, Sbc, Sec, Sed, Sei, Sta, Stx, Sty, Tax, Tay, Tsx, Txa, Txs, Tya,
};
static_assert(std::size(kOperations) == UND);

// The nine read operations that pay a cycle when indexing crosses a page.
bool PaysForPageCross(Op op) {
  return op == ADC || op == AND || op == CMP || op == EOR || op == LDA || op == LDX ||
         op == LDY || op == ORA || op == SBC;
}

}  // namespace

uint16_t ReadWord(const Memory& memory, uint16_t address) {
  return static_cast<uint16_t>(memory[address] | memory[static_cast<uint16_t>(address + 1)] << 8);
}

OpcodeInfo DescribeOpcode(uint8_t opcode) {
  const Entry& e = kTable[opcode];
  auto length = static_cast<uint8_t>(1 + kOperandBytes[e.mode]);
  return {kMnemonics[e.op], length, e.cycles, e.op != UND, static_cast<AddressMode>(e.mode)};
}

StepResult Step(Cpu& cpu) {
  const uint16_t start = cpu.pc;
  const Entry& e = kTable[cpu.memory[start]];
  if (e.op == UND) return StepResult::kUndefinedOpcode;
  cpu.pc = static_cast<uint16_t>(start + 1);
  const Operand operand = kModes[e.mode](cpu, e.mode);
  cpu.cycles += e.cycles + (operand.pageCrossed && PaysForPageCross(e.op) ? 1 : 0);
  kOperations[e.op](cpu, operand);
  // Only a jump, branch, JSR or BRK can come back to its own address; it would do so forever.
  if (cpu.pc == start && e.op != RTS && e.op != RTI) return StepResult::kSelfLoop;
  return StepResult::kExecuted;
}

std::optional<Stop> CheckLimits(const Cpu& cpu, const RunLimits& limits) {
  if (limits.stopAt && cpu.pc == *limits.stopAt) return Stop{StopReason::kAddress, cpu.pc};
  if (cpu.cycles >= limits.maxCycles) return Stop{StopReason::kCycleBudget, cpu.pc};
  const uint8_t opcode = cpu.memory[cpu.pc];
  if (opcode == 0x00 && limits.stopOnBrk) return Stop{StopReason::kBrk, cpu.pc};
  if (kTable[opcode].op == UND) return Stop{StopReason::kUndefinedOpcode, cpu.pc};
  return std::nullopt;
}

void EnterInterrupt(Cpu& cpu, uint16_t handler) {
  PushWord(cpu, cpu.pc);
  Push(cpu, static_cast<uint8_t>((cpu.p & ~kBreak) | kUnused));
  SetFlag(cpu, kInterruptDisable, true);
  cpu.pc = handler;
  cpu.cycles += 7;
}

Stop Run(Cpu& cpu, const RunLimits& limits) {
  for (;;) {
    if (auto stop = CheckLimits(cpu, limits)) return *stop;
    const uint16_t pc = cpu.pc;
    if (Step(cpu) == StepResult::kSelfLoop) return {StopReason::kSelfLoop, pc};
  }
}

const char* DescribeStop(StopReason reason) {
  switch (reason) {
    case StopReason::kAddress: return "reached the stop address";
    case StopReason::kSelfLoop: return "jump to itself";
    case StopReason::kCycleBudget: return "cycle budget used up";
    case StopReason::kBrk: return "BRK";
    case StopReason::kUndefinedOpcode: return "undefined opcode";
  }
  return "unknown stop";
}

}  // namespace c64
