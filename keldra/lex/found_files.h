// A name as found on disk: the warning when other files matched it without
// regard to case, the error when no file did.
#pragma once
#include <string>

#include "keldra/base/diagnostics.h"
#include "keldra/base/file_lookup.h"

namespace keldra {

/// When the name looked for matched several files without regard to case, the
/// warning that names the file read and the others; at is the place of the "@"
/// line, or nullptr for the source named on the command line.
void WarnOfOtherMatches(const FoundFile& found, const SourcePosition* at);

/// Ends the run for a name no file was found for: "Unable to open", the name
/// upper-cased as DOS would spell it.
[[noreturn]] void ReportFoundNowhere(const std::string& name);

}  // namespace keldra
