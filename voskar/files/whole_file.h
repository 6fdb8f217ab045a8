// Files the user keeps (table.dat, view1.sav ... view5.sav) written whole or not at all: the
// text goes to a new file beside the old one, which is renamed over it only once the whole
// text is written and closed. A write that fails or is cut short leaves the old file as it was.
#pragma once

#include <cstdio>
#include <string>

namespace voskar {

/// A file being written in place of `path`.
struct WholeFile {
  std::string path;      ///< the file that is replaced at the end
  std::string partPath;  ///< the new file being written
  std::FILE* out = nullptr;  ///< where the text goes; null when the new file could not be made
  int openError = 0;         ///< errno of the failed creation
};

/// The name of the new file written in place of `path`.
std::string PartPathOf(const std::string& path);

/// Starts writing in place of `path`. When the new file cannot be created, `out` is null (the
/// caller may go on writing nothing) and FinishWholeFile reports why.
WholeFile BeginWholeFile(const std::string& path);

/// Closes the new file and renames it over the old one. False, with the reason in `error`,
/// when any write, the close or the rename failed; the new file is then removed and the old
/// one kept.
bool FinishWholeFile(WholeFile& file, std::string& error);

/// Gives up: the new file is removed and the old one kept.
void AbandonWholeFile(WholeFile& file);

}  // namespace voskar
