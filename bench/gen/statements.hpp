// The statements a block is made of: CODE instructions and pseudo-operations, DATA items.
#pragma once
#include "bench/gen/context.hpp"

namespace gen {

/// An instruction with opcode index `op` and a fitting operand; false if it needs more
/// than `room` bytes.
bool MakeInsn(Builder& b, int op, int room);

/// A branch (opcode index `op`) to a label, a temporary label or an address, sometimes at
/// exactly the longest distance either way.
bool MakeBranch(Builder& b, int op, int room);

/// A long conditional jump, JEQ to JVS.
bool MakeLongJump(Builder& b, int room);

/// DAT, BYT or DATW with an operand.
bool MakeDataPseudoOp(Builder& b, int room);

/// An instruction without label operands that fits `room`; it plans nothing.
void EmitFiller(Builder& b, int room);

/// One DATA item: number, string, bit pattern, reference or alias.
bool MakeDataItem(Builder& b, int room);

}  // namespace gen
