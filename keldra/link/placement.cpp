// Placement: the LAYOUT section read a second time.
//
// Blocks are assembled as if each began at offset 0, and their sizes are
// known only once the whole source has been read; so the addresses of the
// LAYOUT section are applied here, after assembly, reading the section's
// tokens again: those the first reading kept, or else (when reading them gave
// a warning, which must come again) the source itself, opened again with a
// reader of its own. The main reader is closed by then.
#include "keldra/link/placement.h"

#include <cstring>

#include "keldra/assemble/block.h"
#include "keldra/assemble/layout.h"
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

// The section's tokens, from those kept or from the file.
struct LayoutReader {
  const Token* next;  ///< the next of the kept tokens; nullptr: the file is read
  const Token* end;   ///< one past the last kept token
  SourceState file;
};

// What the file's reader gives at the end of its input.
const Token kEndOfInput;

inline const Token& Peek(LayoutReader& reader) {
  if (reader.next == nullptr) return PeekToken(reader.file);
  return reader.next != reader.end ? *reader.next : kEndOfInput;
}

inline void Skip(LayoutReader& reader) {
  if (reader.next == nullptr) {
    SkipToken(reader.file);
  } else if (reader.next != reader.end) {
    ++reader.next;
  }
}

// The next token; it stays in place until the next Peek.
inline const Token& Take(LayoutReader& reader) {
  const Token& token = Peek(reader);
  Skip(reader);
  return token;
}

void ExpectLayoutKeyword(LayoutReader& reader) {
  const Token& first = Take(reader);
  if (first.Is("LAYOUT")) return;
  Msg() << first.Position() << "\"LAYOUT\" expected, not \"" << first.text.c_str() << "\"";
  ErrorEnd();
}

// "$" and the token of hex digits after it.
Number ReadHex(LayoutReader& reader) {
  Skip(reader);
  return HexDigitsValue(Take(reader));
}

// A decimal token, taken only when it is one.
Number ReadDecimal(LayoutReader& reader) {
  Number number = DecimalValue(Peek(reader));
  if (number.width != NumberWidth::NotANumber) Skip(reader);
  return number;
}

// An address: a 16-bit literal, read as literals are read everywhere else.
uint16_t ReadAddress(LayoutReader& reader) {
  const Token& first = Peek(reader);
  SourcePosition where = first.Position();
  Number number = first.IsChar('$') ? ReadHex(reader) : ReadDecimal(reader);
  if (number.width == NumberWidth::Width16) return number.value;
  if (number.width == NumberWidth::Width8) ErrorAt(where, "16-bit (not 8-bit) number expected");
  ErrorAt(where, "16-bit number expected");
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
void PlaceAddress(LayoutReader& reader, const Token& entry, const Block* last) {
  uint16_t address = ReadAddress(reader);
  AssemblyContext& context = Context();
  if (context.loadAddress == 0xFFFF) {
    context.loadAddress = address;
  } else {
    FillUpTo(entry, address, last);
  }
  if (!Take(reader).IsChar(':')) ErrorAt(entry.Position(), "':' expected");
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
  if (next != nullptr && SameBytes(entry.text, next->name)) return next;
  if (!IsValidIdentifier(entry.text.c_str())) ErrorAt(entry.Position(), "Invalid characters in identifier");
  return FindRecord<Block>(BlockTable(), KeysOf(entry.text.c_str()));
}

// block entry = name
Block* PlaceBlock(LayoutReader& reader, Block* next, std::vector<Block*>& placed) {
  const Token& entry = Take(reader);
  AssemblyContext& context = Context();
  Block* block = NamedBlock(entry, next);
  if (context.loadAddress == 0xFFFF) ErrorAt(entry.Position(), "Missing program start address");
  if (block == nullptr) {
    Msg() << entry.Position() << "Unknown block name: " << entry.text.c_str();
    ErrorEnd();
  }
  CheckBlockFits(entry, *block);
  placed.push_back(block);
  block->imageOffset = context.imageSize;
  std::memcpy(context.image + context.imageSize, context.blockBytes + block->bytes, block->size);
  context.imageSize = static_cast<uint16_t>(context.imageSize + block->size);
  return block;
}

}  // namespace

const std::vector<Block*>& PlacementList() { return MutablePlacementList(); }

// layout = "LAYOUT" { address ":" | name } "ENDL"
void PlaceBlocks(const AsmString& sourceName) {
  const std::vector<Token>* kept = KeptLayoutTokens();
  LayoutReader reader{nullptr, nullptr, {}};
  if (kept != nullptr) {
    reader.next = kept->data();
    reader.end = kept->data() + kept->size();
  } else {
    PushSourceFile(reader.file, sourceName);
  }
  CheckAllBlocksDefined();
  ExpectLayoutKeyword(reader);
  const Block* last = nullptr;
  Block* next = static_cast<Block*>(BlockTable().firstInserted);
  std::vector<Block*>& placed = MutablePlacementList();
  for (;;) {
    const Token& token = Peek(reader);
    if (token.Is("ENDL")) break;
    if (IsAddressEntry(token)) {
      const Token entry = token;  // kept for messages while the address is read
      PlaceAddress(reader, entry, last);
    } else {
      Block* block = PlaceBlock(reader, next, placed);
      next = static_cast<Block*>(block->nextInserted);
      last = block;
    }
  }
  if (kept == nullptr) CloseAll(reader.file);
}

}  // namespace keldra
