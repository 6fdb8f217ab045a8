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

// Files open at once, the source included. A library that includes itself
// would otherwise be opened until memory runs out; DOS refused such a chain
// far earlier, when it ran out of file handles.
constexpr int kMaxOpenFiles = 100;

int OpenFiles(const SourceState& state) {
  int count = 0;
  for (const SourceFile* file = state.current; file != nullptr; file = file->parent) ++count;
  return count;
}

// library = "@" rest-of-line; the text is taken raw and ".LIB" is added
void ReadLibrary(SourceState& state) {
  AsmString name = ReadUntil(state, "\n");
  name += ".LIB";
  name.ToUpper();
  if (OpenFiles(state) >= kMaxOpenFiles) {
    Msg() << "Unable to open \"" << name.c_str() << "\"";
    ErrorEnd();
  }
  PushSourceFile(state, name);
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
      ReadLibrary(state);
    } else if (token.IsEnd()) {
      return;
    } else {
      ReportMisplaced(token);
    }
  }
}

}  // namespace keldra
