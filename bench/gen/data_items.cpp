// DATA items: numbers by width, strings in two codes, bit patterns, references, aliases.
#include "bench/gen/operands.hpp"
#include "bench/gen/spelling.hpp"
#include "bench/gen/statements.hpp"

namespace gen {

namespace {

Stmt DataStmt(StmtKind kind) {
  Stmt s;
  s.kind = kind;
  s.need = Need::Data;
  return s;
}

bool Number(Builder& b, int room) {
  bool wide = Chance(b.ctx.rng, 40);
  if (room < (wide ? 2 : 1)) return false;
  Stmt s = DataStmt(StmtKind::Bytes);
  uint16_t v = static_cast<uint16_t>(NextBits(b.ctx.rng) & (wide ? 0xFFFF : 0xFF));
  if (wide && Chance(b.ctx.rng, 30)) v &= 0xFF;  // $00FF is two bytes
  s.keldra = wide ? SpellWord(b.ctx.rng, v) : SpellByte(b.ctx.rng, static_cast<uint8_t>(v));
  s.bytes.push_back(static_cast<uint8_t>(v & 0xFF));
  if (wide) s.bytes.push_back(static_cast<uint8_t>(v >> 8));
  Emit(b, std::move(s));
  return true;
}

bool String(Builder& b, int room, bool screen) {
  int length = std::min(room, Between(b.ctx.rng, 0, 14));
  char quote = screen ? '\'' : '"';
  Stmt s = DataStmt(StmtKind::Text);
  s.screen = screen;
  while (static_cast<int>(s.text.size()) < length) {
    char c = static_cast<char>(Between(b.ctx.rng, 0x20, 0x7E));
    if (c != quote) s.text += c;
  }
  for (char c : s.text) {
    uint8_t ch = static_cast<uint8_t>(c);
    s.bytes.push_back(screen ? ScreenCode(ch) : ch);
  }
  s.keldra = quote + s.text + quote;
  Emit(b, std::move(s));
  return true;
}

std::string PatternRow(Builder& b, uint8_t& byte) {
  std::string row;
  for (int bit = 0; bit < 8; ++bit) {
    bool one = Chance(b.ctx.rng, 45);
    byte = static_cast<uint8_t>((byte << 1) | (one ? 1 : 0));
    row += one ? "*Xx"[Below(b.ctx.rng, 3)] : '.';
    if (Chance(b.ctx.rng, 8)) row += ' ';
  }
  return row;
}

// Bit patterns may span lines and hold comments; blanks between the bits do not count.
bool Pattern(Builder& b, int room) {
  int count = std::min(room, Between(b.ctx.rng, 0, 3));
  Stmt s = DataStmt(StmtKind::Bytes);
  s.keldra = "[";
  for (int i = 0; i < count; ++i) {
    uint8_t byte = 0;
    if (i > 0) s.keldra += Chance(b.ctx.rng, 30) ? " ; row\n     " : (Chance(b.ctx.rng, 30) ? "\n     " : " ");
    s.keldra += PatternRow(b, byte);
    s.bytes.push_back(byte);
  }
  s.keldra += "]";
  Emit(b, std::move(s));
  return true;
}

// A bare "-" or "+" would swallow a following one of the same sign ("- -" reads as "--").
bool BareTempClash(Builder& b, const std::string& text) {
  return (text == "+" || text[0] == '-') && b.lastDataSign == text[0];
}

bool WordRef(Builder& b, int room) {
  if (room < 2) return false;
  Stmt s = DataStmt(StmtKind::Ref);
  s.value.hasTarget = true;
  s.value.target = ChooseTarget(b, 2);
  s.keldra = RefText(b, s.value.target);
  if (s.value.target.kind == TargetKind::Temp && BareTempClash(b, s.keldra)) {
    s.value.target = Target{TargetKind::BlockStart, static_cast<uint16_t>(b.index), 0};
    s.keldra = RefText(b, s.value.target);
  }
  char sign = s.value.target.kind == TargetKind::Temp ? s.keldra[0] : 0;
  Emit(b, std::move(s));
  b.lastDataSign = sign;
  return true;
}

bool SelectedRef(Builder& b, int room) {
  if (room < 1) return false;
  Stmt s = DataStmt(StmtKind::Ref);
  s.width = RefWidth::Byte;
  s.value.hasTarget = true;
  s.value.target = ChooseTarget(b, 1);
  if (s.value.target.kind == TargetKind::Temp) {
    s.value.target = Target{TargetKind::BlockStart, static_cast<uint16_t>(b.index), 0};
  }
  s.value.select = Chance(b.ctx.rng, 50) ? Select::Low : Select::High;
  s.keldra = (s.value.select == Select::Low ? "<" : ">") + RefText(b, s.value.target);
  Emit(b, std::move(s));
  return true;
}

// A "^" item to a label planned ahead, or a label now with its "^" item 128 bytes on.
bool PlannedNearItem(Builder& b, unsigned owed) {
  int id = NewLabel(b);
  Event e;
  bool back = owed ? (owed & kOweDataBack) != 0 : Chance(b.ctx.rng, 40);
  int ahead = owed || Chance(b.ctx.rng, 30) ? 127 : Between(b.ctx.rng, 0, 127);
  e.offset = static_cast<uint16_t>(back ? Here(b) + 127 : Here(b) + 1 + ahead);
  e.emits = back;
  e.target = Target{TargetKind::Label, static_cast<uint16_t>(b.index), static_cast<uint16_t>(id)};
  if (!Schedule(b, e)) {
    Current(b).labelOffset.pop_back();
    return false;
  }
  if (back) DefineLabelHere(b, id);
  else EmitNearRef(b, -1, e.target, 0);
  if (ahead == 127 || back) TakeOwed(b.ctx, back ? kOweDataBack : kOweDataAhead);
  return true;
}

// "^label": a one-byte distance from the end of the byte, as a branch would store it.
bool NearItem(Builder& b, int room) {
  if (room < 1) return false;
  int from = Here(b) + 1;
  unsigned owed = b.ctx.owed & (kOweDataAhead | kOweDataBack);
  if (!b.quiet && (owed || Chance(b.ctx.rng, 50))) return PlannedNearItem(b, owed);
  for (int id : b.defined) {
    if (Current(b).labelOffset[id] >= from - 128) {
      EmitNearRef(b, -1, Target{TargetKind::Label, static_cast<uint16_t>(b.index), static_cast<uint16_t>(id)}, 0);
      return true;
    }
  }
  return false;
}

bool AliasItem(Builder& b, int room) {
  std::vector<const Symbol*> scope;
  for (const Symbol& s : b.ctx.symbols) {
    if (s.block == -1 || s.block == b.index) scope.push_back(&s);
  }
  if (scope.empty()) return false;
  const Symbol& sym = *scope[Below(b.ctx.rng, static_cast<uint32_t>(scope.size()))];
  bool pick = sym.word && Chance(b.ctx.rng, 35);
  bool two = sym.word && !pick;
  if (room < (two ? 2 : 1)) return false;
  Stmt s = DataStmt(StmtKind::Bytes);
  bool high = pick && Chance(b.ctx.rng, 50);
  s.keldra = (pick ? (high ? ">" : "<") : "") + MixCase(b.ctx.rng, sym.name);
  s.bytes.push_back(static_cast<uint8_t>(high ? sym.value >> 8 : sym.value & 0xFF));
  if (two) s.bytes.push_back(static_cast<uint8_t>(sym.value >> 8));
  Emit(b, std::move(s));
  return true;
}

bool TempDefinition(Builder& b) {
  if (b.tempPlanned) return false;
  DefineTempHere(b);
  return true;
}

}  // namespace

bool MakeDataItem(Builder& b, int room) {
  switch (Weighted(b.ctx.rng, {20, 8, 8, 6, 12, 8, 6, 10, 3})) {
    case 0: return Number(b, room);
    case 1: return String(b, room, false);
    case 2: return String(b, room, true);
    case 3: return Pattern(b, room);
    case 4: return WordRef(b, room);
    case 5: return SelectedRef(b, room);
    case 6: return NearItem(b, room);
    case 7: return AliasItem(b, room);
    default: return TempDefinition(b);
  }
}

}  // namespace gen
