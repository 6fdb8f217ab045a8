// GIF videos of displayed frames: the encoder gets a picture only when it changes, with the
// time it was shown, so a program waiting for a key costs one frame however long it waits.
#include "c64/run/video_file.h"

#include <algorithm>
#include <vector>

#include "c64/run/messages.h"
#include "c64/screen/colours.h"
#include "platform/files/whole_file.h"

namespace c64 {
namespace {

// The longest a GIF frame can be shown, in hundredths of a second.
constexpr uint64_t kLongestDelay = 0xFFFF;

// The pending picture, for as long as it was shown (split where that is longer than a GIF
// frame can say).
void EncodePending(Video& video) {
  uint64_t centiseconds = video.pendingFrames * kVideoFrameCentiseconds;
  while (centiseconds > 0) {
    const uint64_t delay = std::min(centiseconds, kLongestDelay);
    video.encoder->AddFrame(video.pending.pixels.data(), static_cast<int>(delay));
    centiseconds -= delay;
  }
  video.pendingFrames = 0;
}

}  // namespace

const char* VideoLeftOut() {
  return platform::GifSupported() ? nullptr : "GIF pictures are not in this build (it was made without giflib)";
}

void AddVideoFrame(Video& video, const ScreenPicture& picture) {
  ++video.frames;
  if (!video.encoder) {
    video.encoder = std::make_unique<platform::GifEncoder>(picture.width, picture.height, kC64Palette);
  } else if (picture.pixels == video.pending.pixels) {
    ++video.pendingFrames;
    return;
  } else {
    EncodePending(video);
  }
  video.pending = picture;
  video.pendingFrames = 1;
}

bool WriteVideoFile(Video& video, const std::string& path, std::string& error) {
  if (!video.encoder) {
    error = path + ": no displayed frame to show";
    return CannotWrite(error);
  }
  EncodePending(video);
  std::vector<uint8_t> bytes;
  if (!video.encoder->Finish(bytes)) {
    error = path + ": " + video.encoder->error();
    return CannotWrite(error);
  }
  return platform::WriteWholeFile(path, bytes, platform::FileKind::kBinary, error) || CannotWrite(error);
}

}  // namespace c64
