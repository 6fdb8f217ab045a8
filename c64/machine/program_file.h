// The program a file holds, as c64run loads it: a .PRG, or the first program of a .d64 disk image.
#pragma once

#include <string>

#include "c64/machine/machine.h"

namespace c64 {

/// Whether `path` names a disk image: it ends in ".d64", in any case.
bool IsDiskImagePath(const std::string& path);

/// Loads the file at `path`: a disk image as LOAD"*",8,1 loads it (its first program file, at
/// the load address in the file's first two bytes), anything else as LoadPrgFile does. A bad
/// image (the wrong size, a chain off the disk or in a loop, no program file) fails with why.
LoadResult LoadProgramFile(Memory& memory, const std::string& path);

}  // namespace c64
