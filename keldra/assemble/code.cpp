// The block reader: a CODE or DATA block from its name to its end keyword.
#include "keldra/assemble/code.h"

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/assembly_state.h"
#include "keldra/assemble/block.h"
#include "keldra/assemble/data.h"
#include "keldra/assemble/emit.h"
#include "keldra/assemble/labels.h"
#include "keldra/base/diagnostics.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

const char* KindWord(uint16_t kind) { return kind == kBlockCode ? "CODE" : "DATA"; }

const char* EndWord(uint16_t kind) { return kind == kBlockCode ? "ENDC" : "ENDD"; }

// Asked at every item of a block, so each word is tested as written.
bool IsEndWord(const Token& token, uint16_t kind) { return kind == kBlockCode ? token.Is("ENDC") : token.Is("ENDD"); }

// A block the LAYOUT section does not list is scanned over to its end
// keyword; nothing in it is assembled or checked.
void SkipUnlistedBlock(SourceState& state, uint16_t kind) {
  if (SkipPastWord(state, EndWord(kind))) return;
  Msg() << "File ended in middle of " << KindWord(kind) << " block";
  ErrorEnd();
}

Block& ListedBlock(const Token& name, Block* block) {
  // Reading it again would start its bytes afresh at the fill level while
  // its size still counts the first text.
  if (block->defined) {
    Msg() << name.Position() << "The block \"" << name.text.c_str() << "\" has already been defined";
    ErrorEnd();
  }
  return *block;
}

// head = { ( "ALIASB" | "ALIASW" | "CONSTB" | "CONSTW" | "VB" | "VW" ) declaration }
void ReadHeadDeclarations(SourceState& state, Block& block) {
  while (IsDeclarationKeyword(PeekToken(state))) {
    Token keyword = NextToken(state);
    InsertSymbol(block.localAliases, ReadDeclaration(state, keyword, &block));
  }
}

// body = { "CODE" | "DATA" | statement | label | data-item } end-keyword
void ReadBody(SourceState& state, Block& block) {
  uint16_t mode = block.kind;
  SourcePosition& itemPosition = ItemPositionSlot();
  for (;;) {
    // The pending token itself: each branch below reads on only after its last look at it.
    const Token& token = PeekToken(state);
    itemPosition = token.Position();
    if (token.IsEnd()) {
      Msg() << "Unexpected end of file in middle of " << KindWord(block.kind) << " block";
      ErrorEnd();
    }
    if (IsEndWord(token, block.kind)) return;
    if (token.Is("DATA") || token.Is("CODE")) {
      mode = token.Is("DATA") ? kBlockData : kBlockCode;
      SkipToken(state);
    } else if (mode == kBlockData) {
      ReadDataItem(state, block);
    } else if (!AssembleStatement(state, block)) {
      DefineLabel(state, block, NextToken(state));
    }
  }
}

// The listed block a block's name names, or nullptr. Blocks are most often
// written in the order LAYOUT lists them, so the first listed block not read
// yet is tried first: a name written exactly as its name names it (names in
// use are unique) and needs no look-up. The mark only moves forward.
Block* ListedBlockNamed(AssemblyState& assembly, const Token& name) {
  Block* next = assembly.unreadKnown ? assembly.firstUnread : static_cast<Block*>(assembly.blocks.firstInserted);
  while (next != nullptr && next->defined) next = static_cast<Block*>(next->nextInserted);
  assembly.firstUnread = next;
  assembly.unreadKnown = true;
  if (next != nullptr && SameBytes(name.text, next->name)) return next;
  return FindRecord<Block>(assembly.blocks, KeysOf(name.text.c_str()));
}

}  // namespace

// block = name head body
void ReadBlock(SourceState& state, uint16_t kind) {
  Token name = NextToken(state);
  // Every listed block bears a valid identifier, and so does any text equal to its
  // name but for case: only a name that is not listed need be checked.
  AssemblyState& assembly = Assembly();
  Block* listed = ListedBlockNamed(assembly, name);
  if (listed == nullptr) {
    if (!IsValidIdentifier(name.text.c_str())) ErrorAt(name.Position(), "Invalid block name");
    return SkipUnlistedBlock(state, kind);
  }
  Block& block = ListedBlock(name, listed);
  block.kind = kind;
  block.fileName = name.fileName;
  StartBlockBytes(block);
  assembly.tempLabelCounter = 0;
  ReadHeadDeclarations(state, block);
  ReadBody(state, block);
  SkipToken(state);
  block.defined = 1;
  FinishBlockBytes(block);
}

}  // namespace keldra
