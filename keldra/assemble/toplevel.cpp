// The top level: declarations, CODE and DATA blocks, and "@" libraries,
// read until the end of all input.
#include "keldra/assemble/toplevel.h"

#include <string>

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/block.h"
#include "keldra/assemble/code.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/file_lookup.h"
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

// Longest file name a source file can carry (the bound of AsmString): a
// folder in front of a name of nearly that length is not tried.
constexpr size_t kLongestName = 65529;

// The folder part of a file name, with its last separator: "GAME/LIB/" of
// "GAME/LIB/SOUND.LIB"; empty for a name in the current folder.
std::string FolderOf(const char* name) {
  std::string text(name);
  size_t slash = text.find_last_of("/\\");
  return slash == std::string::npos ? "" : text.substr(0, slash + 1);
}

// The name to open for a library: as written, from the current folder, when
// that finds it; else beside the file that holds the "@" line; else beside
// the main source (the bottom of the chain). So "@lib/sound" in GAME/MAIN.ASM
// finds GAME/LIB/SOUND.LIB from any folder. A library found nowhere keeps
// its own name, which the open then reports.
AsmString LibraryPath(const SourceState& state, const Token& at, const AsmString& name) {
  const char* text = name.c_str();
  if (CanOpenForReading(text) || text[0] == '/' || text[0] == '\\') return name;
  // The "@" line's own file may have ended with the name; the chain's bottom
  // is gone only when all input has.
  const SourceFile* mainSource = state.current;
  while (mainSource != nullptr && mainSource->parent != nullptr) mainSource = mainSource->parent;
  for (std::string beside : {FolderOf(at.fileName), mainSource ? FolderOf(mainSource->name.c_str()) : ""}) {
    if (beside.empty() || beside.size() + name.length() > kLongestName) continue;
    beside += text;
    if (CanOpenForReading(beside.c_str())) return AsmString(beside.c_str());
  }
  return name;
}

// library = "@" rest-of-line; the text is taken raw and ".LIB" is added
void ReadLibrary(SourceState& state, const Token& at) {
  AsmString name = ReadUntil(state, "\n");
  name += ".LIB";
  name.ToUpper();
  PushSourceFile(state, LibraryPath(state, at, name));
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
