// The Win32 window console: the 4:3 picture drawn with GDI, keys from the window's characters,
// tones through the system's wave output. The Windows counterpart of sdl_window.cpp.
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "voskar/graphics/console.h"
#include "voskar/graphics/display.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/panel.h"
#include "voskar/window/sdl_window.h"
#include "voskar/graphics/tone_wave.h"
#include "voskar/graphics/window_layout.h"

namespace voskar::graphics {
namespace {

constexpr const char* kClassName = "VoskarWindow";
constexpr DWORD kWaitSliceMs = 100;
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW;

struct Window {
  HWND handle = nullptr;
  bool integerScale = true;
  bool c64Panel = false;
  std::string title;       // the title given; the panel's note follows it
  std::string shownTitle;  // the title the window has now
  bool closed = false;
  bool audioFailed = false;  // no wave device: every later tone is silent, with no new attempt
  SIZE smallest{};           // the least outer size, half the opening one
  std::deque<int> keys;
  std::vector<uint32_t> pixels;
};

Window gWindow;

// The picture is drawn here rather than scaled by GDI, so that the window shows exactly what
// RenderWindow or DrawWindowWithPanel computes (the window test compares screenshots pixel for
// pixel).
void Paint(HWND handle, HDC dc) {
  RECT client{};
  GetClientRect(handle, &client);
  const int width = client.right, height = client.bottom;
  if (width <= 0 || height <= 0) return;
  gWindow.pixels.resize(static_cast<size_t>(width) * height);
  if (gWindow.c64Panel) {
    const PanelContent panel{CurrentC64Cells(), PanelNote(), PanelLegend()};
    DrawWindowWithPanel(ScreenPixels(), panel, width, height, gWindow.integerScale, gWindow.pixels.data());
  } else {
    gWindow.pixels = RenderWindow(ScreenPixels(), width, height, gWindow.integerScale).pixels;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;  // 0x00RRGGBB, as the pictures hold them
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, gWindow.pixels.data(), &info, DIB_RGB_COLORS);
}

// The note on the last key shows in the title bar too, so that it is seen also without the
// C64 panel (--classic).
void ShowNoteInTitle() {
  const std::string title = PanelNote().empty() ? gWindow.title : gWindow.title + " - " + PanelNote();
  if (title == gWindow.shownTitle) return;
  SetWindowTextA(gWindow.handle, title.c_str());
  gWindow.shownTitle = title;
}

void WindowPresent() {
  if (!gWindow.handle || gWindow.closed) return;
  ShowNoteInTitle();
  if (HDC dc = GetDC(gWindow.handle)) {
    Paint(gWindow.handle, dc);
    ReleaseDC(gWindow.handle, dc);
  }
  ValidateRect(gWindow.handle, nullptr);
}

// The window's outer size for a client area of width x height.
SIZE OuterSize(int width, int height) {
  RECT rect{0, 0, width, height};
  AdjustWindowRect(&rect, kWindowStyle, FALSE);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

// Characters come with shift and keyboard layout applied; Enter, Esc, Backspace and Tab
// arrive as their control codes, as getch() gives them.
void TakeChar(WPARAM code) {
  const bool printable = code >= 32 && code < 127;
  const bool control = code == kKeyEnter || code == kKeyEsc || code == kKeyBackspace || code == kKeyTab;
  if (printable || control) gWindow.keys.push_back(static_cast<int>(code));
}

LRESULT CALLBACK WindowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR: TakeChar(wParam); return 0;
    case WM_CLOSE: gWindow.closed = true; return 0;
    case WM_GETMINMAXINFO:
      if (gWindow.smallest.cx > 0) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {gWindow.smallest.cx, gWindow.smallest.cy};
      }
      return 0;
    case WM_ERASEBKGND: return 1;  // Paint covers the whole client area
    case WM_SIZE: InvalidateRect(handle, nullptr, FALSE); return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(handle, &paint);
      Paint(handle, dc);
      EndPaint(handle, &paint);
      return 0;
    }
    default: return DefWindowProcA(handle, message, wParam, lParam);
  }
}

void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

bool WindowKeyWaiting() {
  PumpMessages();
  return gWindow.closed || !gWindow.keys.empty();
}

int WindowReadKey() {
  WindowPresent();
  PumpMessages();
  while (gWindow.keys.empty() && !gWindow.closed) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kWaitSliceMs, QS_ALLINPUT);
    PumpMessages();
  }
  if (gWindow.closed) return kKeyEsc;
  const int key = gWindow.keys.front();
  gWindow.keys.pop_front();
  return key;
}

void WindowDiscardKeys() {
  PumpMessages();
  gWindow.keys.clear();
}

// One tone on the wave output; nothing when the machine has no wave device.
struct TonePlayer {
  HWAVEOUT device = nullptr;
  WAVEHDR header{};
  std::vector<int16_t> wave;

  // False when there is no wave device to play on.
  bool Start(int hz, int ms) {
    wave = ToneWave(hz, ms);
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kToneSampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    if (waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
      device = nullptr;
      return false;
    }
    header.lpData = reinterpret_cast<LPSTR>(wave.data());
    header.dwBufferLength = static_cast<DWORD>(wave.size() * sizeof(int16_t));
    if (waveOutPrepareHeader(device, &header, sizeof header) != MMSYSERR_NOERROR ||
        waveOutWrite(device, &header, sizeof header) != MMSYSERR_NOERROR) {
      Stop();
    }
    return true;
  }

  void Stop() {
    if (!device) return;
    waveOutReset(device);
    waveOutUnprepareHeader(device, &header, sizeof header);
    waveOutClose(device);
    device = nullptr;
  }
};

// Like the PC speaker with a delay: the caller waits until the tone has ended. A window that
// is closed ends the tone at once and plays no more: the run is ending. The first failure to
// open the wave output is the last attempt.
void WindowTone(int hz, int ms) {
  if (gWindow.closed) return;
  WindowPresent();
  if (ms <= 0) return;
  TonePlayer player;
  if (hz > 0 && !gWindow.audioFailed && !player.Start(hz, ms)) gWindow.audioFailed = true;
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms);
  while (GetTickCount64() < end && !gWindow.closed) {
    PumpMessages();
    Sleep(5);
  }
  player.Stop();
}

bool SystemFailure(std::string& error) {
  char text[256] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0, text,
                 sizeof text, nullptr);
  error = text[0] ? text : "the window could not be opened";
  while (!error.empty() && (error.back() == '\n' || error.back() == '\r' || error.back() == ' ')) error.pop_back();
  CloseWindow();
  return false;
}

int DefaultScale(int width, int height) {
  RECT work{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) return 1;
  const SIZE twice = OuterSize(2 * width, 2 * height);
  return work.right - work.left >= twice.cx && work.bottom - work.top >= twice.cy ? 2 : 1;
}

bool RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  if (GetClassInfoA(instance, kClassName, &windowClass)) return true;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = nullptr;
  windowClass.lpszClassName = kClassName;
  return RegisterClassA(&windowClass) != 0;
}

}  // namespace

bool WindowSupported() { return true; }

bool OpenWindow(const WindowOptions& options, std::string& error) {
  if (gWindow.handle) return true;
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  if (!RegisterWindowClass(instance)) return SystemFailure(error);
  const int width = options.c64Panel ? kLayoutWidth : kDisplayWidth;
  const int height = options.c64Panel ? kLayoutHeight : kDisplayHeight;
  const int scale = options.scale > 0 ? options.scale : DefaultScale(width, height);
  gWindow.integerScale = options.integerScale;
  gWindow.c64Panel = options.c64Panel;
  gWindow.title = gWindow.shownTitle = options.title;
  gWindow.smallest = OuterSize(width / 2, height / 2);
  const SIZE outer = OuterSize(width * scale, height * scale);
  gWindow.handle = CreateWindowExA(0, kClassName, options.title, kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                   outer.cx, outer.cy, nullptr, nullptr, instance, nullptr);
  if (!gWindow.handle) return SystemFailure(error);
  ShowWindow(gWindow.handle, SW_SHOWNORMAL);
  UseConsoleBackend({WindowKeyWaiting, WindowReadKey, WindowDiscardKeys, WindowTone, WindowPresent});
  PumpMessages();
  WindowPresent();
  return true;
}

void CloseWindow() {
  const bool wasOpen = gWindow.handle != nullptr;
  if (gWindow.handle) DestroyWindow(gWindow.handle);
  gWindow = Window{};
  PumpMessages();
  if (wasOpen) UseNoConsole();
}

}  // namespace voskar::graphics
