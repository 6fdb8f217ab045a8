// The stress shapes of about 60 KB each, for timing KELDRA where its tables grow longest:
// many distinct labels, one long DATA table, and 2,000 blocks.
#include "bench/gen/context.hpp"
#include "bench/gen/generate.hpp"

namespace gen {

namespace {

constexpr uint16_t kShapeStart = 0x0800;
constexpr int kLabels = 20000;
constexpr int kTableRows = 7500;
constexpr int kBlocks = 2000;

Block& StartBlock(Program& p, const std::string& name, bool data, uint16_t address) {
  Block blk;
  blk.name = name;
  blk.data = data;
  blk.address = address;
  p.blocks.push_back(blk);
  p.sourceOrder.push_back(static_cast<int>(p.blocks.size()) - 1);
  p.layout.push_back(LayoutEntry{false, 0, "", static_cast<uint16_t>(p.blocks.size() - 1)});
  return p.blocks.back();
}

Stmt Insn(const char* mnemonic, Mode mode, const std::string& operand, Value value = {}) {
  Stmt s;
  s.opcode = FindOpcode(mnemonic, mode);
  s.keldra = mnemonic;
  s.operand = operand;
  s.value = value;
  return s;
}

Value LabelValue(uint16_t block, int id) {
  Value v;
  v.hasTarget = true;
  v.target = Target{TargetKind::Label, block, static_cast<uint16_t>(id)};
  return v;
}

// "lI: JMP lJ" 20,000 times, J spread over all the labels: 20,000 distinct labels and
// references, most of them forward.
void DistinctLabels(Builder& b) {
  for (int i = 0; i < kLabels; ++i) NewLabel(b);
  for (int i = 0; i < kLabels; ++i) {
    DefineLabelHere(b, i);
    int to = static_cast<int>((i * 7919L) % kLabels);
    Emit(b, Insn("jmp", Mode::Absolute, LabelName(to), LabelValue(0, to)));
  }
}

// 60,000 one-byte items, eight to a row, in every literal form.
void DataTable(Builder& b) {
  for (int row = 0; row < kTableRows; ++row) {
    Stmt s;
    s.kind = StmtKind::Bytes;
    s.need = Need::Data;
    s.keldra = "1 2 3 4 $05 $06 %00000111 '@'";
    s.bytes = {1, 2, 3, 4, 5, 6, 7, 0};
    Emit(b, std::move(s));
  }
}

// Block i: "loop: LDA #1 STA $D020 DEX BNE loop JSR next JMP next|loop RTS".
void CallingBlock(Builder& b, int next) {
  DefineLabelHere(b, NewLabel(b));
  Value one;
  one.addend = 1;
  Emit(b, Insn("lda", Mode::Immediate, "#1", one));
  Value border;
  border.addend = 0xD020;
  Emit(b, Insn("sta", Mode::Absolute, "$D020", border));
  Emit(b, Insn("dex", Mode::Implied, ""));
  Emit(b, Insn("bne", Mode::Relative, LabelName(0), LabelValue(static_cast<uint16_t>(b.index), 0)));
  std::string name = b.ctx.program.blocks[next].name;
  Value start;
  start.hasTarget = true;
  start.target = Target{TargetKind::BlockStart, static_cast<uint16_t>(next), 0};
  Emit(b, Insn("jsr", Mode::Absolute, name, start));
  Emit(b, Insn("jmp", Mode::Absolute, name + "|" + LabelName(0), LabelValue(static_cast<uint16_t>(next), 0)));
  Emit(b, Insn("rts", Mode::Implied, ""));
}

void ManyBlocks(GenContext& ctx) {
  Program& p = ctx.program;
  constexpr uint16_t kBlockSize = 15;  // the bytes of CallingBlock
  for (int i = 0; i < kBlocks; ++i) {
    StartBlock(p, "b" + std::to_string(i), false, static_cast<uint16_t>(kShapeStart + i * kBlockSize));
  }
  for (int i = 0; i < kBlocks; ++i) {
    Builder b{ctx, i, {}, {}, {}};
    CallingBlock(b, (i + 1) % kBlocks);
  }
}

}  // namespace

bool GenerateShape(const std::string& shape, uint64_t seed, Program& p) {
  if (shape == "nearrefs") {
    GenerateStress(seed, p);
    return true;
  }
  if (shape != "labels" && shape != "table" && shape != "blocks") return false;
  Rng rng = MakeRng(seed);
  GenContext ctx{p, rng, {}, {}, {}};
  p.seed = seed;
  p.start = kShapeStart;
  p.layout.push_back(LayoutEntry{true, kShapeStart, "$0800", 0});
  if (shape == "blocks") {
    ManyBlocks(ctx);
  } else {
    StartBlock(p, shape == "table" ? "table" : "main", shape == "table", kShapeStart);
    Builder b{ctx, 0, {}, {}, {}};
    if (shape == "table") DataTable(b);
    else DistinctLabels(b);
  }
  const Block& last = p.blocks.back();
  p.end = static_cast<uint16_t>(last.address + last.size);
  return true;
}

}  // namespace gen
