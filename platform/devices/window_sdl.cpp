// The window through SDL2 (loaded when it opens): the frame composed here and shown through a
// streaming texture, SDL's events turned into the kit's.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "platform/devices/sdl_library.h"
#include "platform/devices/window.h"
#include "platform/devices/window_frame.h"
#include "platform/devices/x11_display.h"
#include "platform/devices/x11_errors.h"

namespace platform {
namespace {

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  StoredFrame frame;
  FramePlacement placement;
  std::vector<uint32_t> pixels;  // the client area as last shown
  uint8_t heldButtons = 0;       // SDL's button events do not say which others are held
  std::deque<WindowEvent> events;
};

Window gWindow;
const SdlLibrary* gSdl = nullptr;

bool EnsureTexture(int width, int height) {
  if (gWindow.texture && gWindow.textureWidth == width && gWindow.textureHeight == height) return true;
  if (gWindow.texture) gSdl->SDL_DestroyTexture(gWindow.texture);
  gWindow.texture = gSdl->SDL_CreateTexture(gWindow.renderer, SDL_PIXELFORMAT_RGB888,
                                            SDL_TEXTUREACCESS_STREAMING, width, height);
  gWindow.textureWidth = width;
  gWindow.textureHeight = height;
  return gWindow.texture != nullptr;
}

// The frame is placed and scaled here rather than by the renderer, so that the window shows
// exactly the pixels ComposeFrame computes (the window tests compare screenshots pixel for pixel).
void ShowStoredFrame() {
  int width = 0, height = 0;
  gSdl->SDL_GetRendererOutputSize(gWindow.renderer, &width, &height);
  gWindow.placement = PlaceFrame(gWindow.frame.width, gWindow.frame.height, width, height);
  if (width > 0 && height > 0 && EnsureTexture(width, height)) {
    gWindow.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    ComposeFrame(gWindow.frame, gWindow.placement, width, height, gWindow.pixels.data());
    gSdl->SDL_UpdateTexture(gWindow.texture, nullptr, gWindow.pixels.data(), width * 4);
    gSdl->SDL_RenderCopy(gWindow.renderer, gWindow.texture, nullptr, nullptr);
  }
  gSdl->SDL_RenderPresent(gWindow.renderer);
}

uint8_t ModifiersOf(Uint16 mod) {
  uint8_t bits = 0;
  if (mod & KMOD_SHIFT) bits |= kModShift;
  if (mod & KMOD_CTRL) bits |= kModCtrl;
  if (mod & KMOD_ALT) bits |= kModAlt;
  return bits;
}

struct NamedKey {
  SDL_Keycode sdl;
  int key;
};

constexpr NamedKey kNamedKeys[] = {
  {SDLK_KP_ENTER, kKeyEnter},    {SDLK_UP, kKeyUp},          {SDLK_DOWN, kKeyDown},
  {SDLK_LEFT, kKeyLeft},         {SDLK_RIGHT, kKeyRight},    {SDLK_HOME, kKeyHome},
  {SDLK_END, kKeyEnd},           {SDLK_PAGEUP, kKeyPageUp},  {SDLK_PAGEDOWN, kKeyPageDown},
  {SDLK_INSERT, kKeyInsert},     {SDLK_DELETE, kKeyDelete},  {SDLK_LSHIFT, kKeyLeftShift},
  {SDLK_RSHIFT, kKeyRightShift}, {SDLK_LCTRL, kKeyLeftCtrl}, {SDLK_RCTRL, kKeyRightCtrl},
  {SDLK_LALT, kKeyLeftAlt},      {SDLK_RALT, kKeyRightAlt},  {SDLK_CAPSLOCK, kKeyCapsLock},
};

// SDL's key codes are the Unicode character on the key for printable keys, as the kit's are;
// the rest have names.
int KeyOf(SDL_Keycode code) {
  if (code >= SDLK_F1 && code <= SDLK_F12) return kKeyF1 + (code - SDLK_F1);
  for (const NamedKey& named : kNamedKeys) {
    if (named.sdl == code) return named.key;
  }
  if (code == SDLK_BACKSPACE || code == SDLK_TAB || code == SDLK_RETURN || code == SDLK_ESCAPE) return code;
  return code >= ' ' && code < 0x110000 && code != SDLK_DELETE ? code : kKeyUnknown;
}

void Push(const WindowEvent& event) { gWindow.events.push_back(event); }

void TakeKey(const SDL_KeyboardEvent& key, bool down) {
  WindowEvent event;
  event.type = down ? WindowEventType::kKeyDown : WindowEventType::kKeyUp;
  event.key = KeyOf(key.keysym.sym);
  event.repeat = down && key.repeat != 0;
  event.modifiers = ModifiersOf(key.keysym.mod);
  Push(event);
}

// Text comes as UTF-8: one event a character, control codes left out (keys give those).
void TakeText(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  while (*bytes) {
    const int length = *bytes < 0x80 ? 1 : *bytes >= 0xF0 ? 4 : *bytes >= 0xE0 ? 3 : *bytes >= 0xC0 ? 2 : 0;
    uint32_t character = length == 1 ? *bytes : *bytes & (0x7F >> length);
    int used = 1;
    for (; used < length && (bytes[used] & 0xC0) == 0x80; ++used) character = character << 6 | (bytes[used] & 0x3F);
    bytes += used;
    if (length == 0 || used < length || character < ' ' || character == 0x7F) continue;
    WindowEvent event;
    event.type = WindowEventType::kText;
    event.character = character;
    Push(event);
  }
}

uint8_t ButtonBitsOf(Uint32 state) {
  uint8_t bits = 0;
  if (state & SDL_BUTTON_LMASK) bits |= 1 << (kButtonLeft - 1);
  if (state & SDL_BUTTON_RMASK) bits |= 1 << (kButtonRight - 1);
  if (state & SDL_BUTTON_MMASK) bits |= 1 << (kButtonMiddle - 1);
  return bits;
}

MouseButton ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return kButtonLeft;
    case SDL_BUTTON_RIGHT: return kButtonRight;
    case SDL_BUTTON_MIDDLE: return kButtonMiddle;
    default: return kNoButton;
  }
}

// The pointer's place in the frame: SDL gives it in the desktop's units, which on a
// high-density display are fewer than the client area's pixels.
void MousePoint(int x, int y, WindowEvent& event) {
  int units = 0, unitsHigh = 0, pixels = 0, pixelsHigh = 0;
  gSdl->SDL_GetWindowSize(gWindow.window, &units, &unitsHigh);
  gSdl->SDL_GetRendererOutputSize(gWindow.renderer, &pixels, &pixelsHigh);
  if (units > 0 && unitsHigh > 0) {
    x = static_cast<int>(int64_t{x} * pixels / units);
    y = static_cast<int>(int64_t{y} * pixelsHigh / unitsHigh);
  }
  FramePoint(gWindow.placement, x, y, event.x, event.y);
  event.modifiers = ModifiersOf(static_cast<Uint16>(gSdl->SDL_GetModState()));
}

void TakeButton(const SDL_MouseButtonEvent& button, bool down) {
  const MouseButton which = ButtonOf(button.button);
  if (which == kNoButton) return;
  WindowEvent event;
  event.type = down ? WindowEventType::kMouseDown : WindowEventType::kMouseUp;
  event.button = which;
  const auto bit = static_cast<uint8_t>(1 << (which - 1));
  gWindow.heldButtons = down ? static_cast<uint8_t>(gWindow.heldButtons | bit)
                             : static_cast<uint8_t>(gWindow.heldButtons & ~bit);
  event.buttons = gWindow.heldButtons;
  MousePoint(button.x, button.y, event);
  Push(event);
}

void TakeMotion(const SDL_MouseMotionEvent& motion) {
  WindowEvent event;
  event.type = WindowEventType::kMouseMove;
  event.buttons = ButtonBitsOf(motion.state);
  MousePoint(motion.x, motion.y, event);
  Push(event);
}

void TakeWindowEvent(const SDL_WindowEvent& window) {
  WindowEvent event;
  switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE: event.type = WindowEventType::kCloseRequest; break;
    case SDL_WINDOWEVENT_EXPOSED: event.type = WindowEventType::kExposed; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      event.type = WindowEventType::kResized;
      gSdl->SDL_GetRendererOutputSize(gWindow.renderer, &event.x, &event.y);
      break;
    }
    default: return;
  }
  // The frame shown stays in the window, placed anew, until the program draws another.
  if (event.type != WindowEventType::kCloseRequest) ShowStoredFrame();
  Push(event);
}

void TakeEvent(const SDL_Event& sdl) {
  switch (sdl.type) {
    case SDL_QUIT: {
      WindowEvent event;
      event.type = WindowEventType::kCloseRequest;
      Push(event);
      break;
    }
    case SDL_WINDOWEVENT: TakeWindowEvent(sdl.window); break;
    case SDL_TEXTINPUT: TakeText(sdl.text.text); break;
    case SDL_KEYDOWN: TakeKey(sdl.key, true); break;
    case SDL_KEYUP: TakeKey(sdl.key, false); break;
    case SDL_MOUSEBUTTONDOWN: TakeButton(sdl.button, true); break;
    case SDL_MOUSEBUTTONUP: TakeButton(sdl.button, false); break;
    case SDL_MOUSEMOTION: TakeMotion(sdl.motion); break;
    default: break;
  }
}

bool IsInvisibleDriver(const std::string& name) {
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

// Why no video driver started, in the user's terms where the cause is known: the X display
// the window would open on is not named, or nothing answers there; else SDL's own words
// (which list the drivers tried: "x11,KMSDRM not available").
std::string NoVideoReason() {
  const std::string sdl = gSdl->SDL_GetError();
  const bool chosen = IsSet("SDL_VIDEODRIVER");
  if (chosen ? std::string(std::getenv("SDL_VIDEODRIVER")) != "x11" : IsSet("WAYLAND_DISPLAY")) return sdl;
  if (!IsSet("DISPLAY")) return "DISPLAY is not set, so there is no display to open the window on";
  const std::string display = std::getenv("DISPLAY");
  if (!XServerAnswers(display)) return "no X server answers at the display DISPLAY=" + display;
  return sdl + " (DISPLAY=" + display + ")";
}

// Without a display SDL falls back to drivers that show nothing ("offscreen", "dummy"); a
// window nobody can see would wait for keys for ever. They are left out of SDL's own choice,
// and refused when SDL_VIDEODRIVER names one, since that setting overrides the hint. Wayland
// is tried only where a compositor is named (WAYLAND_DISPLAY): elsewhere its library prints
// its own complaint on standard error when it finds none.
bool StartVideo(std::string& error) {
  std::string visible;
  for (int i = 0; i < gSdl->SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = gSdl->SDL_GetVideoDriver(i);
    if (IsInvisibleDriver(name) || (name == "wayland" && !IsSet("WAYLAND_DISPLAY"))) continue;
    visible += (visible.empty() ? "" : ",") + name;
  }
  gSdl->SDL_SetHint(SDL_HINT_VIDEODRIVER, visible.c_str());
  if (gSdl->SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = NoVideoReason();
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

bool Failure(const std::string& reason, std::string& error) {
  error = reason;
  CloseWindow();
  return false;
}

bool SdlFailure(std::string& error) { return Failure(gSdl->SDL_GetError(), error); }

}  // namespace

bool WindowSupported() { return true; }

bool OpenWindow(const WindowSetup& setup, std::string& error) {
  if (gWindow.window) return true;
  std::string reason;
  if (!gSdl) gSdl = LoadSdl(reason);
  if (!gSdl) {
    error = reason;
    return false;
  }
  // A window destroyed by another program makes the next call into X fail, and Xlib would
  // print the failed request over several lines before it exits.
  EndOnX11Errors(setup.lost);
  if (!StartVideo(reason)) return Failure(reason, error);
  const int scale = setup.scale > 0 ? setup.scale : DefaultScale(setup.width, setup.height);
  // Hidden until the renderer is made: an OpenGL renderer replaces the window with a new one,
  // and a window shown before that would appear, vanish and appear again, and whoever found
  // the first (a window manager, a test typing at it) would be left holding a dead window.
  const Uint32 flags = SDL_WINDOW_HIDDEN | (setup.resizable ? SDL_WINDOW_RESIZABLE : 0);
  gWindow.window = gSdl->SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          setup.width * scale, setup.height * scale, flags);
  if (!gWindow.window) return SdlFailure(error);
  gWindow.renderer = gSdl->SDL_CreateRenderer(gWindow.window, -1, 0);
  if (!gWindow.renderer) gWindow.renderer = gSdl->SDL_CreateRenderer(gWindow.window, -1, SDL_RENDERER_SOFTWARE);
  if (!gWindow.renderer) return SdlFailure(error);
  if (setup.minimumWidth > 0 || setup.minimumHeight > 0) {
    gSdl->SDL_SetWindowMinimumSize(gWindow.window, setup.minimumWidth, setup.minimumHeight);
  }
  gSdl->SDL_ShowWindow(gWindow.window);
  gSdl->SDL_StartTextInput();
  ShowStoredFrame();
  return true;
}

void CloseWindow() {
  if (!gSdl) return;
  const bool videoStarted = (gSdl->SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) != 0;
  if (gWindow.window) PassOverX11Errors();
  if (gWindow.texture) gSdl->SDL_DestroyTexture(gWindow.texture);
  if (gWindow.renderer) gSdl->SDL_DestroyRenderer(gWindow.renderer);
  if (gWindow.window) gSdl->SDL_DestroyWindow(gWindow.window);
  gWindow = Window{};
  if (videoStarted) EndSdlPart(*gSdl, SDL_INIT_VIDEO);
}

bool WindowIsOpen() { return gWindow.window != nullptr; }

void SetWindowTitle(const std::string& title) {
  if (gWindow.window) gSdl->SDL_SetWindowTitle(gWindow.window, title.c_str());
}

WindowSize GetWindowSize() {
  WindowSize size;
  if (gWindow.renderer) gSdl->SDL_GetRendererOutputSize(gWindow.renderer, &size.width, &size.height);
  return size;
}

void PresentFrame(const Frame& frame) {
  if (!gWindow.window) return;
  StoreFrame(frame, gWindow.frame);
  ShowStoredFrame();
}

bool WaitWindowEvent(WindowEvent& event, int timeoutMs) {
  if (!gWindow.window) return false;
  SDL_Event sdl;
  while (gWindow.events.empty() && gSdl->SDL_PollEvent(&sdl)) TakeEvent(sdl);
  if (gWindow.events.empty() && timeoutMs > 0) {
    const Uint32 end = gSdl->SDL_GetTicks() + static_cast<Uint32>(timeoutMs);
    for (Uint32 now = gSdl->SDL_GetTicks(); gWindow.events.empty() && !SDL_TICKS_PASSED(now, end);
         now = gSdl->SDL_GetTicks()) {
      if (gSdl->SDL_WaitEventTimeout(&sdl, static_cast<int>(end - now))) TakeEvent(sdl);
    }
  }
  if (gWindow.events.empty()) return false;
  event = gWindow.events.front();
  gWindow.events.pop_front();
  return true;
}

}  // namespace platform
