// c64run's messages on standard error, each line after "c64run: ".
#pragma once

#include <string>

namespace c64 {

/// Prints "c64run: MESSAGE" on standard error. False, so that a check can end in
/// `return ... || Fail(why);`.
bool Fail(const std::string& message);

/// Prints each line of `lines` (each ending in a line feed) as Fail does.
void PrintEachLine(const std::string& lines);

/// Makes the reason the kit's file writer gave ("PATH: reason") into c64run's, "cannot write
/// PATH: reason". False, as Fail is.
bool CannotWrite(std::string& error);

}  // namespace c64
