// The reading phases run on a scratch source, and a dump of their records.
#include "tests/keldra/support/reading_fixture.h"

#include <cstdio>

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/block.h"
#include "keldra/assemble/labels.h"
#include "keldra/assemble/layout.h"
#include "keldra/assemble/toplevel.h"
#include "keldra/base/channels.h"
#include "keldra/base/context.h"
#include "keldra/lex/literals.h"
#include "keldra/lex/reader.h"
#include "keldra/output/unused_aliases.h"
#include "tests/keldra/support/source_files.h"

namespace keldra::testing {
namespace {

const char* const kKindNames[] = {"hi", "lo", "near", "word"};

std::string Hex16(uint16_t value) {
  std::string text;
  WriteHexWord(text, value);
  return text;
}

std::string Where(const char* file, int32_t line) { return std::string("[") + file + ":" + std::to_string(line) + "]"; }

void DumpBlock(const Block& block) {
  std::string bytes;
  for (uint16_t i = 0; i < block.size; ++i) {
    bytes += ' ';
    WriteHexByte(bytes, Context().blockBytes[block.bytes + i]);
  }
  printf("%s:%s\n", block.name.c_str(), bytes.c_str());
  WalkSymbols<Label>(block.labels, [&](const Label& label) {
    printf("%s: label %s %s\n", block.name.c_str(), label.name.c_str(), Hex16(label.offset).c_str());
  });
  WalkSymbols<Fixup>(block.fixups, [&](const Fixup& f) {
    printf("%s: %s %s @%u +%s >%s %s\n", block.name.c_str(), kKindNames[f.kind & 3], f.name.c_str(), f.position,
           Hex16(f.addend).c_str(), f.target->name.c_str(), Where(f.fileName, f.line).c_str());
  });
}

void DumpProgram() {
  WalkSymbols<Block>(BlockTable(), [](const Block& block) {
    if (block.defined) DumpBlock(block);
  });
  WalkSymbols<NearJump>(NearJumpTable(), [](const NearJump& jump) {
    printf("near: %s @%u %s %s\n", jump.block->name.c_str(), jump.position, Hex16(jump.target).c_str(),
           Where(jump.fileName, jump.line).c_str());
  });
  printf("used: %s\n", Hex16(Context().blockBytesUsed).c_str());
}

void ReadProgram(const ScratchDir& dir, const std::string& source, const Files& files) {
  for (const auto& [name, text] : files) dir.Write(name, text);
  SourceState state;
  PushText(state, dir, "T.ASM", source);
  ReadLayoutSection(state);
  ReadVarsSection(state);
  ReadTopLevel(state);
  Flush(Channel::Stdout);
}

}  // namespace

// The directory belongs to the parent: a child that ends with an error
// leaves without running destructors.
Captured ReadProgramCaptured(const std::string& source, const Files& files) {
  ScratchDir dir;
  return RunCaptured([&] {
    ReadProgram(dir, source, files);
    DumpProgram();
  });
}

Captured ReadProgramCapturedAfter(const std::function<void()>& prepare, const std::string& source) {
  ScratchDir dir;
  return RunCaptured([&] {
    prepare();
    ReadProgram(dir, source, {});
    DumpProgram();
  });
}

Captured ReportUnusedCaptured(const std::string& source) {
  ScratchDir dir;
  return RunCaptured([&] {
    ReadProgram(dir, source, {});
    ReportUnusedAliases(ThePlacedProgram({}));
    Flush(Channel::Stdout);
  });
}

std::string ErrorText(const std::string& text) { return "\n\nERROR: " + text + "\n"; }

}  // namespace keldra::testing
