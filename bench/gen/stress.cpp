// The stress source: many NEAR jumps to numbers (one long chain in KELDRA's NearJump
// table) and many references to one label (one long chain in a block's fixup table).
#include "bench/gen/context.hpp"
#include "bench/gen/generate.hpp"
#include "bench/gen/spelling.hpp"

namespace gen {

namespace {

void NumericBranch(Builder& b, int op) {
  Stmt s;
  s.opcode = op;
  s.keldra = "BNE";
  int from = HereAddress(b) + 2;
  s.value.addend = static_cast<uint16_t>(from + Between(b.ctx.rng, -128, 127));
  s.operand = "$" + HexWord(s.value.addend).substr(1);
  Emit(b, std::move(s));
}

void LabelByte(Builder& b, int op, bool high) {
  Stmt s;
  s.opcode = op;
  s.keldra = high ? "LDX" : "LDA";
  s.value.hasTarget = true;
  s.value.target = Target{TargetKind::Label, 0, 0};
  s.value.select = high ? Select::High : Select::Low;
  s.operand = high ? "#>l0" : "#<l0";
  Emit(b, std::move(s));
}

}  // namespace

void GenerateStress(uint64_t seed, Program& p) { GenerateStress(seed, 10000, p); }

void GenerateStress(uint64_t seed, int references, Program& p) {
  Rng rng = MakeRng(seed);
  GenContext ctx{p, rng, {}, {}, {}};
  p.seed = seed;
  p.start = 0x0801;
  Block main;
  main.name = "main";
  main.address = p.start;
  p.blocks.push_back(main);
  p.sourceOrder.push_back(0);
  p.layout.push_back(LayoutEntry{true, p.start, "$0801", 0});
  p.layout.push_back(LayoutEntry{false, 0, "", 0});
  Builder b{ctx, 0, {}, {}, {}};
  DefineLabelHere(b, NewLabel(b));
  int bne = FindOpcode("bne", Mode::Relative);
  int lda = FindOpcode("lda", Mode::Immediate), ldx = FindOpcode("ldx", Mode::Immediate);
  for (int i = 0; i < references; ++i) {
    NumericBranch(b, bne);
    NumericBranch(b, bne);
    LabelByte(b, i % 2 ? ldx : lda, i % 2 != 0);
  }
  p.end = static_cast<uint16_t>(p.start + p.blocks[0].size);
}

}  // namespace gen
