// The steps keldra and keldra-labels share: the source found from the
// command line's first word, and the reading phases on the main reader.
#pragma once
#include <cstdint>
#include <string>

#include "keldra/base/file_lookup.h"

namespace keldra {

struct AssemblyContext;

/// Finds the source for the first word as typed, else with ".ASM" added (each
/// as typed, upper-cased, then without regard to case), and keeps its name as
/// found on disk in context.sourceName. A word that starts with '/' and has no
/// other '/' is a switch where the source should stand: "Missing filename";
/// any other name found nowhere is "Unable to open", upper-cased. The warning
/// for other files of that name is the caller's (WarnOfOtherMatches, after the
/// progress line, which names the file read).
FoundFile FindSource(const char* argument, AssemblyContext& context);

/// The LAYOUT, VARS and top-level phases on the main reader, which is then
/// closed; returns the input line count.
uint32_t ReadSource(const AssemblyContext& context);

}  // namespace keldra
