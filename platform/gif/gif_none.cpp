// A build without giflib: every animation fails with the reason, and nothing is written.
#include "platform/gif/gif_codec.h"

namespace platform {

bool GifSupported() { return false; }

GifEncoder::GifEncoder(int width, int height, const Palette16&) : width_(width), height_(height) {
  error_ = "GIF pictures are not in this build (it was made without giflib)";
}

GifEncoder::~GifEncoder() = default;

void GifEncoder::AddFrame(const uint8_t*, int) {}

bool GifEncoder::Finish(std::vector<uint8_t>&) { return false; }

}  // namespace platform
