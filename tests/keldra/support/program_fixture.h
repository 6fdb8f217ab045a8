// A small program built in code, for testing the phases after assembly
// (placement, resolution, listing) without reading any block text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "keldra/assemble/block.h"
#include "keldra/assemble/labels.h"
#include "tests/keldra/support/source_files.h"

namespace keldra::testing {

/// One assembled block: its name, kind and bytes.
struct BlockText {
  const char* name;
  uint16_t kind;
  std::vector<uint8_t> bytes;
};

/// Enters the blocks into the block table, defined, with their bytes laid
/// one after the other in blockBytes as the block reader would lay them.
void DefineBlocks(const std::vector<BlockText>& blocks);

/// Gives the blocks of the table that bear these names (as the first reading of a
/// layout created them) their kind and bytes, as DefineBlocks does; the others
/// are left out.
void DefineListedBlocks(const std::vector<BlockText>& blocks);

/// The block of that name (it must exist).
Block& BlockNamed(const char* name);

/// Adds a label at an offset of a block.
void AddLabel(const char* block, const char* name, uint16_t offset);

/// Adds a reference standing in block `from` at `position`, naming `name`
/// in block `target`, written at line `line` of T.ASM.
void AddFixup(const char* from, const char* target, const char* name, uint16_t position, uint16_t kind,
              uint16_t addend = 0, int32_t line = 1);

/// Adds a branch to a numeric address standing in a block.
void AddNearJump(const char* block, uint16_t position, uint16_t target, int32_t line = 1);

/// Writes T.ASM holding the text and runs placement on it.
void PlaceFrom(const ScratchDir& dir, const std::string& text);

/// "LLLL+SSSS:" (load address and image size) then, for an image of at
/// most 64 bytes, its bytes in hex, blank-separated.
std::string ImageText();

/// A placed block's bytes in the image, in hex, blank-separated.
std::string BlockImage(const char* name);

}  // namespace keldra::testing
