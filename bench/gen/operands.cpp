// Operand expressions: each choice keeps to KELDRA's size rules, so that the form chosen
// (zero page or absolute) follows from how the operand is written.
#include "bench/gen/operands.hpp"

#include "bench/gen/spelling.hpp"

namespace gen {

namespace {

std::vector<const Symbol*> InScope(Builder& b, bool word, bool allowConst) {
  std::vector<const Symbol*> found;
  for (const Symbol& s : b.ctx.symbols) {
    if (s.word != word || (s.constant && !allowConst)) continue;
    if (s.block == -1 || s.block == b.index) found.push_back(&s);
  }
  return found;
}

const Symbol* PickSymbol(Builder& b, bool word, bool allowConst) {
  std::vector<const Symbol*> all = InScope(b, word, allowConst);
  return all.empty() ? nullptr : all[Below(b.ctx.rng, static_cast<uint32_t>(all.size()))];
}

// "+k" or "-k" with a small 8-bit literal k, added to `value`.
std::string SmallTerm(Builder& b, uint16_t& value) {
  uint8_t k = static_cast<uint8_t>(Between(b.ctx.rng, 1, 40));
  bool minus = Chance(b.ctx.rng, 30);
  value = static_cast<uint16_t>(minus ? value - k : value + k);
  return (minus ? "-" : "+") + SpellByte(b.ctx.rng, k);
}

char SelectChar(Select s) { return s == Select::High ? '>' : '<'; }

Select RandomSelect(Builder& b) { return Chance(b.ctx.rng, 50) ? Select::Low : Select::High; }

uint8_t InterestingByte(Builder& b) {
  switch (Below(b.ctx.rng, 5)) {
    case 0: return 0x00;
    case 1: return 0xFF;
    default: return static_cast<uint8_t>(NextBits(b.ctx.rng));
  }
}

uint16_t InterestingWord(Builder& b) {
  switch (Below(b.ctx.rng, 6)) {
    case 0: return static_cast<uint16_t>(Below(b.ctx.rng, 256));  // fits a byte, still absolute
    case 1: return 0xFFFF;
    case 2: return static_cast<uint16_t>(0xD000 + Below(b.ctx.rng, 0x400));
    default: return static_cast<uint16_t>(NextBits(b.ctx.rng));
  }
}

Operand ByteLiteral(Builder& b) {
  Operand o;
  uint8_t v = InterestingByte(b);
  o.value.addend = v;
  o.text = SpellByte(b.ctx.rng, v);
  return o;
}

Operand CharLiteral(Builder& b) {
  Operand o;
  uint8_t v = 0;
  o.text = SpellChar(b.ctx.rng, v);
  o.value.addend = v;
  return o;
}

Operand ByteSum(Builder& b) {
  Operand o;
  uint16_t v = InterestingByte(b);
  o.text = SpellByte(b.ctx.rng, static_cast<uint8_t>(v));
  o.text += SmallTerm(b, v);  // 8-bit terms stay 8-bit: only the low byte of the sum counts
  o.value.addend = v;
  return o;
}

Operand ByteSymbol(Builder& b, bool immediate) {
  const Symbol* s = PickSymbol(b, false, immediate);
  if (s == nullptr) return ByteLiteral(b);
  Operand o;
  uint16_t v = s->value;
  o.text = MixCase(b.ctx.rng, s->name);
  if (Chance(b.ctx.rng, 30)) o.text += SmallTerm(b, v);
  o.value.addend = v;
  return o;
}

Operand SelectedWordSymbol(Builder& b, bool immediate) {
  const Symbol* s = PickSymbol(b, true, immediate);
  if (s == nullptr) return ByteLiteral(b);
  Operand o;
  uint16_t v = s->value;
  o.value.select = RandomSelect(b);
  o.text = std::string(1, SelectChar(o.value.select)) + MixCase(b.ctx.rng, s->name);
  if (Chance(b.ctx.rng, 30)) o.text += SmallTerm(b, v);  // the selection takes the whole sum
  o.value.addend = v;
  return o;
}

Operand SelectedWordLiteral(Builder& b) {
  Operand o;
  uint16_t v = InterestingWord(b);
  o.value.select = RandomSelect(b);
  o.value.addend = v;
  o.text = std::string(1, SelectChar(o.value.select)) + SpellWord(b.ctx.rng, v);
  return o;
}

Operand SelectedTarget(Builder& b, int ahead) {
  Operand o;
  o.value.hasTarget = true;
  o.value.target = ChooseTarget(b, ahead);
  o.value.select = RandomSelect(b);
  o.text = std::string(1, SelectChar(o.value.select)) + RefText(b, o.value.target);
  if (o.value.target.kind != TargetKind::Temp && Chance(b.ctx.rng, 40)) {
    o.text += SmallTerm(b, o.value.addend);
  }
  return o;
}

Operand WordLiteral(Builder& b) {
  Operand o;
  uint16_t v = InterestingWord(b);
  o.value.addend = v;
  o.text = SpellWord(b.ctx.rng, v);
  return o;
}

Operand WordSum(Builder& b) {
  Operand o;
  uint16_t v = InterestingWord(b);
  o.text = SpellWord(b.ctx.rng, v);
  o.text += SmallTerm(b, v);  // after the spelling: SmallTerm changes v
  o.value.addend = v;
  return o;
}

Operand WordSymbol(Builder& b) {
  const Symbol* s = PickSymbol(b, true, false);
  if (s == nullptr) return WordLiteral(b);
  Operand o;
  uint16_t v = s->value;
  o.text = MixCase(b.ctx.rng, s->name);
  if (Chance(b.ctx.rng, 30)) o.text += SmallTerm(b, v);
  o.value.addend = v;
  return o;
}

// A byte alias plus a 16-bit literal: one 16-bit term makes the whole operand absolute.
Operand ByteSymbolPlusWord(Builder& b) {
  const Symbol* s = PickSymbol(b, false, false);
  if (s == nullptr) return WordSum(b);
  Operand o;
  uint16_t k = static_cast<uint16_t>(Between(b.ctx.rng, 0, 0x1000));
  o.value.addend = static_cast<uint16_t>(s->value + k);
  o.text = MixCase(b.ctx.rng, s->name) + "+" + SpellWord(b.ctx.rng, k);
  return o;
}

std::string Addend(Builder& b, uint16_t& addend) {
  if (Chance(b.ctx.rng, 70)) return SmallTerm(b, addend);
  const Symbol* s = PickSymbol(b, false, false);
  if (s == nullptr) return SmallTerm(b, addend);
  addend = static_cast<uint16_t>(addend + s->value);
  return "+" + MixCase(b.ctx.rng, s->name);
}

Operand WordTarget(Builder& b, int ahead) {
  Operand o;
  o.value.hasTarget = true;
  o.value.target = ChooseTarget(b, ahead);
  o.text = RefText(b, o.value.target);
  if (o.value.target.kind != TargetKind::Temp && Chance(b.ctx.rng, 30)) {
    o.text += Addend(b, o.value.addend);
  }
  return o;
}

Target LocalBackward(Builder& b) {
  int id = b.defined[Below(b.ctx.rng, static_cast<uint32_t>(b.defined.size()))];
  return Target{TargetKind::Label, static_cast<uint16_t>(b.index), static_cast<uint16_t>(id)};
}

bool LocalAhead(Builder& b, int ahead, Target& t) {
  if (b.quiet) return false;
  int id = NewLabel(b);
  Event e;
  e.offset = static_cast<uint16_t>(Here(b) + ahead + Between(b.ctx.rng, 0, 300));
  e.target = Target{TargetKind::Label, static_cast<uint16_t>(b.index), static_cast<uint16_t>(id)};
  bool planned = Schedule(b, e);
  for (int shift = 1; !planned && shift <= 2; ++shift) {
    e.offset = static_cast<uint16_t>(e.offset + 1);  // just past a planned branch
    planned = Schedule(b, e);
  }
  if (!planned) {
    Current(b).labelOffset.pop_back();  // the id was the last one made
    return false;
  }
  t = e.target;
  return true;
}

bool TempAhead(Builder& b, int ahead, Target& t) {
  uint16_t next = static_cast<uint16_t>(Current(b).tempOffset.size());
  t = Target{TargetKind::Temp, static_cast<uint16_t>(b.index), next};
  if (b.tempPlanned) return true;
  if (b.quiet) return false;
  Event e;
  e.offset = static_cast<uint16_t>(Here(b) + ahead + Between(b.ctx.rng, 0, 200));
  e.target = t;
  if (!Schedule(b, e)) return false;
  b.tempPlanned = true;
  return true;
}

Target OtherBlock(Builder& b) {
  const Program& p = b.ctx.program;
  uint16_t j = static_cast<uint16_t>(Below(b.ctx.rng, static_cast<uint32_t>(p.blocks.size())));
  if (j >= b.index) return Target{TargetKind::Label, j, 0};  // every block starts with l0
  const Block& other = p.blocks[j];
  uint16_t id = static_cast<uint16_t>(Below(b.ctx.rng, static_cast<uint32_t>(other.labelOffset.size())));
  if (other.labelOffset[id] < 0) id = 0;
  return Target{TargetKind::Label, j, id};
}

}  // namespace

Target ChooseTarget(Builder& b, int ahead) {
  const Program& p = b.ctx.program;
  Target t{TargetKind::BlockStart, static_cast<uint16_t>(Below(b.ctx.rng, static_cast<uint32_t>(p.blocks.size()))), 0};
  int temps = static_cast<int>(Current(b).tempOffset.size());
  switch (Weighted(b.ctx.rng, {30, 20, 10, 15, temps > 0 ? 8 : 0, 6})) {
    case 0: return LocalBackward(b);
    case 1: return LocalAhead(b, ahead, t) ? t : LocalBackward(b);
    case 3: return OtherBlock(b);
    case 4: {
      int back = temps >= 2 && Chance(b.ctx.rng, 30) ? 2 : 1;
      return Target{TargetKind::Temp, static_cast<uint16_t>(b.index), static_cast<uint16_t>(temps - back)};
    }
    case 5: return TempAhead(b, ahead, t) ? t : LocalBackward(b);
    default: return t;
  }
}

Operand ByteOperand(Builder& b, bool immediate, bool allowTarget, int ahead) {
  switch (Weighted(b.ctx.rng, {30, immediate ? 8 : 3, 15, 8, 6, allowTarget ? 12 : 0, 6})) {
    case 1: return CharLiteral(b);
    case 2: return ByteSymbol(b, immediate);
    case 3: return SelectedWordSymbol(b, immediate);
    case 4: return SelectedWordLiteral(b);
    case 5: return SelectedTarget(b, ahead);
    case 6: return ByteSum(b);
    default: return ByteLiteral(b);
  }
}

Operand TargetOperand(Builder& b, int ahead) { return WordTarget(b, ahead); }

Operand WordOperand(Builder& b, bool allowTarget, int ahead) {
  switch (Weighted(b.ctx.rng, {30, 15, 4, allowTarget ? 35 : 0, 6})) {
    case 1: return WordSymbol(b);
    case 2: return ByteSymbolPlusWord(b);
    case 3: return WordTarget(b, ahead);
    case 4: return WordSum(b);
    default: return WordLiteral(b);
  }
}

}  // namespace gen
