// The LAYOUT section, first reading: it only collects the block names.
// Addresses are checked when placement reads the section a second time,
// after every block has been assembled and its size is known.
#include "keldra/assemble/layout.h"

#include "keldra/assemble/block.h"
#include "keldra/base/diagnostics.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

void AddListedBlock(const Token& name) {
  if (!IsValidIdentifier(name.text.c_str())) ErrorAt(name.Position(), "Invalid characters in identifier");
  const NameKeys keys = KeysOf(name.text.c_str());
  if (IsIdentifierInUse(keys)) {
    Msg() << name.Position() << "The identifier \"" << name.text.c_str() << "\" is already in use";
    ErrorEnd();
  }
  Block* block = CreateBlock(name.text);
  InsertSymbol(BlockTable(), block, NameKeys{block->name.c_str(), keys.hash, keys.key});
}

}  // namespace

// layout = "LAYOUT" { address ":" | name } "ENDL"
void ReadLayoutSection(SourceState& state) {
  Token first = NextToken(state);
  if (!first.Is("LAYOUT")) {
    Msg() << "\"LAYOUT\" expected, not \"" << first.text.c_str() << "\"";
    ErrorEnd();
  }
  for (;;) {
    Token token = NextToken(state);
    if (token.IsChar('$')) continue;  // its digits come as a token of their own
    if (token.Is("ENDL")) return;
    if (PeekWithComment(state) == ':') {
      SkipToken(state);
      continue;
    }
    AddListedBlock(token);
  }
}

}  // namespace keldra
