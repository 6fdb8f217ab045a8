// The steps keldra and keldra-labels share: the source found from the
// command line's first word, and the reading phases on the main reader.
#pragma once
#include <cstdint>

namespace keldra {

struct AssemblyContext;

/// Converts a-z to A-Z in place (command-line words are upper-cased).
void UpperCaseInPlace(char* text);

/// Upper-cases the first word and finds the source as typed, else with
/// ".ASM" added, into context.sourceName. A word that starts with '/' and
/// names no file is a switch where the source should stand: "Missing
/// filename"; any other name found nowhere is "Unable to open".
void FindSource(char* argument, AssemblyContext& context);

/// The LAYOUT, VARS and top-level phases on the main reader, which is then
/// closed; returns the input line count.
uint32_t ReadSource(const AssemblyContext& context);

}  // namespace keldra
