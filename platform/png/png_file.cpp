// PNG files through the kit's one whole-file writer; read back in binary.
#include "platform/png/png_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files/whole_file.h"

namespace platform {
namespace {

bool WriteEncoded(const std::string& path, bool encoded, const std::vector<uint8_t>& bytes, std::string& error) {
  if (!encoded) {
    error = path + ": the picture is too large to encode";
    return false;
  }
  return WriteWholeFile(path, bytes, FileKind::kBinary, error);
}

bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  bytes.clear();
  uint8_t chunk[1 << 16];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) error = path + ": " + std::strerror(errno);
  return !failed;
}

}  // namespace

bool WritePalettePngFile(const std::string& path, const uint8_t* indexes, int width, int height,
                         const Palette16& palette, std::string& error) {
  std::vector<uint8_t> bytes;
  const bool encoded = EncodePalettePng(indexes, width, height, palette, bytes);
  return WriteEncoded(path, encoded, bytes, error);
}

bool WriteRgbPngFile(const std::string& path, const RgbPixels& picture, std::string& error) {
  std::vector<uint8_t> bytes;
  const bool encoded = EncodeRgbPng(picture, bytes);
  return WriteEncoded(path, encoded, bytes, error);
}

bool ReadPngFile(const std::string& path, uint64_t mostPixels, RgbPixels& picture, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadBytes(path, bytes, error)) return false;
  if (!DecodePng(bytes, mostPixels, picture, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace platform
