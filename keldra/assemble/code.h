// CODE and DATA blocks: the block reader and the CODE statement.
#pragma once
#include <cstdint>

namespace keldra {

struct SourceState;
struct Block;

/// Reads a block after its keyword (kind 0 after "CODE", 1 after "DATA"):
/// the name, the head declarations and everything up to its end keyword. A
/// block the LAYOUT section does not list is passed over unread.
void ReadBlock(SourceState& state, uint16_t kind);

/// Assembles one CODE statement; false, with the token still pending, when
/// the next token starts none (the caller then defines a label with it).
bool AssembleStatement(SourceState& state, Block& block);

}  // namespace keldra
