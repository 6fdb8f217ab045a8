// Files read in pieces, so that a file longer than its reader takes is never read whole.
#include "c64/machine/file_bytes.h"

#include <algorithm>
#include <fstream>

namespace c64 {

bool ReadFileBytes(const std::string& path, size_t most, std::vector<uint8_t>& bytes, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  char piece[4096];
  size_t taken = 0;
  while (taken < most && file) {
    file.read(piece, static_cast<std::streamsize>(std::min(sizeof piece, most - taken)));
    const auto got = static_cast<size_t>(file.gcount());
    bytes.insert(bytes.end(), piece, piece + got);
    taken += got;
  }
  if (!file.bad()) return true;
  error = "cannot read " + path;
  return false;
}

}  // namespace c64
