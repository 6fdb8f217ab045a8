// The operand of a CODE statement: prefixes, a sum of terms, the form.
#pragma once
#include <cstdint>

#include "keldra/base/diagnostics.h"
#include "keldra/opcodes/opcode_table.h"

namespace keldra {

struct SourceState;
struct Block;
struct Fixup;

/// What an operand says once it has been read.
struct Operand {
  bool immediate = false;          ///< "#" seen
  bool indirect = false;           ///< "(" seen
  ParamSize size = SizeByte;       ///< size class of the value
  uint16_t sum = 0;                ///< the numbers and aliases, summed in 16 bits
  Fixup* reference = nullptr;      ///< the label term, if the first term named one
  ParamType form = ParamZeroPage;  ///< addressing form from the syntax and size
  SourcePosition afterTerms{"", 0};  ///< the token that ended the terms
};

/// Reads one operand. firstByte is the offset its first byte will have in
/// the block (a label reference is completed there).
Operand ReadOperand(SourceState& state, Block& block, uint16_t firstByte);

}  // namespace keldra
