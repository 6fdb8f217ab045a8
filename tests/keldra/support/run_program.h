// Running the keldra program itself, with a command line, in the current directory.
#pragma once
#include <string>
#include <vector>

#include "tests/keldra/support/capture.h"

namespace keldra::testing {

/// Runs the program with the arguments after its name; both channels captured.
Captured RunProgram(const std::string& program, const std::vector<std::string>& args);

/// The text in upper case, as KELDRA spells names.
std::string UpperCase(std::string text);

}  // namespace keldra::testing
