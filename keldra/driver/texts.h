// The fixed texts of the command line: banner with usage, version line, notice.
#pragma once

namespace keldra {

/// The banner with the usage block and the free memory, on the console.
void PrintBanner();

/// The same banner on standard output (--help, -h).
void PrintBannerOnStandardOutput();

/// The version line without the line feed before it, on standard output
/// (--version).
void PrintVersionOnStandardOutput();

/// "\nKELDRA Version 1.49b, Mar 11 1997, " + credit + "\n", on the console.
void PrintVersionLine();

/// The distribution notice, on the console.
void PrintNotice();

}  // namespace keldra
