// SDL2, loaded only when a window or the sound is to open: a run without either maps neither
// SDL2 nor the fifty-odd libraries it pulls in.
//
// The functions the window uses are looked up by name in libSDL2-2.0.so.0; SDL.h gives their
// types, so a change of signature still fails the build.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// Every SDL function the window and the sound call. Add a name here before using it.
#define PLATFORM_SDL_FUNCTIONS(X)                                                              \
  X(SDL_GetError) X(SDL_Init) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_WasInit)         \
  X(SDL_Quit) X(SDL_SetHint) X(SDL_GetWindowSize) X(SDL_GetModState)                           \
  X(SDL_GetNumVideoDrivers) X(SDL_GetVideoDriver) X(SDL_GetCurrentVideoDriver)                 \
  X(SDL_GetDisplayUsableBounds) X(SDL_CreateWindow) X(SDL_DestroyWindow)                       \
  X(SDL_SetWindowMinimumSize) X(SDL_SetWindowTitle) X(SDL_ShowWindow)                         \
  X(SDL_CreateRenderer) X(SDL_DestroyRenderer)                                                 \
  X(SDL_GetRendererOutputSize) X(SDL_SetRenderDrawColor) X(SDL_RenderClear)                    \
  X(SDL_RenderCopy) X(SDL_RenderPresent) X(SDL_CreateTexture) X(SDL_DestroyTexture)            \
  X(SDL_UpdateTexture) X(SDL_StartTextInput) X(SDL_PollEvent) X(SDL_WaitEventTimeout)          \
  X(SDL_GetTicks) X(SDL_Delay) X(SDL_OpenAudioDevice) X(SDL_CloseAudioDevice)                  \
  X(SDL_QueueAudio) X(SDL_GetQueuedAudioSize) X(SDL_ClearQueuedAudio) X(SDL_PauseAudioDevice)

/// The loaded functions, each under its SDL name.
struct SdlLibrary {
#define PLATFORM_SDL_POINTER(name) decltype(&::name) name = nullptr;
  PLATFORM_SDL_FUNCTIONS(PLATFORM_SDL_POINTER)
#undef PLATFORM_SDL_POINTER
};

/// SDL2 with every function above, loaded on the first call; null, with the reason in `error`,
/// when the library or one of its functions is missing. Stays loaded for the rest of the run.
const SdlLibrary* LoadSdl(std::string& error);

/// Ends the subsystems `flags` (SDL_INIT_VIDEO, SDL_INIT_AUDIO) that the window or the sound
/// started, and SDL itself once none is left running.
void EndSdlPart(const SdlLibrary& sdl, Uint32 flags);

}  // namespace platform
