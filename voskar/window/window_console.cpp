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

#include "platform/sound/sound.h"
#include "platform/window/window.h"
#include "voskar/graphics/console.h"
#include "voskar/graphics/display.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/panel.h"
#include "voskar/graphics/tone_wave.h"
#include "voskar/graphics/window_layout.h"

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
  std::deque<int> keys;
  std::vector<uint32_t> pixels;
  bool audioFailed = false;  // no audio: every later tone is silent, with no new attempt
};

Console gConsole;

// The note on the last key shows in the title bar too, so that it is seen also without the
// C64 panel (--classic).
void ShowNoteInTitle() {
  const std::string& note = gfx::PanelNote();
  const std::string title = note.empty() ? gConsole.title : gConsole.title + " - " + note;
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
    const gfx::PanelContent panel{gfx::CurrentC64Cells(), gfx::PanelNote(), gfx::PanelLegend()};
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
}

// Printable keys come as characters, so shift and keyboard layout are already applied; Enter,
// Esc, Backspace and Tab come as keys, with the codes getch() gives them.
void TakeKey(int key) {
  switch (key) {
    case platform::kKeyEscape: gConsole.keys.push_back(gfx::kKeyEsc); break;
    case platform::kKeyEnter: gConsole.keys.push_back(gfx::kKeyEnter); break;
    case platform::kKeyBackspace: gConsole.keys.push_back(gfx::kKeyBackspace); break;
    case platform::kKeyTab: gConsole.keys.push_back(gfx::kKeyTab); break;
    default: break;
  }
}

void TakeEvent(const platform::WindowEvent& event) {
  switch (event.type) {
    case platform::WindowEventType::kCloseRequest: gConsole.closed = true; break;
    case platform::WindowEventType::kExposed:
    case platform::WindowEventType::kResized: gConsole.stale = true; break;
    case platform::WindowEventType::kText:
      if (event.character >= 32 && event.character < 127) gConsole.keys.push_back(static_cast<int>(event.character));
      break;
    case platform::WindowEventType::kKeyDown: TakeKey(event.key); break;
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
  return key;
}

void WindowDiscardKeys() {
  PumpEvents();
  gConsole.keys.clear();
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

// Like the PC speaker with a delay: the caller waits until the tone has ended. A window that
// is closed ends the tone at once, and later tones are not played: the run is ending, and a
// dump that overflows would otherwise keep it alive for a second per view.
void WindowTone(int hz, int ms) {
  if (gConsole.closed) return;
  WindowPresent();
  if (ms <= 0) return;
  const bool sounding = hz > 0 && StartTone(hz, ms);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end && !gConsole.closed) {
    PumpEvents();
    std::this_thread::sleep_for(kToneSlice);
  }
  if (sounding) platform::CloseSound();
}

// A window destroyed by another program, or a lost display: one line instead of the system's report.
void SayWindowLost() {
  std::fputs("\nGraphics error: the window was closed by another program\n", stdout);
  std::fflush(stdout);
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
  setup.minimumWidth = setup.width / 2;
  setup.minimumHeight = setup.height / 2;
  setup.lost = SayWindowLost;
  if (!platform::OpenWindow(setup, error)) return false;
  gConsole = Console{};
  gConsole.open = true;
  gConsole.integerScale = options.integerScale;
  gConsole.c64Panel = options.c64Panel;
  gConsole.title = gConsole.shownTitle = options.title;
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
