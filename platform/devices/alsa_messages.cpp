// ALSA's error handler replaced by a silent one, through the libasound that SDL loads itself.
#include "platform/devices/alsa_messages.h"

#include <dlfcn.h>

namespace platform {
namespace {

// libasound's snd_lib_error_handler_t: file, line, function, error number, printf format.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void Silent(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  // The same soname SDL asks for, so that it gets this very library, handler and all.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set) set(Silent);
}

}  // namespace platform
