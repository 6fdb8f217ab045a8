// The kit's sound on SDL2's audio: a driver that is not there says why; on SDL's silent
// "dummy" driver the queue is played out in order, can be dropped, and closes.
#include "platform/devices/sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

class SoundTest : public testing::Test {
 protected:
  void TearDown() override { CloseSound(); }
  // Opens the output on SDL's audio driver `driver`.
  bool OpenOn(const char* driver, std::string& error) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return OpenSound(error);
  }
};

TEST_F(SoundTest, NoDriverNoSoundAndTheReason) {
  std::string error;
  EXPECT_FALSE(OpenOn("no-such-driver", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(SoundIsOpen());
  const std::vector<int16_t> samples(100, 1000);
  QueueSamples(samples);
  EXPECT_EQ(QueuedSamples(), 0u) << "nothing is queued on no output";
}

// Whether or not the machine has a sound card, ALSA's library prints nothing of its own: its
// reason comes back in the error text.
TEST_F(SoundTest, AlsaSaysNothingOnStandardError) {
  std::string error;
  testing::internal::CaptureStderr();
  const bool opened = OpenOn("alsa", error);
  CloseSound();
  const bool again = OpenOn("alsa", error);
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "");
  EXPECT_EQ(opened, again);
  if (!opened) {
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(SoundTest, TheQueueIsPlayedOut) {
  std::string error;
  ASSERT_TRUE(OpenOn("dummy", error)) << error;
  EXPECT_TRUE(SoundIsOpen());
  EXPECT_TRUE(OpenSound(error)) << "open already: nothing to do";
  const std::vector<int16_t> half(kSoundSampleRate / 2, 3000);
  QueueSamples(half);
  QueueSamples(half);
  EXPECT_GT(QueuedSamples(), 0u);
  EXPECT_LE(QueuedSamples(), 2 * half.size());
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (QueuedSamples() > 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(QueuedSamples(), 0u) << "a second of samples played within ten";
}

TEST_F(SoundTest, ClearDropsTheQueueAndCloseEndsTheOutput) {
  std::string error;
  ASSERT_TRUE(OpenOn("dummy", error)) << error;
  const std::vector<int16_t> minute(static_cast<size_t>(kSoundSampleRate) * 60, -3000);
  QueueSamples(minute);
  EXPECT_GT(QueuedSamples(), minute.size() / 2);
  ClearSamples();
  EXPECT_EQ(QueuedSamples(), 0u);
  EXPECT_TRUE(SoundIsOpen());
  QueueSamples(minute);
  CloseSound();
  EXPECT_FALSE(SoundIsOpen());
  EXPECT_EQ(QueuedSamples(), 0u);
  ASSERT_TRUE(OpenSound(error)) << "opens again after closing: " << error;
  EXPECT_EQ(QueuedSamples(), 0u) << "what was queued went with the close";
}

}  // namespace
}  // namespace platform
