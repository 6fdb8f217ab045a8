// Animated GIF through giflib, into memory: the screen's colour table once, the looping
// extension browsers and viewers read, then each frame's changed rectangle with its delay.
#include "platform/gif/gif_codec.h"

#include <gif_lib.h>

#include <algorithm>

namespace platform {
namespace {

constexpr int kColourBits = 4;  // sixteen colours

int WriteBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(gif->UserData);
  bytes.insert(bytes.end(), data, data + length);
  return length;
}

GifFileType* File(void* gif) { return static_cast<GifFileType*>(gif); }

std::string Reason(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "giflib error " + std::to_string(code);
}

// The smallest rectangle holding every pixel in which `now` differs from `before`; a frame
// that repeats the one before gets a single pixel, since a GIF image cannot be empty.
struct Rect {
  int left, top, width, height;
};

Rect Changed(const std::vector<uint8_t>& before, const std::vector<uint8_t>& now, int width, int height) {
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const uint8_t* a = &before[static_cast<size_t>(y) * width];
    const uint8_t* b = &now[static_cast<size_t>(y) * width];
    int first = 0;
    while (first < width && a[first] == b[first]) ++first;
    if (first == width) continue;
    int last = width - 1;
    while (a[last] == b[last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {0, 0, 1, 1};
  return {left, top, right - left + 1, bottom - top + 1};
}

// The NETSCAPE2.0 application extension: play the animation again and again.
bool PutLoopForEver(GifFileType* gif) {
  static const GifByteType kName[] = "NETSCAPE2.0";
  static const GifByteType kLoop[] = {1, 0, 0};  // sub-block 1: a loop count of 0, for ever
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, kName) == GIF_OK && EGifPutExtensionBlock(gif, 3, kLoop) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutDelay(GifFileType* gif, int delayCentiseconds) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;  // the next frame is drawn over this one
  control.UserInputFlag = false;
  control.DelayTime = delayCentiseconds;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const int length = static_cast<int>(EGifGCBToExtension(&control, extension));
  return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK;
}

}  // namespace

bool GifSupported() { return true; }

GifEncoder::GifEncoder(int width, int height, const Palette16& palette) : width_(width), height_(height) {
  if (width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF) {
    error_ = "the picture is too large to encode";
    return;
  }
  int code = 0;
  GifFileType* gif = EGifOpen(&bytes_, WriteBytes, &code);
  if (!gif) {
    error_ = Reason(code);
    return;
  }
  gif_ = gif;
  GifColorType colours[16];
  for (int i = 0; i < 16; ++i) {
    colours[i] = {static_cast<GifByteType>(palette[i] >> 16), static_cast<GifByteType>(palette[i] >> 8),
                  static_cast<GifByteType>(palette[i])};
  }
  ColorMapObject* map = GifMakeMapObject(16, colours);
  EGifSetGifVersion(gif, true);
  const bool ok = map && EGifPutScreenDesc(gif, width, height, kColourBits, 0, map) == GIF_OK && PutLoopForEver(gif);
  GifFreeMapObject(map);
  if (!ok) error_ = Reason(gif->Error);
}

GifEncoder::~GifEncoder() {
  if (gif_) EGifCloseFile(File(gif_), nullptr);
}

void GifEncoder::AddFrame(const uint8_t* indexes, int delayCentiseconds) {
  if (failed()) return;
  const size_t size = static_cast<size_t>(width_) * height_;
  std::vector<uint8_t> now(indexes, indexes + size);
  for (uint8_t& index : now) index &= 0x0F;
  const Rect r = frames_ == 0 ? Rect{0, 0, width_, height_} : Changed(previous_, now, width_, height_);
  GifFileType* gif = File(gif_);
  bool ok = PutDelay(gif, std::clamp(delayCentiseconds, 2, 0xFFFF)) &&
            EGifPutImageDesc(gif, r.left, r.top, r.width, r.height, false, nullptr) == GIF_OK;
  for (int y = r.top; ok && y < r.top + r.height; ++y) {
    ok = EGifPutLine(gif, &now[static_cast<size_t>(y) * width_ + r.left], r.width) == GIF_OK;
  }
  if (!ok) {
    error_ = Reason(gif->Error);
    return;
  }
  previous_ = std::move(now);
  ++frames_;
}

bool GifEncoder::Finish(std::vector<uint8_t>& encoded) {
  if (failed()) return false;
  int code = 0;
  const int closed = EGifCloseFile(File(gif_), &code);
  gif_ = nullptr;
  if (closed != GIF_OK) {
    error_ = Reason(code);
    return false;
  }
  encoded = std::move(bytes_);
  return true;
}

}  // namespace platform
