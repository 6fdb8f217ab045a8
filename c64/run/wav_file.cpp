// WAV writing: the RIFF header of 16-bit mono PCM and the samples, through the kit's one
// whole-file writer (platform/files).
#include "c64/run/wav_file.h"

#include "c64/run/messages.h"
#include "c64/sid/sid.h"
#include "platform/files/whole_file.h"

namespace c64 {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint32_t kFormatChunkSize = 16;
constexpr uint32_t kHeaderAfterSize = 36;  // "WAVE", the format chunk, the data chunk's header

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, uint32_t sampleRate) {
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(kHeaderAfterSize + 8 + dataSize);
  PutTag(out, "RIFF");
  PutLittle(out, kHeaderAfterSize + dataSize, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittle(out, kFormatChunkSize, 4);
  PutLittle(out, kPcm, 2);
  PutLittle(out, kChannels, 2);
  PutLittle(out, sampleRate, 4);
  PutLittle(out, sampleRate * kChannels * kBitsPerSample / 8, 4);
  PutLittle(out, kChannels * kBitsPerSample / 8, 2);
  PutLittle(out, kBitsPerSample, 2);
  PutTag(out, "data");
  PutLittle(out, dataSize, 4);
  for (const int16_t sample : samples) PutLittle(out, static_cast<uint16_t>(sample), 2);
  return out;
}

bool WriteWavFile(const std::string& path, std::span<const int16_t> samples, std::string& error) {
  if (samples.size() > kWavMaxSamples) samples = samples.first(kWavMaxSamples);
  return platform::WriteWholeFile(path, EncodeWav(samples, kSidSampleRate), platform::FileKind::kBinary, error) ||
         CannotWrite(error);
}

}  // namespace c64
