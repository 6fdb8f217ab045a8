// Reading whole sources in a child process, with a text dump of what the
// reading phases built: block bytes, labels, references and near jumps.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "tests/keldra/support/capture.h"

namespace keldra::testing {

/// Other files of a test: name -> text, written next to the source.
using Files = std::map<std::string, std::string>;

/// Writes source as T.ASM (and the other files), runs the LAYOUT, VARS and
/// top-level phases on it, and on success appends the dump of every block
/// in walk order to standard output, one line per fact:
///   "NAME: HEX BYTES"                          the block's bytes
///   "NAME: label L OFFSET"                     labels, offset in hex
///   "NAME: KIND NAME @POS +ADDEND >TARGET [FILE:LINE]"  fixups (hi lo near word)
///   "near: BLOCK @POS TARGET [FILE:LINE]"      near jumps, in walk order
///   "used: HEX"                                blockBytesUsed
Captured ReadProgramCaptured(const std::string& source, const Files& files = {});

/// Like ReadProgramCaptured, with prepare run in the child first (to set up
/// the context).
Captured ReadProgramCapturedAfter(const std::function<void()>& prepare, const std::string& source);

/// Like ReadProgramCaptured, then prints the unused-alias report.
Captured ReportUnusedCaptured(const std::string& source);

/// The message an error run prints: "\n\nERROR: " + text + "\n".
std::string ErrorText(const std::string& text);

}  // namespace keldra::testing
