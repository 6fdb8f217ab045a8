// Block bytes: every byte goes through one guard, so that no program, however
// large, writes past blockBytes or wraps its 16-bit fill level.
#include "keldra/assemble/emit.h"

#include "keldra/assemble/assembly_state.h"
#include "keldra/assemble/block.h"
#include "keldra/base/context.h"

namespace keldra {
namespace {

// Each finished block takes 3 bytes more than its size in the fill level.
constexpr uint32_t kBlockOverhead = 3;

SourcePosition& ItemPosition() { return Assembly().itemPosition; }

[[noreturn]] void ReportOverflow(const Block& block) {
  Msg() << ItemPosition() << "The block \"" << block.name.c_str() << "\" overflows the block buffer";
  ErrorEnd();
}

// The byte at the block's next offset, or the overflow error.
uint32_t NextIndex(const Block& block) {
  uint32_t index = block.bytes + block.size;
  if (index >= kImageCapacity) ReportOverflow(block);
  return index;
}

}  // namespace

void SetItemPosition(SourcePosition where) { ItemPosition() = where; }

SourcePosition& ItemPositionSlot() { return ItemPosition(); }

void EmitByte(Block& block, uint8_t byte) {
  Context().blockBytes[NextIndex(block)] = byte;
  ++block.size;
}

void EmitWord(Block& block, uint16_t word) {
  EmitByte(block, static_cast<uint8_t>(word & 0xFF));
  EmitByte(block, static_cast<uint8_t>(word >> 8));
}

void ReserveBytes(Block& block, uint16_t count) {
  for (uint16_t i = 0; i < count; ++i) {
    NextIndex(block);
    ++block.size;
  }
}

void StartBlockBytes(Block& block) { block.bytes = Context().blockBytesUsed; }

void FinishBlockBytes(const Block& block) {
  uint32_t used = block.bytes + block.size + kBlockOverhead;
  if (used > 0xFFFF) ReportOverflow(block);
  Context().blockBytesUsed = static_cast<uint16_t>(used);
}

}  // namespace keldra
