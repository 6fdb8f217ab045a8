// PNG through stb (png/stb_png.h): its reader, its RGB writer, and its deflate under the
// chunks of the palette pictures (stb writes no palette pictures of its own).
#include "platform/png/png_codec.h"

#include <cstdlib>
#include <iterator>

#include "platform/png/stb_png.h"

namespace platform {
namespace {

constexpr int kRgb = 3;
constexpr int kRgba = 4;
constexpr int kDeflateLevel = 8;

// The chunks' CRC-32 (ISO 3309), a byte at a time from a table.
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
  if (n > 0) out.insert(out.end(), data, data + n);
  PutBigEndian(out, Crc32(out.data() + start, n + 4));
}

void PutRgb(std::vector<uint8_t>& out, uint32_t rgb) {
  out.insert(out.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
}

// Each row a filter byte (none) and two pixels a byte, the high nybble first.
std::vector<uint8_t> PackedRows(const uint8_t* indexes, int width, int height) {
  const size_t rowBytes = (static_cast<size_t>(width) + 1) / 2;
  std::vector<uint8_t> rows((rowBytes + 1) * static_cast<size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = &rows[y * (rowBytes + 1) + 1];
    for (int x = 0; x < width; ++x) {
      const uint8_t index = indexes[static_cast<size_t>(y) * width + x] & 15;
      row[x / 2] |= x % 2 == 0 ? uint8_t(index << 4) : index;
    }
  }
  return rows;
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const uint8_t* from = static_cast<const uint8_t*>(data);
  out->insert(out->end(), from, from + size);
}

bool TooLarge(int width, int height, int bytesPerPixel) {
  return width <= 0 || height <= 0 || uint64_t(width) * uint64_t(height) * bytesPerPixel > uint64_t{INT32_MAX} / 2;
}

uint32_t OverBlack(const uint8_t* rgba) {
  auto scaled = [alpha = rgba[3]](uint8_t c) { return uint32_t{c} * alpha / 255; };
  return scaled(rgba[0]) << 16 | scaled(rgba[1]) << 8 | scaled(rgba[2]);
}

}  // namespace

bool EncodePalettePng(const uint8_t* indexes, int width, int height, const Palette16& palette,
                      std::vector<uint8_t>& encoded) {
  if (TooLarge(width, height, 1)) return false;
  std::vector<uint8_t> rows = PackedRows(indexes, width, height);
  int packedSize = 0;
  uint8_t* packed = stbi_zlib_compress(rows.data(), static_cast<int>(rows.size()), &packedSize, kDeflateLevel);
  if (packed == nullptr) return false;

  static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  encoded.assign(std::begin(kSignature), std::end(kSignature));
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {4, 3, 0, 0, 0});  // 4 bits of palette colour; deflate; no interlace
  PutChunk(encoded, "IHDR", header.data(), header.size());
  std::vector<uint8_t> colours;
  for (uint32_t rgb : palette) PutRgb(colours, rgb);
  PutChunk(encoded, "PLTE", colours.data(), colours.size());
  PutChunk(encoded, "IDAT", packed, static_cast<size_t>(packedSize));
  std::free(packed);
  PutChunk(encoded, "IEND", nullptr, 0);
  return true;
}

bool EncodeRgbPng(const RgbPixels& picture, std::vector<uint8_t>& encoded) {
  if (TooLarge(picture.width, picture.height, kRgb)) return false;
  std::vector<uint8_t> rgb;
  rgb.reserve(picture.pixels.size() * kRgb);
  for (uint32_t pixel : picture.pixels) PutRgb(rgb, pixel);
  encoded.clear();
  return stbi_write_png_to_func(AppendBytes, &encoded, picture.width, picture.height, kRgb, rgb.data(),
                                picture.width * kRgb) != 0;
}

bool DecodePng(const std::vector<uint8_t>& bytes, uint64_t mostPixels, RgbPixels& picture, std::string& error) {
  int width = 0, height = 0, channels = 0;
  if (bytes.size() > size_t{INT32_MAX} ||
      !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) {
    error = "not a PNG picture";
    return false;
  }
  if (uint64_t(width) * uint64_t(height) > mostPixels) {
    error = "picture too large";
    return false;
  }
  uint8_t* rgba = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, kRgba);
  if (rgba == nullptr) {
    error = stbi_failure_reason();
    return false;
  }
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = OverBlack(rgba + i * kRgba);
  stbi_image_free(rgba);
  return true;
}

}  // namespace platform
