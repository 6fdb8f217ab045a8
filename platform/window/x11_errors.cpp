// X error handlers set through the libX11 that SDL has already loaded, so that the kit needs
// neither X11's headers nor a link to it.
#include "platform/window/x11_errors.h"

#include <dlfcn.h>

#include <cstdlib>

namespace platform {
namespace {

// Xlib's handler types, with its Display and XErrorEvent left opaque.
using ErrorHandler = int (*)(void* display, void* event);
using IoErrorHandler = int (*)(void* display);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

void (*gLost)() = nullptr;

[[noreturn]] void EndWithMessage() {
  if (gLost) gLost();
  std::_Exit(1);
}

int OnError(void*, void*) { EndWithMessage(); }
int OnIoError(void*) { EndWithMessage(); }

}  // namespace

void EndOnX11Errors(void (*lost)()) {
  gLost = lost;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return;
  auto setError = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
  auto setIoError = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler"));
  if (setError) setError(OnError);
  if (setIoError) setIoError(OnIoError);
}

}  // namespace platform
