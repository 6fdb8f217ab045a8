// The stress shapes of up to about 60 KB each, for timing KELDRA where its tables grow
// longest: many labels, one long DATA table, many blocks. Each takes a count (by default
// the largest that fits) so that a shape can be measured at two sizes.
#include "bench/gen/context.hpp"
#include "bench/gen/generate.hpp"
#include "bench/gen/shape_kit.hpp"
#include "bench/gen/spelling.hpp"

namespace gen {

namespace {

// One stress shape: its name, its default (and largest) count, whether it is one block.
struct ShapeInfo {
  const char* name;
  int count;
  bool oneBlock;
  bool data;
};

constexpr ShapeInfo kShapes[] = {
    {"nearrefs", 10000, true, false},    {"labels", 20000, true, false},
    {"hashlabels", 20000, true, false},  {"hashaliases", 10000, true, false},
    {"temps", 30000, true, false},       {"table", 7500, true, true},
    {"blocks", 2000, false, false},      {"tinyblocks", 16000, false, false},
    {"layout", 10000, false, false},
};

const ShapeInfo* FindShape(const std::string& name) {
  for (const ShapeInfo& s : kShapes) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// Eight one-byte items to a row, in every literal form.
void DataTable(Builder& b, int rows) {
  for (int row = 0; row < rows; ++row) {
    Stmt s;
    s.kind = StmtKind::Bytes;
    s.need = Need::Data;
    s.keldra = "1 2 3 4 $05 $06 %00000111 '@'";
    s.bytes = {1, 2, 3, 4, 5, 6, 7, 0};
    Emit(b, std::move(s));
  }
}

Value BlockValue(int block) {
  Value v;
  v.hasTarget = true;
  v.target = Target{TargetKind::BlockStart, static_cast<uint16_t>(block), 0};
  return v;
}

// Block i: "loop: LDA #1 STA $D020 DEX BNE loop JSR next JMP next|loop RTS".
void CallingBlock(Builder& b, int next) {
  DefineLabelHere(b, NewLabel(b));
  Value one;
  one.addend = 1;
  Emit(b, ShapeInsn("lda", Mode::Immediate, "#1", one));
  Value border;
  border.addend = 0xD020;
  Emit(b, ShapeInsn("sta", Mode::Absolute, "$D020", border));
  Emit(b, ShapeInsn("dex", Mode::Implied, ""));
  Emit(b, ShapeInsn("bne", Mode::Relative, LabelName(0), LabelValue(static_cast<uint16_t>(b.index), 0)));
  std::string name = b.ctx.program.blocks[next].name;
  Emit(b, ShapeInsn("jsr", Mode::Absolute, name, BlockValue(next)));
  Emit(b, ShapeInsn("jmp", Mode::Absolute, name + "|" + LabelName(0), LabelValue(static_cast<uint16_t>(next), 0)));
  Emit(b, ShapeInsn("rts", Mode::Implied, ""));
}

// Blocks of 15 bytes, each calling the next.
void ManyBlocks(GenContext& ctx, int count) {
  Program& p = ctx.program;
  constexpr uint16_t kBlockSize = 15;  // the bytes of CallingBlock
  for (int i = 0; i < count; ++i) {
    StartShapeBlock(p, "b" + std::to_string(i), false, static_cast<uint16_t>(kShapeStart + i * kBlockSize));
  }
  for (int i = 0; i < count; ++i) {
    Builder b{ctx, i, {}, {}, {}};
    CallingBlock(b, (i + 1) % count);
  }
}

// Blocks of one byte each ("CODE bI RTS ENDC"), all listed in LAYOUT one after another.
void TinyBlocks(GenContext& ctx, int count) {
  Program& p = ctx.program;
  for (int i = 0; i < count; ++i) {
    StartShapeBlock(p, "b" + std::to_string(i), false, static_cast<uint16_t>(kShapeStart + i));
  }
  for (int i = 0; i < count; ++i) {
    Builder b{ctx, i, {}, {}, {}};
    Emit(b, ShapeInsn("rts", Mode::Implied, ""));
  }
}

// Every block at an address of its own in LAYOUT, "$XXXX: bI", five bytes apart; block I
// is "JMP bJ" and two zero bytes of gap follow it. (Each block also takes three bytes of
// KELDRA's block buffer beyond its own, so 10,000 blocks must stay this small.)
void LayoutBlocks(GenContext& ctx, int count) {
  Program& p = ctx.program;
  constexpr uint16_t kStride = 5;
  for (int i = 0; i < count; ++i) {
    uint16_t address = static_cast<uint16_t>(kShapeStart + i * kStride);
    if (i > 0) p.layout.push_back(LayoutEntry{true, address, HexWord(address), 0});
    StartShapeBlock(p, "b" + std::to_string(i), false, address);
  }
  for (int i = 0; i < count; ++i) {
    Builder b{ctx, i, {}, {}, {}};
    int next = (i + 1) % count;
    Emit(b, ShapeInsn("jmp", Mode::Absolute, MixCase(ctx.rng, p.blocks[next].name), BlockValue(next)));
  }
}

void OneBlockShape(GenContext& ctx, const ShapeInfo& shape, int count) {
  std::string name = shape.data ? "table" : "main";
  StartShapeBlock(ctx.program, name, shape.data, kShapeStart);
  Builder b{ctx, 0, {}, {}, {}};
  std::string which = shape.name;
  if (which == "table") DataTable(b, count);
  else if (which == "labels") DistinctLabels(b, count);
  else if (which == "hashlabels") SharedHashLabels(b, count);
  else if (which == "hashaliases") SharedHashAliases(b, count);
  else TemporaryLabels(b, count);
}

}  // namespace

Block& StartShapeBlock(Program& p, const std::string& name, bool data, uint16_t address) {
  Block blk;
  blk.name = name;
  blk.data = data;
  blk.address = address;
  p.blocks.push_back(blk);
  p.sourceOrder.push_back(static_cast<int>(p.blocks.size()) - 1);
  p.layout.push_back(LayoutEntry{false, 0, "", static_cast<uint16_t>(p.blocks.size() - 1)});
  return p.blocks.back();
}

Stmt ShapeInsn(const char* mnemonic, Mode mode, const std::string& operand, Value value) {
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

Value TempValue(uint16_t block, int index) {
  Value v;
  v.hasTarget = true;
  v.target = Target{TargetKind::Temp, block, static_cast<uint16_t>(index)};
  return v;
}

int ShapeCount(const std::string& shape) {
  const ShapeInfo* info = FindShape(shape);
  return info == nullptr ? 0 : info->count;
}

bool GenerateShape(const std::string& shape, uint64_t seed, Program& p) {
  return GenerateShape(shape, seed, ShapeCount(shape), p);
}

bool GenerateShape(const std::string& shape, uint64_t seed, int count, Program& p) {
  const ShapeInfo* info = FindShape(shape);
  if (info == nullptr || count < 1 || count > info->count) return false;
  if (shape == "nearrefs") {
    GenerateStress(seed, count, p);
    return true;
  }
  Rng rng = MakeRng(seed);
  GenContext ctx{p, rng, {}, {}, {}};
  p.seed = seed;
  p.start = kShapeStart;
  p.layout.push_back(LayoutEntry{true, kShapeStart, "$0800", 0});
  if (shape == "blocks") ManyBlocks(ctx, count);
  else if (shape == "tinyblocks") TinyBlocks(ctx, count);
  else if (shape == "layout") LayoutBlocks(ctx, count);
  else OneBlockShape(ctx, *info, count);
  const Block& last = p.blocks.back();
  p.end = static_cast<uint16_t>(last.address + last.size);
  return true;
}

}  // namespace gen
