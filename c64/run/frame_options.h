// c64run's options for the displayed frames: the picture, the video, the frames as text, and
// the stretch of the run they take.
#pragma once

#include <cstdint>
#include <string>

namespace c64 {

/// What the run's displayed frames go into.
struct FrameOptions {
  std::string png;                 ///< --png FILE: the last complete frame
  std::string video;               ///< --video FILE: the stretch as an animated GIF
  std::string framesText;          ///< --frames-text FILE: the stretch as text
  uint64_t fromCycle = 0;          ///< --from-cycle N: the stretch starts with the frame drawn at N
  uint64_t frames = UINT64_MAX;    ///< --frames N: the stretch holds at most N frames
  bool stretchGiven = false;       ///< --from-cycle or --frames was given
};

/// Takes --from-cycle's value: the stretch starts with the frame drawn at that cycle; false
/// with "bad cycle for --from-cycle: VALUE" in `error` when it is not a decimal count.
bool ParseFromCycle(const std::string& value, FrameOptions& options, std::string& error);

/// Takes --frames' value: the stretch holds at most that many frames; false with "bad frame
/// count for --frames: VALUE" in `error` when it is not a decimal count above 0.
bool ParseFrameCount(const std::string& value, FrameOptions& options, std::string& error);

/// Whether the options go together; false with the reason in `error` when they do not (a
/// stretch chosen for neither a video nor a text).
bool CheckFrameOptions(const FrameOptions& options, std::string& error);

/// Whether the run has to make frames at all.
bool WantsFrames(const FrameOptions& options);

/// Whether the stretch needs the frames one by one (a video or text), not only the last.
bool WantsStretch(const FrameOptions& options);

}  // namespace c64
