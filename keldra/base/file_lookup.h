// Finding a file for a name as it was typed, on a file system that tells case apart or not.
#pragma once
#include <string>
#include <vector>

namespace keldra {

/// The file a name was found as.
struct FoundFile {
  std::string lookedFor;            ///< the name as given to FindInputFile
  std::string path;                 ///< the file to open, spelled as on disk; empty when none was found
  std::vector<std::string> others;  ///< the further files the name matched without regard to case
};

/// Finds the file (no folder) that can be opened for reading under a name ('\' or '/'
/// between folders): the name as typed; else upper-cased, as DOS spells it; else each
/// folder and the file matched without regard to case. When that last step finds several
/// files, the first in the byte order of their names is taken (folder by folder) and the
/// rest are in `others`. The path is the one to open and to show: the name as found on disk.
FoundFile FindInputFile(const std::string& name);

/// The path to write an output file under (its folder spelled as on disk): the
/// name itself when a file of that name is there or none is; else a file
/// there whose name is this one in another case, which is then replaced under
/// its own name (the first in byte order, when there are several).
std::string FindOutputFile(const std::string& name);

/// True when the path leads to a file (no folder) that can be opened for reading.
bool CanOpenForReading(const char* path);

}  // namespace keldra
