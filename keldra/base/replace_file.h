// A file replaced whole or not at all: the new bytes go to a file of their
// own beside the old one, which takes the old one's name only when complete.
// The kit's other programs write through platform/files/whole_file.h, which
// follows the same scheme (hidden name, links, devices, permissions, signals,
// SIGXFSZ); KELDRA keeps this copy so that it builds alone.
#pragma once
#include <string>

#include "keldra/base/files.h"

namespace keldra {

/// A replacement being written.
struct ReplacementFile {
  FileHandle handle = kNoFile;  ///< where the bytes go
  std::string finalPath;        ///< the file replaced: a symbolic link's target, not the link
  std::string newPath;          ///< the new file beside it; empty when written in place
};

/// Starts replacing the file at path (created when it is missing). A device or
/// other file that is not a regular one is written in place, as before. The
/// new file is removed again by Ctrl-C, SIGTERM and SIGHUP until it is
/// finished. False when the file can't be written: its folder refuses a new
/// file, it is a folder, or it is a file that may not be written.
bool StartReplacement(const char* path, ReplacementFile& file);

/// Closes the new file and puts it in place of the old one; false when that
/// fails, and then the new file is gone and the old one as it was.
bool FinishReplacement(ReplacementFile& file);

/// Closes and removes the new file; the old one stays as it was.
void AbandonReplacement(ReplacementFile& file);

}  // namespace keldra
