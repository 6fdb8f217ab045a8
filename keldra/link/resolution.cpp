// Resolution: every reference and every branch to a number, completed in
// the placed image. Blocks are assembled before their addresses are known,
// so each use of a label left zero bytes and a record; placement has now
// given every block its address. The walks are fixed (block table, then
// each block's fixup table, then the near jumps), so the first fault in
// walk order is the one a faulty program reports.
//
// Every record completes bytes of its own, so the image comes out the same
// whatever the order: the records are first completed in the order they were
// made, which needs no tree, and only a program with a fault is walked again
// in the fixed order, to report the fault that comes first in it.
#include "keldra/link/resolution.h"

#include "keldra/assemble/block.h"
#include "keldra/assemble/labels.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"

namespace keldra {
namespace {

// The byte of a branch offset at image index e that reaches value, or
// false when the distance lies outside -128..+127.
bool NearByte(uint16_t e, uint16_t value, uint8_t& byte) {
  uint16_t from = static_cast<uint16_t>(Context().loadAddress + e + 1);
  if (value < from) {
    uint16_t t = static_cast<uint16_t>(value + 128 - from);
    if (t > 127) return false;
    byte = static_cast<uint8_t>(t + 128);
  } else {
    uint16_t t = static_cast<uint16_t>(value - from);
    if (t > 127) return false;
    byte = static_cast<uint8_t>(t);
  }
  return true;
}

// Every byte a record completes lies inside the placed program.
void CheckInsideImage(uint32_t e, uint32_t count) {
  if (e + count <= Context().imageSize) return;
  Msg() << "Reference outside the program image";
  InternalErrorEnd();
}

void WriteNear(uint16_t e, uint16_t value, const char* fileName, int32_t line) {
  uint8_t byte = 0;
  if (!NearByte(e, value, byte)) ErrorAt({fileName, line}, "NEAR jump out of range");
  Context().image[e] = byte;
}

// The address a reference names: a label of its target block, else a block.
uint16_t ReferencedAddress(const Fixup& fixup) {
  uint16_t base = Context().loadAddress;
  const Label* label = FindRecord<Label>(fixup.target->labels, fixup.name.c_str());
  if (label != nullptr) {
    return static_cast<uint16_t>(label->offset + fixup.target->imageOffset + base + fixup.addend);
  }
  const Block* block = FindRecord<Block>(BlockTable(), fixup.name.c_str());
  if (block != nullptr) return static_cast<uint16_t>(block->imageOffset + base + fixup.addend);
  Msg() << SourcePosition{fixup.fileName, fixup.line};
  if (fixup.name[0] == '~') {
    Msg() << "Reference to undefined temp label";
  } else {
    Msg() << "The label \"" << fixup.name.c_str() << "\" is not defined";
  }
  ErrorEnd();
}

void Complete(const Block& block, const Fixup& fixup) {
  uint16_t value = ReferencedAddress(fixup);
  uint32_t e = uint32_t{block.imageOffset} + fixup.position;
  uint8_t* image = Context().image;
  CheckInsideImage(e, fixup.kind == kFixupWord ? 2 : 1);
  switch (fixup.kind) {
    case kFixupWord:
      image[e] = static_cast<uint8_t>(value);
      image[e + 1] = static_cast<uint8_t>(value >> 8);
      break;
    case kFixupHigh:
      image[e] = static_cast<uint8_t>(value >> 8);
      break;
    case kFixupLow:
      image[e] = static_cast<uint8_t>(value);
      break;
    case kFixupNear:
      WriteNear(static_cast<uint16_t>(e), value, fixup.fileName, fixup.line);
      break;
    default:
      Msg() << "Invalid fixup kind";
      InternalErrorEnd();
  }
}

// Complete without its messages: false where Complete would report a fault.
bool CompleteQuietly(const Block& block, const Fixup& fixup) {
  const NameKeys name = KeysOf(fixup.name.c_str());
  uint16_t value = 0;
  if (const Label* label = FindRecord<Label>(fixup.target->labels, name)) {
    value = static_cast<uint16_t>(label->offset + fixup.target->imageOffset + Context().loadAddress + fixup.addend);
  } else if (const Block* named = FindRecord<Block>(BlockTable(), name)) {
    value = static_cast<uint16_t>(named->imageOffset + Context().loadAddress + fixup.addend);
  } else {
    return false;
  }
  uint32_t e = uint32_t{block.imageOffset} + fixup.position;
  if (e + (fixup.kind == kFixupWord ? 2 : 1) > Context().imageSize) return false;
  uint8_t* image = Context().image;
  switch (fixup.kind) {
    case kFixupWord:
      image[e] = static_cast<uint8_t>(value);
      image[e + 1] = static_cast<uint8_t>(value >> 8);
      return true;
    case kFixupHigh:
      image[e] = static_cast<uint8_t>(value >> 8);
      return true;
    case kFixupLow:
      image[e] = static_cast<uint8_t>(value);
      return true;
    case kFixupNear:
      return NearByte(static_cast<uint16_t>(e), value, image[e]);
    default:
      return false;
  }
}

bool CompleteAllQuietly() {
  bool complete = true;
  ForEachInserted<Block>(BlockTable(), [&complete](const Block& block) {
    ForEachInserted<Fixup>(block.fixups,
                           [&](const Fixup& fixup) { complete = complete && CompleteQuietly(block, fixup); });
  });
  return complete;
}

// The near jump's byte, or false where the walk would report a fault.
bool CompleteNearJumpQuietly(const NearJump& jump) {
  uint32_t e = uint32_t{jump.block->imageOffset} + jump.position;
  if (e + 1 > Context().imageSize) return false;
  return NearByte(static_cast<uint16_t>(e), jump.target, Context().image[e]);
}

void CompleteNearJump(const NearJump& jump) {
  uint32_t e = uint32_t{jump.block->imageOffset} + jump.position;
  CheckInsideImage(e, 1);
  WriteNear(static_cast<uint16_t>(e), jump.target, jump.fileName, jump.line);
}

}  // namespace

void ResolveFixups() {
  if (CompleteAllQuietly()) return;
  WalkSymbols<Block>(BlockTable(), [](const Block& block) {
    WalkSymbols<Fixup>(block.fixups, [&block](const Fixup& fixup) { Complete(block, fixup); });
  });
}

void ResolveNearJumps() {
  bool complete = true;
  ForEachInserted<NearJump>(NearJumpTable(),
                            [&complete](const NearJump& jump) { complete = complete && CompleteNearJumpQuietly(jump); });
  if (complete) return;
  WalkSymbols<NearJump>(NearJumpTable(), CompleteNearJump);
}

}  // namespace keldra
