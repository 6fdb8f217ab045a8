// The source lookup and the reading phases, shared by keldra and keldra-labels.
#include "keldra/driver/assembly.h"

#include <cstring>
#include <string>

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/layout.h"
#include "keldra/assemble/toplevel.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/file_lookup.h"
#include "keldra/lex/found_files.h"
#include "keldra/lex/reader.h"

namespace keldra {
namespace {

// The source as typed, else with ".ASM" after it, each found as FindInputFile
// finds a name. The names are made as the source's own text is, so a name too
// long for one ends the run as ever.
FoundFile TryFindSource(const char* argument) {
  AsmString name(argument);
  FoundFile found = FindInputFile(name.c_str());
  if (!found.path.empty()) return found;
  name += ".ASM";
  return FindInputFile(name.c_str());
}

}  // namespace

// A first word that starts with '/' and has no other '/' in it is a switch
// where the source should stand; any other name is a file, and one found
// nowhere is named in upper case, as DOS would spell it.
FoundFile FindSource(const char* argument, AssemblyContext& context) {
  FoundFile found = TryFindSource(argument);
  if (!found.path.empty()) {
    context.sourceName = found.path.c_str();
    return found;
  }
  if (argument[0] == '/' && std::strchr(argument + 1, '/') == nullptr) {
    Msg() << "Missing filename";
    ErrorEnd();
  }
  ReportFoundNowhere(argument);
}

uint32_t ReadSource(const AssemblyContext& context) {
  SourceState state;
  PushSourceFile(state, context.sourceName);
  ReadLayoutSection(state);
  ReadVarsSection(state);
  ReadTopLevel(state);
  uint32_t inputLines = static_cast<uint32_t>(state.totalLines);
  CloseAll(state);
  return inputLines;
}

}  // namespace keldra
