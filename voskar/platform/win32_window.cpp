// The Win32 window console: the 4:3 picture drawn with GDI, keys from the window's characters,
// tones through the system's wave output. The Windows counterpart of sdl_window.cpp.
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "voskar/platform/console.h"
#include "voskar/platform/display.h"
#include "voskar/platform/framebuffer.h"
#include "voskar/platform/sdl_window.h"

namespace voskar::platform {
namespace {

constexpr const char* kClassName = "VoskarWindow";
constexpr int kAudioRate = 44100;
constexpr int16_t kToneLevel = 6000;
constexpr DWORD kWaitSliceMs = 100;
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW;

struct Window {
  HWND handle = nullptr;
  bool integerScale = true;
  bool closed = false;
  std::deque<int> keys;
  std::vector<uint32_t> pixels;
};

Window gWindow;

// The picture is scaled here rather than by GDI, so that the window shows exactly what
// RenderWindow computes (the window test compares screenshots pixel for pixel).
void Paint(HWND handle, HDC dc) {
  RECT client{};
  GetClientRect(handle, &client);
  const DisplayBox box = FitDisplay(client.right, client.bottom, gWindow.integerScale);
  const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  const RECT bands[] = {{0, 0, client.right, box.y},
                        {0, box.y, box.x, box.y + box.height},
                        {box.x + box.width, box.y, client.right, box.y + box.height},
                        {0, box.y + box.height, client.right, client.bottom}};
  for (const RECT& band : bands) FillRect(dc, &band, black);
  if (box.width <= 0 || box.height <= 0) return;
  gWindow.pixels.resize(static_cast<size_t>(box.width) * box.height);
  ScaleFrame(ScreenPixels(), box.width, box.height, gWindow.pixels.data());
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = box.width;
  info.bmiHeader.biHeight = -box.height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;  // 0x00RRGGBB, as ScaleFrame gives them
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, box.x, box.y, box.width, box.height, 0, 0, 0, box.height, gWindow.pixels.data(),
                    &info, DIB_RGB_COLORS);
}

void WindowPresent() {
  if (!gWindow.handle) return;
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
    case WM_GETMINMAXINFO: {
      const SIZE smallest = OuterSize(kDisplayWidth / 2, kDisplayHeight / 2);
      reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {smallest.cx, smallest.cy};
      return 0;
    }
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

std::vector<int16_t> SquareWave(int hz, int ms) {
  std::vector<int16_t> wave(static_cast<size_t>(int64_t{kAudioRate} * ms / 1000));
  for (size_t i = 0; i < wave.size(); ++i) {
    const bool high = (int64_t(i) * hz * 2 / kAudioRate) % 2 == 0;
    wave[i] = high ? kToneLevel : static_cast<int16_t>(-kToneLevel);
  }
  return wave;
}

// One tone on the wave output; nothing when the machine has no wave device.
struct TonePlayer {
  HWAVEOUT device = nullptr;
  WAVEHDR header{};
  std::vector<int16_t> wave;

  void Start(int hz, int ms) {
    wave = SquareWave(std::clamp(hz, 1, kAudioRate / 2), ms);
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kAudioRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = format.nChannels * format.wBitsPerSample / 8;
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    if (wave.empty() || waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
      device = nullptr;
      return;
    }
    header.lpData = reinterpret_cast<LPSTR>(wave.data());
    header.dwBufferLength = static_cast<DWORD>(wave.size() * sizeof(int16_t));
    if (waveOutPrepareHeader(device, &header, sizeof header) != MMSYSERR_NOERROR ||
        waveOutWrite(device, &header, sizeof header) != MMSYSERR_NOERROR) {
      Stop();
    }
  }

  void Stop() {
    if (!device) return;
    waveOutReset(device);
    waveOutUnprepareHeader(device, &header, sizeof header);
    waveOutClose(device);
    device = nullptr;
  }
};

// Like the PC speaker with a delay: the caller waits until the tone has ended.
void WindowTone(int hz, int ms) {
  WindowPresent();
  if (ms <= 0) return;
  TonePlayer player;
  if (hz > 0) player.Start(hz, ms);
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms);
  while (GetTickCount64() < end) {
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

int DefaultScale() {
  RECT work{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) return 1;
  const SIZE twice = OuterSize(2 * kDisplayWidth, 2 * kDisplayHeight);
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
  const int scale = options.scale > 0 ? options.scale : DefaultScale();
  const SIZE outer = OuterSize(kDisplayWidth * scale, kDisplayHeight * scale);
  gWindow.handle = CreateWindowExA(0, kClassName, options.title, kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                   outer.cx, outer.cy, nullptr, nullptr, instance, nullptr);
  if (!gWindow.handle) return SystemFailure(error);
  gWindow.integerScale = options.integerScale;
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

}  // namespace voskar::platform
