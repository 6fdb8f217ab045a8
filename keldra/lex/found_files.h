// A file found for a name without regard to case, when other files matched too.
#pragma once
#include <string>

#include "keldra/base/diagnostics.h"
#include "keldra/base/file_lookup.h"

namespace keldra {

/// When the name looked for matched several files without regard to case, the
/// warning that names the file read and the others; at is the place of the "@"
/// line, or nullptr for the source named on the command line.
void WarnOfOtherMatches(const FoundFile& found, const SourcePosition* at);

}  // namespace keldra
