// The window through Win32 and GDI: the frame composed here and drawn with SetDIBitsToDevice,
// the window's messages turned into the kit's events. The Windows half of window_sdl.cpp.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <deque>
#include <string>
#include <vector>

#include "platform/devices/window.h"
#include "platform/devices/window_frame.h"

namespace platform {
namespace {

constexpr const char* kClassName = "KitWindow";

struct Window {
  HWND handle = nullptr;
  DWORD style = WS_OVERLAPPEDWINDOW;
  SIZE smallest{};  // the least outer size; 0: no limit
  StoredFrame frame;
  FramePlacement placement;
  std::vector<uint32_t> pixels;  // the client area as last drawn
  uint8_t heldButtons = 0;
  std::vector<int> heldKeys;  // keys down, so that losing the focus can let them go
  std::deque<WindowEvent> events;
};

Window gWindow;

void Push(const WindowEvent& event) { gWindow.events.push_back(event); }

// The frame is placed and scaled here rather than by GDI, so that the window shows exactly the
// pixels ComposeFrame computes (the window tests compare screenshots pixel for pixel).
void Paint(HWND handle, HDC dc) {
  RECT client{};
  GetClientRect(handle, &client);
  const int width = client.right, height = client.bottom;
  if (width <= 0 || height <= 0) return;
  gWindow.placement = PlaceFrame(gWindow.frame.width, gWindow.frame.height, width, height);
  gWindow.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  ComposeFrame(gWindow.frame, gWindow.placement, width, height, gWindow.pixels.data());
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;  // 0x00RRGGBB, as the frames hold them
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                    static_cast<UINT>(height), gWindow.pixels.data(), &info, DIB_RGB_COLORS);
}

void ShowStoredFrame() {
  if (!gWindow.handle) return;
  if (HDC dc = GetDC(gWindow.handle)) {
    Paint(gWindow.handle, dc);
    ReleaseDC(gWindow.handle, dc);
  }
  ValidateRect(gWindow.handle, nullptr);
}

// The window's outer size for a client area of width x height.
SIZE OuterSize(DWORD style, int width, int height) {
  RECT rect{0, 0, width, height};
  AdjustWindowRect(&rect, style, FALSE);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

uint8_t HeldModifiers() {
  uint8_t bits = 0;
  if (GetKeyState(VK_SHIFT) & 0x8000) bits |= kModShift;
  if (GetKeyState(VK_CONTROL) & 0x8000) bits |= kModCtrl;
  if (GetKeyState(VK_MENU) & 0x8000) bits |= kModAlt;
  return bits;
}

struct NamedKey {
  WPARAM vk;
  int key;
};

constexpr NamedKey kNamedKeys[] = {
  {VK_BACK, kKeyBackspace}, {VK_TAB, kKeyTab},          {VK_RETURN, kKeyEnter},
  {VK_ESCAPE, kKeyEscape},  {VK_SPACE, kKeySpace},      {VK_UP, kKeyUp},
  {VK_DOWN, kKeyDown},      {VK_LEFT, kKeyLeft},        {VK_RIGHT, kKeyRight},
  {VK_HOME, kKeyHome},      {VK_END, kKeyEnd},          {VK_PRIOR, kKeyPageUp},
  {VK_NEXT, kKeyPageDown},  {VK_INSERT, kKeyInsert},    {VK_DELETE, kKeyDelete},
  {VK_CAPITAL, kKeyCapsLock},
};

// The virtual key of a message, told apart by side for Shift, Ctrl and Alt.
int KeyOf(WPARAM vk, LPARAM lParam) {
  const bool extended = (lParam & (1 << 24)) != 0;
  const UINT scan = (static_cast<UINT>(lParam) >> 16) & 0xFF;
  switch (vk) {
    case VK_SHIFT: return MapVirtualKeyA(scan, MAPVK_VSC_TO_VK_EX) == VK_RSHIFT ? kKeyRightShift : kKeyLeftShift;
    case VK_CONTROL: return extended ? kKeyRightCtrl : kKeyLeftCtrl;
    case VK_MENU: return extended ? kKeyRightAlt : kKeyLeftAlt;
    default: break;
  }
  if (vk >= VK_F1 && vk <= VK_F12) return kKeyF1 + static_cast<int>(vk - VK_F1);
  for (const NamedKey& named : kNamedKeys) {
    if (named.vk == vk) return named.key;
  }
  // A printable key: the character it shows unshifted in the layout in use (letters come
  // upper case; a dead key has the top bit set).
  const UINT character = MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_CHAR);
  if (character == 0 || (character & 0x80000000u) != 0) return kKeyUnknown;
  const auto ansi = static_cast<char>(character & 0xFF);
  wchar_t wide = 0;
  if (MultiByteToWideChar(CP_ACP, 0, &ansi, 1, &wide, 1) != 1) return kKeyUnknown;
  return static_cast<int>(std::towlower(static_cast<wint_t>(wide)));
}

void TakeKey(WPARAM vk, LPARAM lParam, bool down) {
  WindowEvent event;
  event.type = down ? WindowEventType::kKeyDown : WindowEventType::kKeyUp;
  event.key = KeyOf(vk, lParam);
  event.repeat = down && (lParam & (1 << 30)) != 0;
  event.modifiers = HeldModifiers();
  auto& held = gWindow.heldKeys;
  const auto at = std::find(held.begin(), held.end(), event.key);
  if (down && at == held.end()) held.push_back(event.key);
  if (!down && at != held.end()) held.erase(at);
  Push(event);
}

// Windows sends no key-up to a window that lost the focus while a key was down (Alt-Tab with a
// cursor key held): the keys are let go here, as SDL does, so that none stays down for ever.
void ReleaseHeldKeys() {
  for (const int key : gWindow.heldKeys) {
    WindowEvent event;
    event.type = WindowEventType::kKeyUp;
    event.key = key;
    Push(event);
  }
  gWindow.heldKeys.clear();
}

// Characters come in the window's code page, with shift and layout applied; control codes are
// left out (the keys give those).
void TakeChar(WPARAM code) {
  const auto ansi = static_cast<char>(code & 0xFF);
  wchar_t wide = 0;
  if (MultiByteToWideChar(CP_ACP, 0, &ansi, 1, &wide, 1) != 1) return;
  if (wide < L' ' || wide == 0x7F) return;
  WindowEvent event;
  event.type = WindowEventType::kText;
  event.character = static_cast<uint32_t>(wide);
  Push(event);
}

void TakeMouse(WindowEventType type, MouseButton button, LPARAM lParam) {
  WindowEvent event;
  event.type = type;
  event.button = button;
  if (button != kNoButton) {
    const auto bit = static_cast<uint8_t>(1 << (button - 1));
    gWindow.heldButtons = type == WindowEventType::kMouseDown ? static_cast<uint8_t>(gWindow.heldButtons | bit)
                                                              : static_cast<uint8_t>(gWindow.heldButtons & ~bit);
    // A drag goes on reporting outside the window until the last button comes up.
    if (gWindow.heldButtons != 0) SetCapture(gWindow.handle);
    else ReleaseCapture();
  }
  event.buttons = gWindow.heldButtons;
  event.modifiers = HeldModifiers();
  FramePoint(gWindow.placement, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), event.x, event.y);
  Push(event);
}

void PushPlain(WindowEventType type, int x = 0, int y = 0) {
  WindowEvent event;
  event.type = type;
  event.x = x;
  event.y = y;
  Push(event);
}

LRESULT CALLBACK WindowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN: TakeKey(wParam, lParam, true); return 0;
    case WM_KEYUP: TakeKey(wParam, lParam, false); return 0;
    case WM_SYSKEYDOWN: TakeKey(wParam, lParam, true); break;  // Alt+F4 and the window menu still work
    case WM_SYSKEYUP: TakeKey(wParam, lParam, false); break;
    case WM_CHAR: TakeChar(wParam); return 0;
    case WM_KILLFOCUS: ReleaseHeldKeys(); return 0;
    case WM_LBUTTONDOWN: TakeMouse(WindowEventType::kMouseDown, kButtonLeft, lParam); return 0;
    case WM_LBUTTONUP: TakeMouse(WindowEventType::kMouseUp, kButtonLeft, lParam); return 0;
    case WM_RBUTTONDOWN: TakeMouse(WindowEventType::kMouseDown, kButtonRight, lParam); return 0;
    case WM_RBUTTONUP: TakeMouse(WindowEventType::kMouseUp, kButtonRight, lParam); return 0;
    case WM_MBUTTONDOWN: TakeMouse(WindowEventType::kMouseDown, kButtonMiddle, lParam); return 0;
    case WM_MBUTTONUP: TakeMouse(WindowEventType::kMouseUp, kButtonMiddle, lParam); return 0;
    case WM_MOUSEMOVE: TakeMouse(WindowEventType::kMouseMove, kNoButton, lParam); return 0;
    case WM_CLOSE: PushPlain(WindowEventType::kCloseRequest); return 0;
    case WM_GETMINMAXINFO:
      if (gWindow.smallest.cx > 0) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {gWindow.smallest.cx, gWindow.smallest.cy};
      }
      return 0;
    case WM_ERASEBKGND: return 1;  // Paint covers the whole client area
    case WM_SIZE:
      InvalidateRect(handle, nullptr, FALSE);
      PushPlain(WindowEventType::kResized, LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_PAINT: {
      // The frame shown stays in the window, placed anew, until the program draws another.
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(handle, &paint);
      Paint(handle, dc);
      EndPaint(handle, &paint);
      PushPlain(WindowEventType::kExposed);
      return 0;
    }
    default: break;
  }
  return DefWindowProcA(handle, message, wParam, lParam);
}

void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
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

int DefaultScale(DWORD style, int width, int height) {
  RECT work{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) return 1;
  const SIZE twice = OuterSize(style, 2 * width, 2 * height);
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

bool OpenWindow(const WindowSetup& setup, std::string& error) {
  if (gWindow.handle) return true;
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  if (!RegisterWindowClass(instance)) return SystemFailure(error);
  gWindow.style = setup.resizable ? WS_OVERLAPPEDWINDOW : (WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX));
  const int scale = setup.scale > 0 ? setup.scale : DefaultScale(gWindow.style, setup.width, setup.height);
  if (setup.minimumWidth > 0 || setup.minimumHeight > 0) {
    gWindow.smallest = OuterSize(gWindow.style, setup.minimumWidth, setup.minimumHeight);
  }
  const SIZE outer = OuterSize(gWindow.style, setup.width * scale, setup.height * scale);
  gWindow.handle = CreateWindowExA(0, kClassName, setup.title.c_str(), gWindow.style, CW_USEDEFAULT, CW_USEDEFAULT,
                                   outer.cx, outer.cy, nullptr, nullptr, instance, nullptr);
  if (!gWindow.handle) return SystemFailure(error);
  ShowWindow(gWindow.handle, SW_SHOWNORMAL);
  PumpMessages();
  ShowStoredFrame();
  return true;
}

void CloseWindow() {
  if (gWindow.handle) DestroyWindow(gWindow.handle);
  gWindow = Window{};
  PumpMessages();
  gWindow.events.clear();
}

bool WindowIsOpen() { return gWindow.handle != nullptr; }

void SetWindowTitle(const std::string& title) {
  if (gWindow.handle) SetWindowTextA(gWindow.handle, title.c_str());
}

WindowSize GetWindowSize() {
  RECT client{};
  if (!gWindow.handle || !GetClientRect(gWindow.handle, &client)) return {};
  return {client.right, client.bottom};
}

void PresentFrame(const Frame& frame) {
  if (!gWindow.handle) return;
  StoreFrame(frame, gWindow.frame);
  ShowStoredFrame();
}

bool WaitWindowEvent(WindowEvent& event, int timeoutMs) {
  if (!gWindow.handle) return false;
  PumpMessages();
  if (gWindow.events.empty() && timeoutMs > 0) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    for (ULONGLONG now = GetTickCount64(); gWindow.events.empty() && now < end; now = GetTickCount64()) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
      PumpMessages();
    }
  }
  if (gWindow.events.empty()) return false;
  event = gWindow.events.front();
  gWindow.events.pop_front();
  return true;
}

}  // namespace platform
