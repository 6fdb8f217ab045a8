// Real time for the window: frame N of the run is due a PAL frame (19,656 cycles at 985,248 Hz,
// 19.95 ms) after frame N - 1, and while the sound plays the frames follow the sound card's clock,
// so that picture and sound never drift apart and the sound's queue stays short.
#pragma once

#include <cstddef>
#include <cstdint>

#include "c64/chips/timing.h"

namespace c64 {

/// A PAL frame in seconds: 50.12 frames a second.
inline constexpr double kFrameSeconds = static_cast<double>(kCyclesPerFrame) / static_cast<double>(kCyclesPerSecond);

/// The sound the queue keeps ahead of the speaker: three frames' worth (about 60 ms).
inline constexpr size_t kQueuedSoundTarget = 2646;

/// How late a frame may fall before the pacing starts again from now rather than rushing to
/// catch up (the host was busy, the window was dragged).
inline constexpr double kMostBehindSeconds = 0.25;

/// When the frames are due to begin, in the host's seconds.
struct FramePacer {
  double anchor = 0;         ///< when frame `anchorFrame` began
  uint64_t anchorFrame = 0;
};

/// Starts the pacing: frame `frame` begins at `now`.
void StartPacing(FramePacer& pacer, uint64_t frame, double now);

/// When frame `frame` is due to begin (the frame before it is then shown).
double FrameDue(const FramePacer& pacer, uint64_t frame);

/// Starts again from now when frame `frame` is due more than kMostBehindSeconds before `now`;
/// true when it did.
bool CatchUp(FramePacer& pacer, uint64_t frame, double now);

/// The most the frames move in one step of following the sound: 1 % of a frame, far more than
/// any sound card's clock is off, so that a card that stops or races cannot stall or rush the run.
inline constexpr double kMostFollowingSeconds = kFrameSeconds / 100;

/// After a frame's sound was queued, `queued` samples waiting: the frames due later move by a
/// fiftieth of how far the queue is from kQueuedSoundTarget (in the sound's time, at most
/// kMostFollowingSeconds), so that they come as fast as the sound card plays, whatever its
/// clock. `sampleRate` is the sound's. False when the queue is past following, empty or more
/// than half a second ahead (the card stopped, or the host fell behind): the caller starts the
/// sound's queue again.
bool FollowSound(FramePacer& pacer, size_t queued, int sampleRate);

}  // namespace c64
