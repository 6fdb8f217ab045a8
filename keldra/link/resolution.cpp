// Resolution: every reference and every branch to a number, completed in
// the placed image. Blocks are assembled before their addresses are known,
// so each use of a label left zero bytes and a record; placement has now
// given every block its address. The walks are fixed (block table, then
// each block's fixup table, then the near jumps), so the first fault in
// walk order is the one a faulty program reports.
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
bool InsideImage(uint32_t e, uint32_t count) { return e + count <= Context().imageSize; }

void CheckInsideImage(uint32_t e, uint32_t count) {
  if (InsideImage(e, count)) return;
  Msg() << "Reference outside the program image";
  InternalErrorEnd();
}

void WriteNear(uint16_t e, uint16_t value, const char* fileName, int32_t line) {
  uint8_t byte = 0;
  if (!NearByte(e, value, byte)) ErrorAt({fileName, line}, "NEAR jump out of range");
  Context().image[e] = byte;
}

// The address a reference names: a label of its target block, else a block;
// false when it names neither.
bool FindReferencedAddress(const Fixup& fixup, uint16_t& address) {
  uint16_t base = Context().loadAddress;
  const NameKeys name = KeysOf(fixup.name.c_str());  // hashed once for both tables
  const Label* label = FindRecord<Label>(fixup.target->labels, name);
  if (label != nullptr) {
    address = static_cast<uint16_t>(label->offset + fixup.target->imageOffset + base + fixup.addend);
    return true;
  }
  const Block* block = FindRecord<Block>(BlockTable(), name);
  if (block == nullptr) return false;
  address = static_cast<uint16_t>(block->imageOffset + base + fixup.addend);
  return true;
}

uint16_t ReferencedAddress(const Fixup& fixup) {
  uint16_t address = 0;
  if (FindReferencedAddress(fixup, address)) return address;
  Msg() << SourcePosition{fixup.fileName, fixup.line};
  if (fixup.name[0] == '~') {
    Msg() << "Reference to undefined temp label";
  } else {
    Msg() << "The label \"" << fixup.name.c_str() << "\" is not defined";
  }
  ErrorEnd();
}

uint32_t FixupLength(const Fixup& fixup) { return fixup.kind == kFixupWord ? 2 : 1; }

void Complete(const Block& block, const Fixup& fixup) {
  uint16_t value = ReferencedAddress(fixup);
  uint32_t e = uint32_t{block.imageOffset} + fixup.position;
  uint8_t* image = Context().image;
  CheckInsideImage(e, FixupLength(fixup));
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

// Complete where it would report nothing; false, with at most the bytes
// Complete would write written, where it would report a fault.
bool CompleteWithoutFault(const Block& block, const Fixup& fixup) {
  uint16_t value = 0;
  uint32_t e = uint32_t{block.imageOffset} + fixup.position;
  if (!FindReferencedAddress(fixup, value) || !InsideImage(e, FixupLength(fixup))) return false;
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

bool CompleteAllWithoutFault(const Block& block) {
  bool complete = true;
  ForEachInserted<Fixup>(block.fixups,
                         [&](const Fixup& fixup) { complete = complete && CompleteWithoutFault(block, fixup); });
  return complete;
}

void CompleteNear(const NearJump& jump) {
  uint32_t e = uint32_t{jump.block->imageOffset} + jump.position;
  CheckInsideImage(e, 1);
  WriteNear(static_cast<uint16_t>(e), jump.target, jump.fileName, jump.line);
}

bool CompleteNearWithoutFault(const NearJump& jump) {
  uint32_t e = uint32_t{jump.block->imageOffset} + jump.position;
  return InsideImage(e, 1) && NearByte(static_cast<uint16_t>(e), jump.target, Context().image[e]);
}

}  // namespace

// The fault a run reports is the first in walk order, and a fault ends the
// run; so the blocks are taken in the order they were listed, which needs no
// tree, and only a program with a faulty block walks the block table, in which
// a block whose references all complete without one needs no walk of its
// table, and only the first faulty block is walked to find its first.
void ResolveFixups() {
  bool complete = true;
  ForEachInserted<Block>(BlockTable(),
                         [&complete](const Block& block) { complete = complete && CompleteAllWithoutFault(block); });
  if (complete) return;
  WalkSymbols<Block>(BlockTable(), [](const Block& block) {
    if (CompleteAllWithoutFault(block)) return;
    WalkSymbols<Fixup>(block.fixups, [&block](const Fixup& fixup) { Complete(block, fixup); });
  });
}

void ResolveNearJumps() {
  bool complete = true;
  ForEachInserted<NearJump>(NearJumpTable(),
                            [&](const NearJump& jump) { complete = complete && CompleteNearWithoutFault(jump); });
  if (complete) return;
  WalkSymbols<NearJump>(NearJumpTable(), [](const NearJump& jump) { CompleteNear(jump); });
}

}  // namespace keldra
