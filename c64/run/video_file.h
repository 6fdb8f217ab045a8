// The run's displayed frames as an animated GIF: 50 frames a second, a frame that repeats
// shown once for longer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "c64/screen/picture.h"
#include "platform/gif/gif_codec.h"

namespace c64 {

/// Each displayed frame is shown for this long: 50 frames a second (a PAL C64 shows 50.12).
inline constexpr int kVideoFrameCentiseconds = 2;

/// An animation of displayed frames being made in memory.
struct Video {
  std::unique_ptr<platform::GifEncoder> encoder;  ///< made with the first picture
  ScreenPicture pending;       ///< the picture shown last, not yet encoded
  uint64_t pendingFrames = 0;  ///< how many frames in a row it was shown
  uint64_t frames = 0;         ///< displayed frames taken in all
};

/// Why this build writes no videos, or null when it does.
const char* VideoLeftOut();

/// Adds the picture of the next displayed frame.
void AddVideoFrame(Video& video, const ScreenPicture& picture);

/// Encodes what is pending and writes the GIF to `path` whole. False with the reason in
/// `error`, which names the file.
bool WriteVideoFile(Video& video, const std::string& path, std::string& error);

}  // namespace c64
