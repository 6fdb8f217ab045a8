// The one place where c64run puts a file on disk: a new file beside the old one, renamed over
// it in one step once it is written and closed.
#include "c64/run/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/rename_over.h"

namespace c64 {

bool WriteOutputFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  const std::string partial = path + ".part";
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string message;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (!written) message = std::strerror(errno);
  const bool closed = std::fclose(file) == 0;
  if (written && !closed) message = std::strerror(errno);
  const bool renamed = written && closed && platform::RenameOver(partial.c_str(), path.c_str());
  if (written && closed && !renamed) message = std::strerror(errno);
  if (renamed) return true;
  std::remove(partial.c_str());
  error = "cannot write " + path + ": " + message;
  return false;
}

}  // namespace c64
