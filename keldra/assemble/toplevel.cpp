// The top level: declarations, CODE and DATA blocks, and "@" libraries,
// read until the end of all input.
#include "keldra/assemble/toplevel.h"

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/block.h"
#include "keldra/assemble/code.h"
#include "keldra/base/diagnostics.h"
#include "keldra/lex/reader.h"
#include "keldra/lex/token.h"

namespace keldra {
namespace {

// True when the file just pushed is already being read further down the
// chain: a library that includes itself, directly or through others, would
// be opened again and again until the system refused.
bool IsReadFurtherDown(const SourceState& state) {
  for (const SourceFile* file = state.current->parent; file != nullptr; file = file->parent) {
    if (SameFile(file->identity, state.current->identity)) return true;
  }
  return false;
}

// library = "@" rest-of-line; the text is taken raw and ".LIB" is added
void ReadLibrary(SourceState& state, const Token& at) {
  AsmString name = ReadUntil(state, "\n");
  name += ".LIB";
  name.ToUpper();
  PushSourceFile(state, name);
  if (IsReadFurtherDown(state)) {
    Msg() << at.Position() << "The library \"" << name.c_str() << "\" includes itself";
    ErrorEnd();
  }
}

[[noreturn]] void ReportMisplaced(const Token& token) {
  Msg() << token.Position();
  if (token.Is("LAYOUT")) {
    Msg() << "Misplaced LAYOUT block";
  } else if (IsValidIdentifier(token.text.c_str())) {
    Msg() << "Unknown block type: \"" << token.text.c_str() << "\"";
  } else {
    Msg() << "Unknown symbol: \"" << token.text.c_str() << "\"";
  }
  ErrorEnd();
}

}  // namespace

// top-level = { declaration | "CODE" block | "DATA" block | "@" library }
void ReadTopLevel(SourceState& state) {
  for (;;) {
    Token token = NextToken(state);
    if (IsDeclarationKeyword(token)) {
      InsertSymbol(GlobalAliasTable(), ReadDeclaration(state, token, nullptr));
    } else if (token.Is("DATA")) {
      ReadBlock(state, kBlockData);
    } else if (token.Is("CODE")) {
      ReadBlock(state, kBlockCode);
    } else if (token.IsChar('@')) {
      ReadLibrary(state, token);
    } else if (token.IsEnd()) {
      return;
    } else {
      ReportMisplaced(token);
    }
  }
}

}  // namespace keldra
