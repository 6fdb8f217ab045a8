// The end of a whole file, the same on every system: the new file flushed, closed and put in
// place, or removed; the reason when that failed. How the new file is made, named and guarded
// against signals is the system's own (whole_file_linux.cpp, whole_file_windows.cpp).
#include "platform/files/whole_file.h"

#include <cerrno>
#include <cstring>

#include "platform/files/whole_file_system.h"

namespace platform {
namespace {

// errno's text; a failure that left no errno (a short write) is still named.
std::string Reason(int error) {
  return error != 0 ? std::strerror(error) : "the file could not be written completely";
}

bool Failed(WholeFile& file, int reason, std::string& error) {
  error = file.path + ": " + Reason(reason);
  whole_file::RemoveNewFile(file);
  return false;
}

}  // namespace

WholeFile BeginWholeFile(const std::string& path, FileKind kind) {
  WholeFile file;
  file.path = path;
  whole_file::StartFile(file, kind);
  if (file.out != nullptr) errno = 0;  // what the start looked up is no write's failure
  return file;
}

bool FinishWholeFile(WholeFile& file, std::string& error) {
  if (file.out == nullptr) return Failed(file, file.openError, error);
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
  if (!written || !closed) return Failed(file, !written ? writeError : closeError, error);
  if (file.newPath.empty()) return true;  // written in place
  if (!whole_file::PutInPlace(file)) return Failed(file, errno, error);
  return true;
}

void AbandonWholeFile(WholeFile& file) {
  if (file.out != nullptr) std::fclose(file.out);
  file.out = nullptr;
  whole_file::RemoveNewFile(file);
}

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, FileKind kind, std::string& error) {
  WholeFile file = BeginWholeFile(path, kind);
  if (file.out != nullptr && !bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file.out);
  return FinishWholeFile(file, error);
}

bool WriteWholeFile(const std::string& path, std::string_view text, std::string& error) {
  return WriteWholeFile(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, FileKind::kText, error);
}

}  // namespace platform
