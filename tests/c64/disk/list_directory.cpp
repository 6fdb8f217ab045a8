// c64_disk_list IMAGE.D64: the directory of a disk image as the kit's reader lists it, for
// tests that hold it against another tool's listing.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "c64/disk/directory.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: c64_disk_list IMAGE.D64\n", stderr);
    return 1;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "c64_disk_list: cannot open %s\n", argv[1]);
    return 1;
  }
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const c64::DiskImageResult image = c64::MakeDiskImage(std::move(bytes));
  const c64::DiskDirectory directory = image.ok ? c64::ReadDirectory(image.image) : c64::DiskDirectory{};
  if (!directory.ok) {
    std::fprintf(stderr, "c64_disk_list: %s: %s\n", argv[1], image.ok ? directory.error.c_str() : image.error.c_str());
    return 1;
  }
  std::fputs(c64::ListDirectory(directory).c_str(), stdout);
  return 0;
}
