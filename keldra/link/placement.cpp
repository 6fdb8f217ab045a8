// Placement: the LAYOUT section read a second time, from the file itself.
//
// Blocks are assembled as if each began at offset 0, and their sizes are
// known only once the whole source has been read; so the addresses of the
// LAYOUT section are applied here, after assembly, by opening the source
// again with a reader of its own. The main reader is closed by then.
#include "keldra/link/placement.h"

#include <cstring>

#include "keldra/assemble/block.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/lex/literals.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

/// One past the last C64 address: a program may end there, not beyond.
constexpr uint32_t kEndOfMemory = 0x10000;

// The link layer's part of the run's record.
struct PlacementState : RunPart {
  std::vector<Block*> placed;  ///< in LAYOUT order
};

std::vector<Block*>& MutablePlacementList() { return Context().parts.Get<PlacementState>().placed; }

// The first listed block (in walk order) whose text was never read. Only a
// program that has one needs the walk to find which is first.
void CheckAllBlocksDefined() {
  bool allDefined = true;
  ForEachInserted<Block>(BlockTable(), [&allDefined](const Block& block) { allDefined = allDefined && block.defined; });
  if (allDefined) return;
  WalkSymbols<Block>(BlockTable(), [](const Block& block) {
    if (block.defined) return;
    Msg() << "The block \"" << block.name.c_str() << "\" listed in the LAYOUT section\nwas not defined";
    ErrorEnd();
  });
}

void ExpectLayoutKeyword(SourceState& state) {
  Token first = NextToken(state);
  if (first.Is("LAYOUT")) return;
  Msg() << first.Position() << "\"LAYOUT\" expected, not \"" << first.text.c_str() << "\"";
  ErrorEnd();
}

bool IsAddressEntry(const Token& token) {
  return token.IsChar('$') || (token.text[0] >= '0' && token.text[0] <= '9');
}

// The gap up to an address: zero bytes (the image is zeroed already).
void FillUpTo(const Token& entry, uint16_t address, const Block* last) {
  AssemblyContext& context = Context();
  if (address < context.loadAddress) ErrorAt(entry.Position(), "Invalid address");
  uint16_t target = static_cast<uint16_t>(address - context.loadAddress);
  if (target < context.imageSize) {
    if (last == nullptr) ErrorAt(entry.Position(), "Invalid address");
    Msg() << entry.Position() << "Code for \"" << last->name.c_str() << "\" runs over this address";
    ErrorEnd();
  }
  if (target > kImageCapacity) {
    Msg() << entry.Position() << "Invalid address: a program may not exceed " << kImageCapacity << " bytes";
    ErrorEnd();
  }
  std::memset(context.image + context.imageSize, 0, target - context.imageSize);
  context.imageSize = target;
}

// address entry = ( "$" hex | decimal ) ":"
void PlaceAddress(SourceState& state, const Token& entry, const Block* last) {
  uint16_t address = ReadWord(state);
  AssemblyContext& context = Context();
  if (context.loadAddress == 0xFFFF) {
    context.loadAddress = address;
  } else {
    FillUpTo(entry, address, last);
  }
  if (!NextToken(state).IsChar(':')) ErrorAt(entry.Position(), "':' expected");
}

// A block may end at the last byte of memory and must fit in the image.
void CheckBlockFits(const Token& entry, const Block& block) {
  const AssemblyContext& context = Context();
  uint32_t end = uint32_t{context.imageSize} + block.size;
  if (context.loadAddress + end > kEndOfMemory) {
    Msg() << entry.Position() << "Code for \"" << block.name.c_str() << "\" runs past the end of memory";
    ErrorEnd();
  }
  if (end > kImageCapacity) {
    Msg() << entry.Position() << "Code for \"" << block.name.c_str() << "\" makes the program exceed "
          << kImageCapacity << " bytes";
    ErrorEnd();
  }
  if (block.bytes + block.size > kImageCapacity) {
    Msg() << "Block \"" << block.name.c_str() << "\" lies outside the block buffer";
    InternalErrorEnd();
  }
}

// The block an entry names. The first reading listed the blocks in the order of
// their entries, so an entry is most often written exactly as the name of the block
// after the one placed last (next), which it then names, being a valid identifier
// and, names in use being unique, no other block's name; any other entry is looked up.
Block* NamedBlock(const Token& entry, Block* next) {
  if (next != nullptr && std::strcmp(entry.text.c_str(), next->name.c_str()) == 0) return next;
  if (!IsValidIdentifier(entry.text.c_str())) ErrorAt(entry.Position(), "Invalid characters in identifier");
  return FindRecord<Block>(BlockTable(), KeysOf(entry.text.c_str()));
}

// block entry = name
Block* PlaceBlock(SourceState& state, Block* next) {
  Token entry = NextToken(state);
  AssemblyContext& context = Context();
  Block* block = NamedBlock(entry, next);
  if (context.loadAddress == 0xFFFF) ErrorAt(entry.Position(), "Missing program start address");
  if (block == nullptr) {
    Msg() << entry.Position() << "Unknown block name: " << entry.text.c_str();
    ErrorEnd();
  }
  CheckBlockFits(entry, *block);
  MutablePlacementList().push_back(block);
  block->imageOffset = context.imageSize;
  std::memcpy(context.image + context.imageSize, context.blockBytes + block->bytes, block->size);
  context.imageSize = static_cast<uint16_t>(context.imageSize + block->size);
  return block;
}

}  // namespace

const std::vector<Block*>& PlacementList() { return MutablePlacementList(); }

// layout = "LAYOUT" { address ":" | name } "ENDL"
void PlaceBlocks(const AsmString& sourceName) {
  SourceState state;
  PushSourceFile(state, sourceName);
  CheckAllBlocksDefined();
  ExpectLayoutKeyword(state);
  const Block* last = nullptr;
  Block* next = static_cast<Block*>(BlockTable().firstInserted);
  for (;;) {
    const Token& token = PeekToken(state);
    if (token.Is("ENDL")) break;
    if (IsAddressEntry(token)) {
      const Token entry = token;  // kept for messages while the address is read
      PlaceAddress(state, entry, last);
    } else {
      Block* placed = PlaceBlock(state, next);
      next = static_cast<Block*>(placed->nextInserted);
      last = placed;
    }
  }
  CloseAll(state);
}

}  // namespace keldra
