// The SDL2 window console: presenting the 4:3 picture, collecting keys, sounding tones.
#include "voskar/platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "voskar/platform/console.h"
#include "voskar/platform/display.h"
#include "voskar/platform/framebuffer.h"

namespace voskar::platform {
namespace {

constexpr int kAudioRate = 44100;
constexpr int16_t kToneLevel = 6000;
constexpr int kWaitSliceMs = 100;

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  bool integerScale = true;
  bool closed = false;
  bool stale = false;  // the window asked to be drawn again
  std::deque<int> keys;
  std::vector<uint32_t> pixels;
  bool audioTried = false;
  bool audioReady = false;
};

Window gWindow;

bool EnsureTexture(int width, int height) {
  if (gWindow.texture && gWindow.textureWidth == width && gWindow.textureHeight == height) return true;
  if (gWindow.texture) SDL_DestroyTexture(gWindow.texture);
  gWindow.texture = SDL_CreateTexture(gWindow.renderer, SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height);
  gWindow.textureWidth = width;
  gWindow.textureHeight = height;
  return gWindow.texture != nullptr;
}

// The picture is scaled here rather than by the renderer, so that the window shows exactly
// what RenderWindow computes (the window test compares screenshots pixel for pixel).
void WindowPresent() {
  gWindow.stale = false;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(gWindow.renderer, &width, &height);
  const DisplayBox box = FitDisplay(width, height, gWindow.integerScale);
  SDL_SetRenderDrawColor(gWindow.renderer, 0, 0, 0, 255);
  SDL_RenderClear(gWindow.renderer);
  if (box.width > 0 && box.height > 0 && EnsureTexture(box.width, box.height)) {
    gWindow.pixels.resize(static_cast<size_t>(box.width) * box.height);
    ScaleFrame(ScreenPixels(), box.width, box.height, gWindow.pixels.data());
    SDL_UpdateTexture(gWindow.texture, nullptr, gWindow.pixels.data(), box.width * 4);
    const SDL_Rect target{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(gWindow.renderer, gWindow.texture, nullptr, &target);
  }
  SDL_RenderPresent(gWindow.renderer);
}

int KeyOfKeycode(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return kKeyEsc;
    case SDLK_RETURN: case SDLK_KP_ENTER: return kKeyEnter;
    case SDLK_BACKSPACE: return kKeyBackspace;
    case SDLK_TAB: return kKeyTab;
    default: return -1;
  }
}

// Printable keys come as text, so shift and keyboard layout are already applied.
void TakeText(const char* text) {
  for (; *text; ++text) {
    const auto c = static_cast<unsigned char>(*text);
    if (c >= 32 && c < 127) gWindow.keys.push_back(c);
  }
}

void TakeWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_CLOSE) gWindow.closed = true;
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    gWindow.stale = true;
  }
}

void TakeEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: gWindow.closed = true; break;
    case SDL_WINDOWEVENT: TakeWindowEvent(event.window); break;
    case SDL_TEXTINPUT: TakeText(event.text.text); break;
    case SDL_KEYDOWN: {
      const int key = KeyOfKeycode(event.key.keysym.sym);
      if (key >= 0) gWindow.keys.push_back(key);
      break;
    }
    default: break;
  }
}

void PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) TakeEvent(event);
}

bool WindowKeyWaiting() {
  PumpEvents();
  return gWindow.closed || !gWindow.keys.empty();
}

int WindowReadKey() {
  WindowPresent();
  while (gWindow.keys.empty() && !gWindow.closed) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kWaitSliceMs)) TakeEvent(event);
    if (gWindow.stale) WindowPresent();
  }
  if (gWindow.closed) return kKeyEsc;
  const int key = gWindow.keys.front();
  gWindow.keys.pop_front();
  return key;
}

void WindowDiscardKeys() {
  PumpEvents();
  gWindow.keys.clear();
}

std::vector<int16_t> SquareWave(int hz, int ms) {
  std::vector<int16_t> wave(static_cast<size_t>(int64_t{kAudioRate} * ms / 1000));
  for (size_t i = 0; i < wave.size(); ++i) {
    const bool high = (int64_t(i) * hz * 2 / kAudioRate) % 2 == 0;
    wave[i] = high ? kToneLevel : static_cast<int16_t>(-kToneLevel);
  }
  return wave;
}

// Returns the playing device, or 0 when the machine has no audio: the tone is then silent.
SDL_AudioDeviceID StartTone(int hz, int ms) {
  if (!gWindow.audioTried) {
    gWindow.audioTried = true;
    gWindow.audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  if (!gWindow.audioReady) return 0;
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) return 0;
  const std::vector<int16_t> wave = SquareWave(std::clamp(hz, 1, kAudioRate / 2), ms);
  SDL_QueueAudio(device, wave.data(), static_cast<Uint32>(wave.size() * sizeof(int16_t)));
  SDL_PauseAudioDevice(device, 0);
  return device;
}

// Like the PC speaker with a delay: the caller waits until the tone has ended.
void WindowTone(int hz, int ms) {
  WindowPresent();
  if (ms <= 0) return;
  const SDL_AudioDeviceID device = hz > 0 ? StartTone(hz, ms) : 0;
  const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(ms);
  while (!SDL_TICKS_PASSED(SDL_GetTicks(), end)) {
    PumpEvents();
    SDL_Delay(5);
  }
  if (device != 0) SDL_CloseAudioDevice(device);
}

bool SdlFailure(std::string& error) {
  error = SDL_GetError();
  CloseWindow();
  return false;
}

// Without a display SDL falls back to drivers that show nothing ("offscreen", "dummy"); a
// window nobody can see would wait for keys for ever, so only the visible drivers are allowed.
bool StartVideo() {
  std::string visible;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
    visible += (visible.empty() ? "" : ",") + name;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, visible.c_str());
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

int DefaultScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return usable.w >= 2 * kDisplayWidth && usable.h >= 2 * kDisplayHeight ? 2 : 1;
}

}  // namespace

bool WindowSupported() { return true; }

bool OpenWindow(const WindowOptions& options, std::string& error) {
  if (gWindow.window) return true;
  if (!StartVideo()) return SdlFailure(error);
  const int scale = options.scale > 0 ? options.scale : DefaultScale();
  gWindow.window = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    kDisplayWidth * scale, kDisplayHeight * scale, SDL_WINDOW_RESIZABLE);
  if (!gWindow.window) return SdlFailure(error);
  gWindow.renderer = SDL_CreateRenderer(gWindow.window, -1, 0);
  if (!gWindow.renderer) gWindow.renderer = SDL_CreateRenderer(gWindow.window, -1, SDL_RENDERER_SOFTWARE);
  if (!gWindow.renderer) return SdlFailure(error);
  gWindow.integerScale = options.integerScale;
  SDL_SetWindowMinimumSize(gWindow.window, kDisplayWidth / 2, kDisplayHeight / 2);
  SDL_StartTextInput();
  UseConsoleBackend({WindowKeyWaiting, WindowReadKey, WindowDiscardKeys, WindowTone, WindowPresent});
  WindowPresent();
  return true;
}

void CloseWindow() {
  const bool wasOpen = gWindow.window != nullptr;
  if (gWindow.texture) SDL_DestroyTexture(gWindow.texture);
  if (gWindow.renderer) SDL_DestroyRenderer(gWindow.renderer);
  if (gWindow.window) SDL_DestroyWindow(gWindow.window);
  SDL_Quit();
  gWindow = Window{};
  if (wasOpen) UseNoConsole();
}

}  // namespace voskar::platform
