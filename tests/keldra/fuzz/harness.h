// Whole KELDRA runs inside one process, one input after the other: the
// fuzz target and its replay test share this.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace keldra::fuzz {

/// Moves into a private scratch directory and makes failed runs return to
/// the caller instead of ending the process. Call once.
void PrepareHarness();

/// Splits an input into files: the text up to the first line that starts
/// with ";@@ " is FUZZ.ASM; each such line names a further file (a
/// library), whose text runs to the next such line. Writes them, assembles
/// FUZZ.ASM with /D, and resets every table for the next run. Returns the
/// run's exit status (0 or 1).
int AssembleOnce(const uint8_t* data, size_t size);

/// Writes an input's files (as AssembleOnce does) into the current directory,
/// after emptying it.
void WriteInputFiles(const std::string& input);

/// The same for a golden case folder: its .ASM file and libraries packed
/// into one input, in the format above.
std::string PackCase(const std::string& caseDir);

}  // namespace keldra::fuzz
