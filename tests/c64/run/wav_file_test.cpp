// c64run's sound files: the WAV header byte for byte, the samples after it, written whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "c64/run/wav_file.h"
#include "c64/sid/sid.h"
#include "platform/devices/sound.h"

namespace c64 {
namespace {

// The SID's samples are played by the kit's sound as they are and written to WAV files at the
// same rate.
static_assert(kSidSampleRate == platform::kSoundSampleRate);

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WavFile, TheHeaderIsPcmMono16BitAt44100) {
  const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768};
  const std::vector<uint8_t> expected = {
      'R', 'I', 'F', 'F', 46, 0, 0, 0,  // the rest of the file: 36 + 10 bytes
      'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
      1, 0,                              // PCM
      1, 0,                              // one channel
      0x44, 0xAC, 0, 0,                  // 44,100 samples a second
      0x88, 0x58, 0x01, 0,               // 88,200 bytes a second
      2, 0,                              // two bytes a sample
      16, 0,                             // of 16 bits
      'd', 'a', 't', 'a', 10, 0, 0, 0,
      0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80};
  EXPECT_EQ(EncodeWav(samples, 44100), expected);
}

TEST(WavFile, NoSamplesMakeAHeaderAlone) {
  const std::vector<uint8_t> bytes = EncodeWav({}, 44100);
  ASSERT_EQ(bytes.size(), 44u);
  EXPECT_EQ(bytes[4], 36);
  EXPECT_EQ(bytes[40], 0);
}

TEST(WavFile, AFileIsWrittenWholeOrNotAtAll) {
  const std::string path = testing::TempDir() + "c64run_sound.wav";
  std::string error;
  const std::vector<int16_t> samples(1000, 1234);
  ASSERT_TRUE(WriteWavFile(path, samples, error)) << error;
  EXPECT_EQ(ReadAll(path), EncodeWav(samples, 44100));
  EXPECT_FALSE(WriteWavFile(path + ".missing/sound.wav", samples, error));
  EXPECT_NE(error.find(path + ".missing/sound.wav"), std::string::npos) << error;
  std::remove(path.c_str());
}

}  // namespace
}  // namespace c64
