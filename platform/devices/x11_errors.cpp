// X error handlers set through libX11, loaded here as SDL loads it, so that the kit needs
// neither X11's headers nor a link to it.
#include "platform/devices/x11_errors.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/devices/x11_display.h"

namespace platform {
namespace {

// Xlib's handler types, with its Display and XErrorEvent left opaque.
using ErrorHandler = int (*)(void* display, void* event);
using IoErrorHandler = int (*)(void* display);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

constexpr int kServerProbes = 10;
constexpr auto kServerProbeGap = std::chrono::milliseconds(50);

void (*gLost)(WindowLoss) = nullptr;

[[noreturn]] void EndWithMessage(WindowLoss why) {
  if (gLost) gLost(why);
  std::_Exit(1);
}

bool gPassingOver = false;  // the window is being closed

// A request on a window that is no more; passed over while the window is being closed.
int OnError(void*, void*) {
  if (gPassingOver) return 0;
  EndWithMessage(WindowLoss::kWindowGone);
}

// The connection ended: the server with it, or only this client's (xkill, xdotool windowkill).
// A server that is ending drops its clients before it stops listening, so it must go on
// answering for a while to count as alive.
int OnIoError(void*) {
  const char* display = std::getenv("DISPLAY");
  bool serverLives = display != nullptr;
  for (int probe = 0; probe < kServerProbes && serverLives; ++probe) {
    if (probe > 0) std::this_thread::sleep_for(kServerProbeGap);
    serverLives = XServerAnswers(display);
  }
  EndWithMessage(serverLives ? WindowLoss::kWindowGone : WindowLoss::kDisplayGone);
}

}  // namespace

void EndOnX11Errors(void (*lost)(WindowLoss why)) {
  gLost = lost;
  gPassingOver = false;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  if (!x11) return;
  auto setError = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
  auto setIoError = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler"));
  if (setError) setError(OnError);
  if (setIoError) setIoError(OnIoError);
}

void PassOverX11Errors() { gPassingOver = true; }

}  // namespace platform
