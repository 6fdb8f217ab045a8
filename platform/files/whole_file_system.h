// The system's side of a whole file, in whole_file_linux.cpp and whole_file_windows.cpp: the
// new file made and known to the signal handlers, put in place, or removed.
#pragma once

#include "platform/files/whole_file.h"

namespace platform::whole_file {

/// Finds the file `file.path` stands for and makes the new file beside it (or opens a device
/// in place); sets `out`, or `openError` when that cannot be done. From now on Ctrl-C, SIGTERM
/// and SIGHUP remove the new file before they end the program, and SIGXFSZ is a write error.
void StartFile(WholeFile& file, FileKind kind);

/// Renames the closed new file over the final one, and the handlers forget it; false with
/// errno when the rename failed.
bool PutInPlace(WholeFile& file);

/// Removes the new file (if any), and the handlers forget it.
void RemoveNewFile(WholeFile& file);

}  // namespace platform::whole_file
