// Writing a new file and renaming it over the old one.
#include "voskar/files/whole_file.h"

#include <cerrno>
#include <cstring>

#include "platform/files/rename_over.h"

namespace voskar {

namespace {

// errno's text; a failure that left no errno (a short write) is still named.
std::string Reason(int error) {
  return error != 0 ? std::strerror(error) : "the file could not be written completely";
}

// Puts the new file in the old one's place in one step (platform::RenameOver: Windows' rename
// would refuse an existing file).
bool ReplaceWith(const std::string& partPath, const std::string& path) {
  return platform::RenameOver(partPath.c_str(), path.c_str());
}

}  // namespace

std::string PartPathOf(const std::string& path) { return path + ".part"; }

WholeFile BeginWholeFile(const std::string& path) {
  WholeFile file;
  file.path = path;
  file.partPath = PartPathOf(path);
  errno = 0;
  file.out = std::fopen(file.partPath.c_str(), "w");
  if (file.out == nullptr) file.openError = errno;
  return file;
}

bool FinishWholeFile(WholeFile& file, std::string& error) {
  if (file.out == nullptr) {
    error = file.path + ": " + Reason(file.openError);
    return false;
  }
  // A failed write leaves the stream's error flag set, and its errno, which later successful
  // calls leave alone; the flush writes what is still buffered.
  const int earlierError = errno;
  errno = 0;
  const bool flushed = std::fflush(file.out) == 0;
  const int flushError = errno;
  const bool written = flushed && !std::ferror(file.out);
  const int writeError = !flushed ? flushError : earlierError;
  errno = 0;
  const bool closed = std::fclose(file.out) == 0;
  const int closeError = errno;
  file.out = nullptr;
  if (!written || !closed) {
    error = file.path + ": " + Reason(!written ? writeError : closeError);
    std::remove(file.partPath.c_str());
    return false;
  }
  if (!ReplaceWith(file.partPath, file.path)) {
    error = file.path + ": " + Reason(errno);
    std::remove(file.partPath.c_str());
    return false;
  }
  return true;
}

void AbandonWholeFile(WholeFile& file) {
  if (file.out != nullptr) std::fclose(file.out);
  file.out = nullptr;
  std::remove(file.partPath.c_str());
}

}  // namespace voskar
