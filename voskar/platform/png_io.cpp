// PNG writing and reading through stb, which builds alike for Linux and Windows: its reader, its
// RGB writer, and its deflate under the chunks of the 4-bit palette pictures the screen is kept
// in (stb writes no palette pictures of its own). The files are read and written here, in
// binary, so that every failure names its path.
#include "voskar/platform/png_io.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "voskar/platform/framebuffer.h"
#include "voskar/platform/palette.h"
#include "voskar/platform/stb_png.h"

namespace voskar::platform {
namespace {

constexpr uint64_t kMostPixelsRead = 64u << 20;  // refuses absurd sizes before allocating
constexpr int kRgb = 3;
constexpr int kRgba = 4;

std::string SystemError(const std::string& path) { return path + ": " + std::strerror(errno); }

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = SystemError(path);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) error = SystemError(path);
  return written && closed;
}

bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = SystemError(path);
    return false;
  }
  bytes.clear();
  uint8_t chunk[1 << 16];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) error = SystemError(path);
  return !failed;
}

void AppendBytes(void* context, void* data, int size) {
  const uint8_t* from = static_cast<const uint8_t*>(data);
  static_cast<std::vector<uint8_t>*>(context)->insert(static_cast<std::vector<uint8_t>*>(context)->end(), from,
                                                      from + size);
}

bool WriteRgbBytes(const std::string& path, const std::vector<uint8_t>& rgb, int width, int height,
                   std::string& error) {
  std::vector<uint8_t> png;
  if (!stbi_write_png_to_func(AppendBytes, &png, width, height, kRgb, rgb.data(), width * kRgb)) {
    error = path + ": the picture could not be encoded";
    return false;
  }
  return WriteBytes(path, png, error);
}

// The PNG chunks' CRC-32 (ISO 3309), a byte at a time from a table.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

uint32_t Crc32(const uint8_t* bytes, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) c = kCrcTable[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t n) {
  PutBigEndian(out, static_cast<uint32_t>(n));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + n);
  PutBigEndian(out, Crc32(out.data() + start, n + 4));
}

// A 4-bit indexed PNG with the EGA palette: each row a filter byte (none) and two pixels a
// byte, the high nybble first, deflated by stb.
bool EncodeIndexedPng(const uint8_t* indexes, int width, int height, std::vector<uint8_t>& png) {
  const size_t rowBytes = (static_cast<size_t>(width) + 1) / 2;
  std::vector<uint8_t> rows((rowBytes + 1) * static_cast<size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = &rows[y * (rowBytes + 1) + 1];
    for (int x = 0; x < width; ++x) {
      const uint8_t index = indexes[static_cast<size_t>(y) * width + x] & 15;
      row[x / 2] |= x % 2 == 0 ? uint8_t(index << 4) : index;
    }
  }
  if (rows.size() > size_t{INT32_MAX}) return false;
  int packedSize = 0;
  uint8_t* packed = stbi_zlib_compress(rows.data(), static_cast<int>(rows.size()), &packedSize, 8);
  if (packed == nullptr) return false;

  static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.assign(std::begin(kSignature), std::end(kSignature));
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {4, 3, 0, 0, 0});  // 4 bits, palette colours, deflate, no filter choice, no interlace
  PutChunk(png, "IHDR", header.data(), header.size());
  std::vector<uint8_t> palette;
  for (uint32_t rgb : kEgaPalette) palette.insert(palette.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
  PutChunk(png, "PLTE", palette.data(), palette.size());
  PutChunk(png, "IDAT", packed, static_cast<size_t>(packedSize));
  std::free(packed);
  PutChunk(png, "IEND", nullptr, 0);
  return true;
}

void PutRgb(uint8_t* to, uint32_t rgb) {
  to[0] = uint8_t(rgb >> 16);
  to[1] = uint8_t(rgb >> 8);
  to[2] = uint8_t(rgb);
}

}  // namespace

bool WriteIndexedPng(const std::string& path, const uint8_t* indexes, int width, int height,
                     std::string& error) {
  std::vector<uint8_t> png;
  if (!EncodeIndexedPng(indexes, width, height, png)) {
    error = path + ": the picture could not be encoded";
    return false;
  }
  return WriteBytes(path, png, error);
}

bool WriteScreenPng(const std::string& path, std::string& error) {
  return WriteIndexedPng(path, ScreenPixels(), kScreenWidth, kScreenHeight, error);
}

bool WriteRgbPng(const std::string& path, const RgbImage& image, std::string& error) {
  std::vector<uint8_t> rgb(image.pixels.size() * kRgb);
  for (size_t i = 0; i < image.pixels.size(); ++i) PutRgb(&rgb[i * kRgb], image.pixels[i]);
  return WriteRgbBytes(path, rgb, image.width, image.height, error);
}

bool ReadRgbPng(const std::string& path, RgbImage& image, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadBytes(path, bytes, error)) return false;
  int width = 0, height = 0, channels = 0;
  const int size = static_cast<int>(bytes.size());
  if (bytes.size() > size_t{INT32_MAX} || !stbi_info_from_memory(bytes.data(), size, &width, &height, &channels)) {
    error = path + ": not a PNG picture";
    return false;
  }
  if (uint64_t(width) * uint64_t(height) > kMostPixelsRead) {
    error = path + ": picture too large";
    return false;
  }
  uint8_t* rgba = stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, kRgba);
  if (rgba == nullptr) {
    error = path + ": " + stbi_failure_reason();
    return false;
  }
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint8_t* p = rgba + i * kRgba;
    auto against_black = [alpha = p[3]](uint8_t c) { return uint32_t{c} * alpha / 255; };
    image.pixels[i] = against_black(p[0]) << 16 | against_black(p[1]) << 8 | against_black(p[2]);
  }
  stbi_image_free(rgba);
  return true;
}

bool ReadScreenPng(const std::string& path, std::vector<uint8_t>& indexes, std::string& error) {
  RgbImage image;
  if (!ReadRgbPng(path, image, error)) return false;
  if (image.width != kScreenWidth || image.height != kScreenHeight) {
    error = path + ": " + std::to_string(image.width) + " x " + std::to_string(image.height) +
            " pixels, not 640 x 350";
    return false;
  }
  indexes.resize(image.pixels.size());
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const int index = PaletteIndexOf(image.pixels[i]);
    if (index < 0) {
      error = path + ": pixel " + std::to_string(i % kScreenWidth) + "," +
              std::to_string(i / kScreenWidth) + " is not a palette colour";
      return false;
    }
    indexes[i] = static_cast<uint8_t>(index);
  }
  return true;
}

}  // namespace voskar::platform
