// Real time for the window: frames due at PAL's rate, a stall started again from rather than
// rushed through, and frames that follow a sound card whose clock is not the host's, so that the
// sound's queue neither runs dry nor grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "c64/play/pacing.h"

namespace c64 {
namespace {

TEST(Pacing, FramesAreDueAtFiftyPointOneTwoASecond) {
  FramePacer pacer;
  StartPacing(pacer, 100, 7.0);
  EXPECT_DOUBLE_EQ(FrameDue(pacer, 100), 7.0);
  EXPECT_NEAR(FrameDue(pacer, 100 + 985'248) - 7.0, 19'656.0, 1e-6) << "each frame 19,656 cycles of 985,248 a second";
  EXPECT_NEAR(1 / kFrameSeconds, 50.1245, 0.0001);
  EXPECT_NEAR(FrameDue(pacer, 99), 7.0 - 0.019950, 0.000001);
}

TEST(Pacing, AStallStartsThePacingAgainFromNow) {
  FramePacer pacer;
  StartPacing(pacer, 0, 0.0);
  EXPECT_FALSE(CatchUp(pacer, 10, FrameDue(pacer, 10) + 0.2)) << "a little late: the frames catch up";
  EXPECT_DOUBLE_EQ(FrameDue(pacer, 10), 10 * kFrameSeconds);
  EXPECT_TRUE(CatchUp(pacer, 10, 5.0));
  EXPECT_DOUBLE_EQ(FrameDue(pacer, 10), 5.0);
  EXPECT_DOUBLE_EQ(FrameDue(pacer, 11), 5.0 + kFrameSeconds);
}

// A sound card that plays at its own rate, taking its samples from the queue a block at a time
// as its clock says.
struct SoundCard {
  double rate;       // samples a host second
  size_t block;      // samples taken at a time
  double taken = 0;  // samples its clock has played by now
  size_t queued = 0;
  bool dry = false;  // it wanted a block and the queue had less
  void PlayUntil(double now) {
    while ((taken + static_cast<double>(block)) / rate <= now) {
      taken += static_cast<double>(block);
      if (queued < block) dry = true;
      queued -= std::min(queued, block);
    }
  }
};

struct DriftResult {
  size_t least = SIZE_MAX, most = 0;
  bool dry = false;
};

// An hour of frames paced as the window paces them, each frame's 879.8 samples queued on `card`.
DriftResult PlayAnHour(SoundCard card, bool follow) {
  FramePacer pacer;
  StartPacing(pacer, 1, 0.0);
  card.queued = kQueuedSoundTarget;
  DriftResult result;
  double owed = 0;
  for (uint64_t frame = 1; frame < 3600 * 50; ++frame) {
    const double now = FrameDue(pacer, frame);
    card.PlayUntil(now);
    owed += 19656.0 * 44100 / 985248;
    const auto made = static_cast<size_t>(owed);
    owed -= static_cast<double>(made);
    card.queued += made;
    if (follow) {
      EXPECT_TRUE(FollowSound(pacer, card.queued, 44100)) << "frame " << frame;
    }
    if (frame > 500) {  // once the queue has settled
      result.least = std::min(result.least, card.queued);
      result.most = std::max(result.most, card.queued);
      result.dry = result.dry || card.dry;
    }
    card.dry = false;
  }
  return result;
}

TEST(Pacing, TheFramesFollowASoundCardThatIsFastOrSlowForAnHour) {
  for (const double clock : {0.998, 1.0, 1.002}) {
    const DriftResult followed = PlayAnHour(SoundCard{44100 * clock, 1024}, true);
    EXPECT_FALSE(followed.dry) << "clock " << clock << ": the sound never ran dry";
    EXPECT_GE(followed.least, kQueuedSoundTarget - 1024 - 900) << "clock " << clock;
    EXPECT_LE(followed.most, kQueuedSoundTarget + 1024 + 900) << "clock " << clock << ": the queue stays short";
  }
  // Without following the card, 0.2 % is 7 seconds of sound in an hour: the queue runs dry or grows.
  EXPECT_TRUE(PlayAnHour(SoundCard{44100 * 1.002, 1024}, false).dry);
  EXPECT_GT(PlayAnHour(SoundCard{44100 * 0.998, 1024}, false).most, size_t{44100});
}

// A sound card that stops taking samples neither stalls the run nor lets the queue grow: the
// frames move at most 1 % a frame, and past half a second the queue is to be started again.
TEST(Pacing, ASoundCardThatStopsCannotStallTheFrames) {
  FramePacer pacer;
  StartPacing(pacer, 0, 0.0);
  size_t queued = kQueuedSoundTarget;
  int frame = 1;
  for (; FollowSound(pacer, queued, 44100); ++frame) queued += 880;
  EXPECT_GT(queued, 44100u / 2) << "followed until half a second was queued";
  EXPECT_LE(queued - 880, 44100u / 2);
  EXPECT_LE(FrameDue(pacer, frame) - frame * kFrameSeconds, frame * kMostFollowingSeconds + 1e-12);
  EXPECT_FALSE(FollowSound(pacer, 0, 44100)) << "an empty queue: started again too";
}

}  // namespace
}  // namespace c64
