// The window console over the kit's window and sound: the designer's 4:3 picture (with the C64
// panel, or alone) drawn at the window's size and shown pixel for pixel, keys as DOS getch()
// gives them, tones that the caller waits out as it did the PC speaker.
#include "voskar/window/window_console.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "platform/devices/sound.h"
#include "platform/devices/window.h"
#include "voskar/graphics/console.h"
#include "voskar/graphics/display.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/panel.h"
#include "voskar/graphics/tone_wave.h"
#include "voskar/graphics/window_layout.h"
#include "voskar/window/window_keys.h"

namespace voskar {
namespace {

namespace gfx = voskar::graphics;

static_assert(gfx::kToneSampleRate == platform::kSoundSampleRate, "the tone is made at the sound's rate");

constexpr int kWaitSliceMs = 100;
constexpr auto kToneSlice = std::chrono::milliseconds(5);

struct Console {
  bool open = false;
  bool integerScale = true;
  bool c64Panel = false;
  std::string title;       // the title given; the panel's note follows it
  std::string shownTitle;  // the title the window has now
  bool closed = false;
  bool stale = false;  // the window asked to be drawn again
  std::deque<int> keys;           // gfx::kKeyMouse for each entry of `mice`, in order
  std::deque<gfx::MouseInput> mice;
  std::vector<uint32_t> pixels;
  platform::WindowSize shown;     // the size of the frame presented last, whose pixels the mouse gives
  void (*lost)() = nullptr;
  bool audioFailed = false;  // no audio: every later tone is silent, with no new attempt
};

Console gConsole;

// The note on the last key shows in the title bar too, so that it is seen also without the
// C64 panel (--classic), after the map's file while it has one.
void ShowNoteInTitle() {
  const std::string title = gfx::WindowTitle(gConsole.title);
  if (title == gConsole.shownTitle) return;
  platform::SetWindowTitle(title);
  gConsole.shownTitle = title;
}

// The picture is drawn at the window's own size, so that the window shows exactly what
// RenderWindow or DrawWindowWithPanel computes (the window test compares screenshots pixel for
// pixel).
void WindowPresent() {
  if (gConsole.closed) return;
  gConsole.stale = false;
  ShowNoteInTitle();
  const platform::WindowSize size = platform::GetWindowSize();
  if (size.width <= 0 || size.height <= 0) return;
  if (gConsole.c64Panel) {
    gConsole.pixels.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height));
    const gfx::PanelContent panel = gfx::CurrentPanelContent();
    gfx::DrawWindowWithPanel(gfx::ScreenPixels(), panel, size.width, size.height, gConsole.integerScale,
                             gConsole.pixels.data());
  } else {
    gConsole.pixels = gfx::RenderWindow(gfx::ScreenPixels(), size.width, size.height, gConsole.integerScale).pixels;
  }
  platform::Frame frame;
  frame.width = size.width;
  frame.height = size.height;
  frame.rgb = gConsole.pixels.data();
  platform::PresentFrame(frame);
  gConsole.shown = size;
}

// Printable keys come as characters, so shift and keyboard layout are already applied; Enter,
// Esc, Backspace, Tab, the arrows, Ctrl with a letter and the function keys come as keys
// (window_keys.h).
void TakeKey(int key, uint8_t modifiers) {
  const int code = ConsoleKeyOf(key, modifiers);
  if (code != 0) gConsole.keys.push_back(code);
}

// A button pressed or released, or the pointer moved with one held, over the window with the
// panels: in the layout's pixels at scale 1. A move joins a move queued just before it, since
// only the latest place counts (a drag paints the line between the places it is handled at).
void TakeMouse(const platform::WindowEvent& event) {
  if (!gConsole.c64Panel) return;
  gfx::MouseInput mouse;
  if (event.type == platform::WindowEventType::kMouseMove) {
    mouse.action = gfx::MouseAction::kMove;
    if (event.buttons & (1 << (platform::kButtonLeft - 1))) mouse.button = gfx::kLeftButton;
    else if (event.buttons & (1 << (platform::kButtonRight - 1))) mouse.button = gfx::kRightButton;
    else return;
  } else {
    mouse.action = event.type == platform::WindowEventType::kMouseDown ? gfx::MouseAction::kPress
                                                                        : gfx::MouseAction::kRelease;
    if (event.button == platform::kButtonLeft) mouse.button = gfx::kLeftButton;
    else if (event.button == platform::kButtonRight) mouse.button = gfx::kRightButton;
    else return;
  }
  const gfx::WindowLayout layout =
      gfx::LayoutWindow(gConsole.shown.width, gConsole.shown.height, gConsole.integerScale);
  const gfx::PanelPoint point = gfx::LayoutPointAt(layout, event.x, event.y);
  mouse.x = point.x;
  mouse.y = point.y;
  if (mouse.action == gfx::MouseAction::kMove && !gConsole.keys.empty() && gConsole.keys.back() == gfx::kKeyMouse &&
      gConsole.mice.back().action == gfx::MouseAction::kMove) {
    gConsole.mice.back() = mouse;
    return;
  }
  gConsole.keys.push_back(gfx::kKeyMouse);
  gConsole.mice.push_back(mouse);
}

void TakeEvent(const platform::WindowEvent& event) {
  switch (event.type) {
    case platform::WindowEventType::kCloseRequest: gConsole.closed = true; break;
    case platform::WindowEventType::kExposed:
    case platform::WindowEventType::kResized: gConsole.stale = true; break;
    case platform::WindowEventType::kText:
      if (event.character >= 32 && event.character < 127) gConsole.keys.push_back(static_cast<int>(event.character));
      break;
    case platform::WindowEventType::kKeyDown: TakeKey(event.key, event.modifiers); break;
    case platform::WindowEventType::kMouseDown:
    case platform::WindowEventType::kMouseUp:
    case platform::WindowEventType::kMouseMove: TakeMouse(event); break;
    default: break;
  }
}

void PumpEvents() {
  platform::WindowEvent event;
  while (platform::PollWindowEvent(event)) TakeEvent(event);
}

bool WindowKeyWaiting() {
  PumpEvents();
  return gConsole.closed || !gConsole.keys.empty();
}

int WindowReadKey() {
  WindowPresent();
  while (gConsole.keys.empty() && !gConsole.closed) {
    platform::WindowEvent event;
    if (platform::WaitWindowEvent(event, kWaitSliceMs)) TakeEvent(event);
    if (gConsole.stale) WindowPresent();
  }
  if (gConsole.closed) return gfx::kKeyEsc;
  const int key = gConsole.keys.front();
  gConsole.keys.pop_front();
  if (key == gfx::kKeyMouse) {
    gfx::SetLastMouse(gConsole.mice.front());
    gConsole.mice.pop_front();
  }
  return key;
}

// Mouse events stay: a drag must see its button come up.
void WindowDiscardKeys() {
  PumpEvents();
  std::erase_if(gConsole.keys, [](int key) { return key != gfx::kKeyMouse; });
}

// The tone's samples on the sound output; false when there is none. The first failure (no
// audio driver, no device) is the last attempt: audio libraries report every failed open on
// the console, and a dump that overflows often would otherwise repeat that report for every view.
bool StartTone(int hz, int ms) {
  if (gConsole.audioFailed) return false;
  std::string error;
  if (!platform::OpenSound(error)) {
    gConsole.audioFailed = true;
    return false;
  }
  platform::QueueSamples(gfx::ToneWave(hz, ms));
  return true;
}

// An Esc typed before or during a tone asks to end the program: it is taken from the keys.
bool TakeEsc() {
  for (auto key = gConsole.keys.begin(); key != gConsole.keys.end(); ++key) {
    if (*key != gfx::kKeyEsc) continue;
    gConsole.keys.erase(key);
    return true;
  }
  return false;
}

bool EndAsked() { return gConsole.closed || TakeEsc(); }

// Like the PC speaker with a delay: the caller waits until the tone has ended. Esc or a closed
// window ends the tone at once and tells the caller to end: a dump that overflows would
// otherwise keep the run alive for a second per view.
bool WindowTone(int hz, int ms) {
  PumpEvents();
  if (EndAsked()) return false;
  WindowPresent();
  if (ms <= 0) return true;
  const bool sounding = hz > 0 && StartTone(hz, ms);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  bool ending = false;
  while (std::chrono::steady_clock::now() < end && !ending) {
    PumpEvents();
    ending = EndAsked();
    if (!ending) std::this_thread::sleep_for(kToneSlice);
  }
  if (sounding) platform::CloseSound();
  return !ending;
}

// A window destroyed by another program, or a lost display: one line instead of the system's
// report, and what the program keeps when it ends so.
void SayWindowLost(platform::WindowLoss why) {
  std::fputs(why == platform::WindowLoss::kDisplayGone ? "\nGraphics error: the display went away\n"
                                                       : "\nGraphics error: the window was closed by another program\n",
             stdout);
  std::fflush(stdout);
  if (gConsole.lost) gConsole.lost();
}

}  // namespace

bool WindowSupported() { return platform::WindowSupported(); }

bool OpenWindow(const WindowOptions& options, std::string& error) {
  if (gConsole.open) return true;
  if (!platform::WindowSupported()) {
    error = "this build has no SDL2 window (run with --keys and --png)";
    return false;
  }
  platform::WindowSetup setup;
  setup.title = options.title;
  setup.width = options.c64Panel ? gfx::kLayoutWidth : gfx::kDisplayWidth;
  setup.height = options.c64Panel ? gfx::kLayoutHeight : gfx::kDisplayHeight;
  setup.scale = options.scale;
  // The panels' text cannot be read below scale 1; the designer's screen alone may be smaller.
  setup.minimumWidth = options.c64Panel ? setup.width : setup.width / 2;
  setup.minimumHeight = options.c64Panel ? setup.height : setup.height / 2;
  setup.lost = SayWindowLost;
  if (!platform::OpenWindow(setup, error)) return false;
  gConsole = Console{};
  gConsole.open = true;
  gConsole.integerScale = options.integerScale;
  gConsole.c64Panel = options.c64Panel;
  gConsole.title = gConsole.shownTitle = options.title;
  gConsole.lost = options.lost;
  gfx::UseConsoleBackend({WindowKeyWaiting, WindowReadKey, WindowDiscardKeys, WindowTone, WindowPresent});
  WindowPresent();
  return true;
}

void CloseWindow() {
  const bool wasOpen = gConsole.open;
  platform::CloseWindow();
  gConsole = Console{};
  if (wasOpen) gfx::UseNoConsole();
}

}  // namespace voskar
