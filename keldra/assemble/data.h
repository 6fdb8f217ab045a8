// DATA items: numbers, strings, bit patterns, names.
#pragma once

namespace keldra {

struct SourceState;
struct Block;

/// Reads one DATA item, starting at the next token, and appends its bytes.
void ReadDataItem(SourceState& state, Block& block);

}  // namespace keldra
