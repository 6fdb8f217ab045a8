// The top level: declarations, CODE and DATA blocks, and "@" libraries,
// read until the end of all input.
#include "keldra/assemble/toplevel.h"

#include <string>

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/block.h"
#include "keldra/assemble/code.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/file_lookup.h"
#include "keldra/base/letter_case.h"
#include "keldra/base/name_string.h"
#include "keldra/lex/found_files.h"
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

// The folder part of a file name, with its last separator: "game/lib/" of
// "game/lib/SOUND.LIB"; empty for a name in the current folder.
std::string FolderOf(const char* name) {
  std::string text(name);
  size_t slash = text.find_last_of("/\\");
  return slash == std::string::npos ? "" : text.substr(0, slash + 1);
}

// The library for an "@" line: the name as written, from the current folder,
// when that finds it; else beside the file that holds the "@" line; else beside
// the main source (the bottom of the chain). So "@lib/sound" in game/MAIN.ASM
// finds game/lib/SOUND.LIB from any folder. Each place is tried as FindInputFile
// tries a name: as written, upper-cased, without regard to case.
FoundFile FindLibrary(const SourceState& state, const Token& at, const std::string& name) {
  FoundFile library = FindInputFile(name);
  if (!library.path.empty() || name[0] == '/' || name[0] == '\\') return library;
  // The "@" line's own file may have ended with the name; the chain's bottom
  // is gone only when all input has.
  const SourceFile* mainSource = state.current;
  while (mainSource != nullptr && mainSource->parent != nullptr) mainSource = mainSource->parent;
  for (std::string beside : {FolderOf(at.fileName), mainSource ? FolderOf(mainSource->name.c_str()) : ""}) {
    if (beside.empty() || beside.size() + name.size() > kLongestName) continue;
    beside += name;
    FoundFile found = FindInputFile(beside);
    if (!found.path.empty()) return found;
  }
  return library;
}

// The library's name as the "@" line wrote it, spelled as the file found on
// disk: the end of its path, when that is the name in another case.
std::string SpelledAsFound(const std::string& path, const AsmString& name) {
  const size_t length = name.length();
  if (path.size() < length) return name.c_str();
  std::string tail = path.substr(path.size() - length);
  for (size_t i = 0; i < length; ++i) {
    char a = FoldedUpper(tail[i]), b = FoldedUpper(name[static_cast<int>(i)]);
    if (a != b && !((a == '/' || a == '\\') && (b == '/' || b == '\\'))) return name.c_str();
  }
  return tail;
}

// library = "@" rest-of-line; the text is taken raw and ".LIB" is added
void ReadLibrary(SourceState& state, const Token& at) {
  AsmString name = ReadUntil(state, "\n");
  name += ".LIB";
  FoundFile library = FindLibrary(state, at, name.c_str());
  if (library.path.empty()) ReportFoundNowhere(name.c_str());
  const SourcePosition where = at.Position();
  WarnOfOtherMatches(library, &where);
  PushSourceFile(state, AsmString(library.path.c_str()));
  if (IsReadFurtherDown(state)) {
    Msg() << where << "The library \"" << SpelledAsFound(library.path, name) << "\" includes itself";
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
