// Writing a file whole: a temporary file in the same folder, renamed over the old one.
#include "voskar/maps/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace voskar::maps {

namespace {

bool Fail(const std::string& path, int error, std::string& message) {
  message = path + ": cannot be written: " + std::strerror(error != 0 ? error : EIO);
  return false;
}

// Every byte of `text` into a new file at `temporary`; 0 or the error number.
int WriteNewFile(const std::string& temporary, const std::string& text) {
  errno = 0;
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return errno != 0 ? errno : EIO;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  int error = written ? 0 : (errno != 0 ? errno : ENOSPC);
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  return error;
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::string& text, std::string& message) {
  // Beside the target: a rename replaces a file only within one file system.
  const std::string temporary = path + ".new";
  int error = WriteNewFile(temporary, text);
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return true;
  std::remove(temporary.c_str());
  return Fail(path, error, message);
}

}  // namespace voskar::maps
