// The pacing's sums: frames due at a fixed period from an anchor, the anchor moved a little after
// each frame by the sound's queue, whose level is what the sound card has not played yet.
#include "c64/play/pacing.h"

#include <algorithm>

namespace c64 {
namespace {

// The share of the queue's error taken each frame: small, so that the steps in which a sound card
// takes its samples (a block of some 20 ms at a time) move a frame by a fraction of a millisecond,
// yet a clock 0.1 % off is followed within a few seconds.
constexpr double kSoundFollowing = 1.0 / 50;

}  // namespace

void StartPacing(FramePacer& pacer, uint64_t frame, double now) {
  pacer.anchor = now;
  pacer.anchorFrame = frame;
}

double FrameDue(const FramePacer& pacer, uint64_t frame) {
  return pacer.anchor + (static_cast<double>(frame) - static_cast<double>(pacer.anchorFrame)) * kFrameSeconds;
}

bool CatchUp(FramePacer& pacer, uint64_t frame, double now) {
  if (now - FrameDue(pacer, frame) <= kMostBehindSeconds) return false;
  StartPacing(pacer, frame, now);
  return true;
}

bool FollowSound(FramePacer& pacer, size_t queued, int sampleRate) {
  if (queued == 0 || queued > static_cast<size_t>(sampleRate) / 2) return false;
  const double ahead = (static_cast<double>(queued) - static_cast<double>(kQueuedSoundTarget)) / sampleRate;
  pacer.anchor += std::clamp(ahead * kSoundFollowing, -kMostFollowingSeconds, kMostFollowingSeconds);
  return true;
}

}  // namespace c64
