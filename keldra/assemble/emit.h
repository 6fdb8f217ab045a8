// Appending assembled bytes to a block, inside the bounds of blockBytes.
#pragma once
#include <cstdint>

#include "keldra/base/diagnostics.h"

namespace keldra {

struct Block;

/// Remembers where the statement or item being assembled stands, so that a
/// block that outgrows the buffer is reported there.
void SetItemPosition(SourcePosition where);

/// The position SetItemPosition sets, for a reader that sets it at every item
/// of a block: found once, it costs a store per item.
SourcePosition& ItemPositionSlot();

/// Stores one byte at the block's next offset and advances its size.
void EmitByte(Block& block, uint8_t byte);

/// Emits the low byte, then the high byte.
void EmitWord(Block& block, uint16_t word);

/// Advances the size over bytes that resolution fills in later; they stay
/// zero until then.
void ReserveBytes(Block& block, uint16_t count);

/// Starts a block's bytes at the buffer's fill level.
void StartBlockBytes(Block& block);

/// Adds the finished block (its size plus 3) to the buffer's fill level.
void FinishBlockBytes(const Block& block);

}  // namespace keldra
