// Emission and the plan of exact-offset events for one block.
#include "bench/gen/context.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/gen/spelling.hpp"

namespace gen {

namespace {

int SpanOf(const Event& e) { return e.emits ? (e.opcode >= 0 ? 2 : 1) : 0; }

bool Clashes(const Event& a, const Event& b) {
  int sa = SpanOf(a), sb = SpanOf(b);
  if (sa > 0 && sb > 0 && a.offset == b.offset) return true;
  if (sa > 0 && b.offset > a.offset && b.offset < a.offset + sa) return true;
  return sb > 0 && a.offset > b.offset && a.offset < b.offset + sb;
}

void RunEvent(Builder& b, const Event& e) {
  if (e.emits) {
    EmitNearRef(b, e.opcode, e.target, 0);
  } else if (e.target.kind == TargetKind::Temp) {
    DefineTempHere(b);
    b.tempPlanned = false;
  } else {
    DefineLabelHere(b, e.target.index);
  }
}

}  // namespace

bool TakeOwed(GenContext& ctx, unsigned what) {
  if ((ctx.owed & what) == 0) return false;
  ctx.owed &= ~what;
  return true;
}

Block& Current(Builder& b) { return b.ctx.program.blocks[b.index]; }

uint16_t Here(Builder& b) { return Current(b).size; }

uint16_t HereAddress(Builder& b) { return static_cast<uint16_t>(Current(b).address + Here(b)); }

void Emit(Builder& b, Stmt stmt) {
  Block& blk = Current(b);
  stmt.offset = blk.size;
  if (stmt.kind == StmtKind::Label && stmt.value.target.kind == TargetKind::Label) {
    blk.labelOffset[stmt.value.target.index] = blk.size;
    b.defined.push_back(stmt.value.target.index);
  }
  if (stmt.kind == StmtKind::Label && stmt.value.target.kind == TargetKind::Temp) {
    blk.tempOffset.push_back(blk.size);
  }
  if (stmt.need == Need::Data) b.lastDataSign = 0;
  blk.size = static_cast<uint16_t>(blk.size + StmtSize(stmt));
  if (stmt.kind != StmtKind::Label) ++b.statements;
  if (stmt.kind == StmtKind::Insn || stmt.kind == StmtKind::LongJump) ++b.instructions;
  blk.stmts.push_back(std::move(stmt));
}

int NewLabel(Builder& b) {
  Current(b).labelOffset.push_back(-1);
  return static_cast<int>(Current(b).labelOffset.size()) - 1;
}

void DefineLabelHere(Builder& b, int id) {
  Stmt s;
  s.kind = StmtKind::Label;
  s.need = Need::Either;
  s.value.hasTarget = true;
  s.value.target = Target{TargetKind::Label, static_cast<uint16_t>(b.index), static_cast<uint16_t>(id)};
  s.keldra = MixCase(b.ctx.rng, KeldraLabelName(Current(b), id)) + (Chance(b.ctx.rng, 10) ? " :" : ":");
  Emit(b, std::move(s));
}

void DefineTempHere(Builder& b) {
  Stmt s;
  s.kind = StmtKind::Label;
  s.need = Need::Either;
  s.value.hasTarget = true;
  uint16_t n = static_cast<uint16_t>(Current(b).tempOffset.size());
  s.value.target = Target{TargetKind::Temp, static_cast<uint16_t>(b.index), n};
  s.keldra = "&";
  Emit(b, std::move(s));
}

bool Schedule(Builder& b, const Event& event) {
  if (event.offset < Here(b)) return false;
  for (const Event& e : b.events) {
    if (Clashes(e, event)) return false;
  }
  auto at = std::upper_bound(b.events.begin(), b.events.end(), event,
                             [](const Event& x, const Event& y) { return x.offset < y.offset; });
  b.events.insert(at, event);
  return true;
}

int Room(const Builder& b) {
  if (b.events.empty()) return 0xFFFF;
  return b.events.front().offset - b.ctx.program.blocks[b.index].size;
}

bool RunDueEvents(Builder& b) {
  if (b.events.empty() || b.events.front().offset > Here(b)) return false;
  if (b.events.front().offset < Here(b)) {
    std::fprintf(stderr, "keldra-gen: internal fault: an event was passed over\n");
    std::exit(3);
  }
  // Definitions first, so that a near reference due at the same offset may name them.
  auto due = std::stable_partition(b.events.begin(), b.events.end(),
                                   [&](const Event& e) { return e.offset == Here(b) && !e.emits; });
  std::vector<Event> now(b.events.begin(), due);
  b.events.erase(b.events.begin(), due);
  for (const Event& e : now) RunEvent(b, e);
  if (!b.events.empty() && b.events.front().offset == Here(b)) {
    Event e = b.events.front();
    b.events.erase(b.events.begin());
    RunEvent(b, e);
  }
  return true;
}

std::string RefText(Builder& b, const Target& target) {
  const Program& p = b.ctx.program;
  if (target.kind == TargetKind::BlockStart) return MixCase(b.ctx.rng, p.blocks[target.block].name);
  if (target.kind == TargetKind::Temp) {
    int back = static_cast<int>(Current(b).tempOffset.size()) - target.index;
    return back <= 0 ? "+" : std::string(static_cast<size_t>(back), '-');
  }
  std::string label = MixCase(b.ctx.rng, KeldraLabelName(p.blocks[target.block], target.index));
  if (target.block == b.index && !Chance(b.ctx.rng, 5)) return label;
  return MixCase(b.ctx.rng, p.blocks[target.block].name) + "|" + label;
}

void EmitNearRef(Builder& b, int op, const Target& target, uint16_t addend) {
  Stmt s;
  s.value.hasTarget = true;
  s.value.target = target;
  s.value.addend = addend;
  std::string text = RefText(b, target);
  if (addend != 0) text += "+" + SpellByte(b.ctx.rng, static_cast<uint8_t>(addend));
  if (op < 0) {
    s.kind = StmtKind::Ref;
    s.need = Need::Data;
    s.width = RefWidth::Near;
    s.keldra = "^" + text;
  } else {
    s.kind = StmtKind::Insn;
    s.opcode = op;
    s.keldra = MixCase(b.ctx.rng, kOpcodes[op].mnemonic);
    s.operand = text;
  }
  Emit(b, std::move(s));
}

}  // namespace gen
