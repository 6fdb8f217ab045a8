// The source lookup and the reading phases, shared by keldra and keldra-labels.
#include "keldra/driver/assembly.h"

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/layout.h"
#include "keldra/assemble/toplevel.h"
#include "keldra/base/context.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/file_lookup.h"
#include "keldra/lex/reader.h"

namespace keldra {
namespace {

// The source as typed, upper case, else with ".ASM" after it; false when
// neither can be opened.
bool TryOpenSource(const char* argument, AssemblyContext& context) {
  context.sourceName = argument;
  if (CanOpenForReading(context.sourceName.c_str())) return true;
  context.sourceName += ".ASM";
  return CanOpenForReading(context.sourceName.c_str());
}

}  // namespace

void UpperCaseInPlace(char* text) {
  for (; *text != '\0'; ++text) {
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 32);
  }
}

// A first word that starts with '/' and names no file is a switch where the
// source should stand; one that names a file is an absolute path.
void FindSource(char* argument, AssemblyContext& context) {
  UpperCaseInPlace(argument);
  if (TryOpenSource(argument, context)) return;
  if (argument[0] == '/') {
    Msg() << "Missing filename";
  } else {
    Msg() << "Unable to open \"" << argument << "\"";
  }
  ErrorEnd();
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
