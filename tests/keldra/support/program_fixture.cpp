// Programs built in code for the post-assembly phases.
#include "tests/keldra/support/program_fixture.h"

#include <cstring>

#include "keldra/base/context.h"
#include "keldra/lex/literals.h"
#include "keldra/link/placement.h"

namespace keldra::testing {

namespace {

void GiveBytes(Block* block, const BlockText& text) {
  AssemblyContext& context = Context();
  block->kind = text.kind;
  block->defined = 1;
  block->bytes = context.blockBytesUsed;
  block->size = static_cast<uint16_t>(text.bytes.size());
  if (!text.bytes.empty()) std::memcpy(context.blockBytes + block->bytes, text.bytes.data(), text.bytes.size());
  context.blockBytesUsed = static_cast<uint16_t>(context.blockBytesUsed + block->size + 3);
}

}  // namespace

void DefineBlocks(const std::vector<BlockText>& blocks) {
  for (const BlockText& text : blocks) {
    Block* block = CreateBlock(NameString(text.name));
    GiveBytes(block, text);
    InsertSymbol(BlockTable(), block);
  }
}

void DefineListedBlocks(const std::vector<BlockText>& blocks) {
  for (const BlockText& text : blocks) {
    if (Block* block = FindRecord<Block>(BlockTable(), text.name)) GiveBytes(block, text);
  }
}

Block& BlockNamed(const char* name) { return *FindRecord<Block>(BlockTable(), name); }

void AddLabel(const char* block, const char* name, uint16_t offset) {
  Label* label = NewRecord<Label>();
  label->name = name;
  label->offset = offset;
  InsertSymbol(BlockNamed(block).labels, label);
}

void AddFixup(const char* from, const char* target, const char* name, uint16_t position, uint16_t kind,
              uint16_t addend, int32_t line) {
  Fixup* fixup = NewRecord<Fixup>();
  fixup->name = name;
  fixup->target = &BlockNamed(target);
  fixup->position = position;
  fixup->kind = kind;
  fixup->addend = addend;
  fixup->fileName = "T.ASM";
  fixup->line = line;
  InsertSymbol(BlockNamed(from).fixups, fixup);
}

void AddNearJump(const char* block, uint16_t position, uint16_t target, int32_t line) {
  NearJump* jump = NewRecord<NearJump>();
  jump->block = &BlockNamed(block);
  jump->position = position;
  jump->target = target;
  jump->fileName = "T.ASM";
  jump->line = line;
  InsertSymbol(NearJumpTable(), jump);
}

void PlaceFrom(const ScratchDir& dir, const std::string& text) {
  dir.Write("T.ASM", text);
  PlaceBlocks(AsmString("T.ASM"));
}

std::string ImageText() {
  const AssemblyContext& context = Context();
  std::string text;
  WriteHexWord(text, context.loadAddress);
  text += "+";
  WriteHexWord(text, context.imageSize);
  text += ":";
  if (context.imageSize > 64) return text;
  for (uint32_t i = 0; i < context.imageSize; ++i) {
    text += ' ';
    WriteHexByte(text, context.image[i]);
  }
  return text;
}

std::string BlockImage(const char* name) {
  const Block& block = BlockNamed(name);
  std::string text;
  for (uint32_t i = 0; i < block.size; ++i) {
    if (i > 0) text += ' ';
    WriteHexByte(text, Context().image[block.imageOffset + i]);
  }
  return text;
}

}  // namespace keldra::testing
