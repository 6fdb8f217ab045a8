// Files the user keeps, written whole or not at all: the bytes go to a new file with a unique
// hidden name beside the old one (".NAME-" and random characters), which is flushed, closed
// and renamed over the old one only when complete. A write that fails, or is cut short by
// Ctrl-C, SIGTERM or SIGHUP, leaves the old file as it was and nothing else: the new file is
// removed, and the signal then ends the program as it would have (or the program's own handler
// runs). A write past the file-size limit (SIGXFSZ) fails like any other. Two runs writing the
// same file at once each write their own new file; the last one finished is the file.
//
// A symbolic link is written through (its target is replaced, the link stays); a device or
// other file that is not a regular one is written in place; the new file gets the old one's
// permissions. On Windows a text file's line feeds go out as CR LF, and Ctrl-C comes through
// the console's control handler.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// How the bytes go out: as they are, or as text (CR LF line ends on Windows).
enum class FileKind : uint8_t { kBinary, kText };

/// A file being written in place of `path`.
struct WholeFile {
  std::string path;        ///< the path as given, for messages
  std::string finalPath;   ///< the file replaced at the end (a symbolic link's target)
  std::string newPath;     ///< the new file beside it; empty when written in place or not made
  std::FILE* out = nullptr;  ///< where the bytes go; null when the new file could not be made
  int openError = 0;         ///< errno of the failed start
};

/// Starts writing in place of `path`. When the new file cannot be made (no such folder, a
/// folder of that name, a file or folder that may not be written), `out` is null: the caller
/// may go on writing nothing, and FinishWholeFile reports why.
WholeFile BeginWholeFile(const std::string& path, FileKind kind);

/// Flushes and closes the new file and renames it over the old one. False, with
/// "PATH: reason" in `error`, when the start, any write, the close or the rename failed; the new
/// file is then gone and the old one as it was.
bool FinishWholeFile(WholeFile& file, std::string& error);

/// Gives up: the new file is removed and the old one kept.
void AbandonWholeFile(WholeFile& file);

/// Writes `bytes` as the whole of the file at `path`; false with "PATH: reason" in `error`.
bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, FileKind kind, std::string& error);

/// Writes `text`, every byte of it (a NUL too), as the whole of the text file at `path`; false
/// with "PATH: reason" in `error`.
bool WriteWholeFile(const std::string& path, std::string_view text, std::string& error);

}  // namespace platform
