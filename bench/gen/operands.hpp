// Operand expressions in KELDRA's spelling, with the value they stand for.
#pragma once
#include <string>

#include "bench/gen/context.hpp"

namespace gen {

/// An operand: what it means and how KELDRA writes it.
struct Operand {
  Value value;
  std::string text;
};

/// A target for an operand of any distance; `ahead` is the size of the statement being
/// made, so that a label planned ahead lies after it.
Target ChooseTarget(Builder& b, int ahead);

/// An 8-bit-class operand (literal, byte alias, "<"/">" selection, ...). Constants are
/// offered only for immediates; targets only when `allowTarget`.
Operand ByteOperand(Builder& b, bool immediate, bool allowTarget, int ahead);

/// A 16-bit-class operand (16-bit literal, word alias, label, label+N, ...).
Operand WordOperand(Builder& b, bool allowTarget, int ahead);

/// A 16-bit operand that names a target, possibly with an addend.
Operand TargetOperand(Builder& b, int ahead);

}  // namespace gen
