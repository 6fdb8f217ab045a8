// Finding libSDL2 at run time and looking up the window's functions in it.
#include "platform/devices/sdl_library.h"

#include <dlfcn.h>

namespace platform {
namespace {

constexpr const char* kSdlSoname = "libSDL2-2.0.so.0";

bool LookUp(void* handle, const char* name, void*& address, std::string& error) {
  address = dlsym(handle, name);
  if (address) return true;
  error = std::string(kSdlSoname) + " has no " + name;
  return false;
}

bool LoadAll(SdlLibrary& sdl, std::string& error) {
  void* handle = dlopen(kSdlSoname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    error = reason ? reason : std::string("cannot load ") + kSdlSoname;
    return false;
  }
  void* address = nullptr;
#define PLATFORM_SDL_LOOKUP(name)                                    \
  if (!LookUp(handle, #name, address, error)) return false;        \
  sdl.name = reinterpret_cast<decltype(sdl.name)>(address);
  PLATFORM_SDL_FUNCTIONS(PLATFORM_SDL_LOOKUP)
#undef PLATFORM_SDL_LOOKUP
  return true;
}

}  // namespace

const SdlLibrary* LoadSdl(std::string& error) {
  static SdlLibrary sdl;
  static bool loaded = false;
  static std::string failure;
  if (!loaded && failure.empty()) {
    if (LoadAll(sdl, failure)) loaded = true;
  }
  if (loaded) return &sdl;
  error = failure;
  return nullptr;
}

void EndSdlPart(const SdlLibrary& sdl, Uint32 flags) {
  sdl.SDL_QuitSubSystem(flags);
  if (sdl.SDL_WasInit(0) == 0) sdl.SDL_Quit();
}

}  // namespace platform
