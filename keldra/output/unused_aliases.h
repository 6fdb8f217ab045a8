// The report of aliases and variables that were declared but never used.
#pragma once

namespace keldra {

/// Lists the aliases and variables that were defined but never used, as
/// warnings on standard output.
void ReportUnusedAliases();

}  // namespace keldra
