// WAV files of the SID's sound: the one place where the runner writes sound.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace c64 {

/// The samples as a RIFF WAVE file: PCM, mono, 16-bit, `sampleRate` samples a second; the
/// 44-byte header, then the samples little-endian.
std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, uint32_t sampleRate);

/// The most samples a WAV file holds: its sizes are 32-bit.
inline constexpr size_t kWavMaxSamples = (0xFFFFFFFFu - 36) / 2;

/// Writes the samples (at most kWavMaxSamples) as a WAV file at 44,100 samples a second,
/// whole or not at all (the kit's writer): a failed or interrupted write leaves any earlier
/// file as it was. False with "cannot write PATH: reason" in `error`.
bool WriteWavFile(const std::string& path, std::span<const int16_t> samples, std::string& error);

}  // namespace c64
