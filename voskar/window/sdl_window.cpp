// The SDL2 window console: presenting the 4:3 picture, collecting keys, sounding tones.
#include "voskar/window/sdl_window.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "voskar/graphics/console.h"
#include "voskar/graphics/display.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/panel.h"
#include "platform/window/sdl_library.h"
#include "voskar/graphics/tone_wave.h"
#include "voskar/graphics/window_layout.h"
#include "platform/window/x11_errors.h"

namespace voskar::graphics {
namespace {

constexpr int kWaitSliceMs = 100;

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  bool integerScale = true;
  bool c64Panel = false;
  std::string title;       // the title given; the panel's note follows it
  std::string shownTitle;  // the title the window has now
  bool closed = false;
  bool stale = false;  // the window asked to be drawn again
  std::deque<int> keys;
  std::vector<uint32_t> pixels;
  bool audioFailed = false;  // no audio: every later tone is silent, with no new attempt
};

Window gWindow;
const platform::SdlLibrary* gSdl = nullptr;

bool EnsureTexture(int width, int height) {
  if (gWindow.texture && gWindow.textureWidth == width && gWindow.textureHeight == height) return true;
  if (gWindow.texture) gSdl->SDL_DestroyTexture(gWindow.texture);
  gWindow.texture = gSdl->SDL_CreateTexture(gWindow.renderer, SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height);
  gWindow.textureWidth = width;
  gWindow.textureHeight = height;
  return gWindow.texture != nullptr;
}

// The picture is scaled here rather than by the renderer, so that the window shows exactly
// what RenderWindow computes (the window test compares screenshots pixel for pixel).
// The note on the last key shows in the title bar too, so that it is seen also without the
// C64 panel (--classic).
void ShowNoteInTitle() {
  const std::string title = PanelNote().empty() ? gWindow.title : gWindow.title + " - " + PanelNote();
  if (title == gWindow.shownTitle) return;
  gSdl->SDL_SetWindowTitle(gWindow.window, title.c_str());
  gWindow.shownTitle = title;
}

void WindowPresent() {
  if (gWindow.closed) return;
  gWindow.stale = false;
  ShowNoteInTitle();
  int width = 0, height = 0;
  gSdl->SDL_GetRendererOutputSize(gWindow.renderer, &width, &height);
  if (width > 0 && height > 0 && EnsureTexture(width, height)) {
    gWindow.pixels.resize(static_cast<size_t>(width) * height);
    if (gWindow.c64Panel) {
      const PanelContent panel{CurrentC64Cells(), PanelNote(), PanelLegend()};
      DrawWindowWithPanel(ScreenPixels(), panel, width, height, gWindow.integerScale, gWindow.pixels.data());
    } else {
      const RgbImage image = RenderWindow(ScreenPixels(), width, height, gWindow.integerScale);
      gWindow.pixels = image.pixels;
    }
    gSdl->SDL_UpdateTexture(gWindow.texture, nullptr, gWindow.pixels.data(), width * 4);
    gSdl->SDL_RenderCopy(gWindow.renderer, gWindow.texture, nullptr, nullptr);
  }
  gSdl->SDL_RenderPresent(gWindow.renderer);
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
  while (gSdl->SDL_PollEvent(&event)) TakeEvent(event);
}

bool WindowKeyWaiting() {
  PumpEvents();
  return gWindow.closed || !gWindow.keys.empty();
}

int WindowReadKey() {
  WindowPresent();
  while (gWindow.keys.empty() && !gWindow.closed) {
    SDL_Event event;
    if (gSdl->SDL_WaitEventTimeout(&event, kWaitSliceMs)) TakeEvent(event);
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

// Returns the playing device, or 0 when there is no audio. The first failure (no audio
// driver, no device) is the last attempt: audio libraries report every failed open on stderr,
// and a dump that overflows often would otherwise repeat that report for every view.
SDL_AudioDeviceID StartTone(int hz, int ms) {
  if (gWindow.audioFailed) return 0;
  SDL_AudioDeviceID device = 0;
  if (gSdl->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    want.freq = kToneSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    device = gSdl->SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  }
  if (device == 0) {
    gWindow.audioFailed = true;
    return 0;
  }
  const std::vector<int16_t> wave = ToneWave(hz, ms);
  gSdl->SDL_QueueAudio(device, wave.data(), static_cast<Uint32>(wave.size() * sizeof(int16_t)));
  gSdl->SDL_PauseAudioDevice(device, 0);
  return device;
}

// Like the PC speaker with a delay: the caller waits until the tone has ended. A window that
// is closed ends the tone at once, and later tones are not played: the run is ending, and a
// dump that overflows would otherwise keep it alive for a second per view.
void WindowTone(int hz, int ms) {
  if (gWindow.closed) return;
  WindowPresent();
  if (ms <= 0) return;
  const SDL_AudioDeviceID device = hz > 0 ? StartTone(hz, ms) : 0;
  const Uint32 end = gSdl->SDL_GetTicks() + static_cast<Uint32>(ms);
  while (!SDL_TICKS_PASSED(gSdl->SDL_GetTicks(), end) && !gWindow.closed) {
    PumpEvents();
    gSdl->SDL_Delay(5);
  }
  if (device != 0) gSdl->SDL_CloseAudioDevice(device);
}

bool SdlFailure(std::string& error) {
  error = gSdl->SDL_GetError();
  CloseWindow();
  return false;
}

bool Failure(const std::string& reason, std::string& error) {
  error = reason;
  CloseWindow();
  return false;
}

bool IsInvisibleDriver(const std::string& name) {
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

// Without a display SDL falls back to drivers that show nothing ("offscreen", "dummy"); a
// window nobody can see would wait for keys for ever. They are left out of SDL's own choice,
// and refused when SDL_VIDEODRIVER names one, since that setting overrides the hint.
bool StartVideo(std::string& error) {
  std::string visible;
  for (int i = 0; i < gSdl->SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = gSdl->SDL_GetVideoDriver(i);
    if (IsInvisibleDriver(name)) continue;
    visible += (visible.empty() ? "" : ",") + name;
  }
  gSdl->SDL_SetHint(SDL_HINT_VIDEODRIVER, visible.c_str());
  if (gSdl->SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = gSdl->SDL_GetError();
    return false;
  }
  const char* driver = gSdl->SDL_GetCurrentVideoDriver();
  if (driver && IsInvisibleDriver(driver)) {
    error = std::string("the video driver \"") + driver + "\" shows no window";
    return false;
  }
  return true;
}

int DefaultScale(int width, int height) {
  SDL_Rect usable{};
  if (gSdl->SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return usable.w >= 2 * width && usable.h >= 2 * height ? 2 : 1;
}

}  // namespace

bool WindowSupported() { return true; }

bool OpenWindow(const WindowOptions& options, std::string& error) {
  if (gWindow.window) return true;
  std::string reason;
  if (!gSdl) gSdl = platform::LoadSdl(reason);
  if (!gSdl) {
    error = reason;
    return false;
  }
  // A window destroyed by another program makes the next call into X fail, and Xlib would
  // print the failed request over several lines before it exits.
  platform::EndOnX11Errors();
  if (!StartVideo(reason)) return Failure(reason, error);
  const int width = options.c64Panel ? kLayoutWidth : kDisplayWidth;
  const int height = options.c64Panel ? kLayoutHeight : kDisplayHeight;
  const int scale = options.scale > 0 ? options.scale : DefaultScale(width, height);
  // Hidden until the renderer is made: an OpenGL renderer replaces the window with a new one,
  // and a window shown before that would appear, vanish and appear again, and whoever found
  // the first (a window manager, a test typing at it) would be left holding a dead window.
  gWindow.window = gSdl->SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width * scale, height * scale,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!gWindow.window) return SdlFailure(error);
  gWindow.renderer = gSdl->SDL_CreateRenderer(gWindow.window, -1, 0);
  if (!gWindow.renderer) gWindow.renderer = gSdl->SDL_CreateRenderer(gWindow.window, -1, SDL_RENDERER_SOFTWARE);
  if (!gWindow.renderer) return SdlFailure(error);
  gWindow.integerScale = options.integerScale;
  gWindow.c64Panel = options.c64Panel;
  gWindow.title = gWindow.shownTitle = options.title;
  gSdl->SDL_SetWindowMinimumSize(gWindow.window, width / 2, height / 2);
  gSdl->SDL_ShowWindow(gWindow.window);
  gSdl->SDL_StartTextInput();
  UseConsoleBackend({WindowKeyWaiting, WindowReadKey, WindowDiscardKeys, WindowTone, WindowPresent});
  WindowPresent();
  return true;
}

void CloseWindow() {
  if (!gSdl) return;
  const bool wasOpen = gWindow.window != nullptr;
  platform::PassOverX11Errors();
  if (gWindow.texture) gSdl->SDL_DestroyTexture(gWindow.texture);
  if (gWindow.renderer) gSdl->SDL_DestroyRenderer(gWindow.renderer);
  if (gWindow.window) gSdl->SDL_DestroyWindow(gWindow.window);
  gSdl->SDL_Quit();
  gWindow = Window{};
  if (wasOpen) UseNoConsole();
}

}  // namespace voskar::graphics
