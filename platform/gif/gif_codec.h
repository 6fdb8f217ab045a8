// Animated GIF pictures in memory: 16-colour frames, each shown for a delay, looping for ever.
// Callers write the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/png/png_codec.h"

namespace platform {

/// Whether this build can encode GIF pictures (giflib was found when it was built).
bool GifSupported();

/// An animation being encoded into memory, frame by frame. Each frame after the first is
/// stored as the rectangle in which it differs from the one before, drawn over it.
class GifEncoder {
 public:
  /// Starts an animation of width x height pixels in `palette`. failed() says whether it could.
  GifEncoder(int width, int height, const Palette16& palette);
  ~GifEncoder();
  GifEncoder(const GifEncoder&) = delete;
  GifEncoder& operator=(const GifEncoder&) = delete;

  /// Adds a frame of width x height palette indexes (each taken & 15), shown for
  /// `delayCentiseconds` (2 to 65535; browsers show shorter delays as 1/10 s).
  void AddFrame(const uint8_t* indexes, int delayCentiseconds);

  /// Ends the animation and hands over its bytes. False when anything failed.
  bool Finish(std::vector<uint8_t>& encoded);

  bool failed() const { return !error_.empty(); }
  /// Why the animation could not be made ("GIF pictures are not in this build", giflib's reason).
  const std::string& error() const { return error_; }
  /// Frames added so far.
  int frames() const { return frames_; }

 private:
  int width_;
  int height_;
  void* gif_ = nullptr;               ///< giflib's file, writing into `bytes_`
  std::vector<uint8_t> bytes_;
  std::vector<uint8_t> previous_;     ///< the last frame added
  std::string error_;
  int frames_ = 0;
};

}  // namespace platform
