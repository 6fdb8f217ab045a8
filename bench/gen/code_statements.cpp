// CODE statements: instructions in every addressing mode, branches, long jumps, DAT/DATW.
#include <cstring>

#include "bench/gen/operands.hpp"
#include "bench/gen/spelling.hpp"
#include "bench/gen/statements.hpp"

namespace gen {

namespace {

std::string Index(Builder& b, char reg) {
  std::string comma = Chance(b.ctx.rng, 10) ? " , " : ",";
  return comma + static_cast<char>(Chance(b.ctx.rng, 50) ? reg : reg + ('a' - 'A'));
}

// The operand text around the expression, as the addressing mode needs it.
std::string Wrap(Builder& b, Mode mode, const std::string& expr) {
  switch (mode) {
    case Mode::Immediate: return "#" + expr;
    case Mode::ZeroPageX:
    case Mode::AbsoluteX: return expr + Index(b, 'X');
    case Mode::ZeroPageY:
    case Mode::AbsoluteY: return expr + Index(b, 'Y');
    case Mode::IndirectX: return "(" + expr + Index(b, 'X') + ")";
    case Mode::IndirectY: return "(" + expr + ")" + Index(b, 'Y');
    case Mode::Indirect: return Chance(b.ctx.rng, 20) ? "( " + expr + " )" : "(" + expr + ")";
    default: return expr;
  }
}

bool IsJump(const Opcode& oc) {
  return std::strcmp(oc.mnemonic, "jmp") == 0 || std::strcmp(oc.mnemonic, "jsr") == 0;
}

Operand OperandFor(Builder& b, const Opcode& oc, int size, bool allowTarget) {
  if (IsByteOperand(oc.mode)) return ByteOperand(b, oc.mode == Mode::Immediate, allowTarget, size);
  if (allowTarget && IsJump(oc) && Chance(b.ctx.rng, 80)) return TargetOperand(b, size);
  return WordOperand(b, allowTarget, size);
}

bool EmitInsn(Builder& b, int op, int room, bool allowTarget) {
  const Opcode& oc = kOpcodes[op];
  int size = 1 + OperandBytes(oc.mode);
  if (size > room) return false;
  Stmt s;
  s.opcode = op;
  s.keldra = MixCase(b.ctx.rng, oc.mnemonic);
  if (s.keldra == "nop" && Chance(b.ctx.rng, 30)) s.keldra = "???";  // the listing's name, read as NOP
  if (oc.mode == Mode::Accumulator) s.operand = MixCase(b.ctx.rng, "ACC");
  if (OperandBytes(oc.mode) > 0) {
    Operand o = OperandFor(b, oc, size, allowTarget);
    s.value = o.value;
    s.operand = Wrap(b, oc.mode, o.text);
  }
  Emit(b, std::move(s));
  return true;
}

void EmitNumericBranch(Builder& b, int op, int d) {
  int from = HereAddress(b) + 2;
  Stmt s;
  s.opcode = op;
  s.keldra = MixCase(b.ctx.rng, kOpcodes[op].mnemonic);
  s.value.addend = static_cast<uint16_t>(from + d);
  s.operand = SpellWord(b.ctx.rng, s.value.addend);  // a 16-bit number: a NEAR jump
  Emit(b, std::move(s));
}

bool BranchBack(Builder& b, int op) {
  int from = Here(b) + 2;
  std::vector<int> near;
  for (int id : b.defined) {
    if (Current(b).labelOffset[id] >= from - 128) near.push_back(id);
  }
  if (near.empty()) return false;
  int id = near[Below(b.ctx.rng, static_cast<uint32_t>(near.size()))];
  int offset = Current(b).labelOffset[id];
  int addend = Chance(b.ctx.rng, 15) ? Between(b.ctx.rng, 1, 9) : 0;
  if (offset + addend - from > 127) addend = 0;
  EmitNearRef(b, op, Target{TargetKind::Label, static_cast<uint16_t>(b.index), static_cast<uint16_t>(id)},
              static_cast<uint16_t>(addend));
  return true;
}

int Distance(Builder& b) {
  return Chance(b.ctx.rng, 25) ? 127 : Between(b.ctx.rng, 0, 127);
}

bool BranchAhead(Builder& b, int op, int distance) {
  if (b.quiet) return false;
  int id = NewLabel(b);
  Event e;
  e.offset = static_cast<uint16_t>(Here(b) + 2 + distance);
  e.target = Target{TargetKind::Label, static_cast<uint16_t>(b.index), static_cast<uint16_t>(id)};
  if (!Schedule(b, e)) {
    Current(b).labelOffset.pop_back();
    return false;
  }
  EmitNearRef(b, op, e.target, 0);
  return true;
}

// A label now and a branch back to it 128 bytes on: the longest backward distance.
bool BranchBackAtLimit(Builder& b, int op) {
  if (b.quiet) return false;
  int id = NewLabel(b);
  Event e;
  e.offset = static_cast<uint16_t>(Here(b) + 126);
  e.emits = true;
  e.opcode = op;
  e.target = Target{TargetKind::Label, static_cast<uint16_t>(b.index), static_cast<uint16_t>(id)};
  if (!Schedule(b, e)) {
    Current(b).labelOffset.pop_back();
    return false;
  }
  DefineLabelHere(b, id);
  return true;
}

bool BranchTempBack(Builder& b, int op) {
  const std::vector<int>& temps = Current(b).tempOffset;
  int from = Here(b) + 2;
  int n = static_cast<int>(temps.size());
  int back = n >= 2 && temps[n - 2] >= from - 128 && Chance(b.ctx.rng, 30) ? 2 : 1;
  if (n < back || temps[n - back] < from - 128) return false;
  EmitNearRef(b, op, Target{TargetKind::Temp, static_cast<uint16_t>(b.index), static_cast<uint16_t>(n - back)}, 0);
  return true;
}

int PlannedTempOffset(const Builder& b) {
  for (const Event& e : b.events) {
    if (!e.emits && e.target.kind == TargetKind::Temp) return e.offset;
  }
  return -1;
}

bool BranchTempAhead(Builder& b, int op) {
  uint16_t next = static_cast<uint16_t>(Current(b).tempOffset.size());
  Target t{TargetKind::Temp, static_cast<uint16_t>(b.index), next};
  if (b.tempPlanned) {
    if (PlannedTempOffset(b) - (Here(b) + 2) > 127) return false;
  } else {
    if (b.quiet) return false;
    Event e;
    e.offset = static_cast<uint16_t>(Here(b) + 2 + Distance(b));
    e.target = t;
    if (!Schedule(b, e)) return false;
    b.tempPlanned = true;
  }
  EmitNearRef(b, op, t, 0);
  return true;
}

struct LongJump {
  const char* keyword;
  uint8_t skip;  // the branch of the opposite condition, over the JMP
};

constexpr LongJump kLongJumps[] = {
    {"JEQ", 0xD0}, {"JNE", 0xF0}, {"JCC", 0xB0}, {"JCS", 0x90},
    {"JPL", 0x30}, {"JMI", 0x10}, {"JVC", 0x70}, {"JVS", 0x50},
};

void EmitDataBytes(Builder& b, Stmt& s, const Operand& o, int width) {
  s.value = o.value;
  if (o.value.hasTarget) {
    s.kind = StmtKind::Ref;
    s.width = width == 2 ? RefWidth::Word : RefWidth::Byte;
  } else {
    s.kind = StmtKind::Bytes;
    uint16_t v = o.value.addend;
    uint8_t low = static_cast<uint8_t>(o.value.select == Select::High ? v >> 8 : v & 0xFF);
    s.bytes.push_back(low);
    if (width == 2) s.bytes.push_back(static_cast<uint8_t>(v >> 8));
  }
  Emit(b, std::move(s));
}

}  // namespace

bool MakeInsn(Builder& b, int op, int room) {
  if (kOpcodes[op].mode == Mode::Relative) return MakeBranch(b, op, room);
  return EmitInsn(b, op, room, true);
}

// The limit cases each program owes come first, so that small programs have them too.
bool OwedBranch(Builder& b, int op) {
  if (b.quiet) return false;
  GenContext& ctx = b.ctx;
  if ((ctx.owed & kOweLabelAhead) && BranchAhead(b, op, 127)) return TakeOwed(ctx, kOweLabelAhead);
  if ((ctx.owed & kOweLabelBack) && BranchBackAtLimit(b, op)) return TakeOwed(ctx, kOweLabelBack);
  if (TakeOwed(ctx, kOweNumberAhead)) EmitNumericBranch(b, op, 127);
  else if (TakeOwed(ctx, kOweNumberBack)) EmitNumericBranch(b, op, -128);
  else return false;
  return true;
}

int NumberDistance(Builder& b) {
  if (Chance(b.ctx.rng, 25)) return Chance(b.ctx.rng, 50) ? -128 : 127;
  return Between(b.ctx.rng, -128, 127);
}

bool MakeBranch(Builder& b, int op, int room) {
  if (room < 2) return false;
  if (OwedBranch(b, op)) return true;
  bool done = false;
  switch (Weighted(b.ctx.rng, {25, 20, 8, 10, 8, 20})) {
    case 0: done = BranchBack(b, op); break;
    case 1: done = BranchAhead(b, op, Distance(b)); break;
    case 2: done = BranchBackAtLimit(b, op); break;
    case 3: done = BranchTempBack(b, op); break;
    case 4: done = BranchTempAhead(b, op); break;
    default: break;
  }
  if (!done) EmitNumericBranch(b, op, NumberDistance(b));
  return true;
}

bool MakeLongJump(Builder& b, int room) {
  if (room < 5) return false;
  const LongJump& lj = kLongJumps[Below(b.ctx.rng, 8)];
  Operand o = Chance(b.ctx.rng, 80) ? TargetOperand(b, 5) : WordOperand(b, false, 5);
  Stmt s;
  s.kind = StmtKind::LongJump;
  s.opcode = lj.skip;
  s.keldra = MixCase(b.ctx.rng, lj.keyword);
  s.operand = o.text;
  s.value = o.value;
  Emit(b, std::move(s));
  return true;
}

bool MakeDataPseudoOp(Builder& b, int room) {
  Stmt s;
  s.kind = StmtKind::Bytes;
  bool word = Chance(b.ctx.rng, 45);
  bool wide = word && Chance(b.ctx.rng, 65);  // DATW of an 8-bit value emits one byte
  if (room < (wide ? 2 : 1)) return false;
  s.keldra = MixCase(b.ctx.rng, word ? "DATW" : (Chance(b.ctx.rng, 70) ? "DAT" : "BYT"));
  bool hash = !wide && Chance(b.ctx.rng, 10);
  Operand o = wide ? WordOperand(b, true, 2) : ByteOperand(b, hash, true, 1);
  s.operand = (hash ? "#" : "") + o.text;
  // DAT ignores the form, but after "#" no ",X" is read: the "," would start a statement.
  if (!wide && !hash && Chance(b.ctx.rng, 3)) s.operand += Index(b, 'X');
  EmitDataBytes(b, s, o, wide ? 2 : 1);
  return true;
}

void EmitFiller(Builder& b, int room) {
  for (int tries = 0; tries < 8; ++tries) {
    int op = static_cast<int>(Below(b.ctx.rng, kOpcodeCount));
    if (kOpcodes[op].mode != Mode::Relative && EmitInsn(b, op, room, false)) return;
  }
  EmitInsn(b, FindOpcode("nop", Mode::Implied), room, false);
}

}  // namespace gen
