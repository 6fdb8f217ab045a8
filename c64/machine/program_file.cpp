// The program a file holds: a .PRG as it is, or what LOAD"*",8,1 takes from a .d64 disk image.
#include "c64/machine/program_file.h"

#include <cctype>
#include <utility>
#include <vector>

#include "c64/disk/directory.h"
#include "c64/machine/file_bytes.h"

namespace c64 {
bool IsDiskImagePath(const std::string& path) {
  const std::string end = ".d64";
  if (path.size() < end.size()) return false;
  for (size_t i = 0; i < end.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(path[path.size() - end.size() + i])) != end[i]) return false;
  }
  return true;
}

LoadResult LoadProgramFile(Memory& memory, const std::string& path) {
  if (!IsDiskImagePath(path)) return LoadPrgFile(memory, path);
  std::vector<uint8_t> bytes;
  std::string error;
  // One byte more than the largest image, so that a longer file is refused for its size
  // without being read whole.
  if (!ReadFileBytes(path, kDiskImageWithErrorsSize + 1, bytes, error)) return {false, 0, 0, error};
  DiskImageResult image = MakeDiskImage(std::move(bytes));
  if (!image.ok) return {false, 0, 0, image.error};
  const DiskFile program = ReadFirstProgram(image.image);
  if (!program.ok) return {false, 0, 0, program.error};
  LoadResult load = LoadPrg(memory, program.bytes);
  if (!load.ok) load.error = DescribeDiskFile(program.name) + ": " + load.error;
  return load;
}

}  // namespace c64
