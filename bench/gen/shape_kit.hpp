// Small helpers shared by the stress shapes: blocks appended in LAYOUT order, instructions
// written out by hand, and label values.
#pragma once
#include <cstdint>
#include <string>

#include "bench/gen/context.hpp"

namespace gen {

/// Where every shape but nearrefs starts.
inline constexpr uint16_t kShapeStart = 0x0800;

/// Appends a block to the program, the LAYOUT and the source order, and returns it.
Block& StartShapeBlock(Program& p, const std::string& name, bool data, uint16_t address);

/// An instruction `mnemonic` in `mode`, with KELDRA's operand text and its value.
Stmt ShapeInsn(const char* mnemonic, Mode mode, const std::string& operand, Value value = {});

/// The value of label `id` of block `block`.
Value LabelValue(uint16_t block, int id);

/// The value of the temporary label `index` of block `block`.
Value TempValue(uint16_t block, int index);

/// The shapes that exercise the name tables, `count` names each: distinct labels, labels
/// or aliases sharing one hash, temporary labels.
void DistinctLabels(Builder& b, int count);
void SharedHashLabels(Builder& b, int count);
void SharedHashAliases(Builder& b, int count);
void TemporaryLabels(Builder& b, int count);

}  // namespace gen
