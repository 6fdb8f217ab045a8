// The stress shapes of the name tables: many labels, labels and aliases whose names share
// one hash, and temporary labels.
//
// KELDRA's name hash keeps only the last six characters of a longer name, so names with a
// common ending, like draw_sprite and move_sprite, all share one hash.
#include "bench/gen/shape_kit.hpp"
#include "bench/gen/spelling.hpp"

namespace gen {

namespace {

constexpr const char kSharedEnding[] = "_sprite";
constexpr uint16_t kAliasBase = 0x4000;

}  // namespace

// "lI: JMP lJ" `count` times, J spread over all the labels: distinct labels and
// references, most of them forward.
void DistinctLabels(Builder& b, int count) {
  for (int i = 0; i < count; ++i) NewLabel(b);
  for (int i = 0; i < count; ++i) {
    DefineLabelHere(b, i);
    int to = static_cast<int>((i * 7919L) % count);
    Emit(b, ShapeInsn("jmp", Mode::Absolute, KeldraLabelName(Current(b), to), LabelValue(0, to)));
  }
}

// The same program with every label named "lI_sprite".
void SharedHashLabels(Builder& b, int count) {
  Current(b).labelEnding = kSharedEnding;
  DistinctLabels(b, count);
}

// "ALIASW aI_sprite = $XXXX" at the top level, and "LDA aI_sprite" for each; the peers
// are given the values.
void SharedHashAliases(Builder& b, int count) {
  Program& p = b.ctx.program;
  for (int i = 0; i < count; ++i) {
    std::string name = "a" + std::to_string(i) + kSharedEnding;
    uint16_t value = static_cast<uint16_t>(kAliasBase + i);
    p.declarations.push_back(MixCase(b.ctx.rng, "ALIASW") + " " + name + " = " + HexWord(value));
    Value v;
    v.addend = value;
    Emit(b, ShapeInsn("lda", Mode::Absolute, MixCase(b.ctx.rng, name), v));
  }
}

// "& BNE -" and "& BEQ +" in turn: each temporary label named once, back or ahead.
void TemporaryLabels(Builder& b, int count) {
  for (int i = 0; i < count; ++i) {
    DefineTempHere(b);
    bool back = i % 2 == 0;
    int target = back ? i : i + 1;
    if (!back && i + 1 == count) target = i;  // the last one has no "&" after it
    std::string text = target == i ? "-" : "+";
    Emit(b, ShapeInsn(back ? "bne" : "beq", Mode::Relative, text, TempValue(static_cast<uint16_t>(b.index), target)));
  }
}

}  // namespace gen
