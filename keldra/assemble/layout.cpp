// The LAYOUT section, first reading: it only collects the block names, and
// keeps the section's tokens. Addresses are checked when placement reads the
// section a second time, after every block has been assembled and its size
// is known.
#include "keldra/assemble/layout.h"

#include "keldra/assemble/assembly_state.h"
#include "keldra/assemble/block.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

// The block table is searched for the name as the new block goes in.
void AddListedBlock(const Token& name) {
  if (!IsValidIdentifier(name.text.c_str())) ErrorAt(name.Position(), "Invalid characters in identifier");
  const NameKeys keys = KeysOf(name.text.c_str());
  Block* block = CreateBlock(name.text);
  if (IsIdentifierInUseBesideBlocks(keys) ||
      InsertNewSymbol(BlockTable(), block, NameKeys{block->name.c_str(), keys.hash, keys.key}) != nullptr) {
    Msg() << name.Position() << "The identifier \"" << name.text.c_str() << "\" is already in use";
    ErrorEnd();
  }
}

// Takes the next token, keeping it for placement.
const Token& KeepNextToken(SourceState& state, std::vector<Token>& kept) {
  kept.push_back(NextToken(state));
  return kept.back();
}

}  // namespace

// layout = "LAYOUT" { address ":" | name } "ENDL"
void ReadLayoutSection(SourceState& state) {
  AssemblyState& assembly = Assembly();
  std::vector<Token>& kept = assembly.layoutTokens;
  kept.clear();
  const uint32_t warningsBefore = Context().warningsIssued;
  const Token& first = KeepNextToken(state, kept);
  if (!first.Is("LAYOUT")) {
    Msg() << "\"LAYOUT\" expected, not \"" << first.text.c_str() << "\"";
    ErrorEnd();
  }
  for (;;) {
    const Token& token = KeepNextToken(state, kept);
    if (token.IsChar('$')) continue;  // its digits come as a token of their own
    if (token.Is("ENDL")) break;
    if (PeekWithComment(state) == ':') {
      KeepNextToken(state, kept);
      continue;
    }
    AddListedBlock(token);
  }
  assembly.layoutKept = Context().warningsIssued == warningsBefore;
  if (!assembly.layoutKept) std::vector<Token>().swap(kept);
}

const std::vector<Token>* KeptLayoutTokens() {
  const AssemblyState& assembly = Assembly();
  return assembly.layoutKept ? &assembly.layoutTokens : nullptr;
}

}  // namespace keldra
